// The binary configuration roads through the exports against the simulated device. Every
// device form here is written out by hand from the record layouts.
#include "ConfigFixture.h"

#include <cstring>
#include <memory>

namespace {

using simdev::Bytes;

void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
void Be16At(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}

// The V30 alarm input as the device sends it.
Bytes AlarmInReply() {
    Bytes b(912, 0);
    Be32At(b, 0, 912);
    std::memcpy(b.data() + 4, "Door", 4);
    b[36] = 2;                  // byte A
    Be32At(b, 40, 0x00010203);  // handling word
    b[44] = 0x05;               // flags 0 and 2
    b[55] = 0x80;               // flag 95
    b[64] = 0x11;               // first day block
    b[327] = 0x80;              // flag 63 of the 64
    Be16At(b, 528, 0x0102);     // W[0]
    b[911] = 0x7F;              // last byte of G7
    return b;
}

class ConfigRoadTest : public ConfigFixture {};

}  // namespace

TEST_F(ConfigRoadTest, AGetSendsTheChannelAndConvertsTheReply) {
    Answer(0x110050, AlarmInReply());
    DUZ_AZU_ALARMINCFG_V30 cfg;
    std::memset(&cfg, 0xCC, sizeof cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1024, 3, &cfg, sizeof cfg, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    EXPECT_EQ(returned, sizeof cfg);
    EXPECT_EQ(cfg.dwSize, sizeof cfg);
    EXPECT_EQ(std::string(cfg.sAlarmInName, 4), "Door");
    EXPECT_EQ(cfg.byValueA, 2);
    EXPECT_EQ(cfg.dwHandling, 0x00010203u);
    EXPECT_EQ(cfg.struFlags96.byFlag[0], 1);
    EXPECT_EQ(cfg.struFlags96.byFlag[1], 0);
    EXPECT_EQ(cfg.struFlags96.byFlag[2], 1);
    EXPECT_EQ(cfg.struFlags96.byFlag[95], 1);
    EXPECT_EQ(cfg.struDayBlock[0].byEntry[0], 0x11);
    EXPECT_EQ(cfg.byFlags64[63], 1);
    EXPECT_EQ(cfg.wArrayW[0], 0x0102);
    EXPECT_EQ(cfg.byArrayG7[63], 0x7F);
    EXPECT_EQ(cfg.byRes2[0], 0) << "what the device form lacks is zero";
    const auto sent = RequestsOf(0x110050);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (Bytes{0, 0, 0, 3}));
}

// A get that fails leaves the caller's buffer and its byte count as they were, whether the
// device refused, the reply had the wrong length, or the converter refused the record; one that
// succeeds writes the structure and nothing behind it.
TEST_F(ConfigRoadTest, AFailedGetLeavesTheCallersBufferAsItWas) {
    Bytes wrongWord = AlarmInReply();
    Be32At(wrongWord, 0, 911);
    const Bytes whole = AlarmInReply();
    const Bytes shortReply(whole.begin(), whole.end() - 1);
    const struct {
        const char* name;
        Bytes body;
        std::uint32_t status;
    } cases[] = {{"the device refuses", AlarmInReply(), 2},
                 {"one byte short", shortReply, 1},
                 {"its length word is wrong", wrongWord, 1}};
    constexpr std::size_t kRoom = sizeof(DUZ_AZU_ALARMINCFG_V30) + 8;
    for (const auto& c : cases) {
        Answer(0x110050, c.body, c.status);
        Bytes out(kRoom, 0xCC);
        DWORD returned = 0x5A5A;
        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 1024, 3, out.data(), kRoom, &returned)) << c.name;
        EXPECT_EQ(out, Bytes(kRoom, 0xCC)) << c.name;
        EXPECT_EQ(returned, 0x5A5Au) << c.name;
    }
    Answer(0x110050, AlarmInReply());
    Bytes out(kRoom, 0xCC);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1024, 3, out.data(), kRoom, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, sizeof(DUZ_AZU_ALARMINCFG_V30));
    EXPECT_EQ(Bytes(out.end() - 8, out.end()), Bytes(8, 0xCC)) << "nothing behind the structure";

    // The same on a row of a plain map, which the road hands the caller's buffer itself.
    Bytes reply(24, 0);
    Be32At(reply, 0, 28);
    reply[4] = 0x42;
    constexpr std::size_t kRoom120 = sizeof(DUZ_AZU_CMD120_CFG) + 4;
    for (const std::uint32_t status : {2u, 1u}) {
        Answer(0x020600, reply, status);
        Bytes small(kRoom120, 0xCC);
        returned = 0x5A5A;
        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 120, 0, small.data(), kRoom120, &returned)) << status;
        EXPECT_EQ(small, Bytes(kRoom120, 0xCC)) << status;
        EXPECT_EQ(returned, 0x5A5Au) << status;
    }
    Be32At(reply, 0, 24);
    Answer(0x020600, reply);
    Bytes small(kRoom120, 0xCC);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 120, 0, small.data(), kRoom120, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, sizeof(DUZ_AZU_CMD120_CFG));
    DUZ_AZU_CMD120_CFG cfg;
    std::memcpy(&cfg, small.data(), sizeof cfg);
    EXPECT_EQ(cfg.dwSize, sizeof cfg);
    EXPECT_EQ(cfg.byValue4, 0x42);
    EXPECT_EQ(cfg.byValue5, 0);
    EXPECT_EQ(cfg.byBytes8[15], 0);
    EXPECT_EQ(Bytes(small.end() - 4, small.end()), Bytes(4, 0xCC));
}

TEST_F(ConfigRoadTest, ASetSendsTheChannelThenTheDeviceForm) {
    DUZ_AZU_DAYBLOCKCFG_V30 cfg{};
    cfg.dwSize = sizeof cfg;
    std::memcpy(cfg.sName, "Gate", 4);
    cfg.dwValue = 0x0A0B0C0D;
    cfg.struDayBlock[7].byEntry[31] = 0x99;
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 1027, 2, &cfg, sizeof cfg)) << DUZ_AZU_GetLastError();
    const auto sent = RequestsOf(0x1100A1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected(4 + 312, 0);
    Be32At(expected, 0, 2);
    Be32At(expected, 4, 312);
    std::memcpy(expected.data() + 8, "Gate", 4);
    Be32At(expected, 40, 0x0A0B0C0D);
    expected[4 + 295] = 0x99;
    EXPECT_EQ(sent[0].body, expected);
}

TEST_F(ConfigRoadTest, RefusalsComeBeforeAnythingIsSent) {
    DUZ_AZU_CMD120_CFG cfg{};
    cfg.dwSize = sizeof cfg;
    DWORD returned = 0;
    struct Case {
        const char* name;
        BOOL result;
        DWORD error = DUZ_AZU_GetLastError();  // taken as each call returns
    };
    const Case cases[] = {
        {"no row", DUZ_AZU_GetDVRConfig(user, 2008, 0, &cfg, sizeof cfg, &returned)},
        {"1088, in no file's table", DUZ_AZU_GetDVRConfig(user, 1088, 0, &cfg, sizeof cfg, &returned)},
        {"1089, in no file's table", DUZ_AZU_SetDVRConfig(user, 1089, 0, &cfg, sizeof cfg)},
        // Records the device takes no command for.
        {"6100", DUZ_AZU_GetDVRConfig(user, 6100, 0, &cfg, sizeof cfg, &returned)},
        {"6101", DUZ_AZU_GetDVRConfig(user, 6101, 0, &cfg, sizeof cfg, &returned)},
        {"6102", DUZ_AZU_SetDVRConfig(user, 6102, 0, &cfg, sizeof cfg)},
        {"a set command on the get road", DUZ_AZU_GetDVRConfig(user, 121, 0, &cfg, sizeof cfg, &returned)},
        {"a get command on the set road", DUZ_AZU_SetDVRConfig(user, 120, 0, &cfg, sizeof cfg)},
        {"input one byte short", DUZ_AZU_SetDVRConfig(user, 121, 0, &cfg, sizeof cfg - 1)},
        {"output one byte short", DUZ_AZU_GetDVRConfig(user, 120, 0, &cfg, sizeof cfg - 1, &returned)},
        {"no returned-size pointer", DUZ_AZU_GetDVRConfig(user, 120, 0, &cfg, sizeof cfg, nullptr)},
        {"too many items", DUZ_AZU_GetDeviceConfig(user, 3224, 257, &cfg, 20, nullptr, &cfg, sizeof cfg)},
        {"no per-item row", DUZ_AZU_GetDeviceConfig(user, 120, 1, &cfg, 20, nullptr, &cfg, sizeof cfg)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.result) << c.name;
        EXPECT_EQ(c.error, static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << c.name;
    }
    EXPECT_EQ(CommandsSent(), 0u);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user + 1, 120, 0, &cfg, sizeof cfg, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_USER_NOT_FOUND));
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user + 1, 3224, 1, &cfg, 20, nullptr, &cfg, sizeof cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << "this road says 17";
}

TEST_F(ConfigRoadTest, ARecordOfTheWrongLengthIsRefused) {
    Bytes reply(24, 0);
    Be32At(reply, 0, 24);
    DUZ_AZU_CMD120_CFG cfg{};
    DWORD returned = 0;
    Answer(0x020600, Bytes(reply.begin(), reply.end() - 1));
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 120, 0, &cfg, sizeof cfg, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    Be32At(reply, 0, 28);
    Answer(0x020600, reply);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 120, 0, &cfg, sizeof cfg, &returned))
        << "its own length disagrees";
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

TEST_F(ConfigRoadTest, AnEncipheredLinkIsToldTheReplyLength) {
    Bytes reply(24, 0);
    Be32At(reply, 0, 24);
    reply[4] = 0x42;
    Bytes longer = reply;
    longer.push_back(0);
    DUZ_AZU_CMD120_CFG cfg{};
    DWORD returned = 0;
    // A plain link takes a reply one byte long, and the road refuses its length.
    Answer(0x020600, longer);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 120, 0, &cfg, sizeof cfg, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));

    ASSERT_TRUE(DUZ_AZU_Logout(user));
    device.EditLogin([](simdev::SimLogin& l) { l.capability = 0x80; });
    user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
    device.ClearRequests();
    Answer(0x020600, reply);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 120, 0, &cfg, sizeof cfg, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg.byValue4, 0x42);
    const auto sent = RequestsOf(0x020600);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].encrypted);
    EXPECT_TRUE(sent[0].body.empty()) << "the request is as on a plain link";
    // The enciphered link receives into a buffer of the record's size: more is the link's 43.
    Answer(0x020600, longer);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 120, 0, &cfg, sizeof cfg, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    Answer(0x020600, Bytes(reply.begin(), reply.end() - 1));
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 120, 0, &cfg, sizeof cfg, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << "less is the road's 6";
}

TEST_F(ConfigRoadTest, ALostSessionLogsInAgainAndTheGetGoesThrough) {
    Bytes reply(24, 0);
    Be32At(reply, 0, 24);
    reply[4] = 0x42;
    simdev::SimScript s;
    s.reply.body = reply;
    simdev::SimReply lost;
    lost.status = 151;
    s.once.push_back(lost);
    device.SetScript(0x020602, s);
    DUZ_AZU_CMD120_CFG cfg{};
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 142, 0, &cfg, sizeof cfg, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg.byValue4, 0x42);
    EXPECT_EQ(RequestsOf(0x020602).size(), 2u);
    const auto all = device.Requests();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NE(all[1].command, 0x020602u) << "the session is recovered between the two sends";
}

TEST_F(ConfigRoadTest, APerItemGetDeliversItemsAndStatuses) {
    // Two presets, then one status word each.
    Bytes reply(2 * 44 + 8, 0);
    Be32At(reply, 0, 44);
    Be32At(reply, 4, 5);
    Be16At(reply, 8, 1500);  // 1.5
    Be32At(reply, 44, 44);
    Be16At(reply, 44 + 12, 9);
    Be32At(reply, 88, 1);
    Be32At(reply, 92, 23);
    Answer(0x11301B, reply);
    DUZ_AZU_PRESET_COND cond{sizeof(DUZ_AZU_PRESET_COND), 1, 0x10, {}};
    DUZ_AZU_PRESET_CFG presets[2];
    DWORD statuses[2] = {7, 7};
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 3224, 2, &cond, sizeof cond, statuses, presets, sizeof presets))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(presets[0].dwSize, 48u);
    EXPECT_EQ(presets[0].dwValue4, 5u);
    EXPECT_FLOAT_EQ(presets[0].fValue8, 1.5f);
    EXPECT_EQ(presets[1].wValue16, 9);
    EXPECT_EQ(statuses[0], 0u);
    EXPECT_EQ(statuses[1], 49u);
    const auto sent = RequestsOf(0x11301B);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body,
              (Bytes{0, 0, 0, 2, 0, 0, 0, 20, 0, 0, 0, 1, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0}));

    // A record the converter refuses: FALSE with its error, and the statuses still arrive.
    Bytes bad = reply;
    Be32At(bad, 44, 48);
    Answer(0x11301B, bad);
    statuses[0] = statuses[1] = 7;
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 3224, 2, &cond, sizeof cond, statuses, presets, sizeof presets));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(statuses[1], 49u);

    // Count 0 is one item, and no status word is written.
    Bytes one(reply.begin(), reply.begin() + 44);
    one.insert(one.end(), {0, 0, 0, 23});
    Answer(0x11301B, one);
    statuses[0] = 7;
    ASSERT_TRUE(
        DUZ_AZU_GetDeviceConfig(user, 3224, 0, &cond, sizeof cond, statuses, presets, sizeof presets[0]))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(presets[0].dwValue4, 5u);
    EXPECT_EQ(statuses[0], 7u);

    Answer(0x11301B, Bytes(reply.begin(), reply.end() - 4));
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceStatus(user, 3224, 2, &cond, sizeof cond, statuses, presets, sizeof presets));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << "a reply four bytes short";
}

TEST_F(ConfigRoadTest, CruisesComeBackPointByPointUnderTheirOneCondition) {
    // Two cruises of 1448 device bytes: 32 points of 44 bytes from 8, then one status word each.
    constexpr std::size_t kDevice = 1448;
    Bytes reply(2 * kDevice + 8, 0);
    Be32At(reply, 0, kDevice);
    Be32At(reply, 4, 0x0A0B);
    Be32At(reply, 8 + 44 * 31 + 4, 0x31);  // the last point of the first cruise
    Be16At(reply, 8 + 44 * 31 + 8, 2250);  // 2.25
    Be16At(reply, 8 + 44 * 31 + 10, 500);  // 0.5
    reply[8 + 44 * 31 + 12] = 0x12;
    reply[8 + 44 * 31 + 13] = 0x13;
    Be16At(reply, 8 + 44 * 31 + 14, 0x1415);
    Be32At(reply, kDevice, kDevice);
    Be32At(reply, kDevice + 8, 0x77);  // the first point of the second cruise
    Be32At(reply, 2 * kDevice, 1);
    Be32At(reply, 2 * kDevice + 4, 23);
    Answer(0x11301C, reply);
    DUZ_AZU_PRESET_COND cond{sizeof(DUZ_AZU_PRESET_COND), 3, 0x20, {}};
    auto cruises = std::make_unique<DUZ_AZU_PTZ_CRUISE_CFG[]>(2);
    std::memset(cruises.get(), 0xCC, 2 * sizeof(DUZ_AZU_PTZ_CRUISE_CFG));
    const DWORD size = 2 * sizeof(DUZ_AZU_PTZ_CRUISE_CFG);
    DWORD statuses[2] = {7, 7};
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 3225, 2, &cond, sizeof cond, statuses, cruises.get(), size))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(cruises[0].dwSize, 1576u);
    EXPECT_EQ(cruises[0].dwValue4, 0x0A0Bu);
    const DUZ_AZU_CRUISE_POINT& last = cruises[0].struPoint[31];
    EXPECT_EQ(last.dwValue4, 0x31u);
    EXPECT_FLOAT_EQ(last.fValue8, 2.25f);
    EXPECT_FLOAT_EQ(last.fValue12, 0.5f);
    EXPECT_EQ(last.byValue16, 0x12);
    EXPECT_EQ(last.byValue17, 0x13);
    EXPECT_EQ(last.wValue18, 0x1415);
    EXPECT_EQ(last.byRes[0], 0);
    EXPECT_EQ(cruises[1].dwSize, 1576u);
    EXPECT_EQ(cruises[1].struPoint[0].dwValue0, 0x77u);
    EXPECT_EQ(cruises[1].byRes[31], 0);
    EXPECT_EQ(statuses[0], 0u);
    EXPECT_EQ(statuses[1], 49u);
    const auto sent = RequestsOf(0x11301C);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body,
              (Bytes{0, 0, 0, 2, 0, 0, 0, 20, 0, 0, 0, 3, 0, 0, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0}));

    // A device cruise of another length is the device's fault.
    Be32At(reply, kDevice, kDevice - 4);
    Answer(0x11301C, reply);
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3225, 2, &cond, sizeof cond, statuses, cruises.get(), size));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

TEST_F(ConfigRoadTest, PresetAndCruiseBuffersAreExactAndTheirConditionIsOne) {
    // Output exactly n records, the one condition exactly 20 bytes; anything else is refused
    // before the request goes out.
    auto out = std::make_unique<std::uint8_t[]>(2 * 1576 + 1);
    std::uint8_t cond[40] = {20};  // dwSize 20 in host order
    DWORD statuses[2] = {};
    struct Case {
        std::uint32_t command;
        DWORD record;
    };
    for (const Case c : {Case{3224, 48}, Case{3225, 1576}}) {
        struct Refusal {
            const char* what;
            DWORD condSize;
            DWORD outSize;
        };
        const Refusal refusals[] = {
            {"output one byte short", 20, 2 * c.record - 1}, {"output one byte long", 20, 2 * c.record + 1},
            {"condition one byte short", 19, 2 * c.record},  {"condition one byte long", 21, 2 * c.record},
            {"a condition per item", 40, 2 * c.record},      {"no condition", 0, 2 * c.record},
        };
        for (const Refusal& r : refusals) {
            device.ClearRequests();
            EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, c.command, 2, r.condSize ? cond : nullptr, r.condSize,
                                                 statuses, out.get(), r.outSize))
                << c.command << ": " << r.what;
            EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER))
                << c.command << ": " << r.what;
            EXPECT_EQ(CommandsSent(), 0u) << c.command << ": " << r.what;
        }
    }
}

TEST_F(ConfigRoadTest, AllItemsOpenTheOutputWithTheirNumber) {
    Bytes reply(4 + 2 * 68 + 8, 0);
    Be32At(reply, 0, 2);
    Be16At(reply, 4, 68);
    reply[4 + 4] = 0x21;
    Be16At(reply, 72, 68);
    reply[72 + 4] = 0x22;
    Be32At(reply, 140, 1);
    Be32At(reply, 144, 1);
    Answer(0x113034, reply);
    const DWORD channels[2] = {1, 2};
    std::vector<std::uint8_t> out(4 + 2 * sizeof(DUZ_AZU_CHAN_INFO), 0xCC);
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 3248, 0xFFFFFFFF, channels, sizeof channels, nullptr,
                                        out.data(), static_cast<DWORD>(out.size())))
        << DUZ_AZU_GetLastError();
    DWORD count = 0;
    std::memcpy(&count, out.data(), 4);
    EXPECT_EQ(count, 2u);
    DUZ_AZU_CHAN_INFO second;
    std::memcpy(&second, out.data() + 4 + sizeof second, sizeof second);
    EXPECT_EQ(second.byValue4, 0x22);

    Be32At(reply, 0, 3);
    Answer(0x113034, reply);
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3248, 0xFFFFFFFF, channels, sizeof channels, nullptr,
                                         out.data(), static_cast<DWORD>(out.size())))
        << "three items do not fit the output";
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
}
