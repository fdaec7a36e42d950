// The single-purpose configuration exports against the simulated device: request bodies and
// replies written by hand from the wire tables.
#include "ConfigFixture.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using simdev::Bytes;

void Be32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}
void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
Bytes Words(std::initializer_list<std::uint32_t> words) {
    Bytes b;
    for (std::uint32_t w : words) Be32(b, w);
    return b;
}

class FixedExportTest : public ConfigFixture {
protected:
    Bytes OnlyBody(std::uint32_t command) const {
        const auto r = RequestsOf(command);
        EXPECT_EQ(r.size(), 1u) << std::hex << command;
        return r.empty() ? Bytes{} : r[0].body;
    }
    static DWORD Error() { return DUZ_AZU_GetLastError(); }
};

// A device below the version of the 20-byte scaling record.
class OlderFixedExportTest : public FixedExportTest {
protected:
    void SetUp() override {
        device.EditLogin([](simdev::SimLogin& l) { l.deviceVersion = 0x0300209B; });
        FixedExportTest::SetUp();
    }
};

// A device whose device-information byte 48 (login body byte 52) marks the built-in protocol list.
class BuiltInListDeviceTest : public FixedExportTest {
protected:
    void SetUp() override {
        device.EditLogin([](simdev::SimLogin& l) {
            l.infoBody.assign(256, 0);
            l.infoBody[52] = 90;
        });
        FixedExportTest::SetUp();
    }
};

TEST_F(FixedExportTest, RequestsWithoutRecordCarryTheirWords) {
    struct Case {
        const char* name;
        std::function<BOOL(LONG)> call;
        std::uint32_t command;
        Bytes body;
    };
    const Case cases[] = {
        {"restart", [](LONG u) { return NET_VCA_RestartLib(u, 3); }, 0x10004f, Words({3})},
        {"reset counter", [](LONG u) { return DUZ_AZU_ResetCounter(u, 2); }, 0x100088, Words({2})},
        {"behaviour key", [](LONG u) { return DUZ_AZU_SetBehaviorParamKey(u, 1, 0x22, 0x01020304); },
         0x10003e, Words({1, 0x22, 0x01020304})},
        {"scene mode", [](LONG u) { return DUZ_AZU_SetSceneMode(u, 4, 7); }, 0x1000b8, Words({4, 7})},
        {"scale on", [](LONG u) { return DUZ_AZU_SetScaleCFG(u, 5); }, 0x20a05, Words({1})},
        {"zone", [](LONG u) { return DUZ_AZU_SetZoneID(u, 0x2b); }, 0x111093, Words({0x2b})},
        {"atm port", [](LONG u) { return DUZ_AZU_SetATMPortCFG(u, 8001); }, 0x20a07, Bytes{0x1f, 0x41, 0, 0}},
        {"ntp", [](LONG u) { return DUZ_AZU_UpdateTimeByNTP(u); }, 0x111094, Bytes{}},
        {"del user", [](LONG u) { return DUZ_AZU_DelUser(u, 31); }, 0x20ec, Bytes{0x1f}},
    };
    for (const Case& c : cases) {
        device.ClearRequests();
        EXPECT_TRUE(c.call(user)) << c.name << " " << Error();
        EXPECT_EQ(Error(), 0u) << c.name;
        EXPECT_EQ(OnlyBody(c.command), c.body) << c.name;
    }
    device.ClearRequests();
    EXPECT_TRUE(DUZ_AZU_SetScaleCFG(user, 0));
    EXPECT_EQ(OnlyBody(0x20a05), Words({0}));
}

TEST_F(FixedExportTest, RefusedArgumentsSendNothing) {
    DUZ_AZU_RTSPCFG rtsp{};
    rtsp.dwSize = 59;
    DUZ_AZU_ACCOUNT_CFG account{};
    account.dwSize = sizeof account;
    DUZ_AZU_VCA_POINT point{};
    DUZ_AZU_VCA_RECT rect{};
    const std::function<BOOL()> calls[] = {
        [&] { return DUZ_AZU_DelUser(user, 256); },  // its low byte is user 0
        [&] { return DUZ_AZU_DelUser(user, 32); },
        [&] { return DUZ_AZU_DelUser(user, -1); },
        [&] { return DUZ_AZU_EditUser(user, 288, &account); },
        [&] { return DUZ_AZU_SetATMPortCFG(user, 0); },
        [&] { return DUZ_AZU_SetRtspConfig(user, 0, &rtsp, sizeof rtsp); },
        [&] {
            rtsp.dwSize = sizeof rtsp;
            return DUZ_AZU_SetRtspConfig(user, 0, &rtsp, sizeof rtsp - 1);
        },
        [&] { return DUZ_AZU_GetRtspConfig(user, 0, &rtsp, sizeof rtsp - 1); },
        [&] { return DUZ_AZU_VerifyCalibration(user, 1, 1, &point, sizeof point - 1, &rect, sizeof rect); },
        [&] { return DUZ_AZU_VerifyCalibration(user, 1, 1, &point, sizeof point, &rect, sizeof rect - 1); },
        [&] { return DUZ_AZU_VerifyCalibration(user, 4, 1, &point, sizeof point, &rect, sizeof rect); },
        [&] { return DUZ_AZU_VerifyCalibration(user, 2, 1, &point, sizeof point, &rect, sizeof rect); },
        [&] { return DUZ_AZU_GetScaleCFG(user, nullptr); },
        [&] { return DUZ_AZU_GetScaleCFG_V30(user, nullptr); },
        [&] { return DUZ_AZU_GetConfigPara(user, nullptr); },
        [&] { return DUZ_AZU_GetTransparentParam(user, &rect, 0); },
        [&] { return DUZ_AZU_SetTransparentParam(user, nullptr, 4); },
        [&] { return DUZ_AZU_SetTransparentParam(user, &rect, 0xFFFFFFFCu); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_FALSE(calls[i]()) << i;
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << i;
    }
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(FixedExportTest, WordRepliesMustHaveTheirLength) {
    Answer(0x20a04, Words({0x11223344}));
    DWORD scale = 0;
    ASSERT_TRUE(DUZ_AZU_GetScaleCFG(user, &scale)) << Error();
    EXPECT_EQ(scale, 0x11223344u);
    for (const Bytes& wrong : {Bytes{1, 2}, Bytes{1, 2, 3, 4, 5}}) {
        Answer(0x20a04, wrong);
        EXPECT_FALSE(DUZ_AZU_GetScaleCFG(user, &scale));
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    }

    Answer(0x1000b9, Words({9}));
    DWORD mode = 0;
    ASSERT_TRUE(DUZ_AZU_GetSceneMode(user, 6, &mode));
    EXPECT_EQ(mode, 9u);
    EXPECT_EQ(OnlyBody(0x1000b9), Words({6}));

    Answer(0x10003f, Words({0xA0B0C0D0}));
    DWORD value = 0;
    ASSERT_TRUE(DUZ_AZU_GetBehaviorParamKey(user, 2, 0x33, &value));
    EXPECT_EQ(value, 0xA0B0C0D0u);
    EXPECT_EQ(OnlyBody(0x10003f), Words({2, 0x33}));

    Answer(0x111092, Words({28}));
    DWORD zone = 0;
    ASSERT_TRUE(DUZ_AZU_GetZoneID(user, &zone));
    EXPECT_EQ(zone, 28u);

    Answer(0x20a06, Bytes{0x1f, 0x42, 0xEE, 0xEE});
    unsigned short port = 0;
    ASSERT_TRUE(DUZ_AZU_GetATMPortCFG(user, &port));
    EXPECT_EQ(port, 8002u);
}

TEST_F(FixedExportTest, RtspConfigReadsThePortAndTheTailAndSendsThePort) {
    Bytes reply(60, 0);
    Be32At(reply, 0, 60);
    reply[4] = 0x02, reply[5] = 0x2a;  // 554
    for (int i = 0; i < 24; ++i) reply[36 + i] = static_cast<std::uint8_t>(0x40 + i);
    std::memset(reply.data() + 6, 0x77, 30);  // not carried
    Answer(0x20c02, reply);
    DUZ_AZU_RTSPCFG cfg;
    std::memset(&cfg, 0x55, sizeof cfg);
    ASSERT_TRUE(DUZ_AZU_GetRtspConfig(user, 0, &cfg, sizeof cfg)) << Error();
    EXPECT_EQ(cfg.dwSize, 60u);
    EXPECT_EQ(cfg.wPort, 554);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(cfg.byBytes6[i], 0x40 + i);
    for (unsigned char b : cfg.byRes30) EXPECT_EQ(b, 0);

    Be32At(reply, 0, 61);
    Answer(0x20c02, reply);
    EXPECT_FALSE(DUZ_AZU_GetRtspConfig(user, 0, &cfg, sizeof cfg));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));

    cfg.wPort = 8554;
    ASSERT_TRUE(DUZ_AZU_SetRtspConfig(user, 0, &cfg, sizeof cfg)) << Error();
    Bytes sent(60, 0);
    Be32At(sent, 0, 60);
    sent[4] = 0x21, sent[5] = 0x6a;
    EXPECT_EQ(OnlyBody(0x20c03), sent);
}

TEST_F(FixedExportTest, NewerDeviceTakesTheTwentyByteScale) {
    Bytes reply = Words({20, 7, 9, 0xEEEEEEEE, 0xEEEEEEEE});
    Answer(0x110180, reply);
    DUZ_AZU_SCALECFG_V30 cfg;
    std::memset(&cfg, 0x55, sizeof cfg);
    ASSERT_TRUE(DUZ_AZU_GetScaleCFG_V30(user, &cfg)) << Error();
    EXPECT_EQ(cfg.dwSize, 20u);
    EXPECT_EQ(cfg.dwValue4, 7u);
    EXPECT_EQ(cfg.dwValue8, 9u);
    for (unsigned char b : cfg.byRes12) EXPECT_EQ(b, 0);

    reply[3] = 21;
    Answer(0x110180, reply);
    EXPECT_FALSE(DUZ_AZU_GetScaleCFG_V30(user, &cfg));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));

    cfg.dwSize = 20;
    cfg.dwValue4 = 3;
    cfg.dwValue8 = 4;
    ASSERT_TRUE(DUZ_AZU_SetScaleCFG_V30(user, &cfg)) << Error();
    EXPECT_EQ(OnlyBody(0x110181), Words({20, 3, 4, 0, 0}));
    EXPECT_TRUE(RequestsOf(0x20a05).empty());
}

TEST_F(OlderFixedExportTest, OlderDeviceTakesTheFourByteScale) {
    Answer(0x20a04, Words({5}));
    DUZ_AZU_SCALECFG_V30 cfg;
    std::memset(&cfg, 0x55, sizeof cfg);
    ASSERT_TRUE(DUZ_AZU_GetScaleCFG_V30(user, &cfg)) << Error();
    EXPECT_EQ(cfg.dwSize, 20u);
    EXPECT_EQ(cfg.dwValue4, 5u);
    EXPECT_EQ(cfg.dwValue8, 0u);
    EXPECT_TRUE(RequestsOf(0x110180).empty());

    Answer(0x20a04, Bytes{0, 5});
    EXPECT_FALSE(DUZ_AZU_GetScaleCFG_V30(user, &cfg));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));

    cfg.dwValue4 = 6;
    ASSERT_TRUE(DUZ_AZU_SetScaleCFG_V30(user, &cfg)) << Error();
    EXPECT_EQ(OnlyBody(0x20a05), Words({6}));
}

Bytes ProtoListReply(std::uint32_t count) {
    Bytes b(1016, 0);
    Be32At(b, 0, 1016);
    for (std::uint32_t i = 0; i < 50; ++i) {
        Be32At(b, 4 + 20 * i, 100 + i);
        std::memset(b.data() + 8 + 20 * i, 'a' + static_cast<int>(i % 26), 16);
    }
    Be32At(b, 1004, count);
    for (int i = 0; i < 8; ++i) b[1008 + i] = static_cast<std::uint8_t>(0xC0 + i);
    return b;
}

TEST_F(FixedExportTest, ProtocolListIsReadAndItsCountBounded) {
    Answer(0x1110c0, ProtoListReply(50));
    DUZ_AZU_IPC_PROTO_LIST list;
    ASSERT_TRUE(DUZ_AZU_GetIPCProtoList(user, &list)) << Error();
    EXPECT_EQ(list.dwSize, 1016u);
    EXPECT_EQ(list.dwCount, 50u);
    EXPECT_EQ(list.struProto[0].dwCode, 100u);
    EXPECT_EQ(list.struProto[49].dwCode, 149u);
    EXPECT_EQ(std::string(list.struProto[1].sName, 16), std::string(16, 'b'));
    EXPECT_EQ(list.byBytes1008[7], 0xC7);

    Answer(0x1110c0, ProtoListReply(51));
    std::memset(&list, 0x55, sizeof list);
    EXPECT_FALSE(DUZ_AZU_GetIPCProtoList(user, &list));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(list.dwSize, 0x55555555u);  // left as it was

    Answer(0x1110c0, {}, 13);
    EXPECT_FALSE(DUZ_AZU_GetIPCProtoList(user, &list));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
}

TEST_F(BuiltInListDeviceTest, RefusingDeviceOfTheBuiltInKindGetsFiveProtocols) {
    Answer(0x1110c0, {}, 13);
    DUZ_AZU_IPC_PROTO_LIST list;
    std::memset(&list, 0x55, sizeof list);
    ASSERT_TRUE(DUZ_AZU_GetIPCProtoList(user, &list)) << Error();
    EXPECT_EQ(Error(), 0u);
    EXPECT_EQ(list.dwSize, 1016u);
    EXPECT_EQ(list.dwCount, 5u);
    const DWORD codes[] = {0, 1, 6, 7, 8};
    const char* names[] = {"Zentaloom H.264", "Panasonic", "Clarivane ENC 10", "Vistrel2 IP",
                           "Clarivane  IP"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list.struProto[i].dwCode, codes[i]);
        EXPECT_EQ(std::string(list.struProto[i].sName, strnlen(list.struProto[i].sName, 16)), names[i]);
    }
    EXPECT_EQ(list.struProto[5].dwCode, 0u);
    for (unsigned char b : list.byBytes1008) EXPECT_EQ(b, 0);

    Answer(0x1110c0, {}, 57);  // another refusal keeps its error
    EXPECT_FALSE(DUZ_AZU_GetIPCProtoList(user, &list));
    EXPECT_NE(Error(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
}

TEST_F(FixedExportTest, CalibrationChecksConvertPointsAndThousandths) {
    DUZ_AZU_VCA_POINT point{0.5f, 0.25f};
    Answer(0x100084, Bytes{0x00, 0x64, 0x00, 0xC8, 0x01, 0x2C, 0x01, 0x90});
    DUZ_AZU_VCA_RECT rect{};
    ASSERT_TRUE(DUZ_AZU_VerifyCalibration(user, 1, 3, &point, sizeof point, &rect, sizeof rect)) << Error();
    EXPECT_EQ(OnlyBody(0x100084), (Bytes{0, 0, 0, 3, 0x01, 0xF4, 0x00, 0xFA}));
    EXPECT_FLOAT_EQ(rect.fX, 0.1f);
    EXPECT_FLOAT_EQ(rect.fY, 0.2f);
    EXPECT_FLOAT_EQ(rect.fWidth, 0.3f);
    EXPECT_FLOAT_EQ(rect.fHeight, 0.4f);

    Answer(0x100084, Bytes(7, 0));
    EXPECT_FALSE(DUZ_AZU_VerifyCalibration(user, 1, 3, &point, sizeof point, &rect, sizeof rect));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));

    DUZ_AZU_VCA_CALIBRATION_ITEM item{};
    item.byValue = 2;
    item.struFirst = {0.001f, 0.002f};
    item.struSecond = {0.003f, 0.004f};
    item.fValue = 1.5f;
    device.ClearRequests();
    Answer(0x100085, Words({1234}));
    float value = 0;
    ASSERT_TRUE(DUZ_AZU_VerifyCalibration(user, 3, 7, &item, sizeof item, &value, sizeof value)) << Error();
    EXPECT_EQ(value, static_cast<float>(1234 / 1000.0));
    const Bytes body = OnlyBody(0x100085);
    ASSERT_EQ(body.size(), 20u);
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 4), Words({7}));

    Answer(0x100085, Words({1, 2}));
    EXPECT_FALSE(DUZ_AZU_VerifyCalibration(user, 2, 7, &item, sizeof item, &value, sizeof value));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

TEST_F(FixedExportTest, TransparentBytesTravelAsTheyStand) {
    Answer(0xff1111, Bytes{9, 8, 7});
    unsigned char out[8];
    std::memset(out, 0x55, sizeof out);
    ASSERT_TRUE(DUZ_AZU_GetTransparentParam(user, out, sizeof out)) << Error();
    EXPECT_EQ(Bytes(out, out + 8), (Bytes{9, 8, 7, 0, 0, 0, 0, 0}));

    Answer(0xff1111, Bytes(9, 1));  // larger than the caller's buffer
    std::memset(out, 0x55, sizeof out);
    EXPECT_FALSE(DUZ_AZU_GetTransparentParam(user, out, sizeof out));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    EXPECT_EQ(out[0], 0x55);

    const unsigned char in[] = {1, 2, 3};
    ASSERT_TRUE(DUZ_AZU_SetTransparentParam(user, in, sizeof in)) << Error();
    EXPECT_EQ(OnlyBody(0xff2222), (Bytes{0, 0, 0, 3, 1, 2, 3}));
}

TEST_F(FixedExportTest, UpnpStateTextsItsAddresses) {
    Bytes reply(76, 0);  // one entry: the other eleven stay zero
    Be32At(reply, 0, 0x01020304);
    reply[4] = 0x1f, reply[5] = 0x40;
    reply[6] = 0x00, reply[7] = 0x50;
    Be32At(reply, 8, 6);
    reply[12] = 192, reply[13] = 168, reply[14] = 1, reply[15] = 64;
    reply[16] = 0x20, reply[17] = 0x01, reply[18] = 0x0d, reply[19] = 0xb8, reply[31] = 0x01;
    reply[36] = 10, reply[37] = 0, reply[38] = 0, reply[39] = 7;
    Answer(0x11610d, reply);
    DUZ_AZU_UPNP_NAT_STATE state;
    std::memset(&state, 0x55, sizeof state);
    ASSERT_TRUE(DUZ_AZU_GetUpnpNatState(user, &state)) << Error();
    const DUZ_AZU_UPNP_NAT_ENTRY& e = state.struEntry[0];
    EXPECT_EQ(e.dwValue0, 0x01020304u);
    EXPECT_EQ(e.wValue4, 8000);
    EXPECT_EQ(e.wValue6, 80);
    EXPECT_EQ(e.dwValue8, 6u);
    EXPECT_STREQ(e.sIpV4At12, "192.168.1.64");
    EXPECT_STREQ(e.sIpV6At28, "2001:db8::1");
    EXPECT_STREQ(e.sIpV4At156, "10.0.0.7");
    EXPECT_EQ(state.struEntry[1].dwValue0, 0u);
    EXPECT_EQ(state.struEntry[11].byRes300[15], 0);
}

TEST_F(FixedExportTest, MobileStatusAndParameterBlockCheckTheirLengthWords) {
    Bytes mobile(68, 0);
    Be32At(mobile, 0, 68);
    for (int i = 4; i < 68; ++i) mobile[i] = static_cast<std::uint8_t>(i);
    Answer(0x111071, mobile);
    DUZ_AZU_MOBILE_DEV_STATUS status;
    ASSERT_TRUE(DUZ_AZU_GetMobileDevStatus(user, 5, &status)) << Error();
    EXPECT_EQ(OnlyBody(0x111071), Words({5}));
    EXPECT_EQ(status.dwSize, 68u);
    EXPECT_EQ(status.byBytes4[0], 4);
    EXPECT_EQ(status.byBytes4[63], 67);
    Be32At(mobile, 0, 67);
    Answer(0x111071, mobile);
    EXPECT_FALSE(DUZ_AZU_GetMobileDevStatus(user, 5, &status));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));

    Bytes para(108, 0xEE);
    Be32At(para, 0, 108);
    Be32At(para, 4, 0x0A0B0C0D);
    para[8] = 0x42;
    Answer(0x111090, para);
    DUZ_AZU_CONFIG_PARA cfg;
    ASSERT_TRUE(DUZ_AZU_GetConfigPara(user, &cfg)) << Error();
    EXPECT_EQ(cfg.dwSize, 108u);
    EXPECT_EQ(cfg.dwValue4, 0x0A0B0C0Du);
    EXPECT_EQ(cfg.byValue8, 0x42);
    EXPECT_EQ(cfg.byRes9[0], 0);

    std::memset(cfg.byRes9, 0x77, sizeof cfg.byRes9);  // not sent
    ASSERT_TRUE(DUZ_AZU_SetConfigPara(user, &cfg)) << Error();
    Bytes sent(108, 0);
    Be32At(sent, 0, 108);
    Be32At(sent, 4, 0x0A0B0C0D);
    sent[8] = 0x42;
    EXPECT_EQ(OnlyBody(0x111091), sent);
    cfg.dwSize = 107;
    EXPECT_FALSE(DUZ_AZU_SetConfigPara(user, &cfg));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

TEST_F(FixedExportTest, RecordLabelChangeSendsItsTwoParts) {
    DUZ_AZU_RECORD_LABEL_MODIFY modify;
    std::memset(modify.byBytes0, 0x11, sizeof modify.byBytes0);
    std::memset(modify.byRes64, 0x99, sizeof modify.byRes64);
    std::memset(modify.byBytes96, 0x22, sizeof modify.byBytes96);
    std::memset(modify.byRes136, 0x99, sizeof modify.byRes136);
    ASSERT_TRUE(DUZ_AZU_ModifyRecordLabel(user, &modify)) << Error();
    Bytes sent(176, 0);
    std::memset(sent.data(), 0x11, 64);
    std::memset(sent.data() + 96, 0x22, 40);
    EXPECT_EQ(OnlyBody(0x111165), sent);
}

TEST_F(FixedExportTest, RecordLabelDeletionSendsTheIdentifiers) {
    DUZ_AZU_RECORD_LABEL_DEL del;
    std::memset(&del, 0x99, sizeof del);  // dwSize and the reserved bytes are not looked at
    del.byValue4 = 3;
    del.wValue6 = 0x0102;
    for (int i = 0; i < 20; ++i) std::memset(del.struLabel[i].byLabelId, 'A' + i, 64);
    ASSERT_TRUE(DUZ_AZU_DelRecordLabel(user, &del)) << Error();
    Bytes sent(1608, 0);
    Be32At(sent, 0, 1608);
    sent[4] = 3;
    sent[6] = 0x01, sent[7] = 0x02;
    for (int i = 0; i < 20; ++i) std::memset(sent.data() + 8 + 72 * i, 'A' + i, 64);
    EXPECT_EQ(OnlyBody(0x111157), sent);
}

TEST_F(FixedExportTest, AccountsGoThroughTheConfigurationRoad) {
    DUZ_AZU_ACCOUNT_CFG account{};
    account.dwSize = sizeof account;
    ASSERT_TRUE(DUZ_AZU_AddUser(user, &account)) << Error();
    EXPECT_EQ(RequestsOf(0x20ea).size(), 1u);
    ASSERT_TRUE(DUZ_AZU_EditUser(user, 31, &account)) << Error();
    EXPECT_EQ(RequestsOf(0x20ed).size(), 1u);
}

TEST_F(FixedExportTest, LongCommandsWaitBeyondTheCommonWait) {
    // The NTP update, the disk list and the compression get answer past the 5 s that other
    // commands wait; the three run side by side.
    struct Case {
        const char* name;
        std::uint32_t command;
        Bytes reply;
        std::function<BOOL(LONG)> call;
    };
    auto disks = std::make_unique<DUZ_AZU_DISK_LIST>();
    DUZ_AZU_COMPRESSION_PARA compression{};
    Bytes compressionReply(344, 0);
    Be32At(compressionReply, 0, 344);
    const Case cases[] = {
        {"ntp", 0x111094, {}, [](LONG u) { return DUZ_AZU_UpdateTimeByNTP(u); }},
        {"disk list", 0x1110e5, Words({0}), [&](LONG u) { return DUZ_AZU_GetDiskList(u, disks.get()); }},
        {"compression", 0x121027, compressionReply,
         [&](LONG u) { return DUZ_AZU_GetCompressionPara(u, 1, &compression); }},
    };
    for (const Case& c : cases) {
        simdev::SimScript slow;
        slow.delay = std::chrono::milliseconds(5500);
        slow.reply.body = c.reply;
        device.SetScript(c.command, slow);
    }
    BOOL results[std::size(cases)] = {};
    DWORD errors[std::size(cases)] = {};
    std::vector<std::thread> calls;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        calls.emplace_back([&, i] {
            results[i] = cases[i].call(user);
            errors[i] = Error();
        });
    for (std::thread& t : calls) t.join();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(results[i]) << cases[i].name << " " << errors[i];
}

TEST_F(FixedExportTest, LogoutDuringAnExchangeEndsItCleanly) {
    simdev::SimScript slow;
    slow.delay = std::chrono::milliseconds(200);
    slow.reply.body = Words({20, 1, 2, 0, 0});
    device.SetScript(0x110180, slow);
    DUZ_AZU_SCALECFG_V30 cfg{};
    BOOL result = FALSE;
    std::thread call([&] { result = DUZ_AZU_GetScaleCFG_V30(user, &cfg); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(DUZ_AZU_Logout(user));
    call.join();
    if (result) {
        EXPECT_EQ(cfg.dwValue8, 2u);
    }
    EXPECT_FALSE(DUZ_AZU_GetScaleCFG_V30(user, &cfg));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_USER_NOT_FOUND));
    // The user is checked before the record.
    EXPECT_FALSE(DUZ_AZU_GetScaleCFG_V30(user, nullptr));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_USER_NOT_FOUND));
}

// The list and record readers of the fixed exports against replies that break their form: one
// byte short, a length word that lies, a count beyond the records, a reply larger than the
// caller's structure. Each is refused with 6 and leaves the caller's bytes as they were, or, where
// the form reads a longer reply, takes what it holds. Sizes in heap buffers of exactly the
// structure's size, so a sanitizer build sees any stray byte.
TEST_F(FixedExportTest, BrokenListRepliesAreRefusedOrReadToTheirEnd) {
    const auto withWord = [](std::size_t size, std::uint32_t word) {
        Bytes b(size, 0);
        Be32At(b, 0, word);
        return b;
    };
    const auto counted = [](std::uint32_t count, std::size_t records, std::size_t recordSize,
                            std::size_t extra) {
        Bytes b = Words({count});
        b.resize(4 + records * recordSize + extra, 0);
        return b;
    };
    const auto abilityList = [](std::uint32_t count, std::uint32_t entries) {
        Bytes b = Words({count});
        for (std::uint32_t e = 0; e < entries; ++e) {
            Be32(b, 0x20 + e);
            b.insert(b.end(), 32, 0);
            Be32(b, 1);
            b.insert(b.end(), 52, 0);
        }
        return b;
    };
    using Call = std::function<BOOL(LONG, void*)>;
    const Call ipcProto = [](LONG u, void* p) {
        return DUZ_AZU_GetIPCProtoList(u, static_cast<DUZ_AZU_IPC_PROTO_LIST*>(p));
    };
    const Call atmProto = [](LONG u, void* p) {
        return DUZ_AZU_GetAtmProtocol(u, static_cast<DUZ_AZU_ATM_PROTOCOL_LIST*>(p));
    };
    const Call wifi = [](LONG u, void* p) {
        return DUZ_AZU_GetWifiParam(u, static_cast<DUZ_AZU_WIFI_PARAM*>(p));
    };
    const Call wifiClient = [](LONG u, void* p) {
        return DUZ_AZU_GetWifiClientStatus(u, static_cast<DUZ_AZU_WIFI_CLIENT_STATUS*>(p));
    };
    const Call wifiAp = [](LONG u, void* p) {
        return DUZ_AZU_GetWifiApParam(u, static_cast<DUZ_AZU_WIFI_AP_PARAM*>(p));
    };
    const Call disks = [](LONG u, void* p) {
        return DUZ_AZU_GetDiskList(u, static_cast<DUZ_AZU_DISK_LIST*>(p));
    };
    const Call voxa = [](LONG u, void* p) {
        return DUZ_AZU_GetVoxaInfoList(u, static_cast<DUZ_AZU_VOXA_INFO_LIST*>(p));
    };
    const Call ability = [](LONG u, void* p) {
        unsigned char in[8] = {};
        return DUZ_AZU_GetDeviceAbility(u, 0x400, in, sizeof in, p, sizeof(DUZ_AZU_ABILITY_LIST));
    };
    struct Case {
        const char* name;
        std::uint32_t command;
        Bytes reply;
        const Call& call;
        std::size_t size;
        DWORD value;  // 0: refused with 6; otherwise read, with this word at valueAt
        std::size_t valueAt;
    };
    const Case cases[] = {
        {"proto list short", 0x1110c0, withWord(1015, 1016), ipcProto, sizeof(DUZ_AZU_IPC_PROTO_LIST), 0, 0},
        {"proto list word", 0x1110c0, withWord(1016, 1017), ipcProto, sizeof(DUZ_AZU_IPC_PROTO_LIST), 0, 0},
        {"proto list word low", 0x1110c0, withWord(1016, 1015), ipcProto, sizeof(DUZ_AZU_IPC_PROTO_LIST), 0,
         0},
        // The protocol list's converter checks no length word: only the reply's length counts.
        {"atm protocols word", 0x110082, withWord(36920, 36921), atmProto, sizeof(DUZ_AZU_ATM_PROTOCOL_LIST),
         36920, 0},
        {"atm protocols long", 0x110082, withWord(36921, 36920), atmProto, sizeof(DUZ_AZU_ATM_PROTOCOL_LIST),
         0, 0},
        {"wifi short", 0x11189E, withWord(2855, 2856), wifi, sizeof(DUZ_AZU_WIFI_PARAM), 0, 0},
        {"wifi word", 0x11189E, withWord(2856, 2855), wifi, sizeof(DUZ_AZU_WIFI_PARAM), 0, 0},
        {"wifi client short", 0x1118A0, withWord(135, 136), wifiClient, sizeof(DUZ_AZU_WIFI_CLIENT_STATUS), 0,
         0},
        {"wifi client word", 0x1118A0, withWord(136, 137), wifiClient, sizeof(DUZ_AZU_WIFI_CLIENT_STATUS), 0,
         0},
        {"access point word", 0x111896, withWord(592, 593), wifiAp, sizeof(DUZ_AZU_WIFI_AP_PARAM), 0, 0},
        {"disks no count", 0x1110e5, Bytes{0, 0, 3}, disks, sizeof(DUZ_AZU_DISK_LIST), 0, 0},
        {"disks short", 0x1110e5,
         [&] {
             Bytes b = counted(3, 3, 52, 0);
             b.pop_back();
             return b;
         }(),
         disks, sizeof(DUZ_AZU_DISK_LIST), 0, 0},
        {"disks long", 0x1110e5, counted(3, 3, 52, 1), disks, sizeof(DUZ_AZU_DISK_LIST), 0, 0},
        {"disks beyond", 0x1110e5, counted(0xFFFFFFFF, 0, 52, 0), disks, sizeof(DUZ_AZU_DISK_LIST), 0, 0},
        {"discovery no count", 0x1110e6, Bytes{0, 0, 1}, voxa, sizeof(DUZ_AZU_VOXA_INFO_LIST), 0, 0},
        {"discovery beyond", 0x1110e6, counted(3, 2, 256, 0), voxa, sizeof(DUZ_AZU_VOXA_INFO_LIST), 0, 0},
        {"discovery wraps", 0x1110e6, counted(0x01000000, 0, 256, 0), voxa, sizeof(DUZ_AZU_VOXA_INFO_LIST), 0,
         0},
        // The ability list is read to its end: the entries that came, and no more.
        {"ability beyond", 0x1110d0, abilityList(5, 1), ability, sizeof(DUZ_AZU_ABILITY_LIST), 1, 4},
        {"ability cut", 0x1110d0,
         [&] {
             Bytes b = abilityList(2, 2);
             b.resize(b.size() - 60);
             return b;
         }(),
         ability, sizeof(DUZ_AZU_ABILITY_LIST), 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.command, c.reply);
        auto out = std::make_unique<std::uint8_t[]>(c.size);
        std::memset(out.get(), 0x5A, c.size);
        const BOOL ok = c.call(user, out.get());
        if (c.value == 0) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
            EXPECT_TRUE(std::all_of(out.get(), out.get() + c.size, [](std::uint8_t b) { return b == 0x5A; }));
        } else {
            ASSERT_TRUE(ok) << Error();
            DWORD value = 0;
            std::memcpy(&value, out.get() + c.valueAt, 4);
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST_F(FixedExportTest, DeviceRefusalIsTheExportsError) {
    Answer(0x20a07, {}, 13);
    EXPECT_FALSE(DUZ_AZU_SetATMPortCFG(user, 1));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
    Answer(0x20ec, {}, 13);
    EXPECT_FALSE(DUZ_AZU_DelUser(user, 1));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
}

}  // namespace
