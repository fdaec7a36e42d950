// The camera parameters and small configuration files through the exports against the
// simulated device: every row on its road with its device command, channel word and sizes, then
// each family's device bytes, written out by hand.
#include "ConfigFixture.h"

#include <cstring>
#include <string>
#include <utility>

namespace {

using simdev::Bytes;

using configtest::Be16At;
using configtest::Be32At;

enum class Head { None, Word, U16 };

struct RowCase {
    DWORD getCommand;  // 0: none
    DWORD setCommand;  // 0: none
    std::uint32_t getDevice, setDevice;
    std::uint32_t sdkSize, deviceSize;
    bool channel;
    Head head;
    DWORD sizeError;  // for a wrong dwSize on a set; 0: not looked at
};

constexpr DWORD k6 = DUZ_AZU_ERR_VERSION;
constexpr DWORD k17 = DUZ_AZU_ERR_PARAMETER;

const RowCase kRowCases[] = {
    {305, 0, 0x020140, 0, 1048, 1048, false, Head::Word, 0},
    {307, 306, 0x020141, 0x020142, 296, 236, false, Head::Word, k6},
    {309, 308, 0x020143, 0x020144, 8, 8, false, Head::Word, k6},
    {3211, 3212, 0x11300D, 0x11300E, 68, 68, true, Head::Word, k17},
    {3245, 3246, 0x113031, 0x113032, 8, 4, true, Head::None, 0},
    {1110, 1111, 0x1111E0, 0x1111E1, 3980, 1052, false, Head::Word, k6},
    {1130, 1131, 0x1111E2, 0x1111E3, 2436, 996, false, Head::Word, k6},
    {1134, 1135, 0x111121, 0x111122, 48, 48, false, Head::Word, 0},
    {6168, 6169, 0x11628D, 0x11628E, 132, 132, false, Head::U16, k17},
    {6170, 6171, 0x116288, 0x116289, 132, 132, false, Head::U16, k17},
    {134, 135, 0x020002, 0x020003, 108, 96, false, Head::Word, k6},
    {1067, 1068, 0x111096, 0x111095, 152, 152, false, Head::Word, k6},
    {1070, 1071, 0x1110A0, 0x1110A1, 8, 8, true, Head::Word, k6},
    {1072, 1073, 0x1110A2, 0x1110A3, 20, 20, true, Head::Word, k6},
    {1074, 1075, 0x1110A4, 0x1110A5, 16, 16, true, Head::Word, k6},
    {1076, 1077, 0x1110A6, 0x1110A7, 64, 64, true, Head::Word, k6},
    {1078, 1079, 0x1110A8, 0x1110A9, 64, 64, true, Head::Word, k6},
    {1080, 1081, 0x1110AB, 0x1110AC, 152, 152, false, Head::Word, k6},
    {1082, 1083, 0x1110AD, 0x1110AE, 40, 40, true, Head::Word, k6},
    {1084, 1085, 0x1110AF, 0x1110B1, 204, 204, false, Head::Word, k6},
    {1086, 1087, 0x1110B2, 0x1110B3, 76, 76, false, Head::Word, k6},
    {1090, 1091, 0x020006, 0x020007, 1216, 1216, false, Head::Word, k6},
    {1092, 1093, 0x1110B4, 0x1110B5, 172, 132, false, Head::Word, k6},
    {1094, 1095, 0x1110B7, 0x1110B8, 32, 32, false, Head::Word, k6},
    {1096, 0, 0x1110B9, 0, 2504, 584, false, Head::Word, 0},
};

Bytes ReplyFor(const RowCase& c) {
    Bytes b(c.deviceSize, 0);
    if (c.head == Head::Word) Be32At(b, 0, c.deviceSize);
    if (c.head == Head::U16) Be16At(b, 0, static_cast<std::uint16_t>(c.deviceSize));
    if (c.getCommand == 1110) {  // each embedded network configuration has its own length word
        Be32At(b, 4, 492);
        Be32At(b, 496, 492);
    }
    return b;
}

Bytes ChannelWord(std::uint32_t channel) {
    Bytes b(4, 0);
    Be32At(b, 0, channel);
    return b;
}

class IpcSmallFileRoadTest : public ConfigFixture {
protected:
    DWORD Error() const { return DUZ_AZU_GetLastError(); }
};

}  // namespace

TEST_F(IpcSmallFileRoadTest, EveryRowAnswersOnItsRoadWithItsSizes) {
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(std::to_string(c.getCommand));
        std::vector<std::uint8_t> host(c.sdkSize + 1, 0);
        std::uint32_t size = c.sdkSize;
        if (c.head != Head::None) std::memcpy(host.data(), &size, 4);
        DWORD returned = 0;
        device.ClearRequests();

        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, c.getCommand, 5, host.data(), c.sdkSize - 1, &returned));
        EXPECT_EQ(Error(), k17);
        if (c.setCommand) {
            EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, c.setCommand, 5, host.data(), c.sdkSize - 1));
            EXPECT_EQ(Error(), k17);
        } else {
            EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, c.getCommand, 5, host.data(), c.sdkSize));
            EXPECT_EQ(Error(), k17) << "a get-only command";
        }
        EXPECT_EQ(CommandsSent(), 0u) << "a refused call sends nothing";

        Answer(c.getDevice, ReplyFor(c));
        ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, c.getCommand, 5, host.data(), c.sdkSize, &returned))
            << Error();
        EXPECT_EQ(returned, c.sdkSize);
        if (c.head != Head::None) {
            std::uint32_t got = 0;
            std::memcpy(&got, host.data(), 4);
            EXPECT_EQ(got, c.sdkSize);
        }
        const auto gets = RequestsOf(c.getDevice);
        ASSERT_EQ(gets.size(), 1u);
        EXPECT_EQ(gets[0].body, c.channel ? ChannelWord(5) : Bytes{});

        const Bytes reply = ReplyFor(c);
        Bytes longer = reply;
        longer.push_back(0);
        for (const Bytes& w : {Bytes(reply.begin(), reply.end() - 1), longer}) {
            Answer(c.getDevice, w);
            EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, c.getCommand, 5, host.data(), c.sdkSize, &returned));
            EXPECT_EQ(Error(), k6) << w.size();
        }
        if (c.head != Head::None) {
            Bytes off = reply;
            if (c.head == Head::Word) Be32At(off, 0, c.deviceSize - 1);
            if (c.head == Head::U16) Be16At(off, 0, static_cast<std::uint16_t>(c.deviceSize - 1));
            Answer(c.getDevice, off);
            EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, c.getCommand, 5, host.data(), c.sdkSize, &returned));
            EXPECT_EQ(Error(), k6) << "length word one off";
        }

        if (!c.setCommand) continue;
        Answer(c.setDevice, {});
        device.ClearRequests();
        ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, c.setCommand, 5, host.data(), c.sdkSize)) << Error();
        const auto sets = RequestsOf(c.setDevice);
        ASSERT_EQ(sets.size(), 1u);
        ASSERT_EQ(sets[0].body.size(), c.deviceSize + (c.channel ? 4u : 0u));
        if (c.channel) {
            EXPECT_EQ(Bytes(sets[0].body.begin(), sets[0].body.begin() + 4), ChannelWord(5));
        }
        const std::size_t at = c.channel ? 4 : 0;
        if (c.head == Head::Word) {
            EXPECT_EQ(Bytes(sets[0].body.begin() + at, sets[0].body.begin() + at + 4),
                      ChannelWord(c.deviceSize));
        }
        if (c.head == Head::U16) {
            EXPECT_EQ(sets[0].body[at], c.deviceSize >> 8);
            EXPECT_EQ(sets[0].body[at + 1], c.deviceSize & 0xFF);
        }
        size = c.sdkSize + 1;
        std::memcpy(host.data(), &size, 4);
        device.ClearRequests();
        const BOOL wrongSize = DUZ_AZU_SetDVRConfig(user, c.setCommand, 5, host.data(), c.sdkSize);
        if (c.sizeError) {
            EXPECT_FALSE(wrongSize);
            EXPECT_EQ(Error(), c.sizeError) << "a wrong dwSize";
            EXPECT_EQ(CommandsSent(), 0u);
        } else {
            EXPECT_TRUE(wrongSize) << "dwSize is not looked at";
        }
    }
}

TEST_F(IpcSmallFileRoadTest, CameraRecordsCountsAddressesAndModes) {
    // 305: the count, then records of 32 bytes as they stand and five words.
    Bytes reply(1048, 0);
    Be32At(reply, 0, 1048);
    Be32At(reply, 4, 20);
    reply[8 + 52 * 19] = 0xAB;
    Be32At(reply, 8 + 52 * 19 + 32 + 16, 0x01020304);
    DUZ_AZU_CMD305_CFG list;
    ASSERT_TRUE(GetFrom(305, 0x020140, reply, list)) << Error();
    EXPECT_EQ(list.dwCount, 20u);
    EXPECT_EQ(list.struRecord[19].byBytes0[0], 0xAB);
    EXPECT_EQ(list.struRecord[19].dwValues32[4], 0x01020304u);
    Be32At(reply, 4, 21);
    EXPECT_FALSE(GetFrom(305, 0x020140, reply, list));
    EXPECT_EQ(Error(), k6) << "more records than the structure holds";

    // 307: addresses go last part first; mode 2 carries a word and 63 bytes.
    Bytes cam(236, 0);
    Be32At(cam, 0, 236);
    const std::uint8_t address[] = {0x04, 0x03, 0x02, 0x01};
    std::memcpy(&cam[4], address, 4);
    std::memcpy(&cam[36], address, 4);
    Be32At(cam, 84, 2);
    Be32At(cam, 88, 0x0A0B0C0D);
    cam[92] = 0x11;
    cam[154] = 0x22;
    DUZ_AZU_CMD306_CFG cfg;
    ASSERT_TRUE(GetFrom(307, 0x020141, cam, cfg)) << Error();
    EXPECT_STREQ(cfg.sIpV4At4, "1.2.3.4");
    EXPECT_STREQ(cfg.sIpV4At84, "1.2.3.4");
    EXPECT_STREQ(cfg.sIpV4At20, "0.0.0.0");
    EXPECT_EQ(cfg.dwMode, 2u);
    DWORD word = 0;
    std::memcpy(&word, cfg.byUnion148, 4);
    EXPECT_EQ(word, 0x0A0B0C0Du);
    EXPECT_EQ(cfg.byUnion148[4], 0x11);
    EXPECT_EQ(cfg.byUnion148[66], 0x22);
    EXPECT_EQ(cfg.byUnion148[67], 0) << "past the mode's bytes";
    std::memcpy(cfg.sIpV4At20, "192.168.1.300", 14);
    const Bytes sent = SetSends(306, 0x020142, cfg);
    ASSERT_EQ(sent.size(), 236u);
    EXPECT_EQ(Bytes(sent.begin() + 4, sent.begin() + 12), Bytes({4, 3, 2, 1, 0, 0, 0, 0}))
        << "an address that is not four numbers below 256 goes as 0";
    EXPECT_EQ(Bytes(sent.begin() + 84, sent.begin() + 93), Bytes({0, 0, 0, 2, 0x0A, 0x0B, 0x0C, 0x0D, 0x11}));

    // 3245: the point as two u16 thousandths, no size word.
    DUZ_AZU_CMD3245_CFG point;
    ASSERT_TRUE(GetFrom(3245, 0x113031, Bytes({0x01, 0xF4, 0x03, 0xE8}), point)) << Error();
    EXPECT_FLOAT_EQ(point.struPoint.fX, 0.5f);
    EXPECT_FLOAT_EQ(point.struPoint.fY, 1.0f);
    point.struPoint.fX = 0.25f;
    EXPECT_EQ(SetSends(3246, 0x113032, point, true), Bytes({0x00, 0xFA, 0x03, 0xE8}));
}

TEST_F(IpcSmallFileRoadTest, FlagMasksComeBackAsTheyWent) {
    Bytes reply(996, 0);
    Be32At(reply, 0, 996);
    reply[20] = 0x05;
    reply[584 + 24 * 15 + 11] = 0x80;  // the last flag of the last group
    reply[964] = 0x5A;                 // read, never sent
    DUZ_AZU_CMD1130_CFG cfg;
    ASSERT_TRUE(GetFrom(1130, 0x1111E2, reply, cfg)) << Error();
    EXPECT_EQ(cfg.byFlags20[0], 1);
    EXPECT_EQ(cfg.byFlags20[1], 0);
    EXPECT_EQ(cfg.byFlags20[2], 1);
    for (int i = 3; i < 8; ++i) EXPECT_EQ(cfg.byFlags20[i], 0) << i;
    EXPECT_EQ(cfg.struGroup[15].byFlags4[95], 1);
    EXPECT_EQ(cfg.byBytes2404[0], 0x5A);
    const Bytes sent = SetSends(1131, 0x1111E3, cfg);
    ASSERT_EQ(sent.size(), 996u);
    EXPECT_EQ(sent[20], 0x05);
    EXPECT_EQ(sent[584 + 24 * 15 + 11], 0x80);
    EXPECT_EQ(sent[964], 0) << "the device's bytes are not sent back";
}

TEST_F(IpcSmallFileRoadTest, TwoNetworkConfigurationsTravelSideBySide) {
    Bytes reply(1052, 0);
    Be32At(reply, 0, 1052);
    Be32At(reply, 4, 492);
    Be32At(reply, 496, 492);
    const std::uint8_t address[] = {0x04, 0x03, 0x02, 0x01};
    std::memcpy(&reply[496 + 4], address, 4);  // the second configuration's first address
    reply[988] = 0x31;
    reply[1051] = 0x32;
    DUZ_AZU_CMD1110_CFG cfg;
    ASSERT_TRUE(GetFrom(1110, 0x1111E0, reply, cfg)) << Error();
    EXPECT_EQ(cfg.struNet[0].dwSize, 1956u);
    EXPECT_EQ(cfg.struNet[1].dwSize, 1956u);
    EXPECT_STREQ(cfg.struNet[1].struInterface[0].struAddressX.sIpV4, "1.2.3.4");
    EXPECT_EQ(cfg.byValue3916, 0x31);
    EXPECT_EQ(cfg.byValue3979, 0x32);
    Be32At(reply, 496, 491);
    EXPECT_FALSE(GetFrom(1110, 0x1111E0, reply, cfg));
    EXPECT_EQ(Error(), k6) << "an embedded configuration of the wrong length";

    DUZ_AZU_CMD1110_CFG out{};
    out.dwSize = sizeof out;  // the embedded sizes are set on the way out
    std::memcpy(out.struNet[1].struInterface[0].struAddressX.sIpV4, "1.2.3.4", 8);
    const Bytes sent = SetSends(1111, 0x1111E1, out);
    ASSERT_EQ(sent.size(), 1052u);
    EXPECT_EQ(Bytes(sent.begin() + 496, sent.begin() + 504), Bytes({0, 0, 0x01, 0xEC, 4, 3, 2, 1}));
}

TEST_F(IpcSmallFileRoadTest, ARefusedRectangleFailsTheSet) {
    DUZ_AZU_CMD1092_CFG cfg{};
    cfg.dwSize = sizeof cfg;
    cfg.struRect[4] = {0.5f, 0.25f, 0.125f, 1.0f};
    const Bytes sent = SetSends(1093, 0x1110B5, cfg);
    ASSERT_EQ(sent.size(), 132u);
    EXPECT_EQ(Bytes(sent.begin() + 48, sent.begin() + 56),
              Bytes({0x01, 0xF4, 0x00, 0xFA, 0x00, 0x7D, 0x03, 0xE8}));
    cfg.struRect[2].fWidth = 70.0f;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1093, 0, &cfg, sizeof cfg));
    EXPECT_EQ(Error(), k17);
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(IpcSmallFileRoadTest, ShortHeadsReadTheirU16Alone) {
    Bytes reply(132, 0);
    Be16At(reply, 0, 132);
    reply[3] = 0x01;  // not a length extension here
    reply[4] = 0x7E;
    DUZ_AZU_CMD6168_CFG cfg;
    ASSERT_TRUE(GetFrom(6170, 0x116288, reply, cfg)) << Error();
    EXPECT_EQ(cfg.dwSize, 132u);
    EXPECT_EQ(cfg.byValue4, 0x7E);
    const Bytes sent = SetSends(6169, 0x11628E, cfg);
    ASSERT_EQ(sent.size(), 132u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 5), Bytes({0x00, 0x84, 0x00, 0x00, 0x7E}));

    // 1086: byte 13 goes out but is not read back.
    Bytes b(76, 0);
    Be32At(b, 0, 76);
    b[12] = 1;
    b[13] = 2;
    b[14] = 3;
    DUZ_AZU_CMD1086_CFG c86;
    ASSERT_TRUE(GetFrom(1086, 0x1110B2, b, c86)) << Error();
    EXPECT_EQ(c86.byValue12, 1);
    EXPECT_EQ(c86.byValue13, 0);
    EXPECT_EQ(c86.byValue14, 3);
    c86.byValue13 = 9;
    const Bytes s86 = SetSends(1087, 0x1110B3, c86);
    ASSERT_EQ(s86.size(), 76u);
    EXPECT_EQ(Bytes(s86.begin() + 12, s86.begin() + 15), Bytes({1, 9, 3}));
}

// The long form of 3368/3369 on a device that knows it, and on one that knows only the short
// form and keeps three fields in two side configurations.
TEST_F(IpcSmallFileRoadTest, TheLongFormAndItsSideConfigurations) {
    constexpr std::uint32_t kGet3203 = 0x113007, kSet3204 = 0x113008;
    constexpr std::uint32_t kGet3354 = 0x113207, kSet3355 = 0x113208;
    Bytes shortForm(152, 0);
    Be32At(shortForm, 0, 152);
    Be32At(shortForm, 16, 0x01020304);
    shortForm[151] = 0x44;
    Answer(0x111096, shortForm);
    Answer(kGet3203, {}, 13);
    Answer(kGet3354, {}, 13);
    DUZ_AZU_CMD3368_CFG cfg;
    std::memset(&cfg, 0xCC, sizeof cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 3368, 2, &cfg, sizeof cfg, &returned)) << Error();
    EXPECT_EQ(Error(), 0u);
    EXPECT_EQ(cfg.dwSize, 492u);
    EXPECT_EQ(cfg.struBody.dwValue16, 0x01020304u);
    EXPECT_EQ(cfg.struBody.byBytes144[7], 0x44);
    EXPECT_EQ(cfg.byBytes152[0], 0);
    EXPECT_EQ(cfg.byBytes152[1], 0);
    EXPECT_EQ(cfg.byBytes152[16], 0) << "a side the device does not serve stays zero";
    EXPECT_EQ(RequestsOf(kGet3203).size(), 1u);
    EXPECT_EQ(RequestsOf(kGet3354).size(), 1u);

    Bytes side3203(12, 0);
    Be32At(side3203, 0, 12);
    side3203[4] = 0x51;
    side3203[5] = 0x52;
    Bytes side3354(132, 0);
    Be16At(side3354, 0, 132);
    side3354[4] = 0x53;
    Answer(kGet3203, side3203);
    Answer(kGet3354, side3354);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 3368, 2, &cfg, sizeof cfg, &returned)) << Error();
    EXPECT_EQ(cfg.byBytes152[0], 0x51);
    EXPECT_EQ(cfg.byBytes152[1], 0x52);
    EXPECT_EQ(cfg.byBytes152[16], 0x53);
    Answer(kGet3354, {}, 2);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 3368, 2, &cfg, sizeof cfg, &returned));
    EXPECT_NE(Error(), 0u) << "any other refusal of a side fails the get";
    // A side reply that breaks its form fails the get as well: short, or its length word lying.
    Bytes lying3203 = side3203;
    Be32At(lying3203, 0, 13);
    for (const auto& [command, reply] :
         {std::pair{kGet3203, Bytes(side3203.begin(), side3203.end() - 1)}, std::pair{kGet3203, lying3203},
          std::pair{kGet3354, Bytes(side3354.begin(), side3354.end() - 1)}}) {
        Answer(kGet3203, command == kGet3203 ? reply : side3203);
        Answer(kGet3354, command == kGet3354 ? reply : side3354);
        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 3368, 2, &cfg, sizeof cfg, &returned)) << std::hex << command;
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION)) << std::hex << command;
    }
    Answer(kGet3203, side3203);
    Answer(kGet3354, side3354);

    // The long form: its second part behind the short one.
    Bytes longForm(496, 0);
    Be32At(longForm, 0, 152);
    Be32At(longForm, 16, 0x01020304);
    Be16At(longForm, 152, 344);
    longForm[154] = 1;
    longForm[156] = 0x61;
    longForm[205] = 0x62;
    device.ClearRequests();
    Answer(0x111096, longForm);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 3368, 2, &cfg, sizeof cfg, &returned)) << Error();
    EXPECT_EQ(cfg.dwSize, 492u);
    EXPECT_EQ(cfg.struBody.dwValue16, 0x01020304u);
    EXPECT_EQ(cfg.byBytes152[0], 0x61);
    EXPECT_EQ(cfg.byBytes152[49], 0x62);
    EXPECT_EQ(RequestsOf(kGet3203).size(), 0u) << "the long form needs no side";
    const auto gets = RequestsOf(0x111096);
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].body, Bytes{}) << "no channel without byte 93's bit";
    EXPECT_EQ(gets[0].linkByte, 1) << "the link flag marks the request";
    Bytes longer = longForm;
    longer.resize(longForm.size() + 8, 0xEE);
    Answer(0x111096, longer);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 3368, 2, &cfg, sizeof cfg, &returned))
        << "a longer reply converts";
    EXPECT_EQ(cfg.byBytes152[49], 0x62);
    EXPECT_EQ(cfg.byRes202[0], 0);
    for (const Bytes& bad : {Bytes(longForm.begin(), longForm.begin() + 300), [&] {
                                 Bytes b = longForm;
                                 Be16At(b, 152, 343);
                                 return b;
                             }()}) {
        Answer(0x111096, bad);
        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 3368, 2, &cfg, sizeof cfg, &returned));
        EXPECT_EQ(Error(), k6) << bad.size();
    }
    Bytes shortBad = shortForm;
    Be32At(shortBad, 0, 151);
    Answer(0x111096, shortBad);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 3368, 2, &cfg, sizeof cfg, &returned));
    EXPECT_EQ(Error(), k6);

    // A set sends both sides, then the long form whose first word is 152.
    Answer(kSet3204, {});
    Answer(kSet3355, {}, 13);
    Answer(0x111095, {});
    cfg.byBytes152[16] = 0x71;
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 3369, 2, &cfg, sizeof cfg)) << Error();
    std::vector<simdev::SimRequest> order;
    for (const auto& r : device.Requests())
        if (r.command == kSet3204 || r.command == kSet3355 || r.command == 0x111095) order.push_back(r);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].command, kSet3204);
    EXPECT_EQ(order[0].body, Bytes({0, 0, 0, 2, 0, 0, 0, 12, 0x61, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(order[1].command, kSet3355);
    ASSERT_EQ(order[1].body.size(), 4u + 132u);
    EXPECT_EQ(order[1].body[8], 0x71);
    EXPECT_EQ(order[2].command, 0x111095u);
    EXPECT_EQ(order[2].linkByte, 1);
    // Its header announces 184 bytes whatever it carries, as devices expect of this command, so
    // the device reads the short form that opens the long one.
    ASSERT_GE(order[2].body.size(), 152u);
    EXPECT_EQ(Bytes(order[2].body.begin(), order[2].body.begin() + 4), Bytes({0, 0, 0, 152}));
    EXPECT_EQ(Bytes(order[2].body.begin() + 16, order[2].body.begin() + 20), Bytes({1, 2, 3, 4}));

    // A side refused with any error but "not supported" fails the set with its error, before the
    // long form.
    Answer(kSet3204, {}, 57);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 3369, 2, &cfg, sizeof cfg));
    EXPECT_EQ(Error(), 101u);
    EXPECT_EQ(RequestsOf(kSet3204).size(), 1u);
    for (const std::uint32_t command : {kSet3355, 0x111095u})
        EXPECT_TRUE(RequestsOf(command).empty()) << std::hex << command;
    Answer(kSet3204, {});

    // The device may still be reading the bytes past the 184 announced while the next call runs,
    // so only the commands of 3369 tell whether that call sent anything.
    cfg.dwSize = 491;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 3369, 2, &cfg, sizeof cfg));
    EXPECT_EQ(Error(), k17);
    for (const std::uint32_t command : {kSet3204, kSet3355, 0x111095u})
        EXPECT_TRUE(RequestsOf(command).empty()) << std::hex << command;
}

// 5040 (set) and 5041 (get) name their items by 76-byte channel-group conditions.
TEST_F(IpcSmallFileRoadTest, ItemsOf5040TravelWithTheirConditionsAndStatuses) {
    std::vector<DUZ_AZU_CMD5040_CFG> items(3);
    std::vector<DUZ_AZU_CHANNEL_GROUP_EX> conds(3);
    for (std::uint32_t i = 0; i < 3; ++i) {
        items[i] = {};
        items[i].dwSize = sizeof items[i];
        items[i].byBytes4[0] = static_cast<unsigned char>(0x10 + i);
        items[i].dwValues232[0] = 0x01020304 + i;
        items[i].dwValues564[65] = 0xA0B0C0D0;
        items[i].byBytes828[639] = 0x77;
        conds[i] = {};
        conds[i].dwSize = sizeof conds[i];
        conds[i].dwValue4 = i + 1;
    }
    Bytes statuses(12, 0);
    for (int i = 0; i < 3; ++i) statuses[4 * i + 3] = 1;
    statuses[11] = 13;
    Answer(0x116312, statuses);
    DWORD status[3] = {9, 9, 9};
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 5040, 3, conds.data(), 3 * 76, status, items.data(), 3 * 1468))
        << Error();
    EXPECT_EQ(status[0], 0u);
    EXPECT_EQ(status[2], static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
    const auto sets = RequestsOf(0x116312);
    ASSERT_EQ(sets.size(), 1u);
    const Bytes& body = sets[0].body;
    ASSERT_EQ(body.size(), 4u + 3 * 76 + 3 * 1468);
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 4), Bytes({0, 0, 0, 3}));
    EXPECT_EQ(Bytes(body.begin() + 4 + 76, body.begin() + 4 + 76 + 8), Bytes({0, 76, 0, 0, 0, 0, 0, 2}));
    const std::size_t item = 4 + 3 * 76 + 1468;  // the second item
    EXPECT_EQ(Bytes(body.begin() + item, body.begin() + item + 5), Bytes({0x05, 0xBC, 0, 0, 0x11}));
    EXPECT_EQ(Bytes(body.begin() + item + 232, body.begin() + item + 236), Bytes({0x01, 0x02, 0x03, 0x05}));
    EXPECT_EQ(Bytes(body.begin() + item + 824, body.begin() + item + 828), Bytes({0xA0, 0xB0, 0xC0, 0xD0}));
    EXPECT_EQ(body[item + 1467], 0x77);

    device.ClearRequests();
    EXPECT_FALSE(
        DUZ_AZU_SetDeviceConfig(user, 5040, 3, conds.data(), 3 * 76, status, items.data(), 3 * 1468 + 1));
    EXPECT_EQ(Error(), k17);
    EXPECT_FALSE(
        DUZ_AZU_SetDeviceConfig(user, 5040, 3, conds.data(), 3 * 76 + 1, status, items.data(), 3 * 1468));
    EXPECT_EQ(Error(), k17);
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 5040, 3, conds.data(), 3 * 76, status, items.data(), 3 * 1468));
    EXPECT_EQ(Error(), k17) << "5040 is the set";
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 5041, 3, conds.data(), 3 * 76, status, items.data(), 3 * 1468 - 1));
    EXPECT_EQ(Error(), k17) << "an output one byte short";
    EXPECT_EQ(CommandsSent(), 0u);

    // The get: the device's items (the second at version 1 and longer), then the statuses.
    Bytes reply(3 * 1468 + 12, 0);
    for (int i = 0; i < 3; ++i) {
        Be16At(reply, 1468 * i, 1468);
        reply[1468 * i + 4] = static_cast<std::uint8_t>(0x20 + i);
        Be32At(reply, 1468 * i + 232, 0x0A0B0C0D);
        reply[3 * 1468 + 4 * i + 3] = 1;
    }
    Be16At(reply, 1468, 1500);
    reply[1468 + 2] = 1;
    Answer(0x116311, reply);
    std::vector<DUZ_AZU_CMD5040_CFG> back(3);
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 5041, 3, conds.data(), 3 * 76, status, back.data(), 3 * 1468))
        << Error();
    const auto gets = RequestsOf(0x116311);
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].body.size(), 4u + 3 * 76);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].dwSize, 1468u);
        EXPECT_EQ(back[i].byBytes4[0], 0x20 + i);
        EXPECT_EQ(back[i].dwValues232[0], 0x0A0B0C0Du);
        EXPECT_EQ(status[i], 0u);
    }
    Be16At(reply, 2 * 1468, 1467);
    Answer(0x116311, reply);
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 5041, 3, conds.data(), 3 * 76, status, back.data(), 3 * 1468));
    EXPECT_EQ(Error(), k6) << "an item shorter than its record";
}

namespace {

// The login body byte that becomes device-information byte 93.
constexpr std::size_t kLoginBodyLongFormChannel = 65;

class LongFormByChannelTest : public ConfigFixture {
protected:
    void SetUp() override {
        device.EditLogin([](simdev::SimLogin& l) {
            l.infoBody.assign(256, 0);
            l.infoBody[kLoginBodyLongFormChannel] = 0x08;
        });
        ConfigFixture::SetUp();
    }
};

}  // namespace

TEST_F(LongFormByChannelTest, TheLongFormGoesByChannelWhereTheDeviceSaysSo) {
    Bytes longForm(496, 0);
    Be32At(longForm, 0, 152);
    Be16At(longForm, 152, 344);
    longForm[154] = 1;
    Answer(0x111096, longForm);
    DUZ_AZU_CMD3368_CFG cfg;
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 3368, 7, &cfg, sizeof cfg, &returned)) << DUZ_AZU_GetLastError();
    const auto gets = RequestsOf(0x111096);
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].body, ChannelWord(7));
    device.ClearRequests();
    Answer(0x111095, {});
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 3369, 7, &cfg, sizeof cfg)) << DUZ_AZU_GetLastError();
    const auto sets = RequestsOf(0x111095);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Bytes(sets[0].body.begin(), sets[0].body.begin() + 8), Bytes({0, 0, 0, 7, 0, 0, 0, 152}));
}

TEST_F(IpcSmallFileRoadTest, SwappedWordsCopiedBytesAndAddressPairs) {
    // 1082 (continuous shooting): bytes 4 and 5, then five u16 in network order.
    Bytes shoot(40, 0);
    Be32At(shoot, 0, 40);
    shoot[4] = 0x01;
    shoot[5] = 0x02;
    Be16At(shoot, 6, 0x0304);
    Be16At(shoot, 14, 0x0506);
    DUZ_AZU_CONTINUOUS_SHOOT_CFG c;
    ASSERT_TRUE(GetFrom(1082, 0x1110AD, shoot, c)) << Error();
    EXPECT_EQ(c.byValue4, 1);
    EXPECT_EQ(c.byValue5, 2);
    EXPECT_EQ(c.wValues6[0], 0x0304);
    EXPECT_EQ(c.wValues6[4], 0x0506);
    EXPECT_EQ(c.byRes16[0], 0);
    EXPECT_EQ(SetSends(1083, 0x1110AE, c, true), shoot);

    // 1070: the word at 4 travels as it stands.
    DUZ_AZU_CMD1070_CFG w;
    ASSERT_TRUE(GetFrom(1070, 0x1110A0, Bytes({0, 0, 0, 8, 0x11, 0x22, 0x33, 0x44}), w)) << Error();
    EXPECT_EQ(Bytes(w.byBytes4, w.byBytes4 + 4), Bytes({0x11, 0x22, 0x33, 0x44}));

    // 1096: address pairs in 24-byte slots, IPv4 last part first, then the IPv6 bytes.
    Bytes pairs(584, 0);
    Be32At(pairs, 0, 584);
    const std::uint8_t v4[] = {0x01, 0x01, 0xA8, 0xC0};
    std::memcpy(&pairs[152 + 24 * 9], v4, 4);
    pairs[152 + 24 * 9 + 4] = 0x20;
    pairs[152 + 24 * 9 + 5] = 0x01;
    pairs[152 + 24 * 9 + 19] = 0x01;
    pairs[152 + 24 * 9 + 20] = 0x7F;  // not an address byte
    Be32At(pairs, 392, 0x0A0B0C0D);
    pairs[456] = 0x42;
    DUZ_AZU_CMD1096_CFG a;
    ASSERT_TRUE(GetFrom(1096, 0x1110B9, pairs, a)) << Error();
    EXPECT_STREQ(a.struAddress872[9].sIpV4, "192.168.1.1");
    EXPECT_STREQ(a.struAddress872[9].sIpV6, "2001::1");
    EXPECT_EQ(a.dwValue2312, 0x0A0B0C0Du);
    EXPECT_EQ(a.byValue2376, 0x42);

    // 134: one address in a word, last part first.
    Bytes b134(96, 0);
    Be32At(b134, 0, 96);
    std::memcpy(&b134[8], v4, 4);
    Be16At(b134, 70, 0x0102);
    DUZ_AZU_CMD134_CFG n;
    ASSERT_TRUE(GetFrom(134, 0x020002, b134, n)) << Error();
    EXPECT_EQ(n.dwSize, 108u);
    EXPECT_STREQ(n.sIpV4At8, "192.168.1.1");
    EXPECT_EQ(n.wValue82, 0x0102);
    EXPECT_EQ(SetSends(135, 0x020003, n), b134);
}
