// The configurations with identifier lists through DUZ_AZU_GetDVRConfig and
// DUZ_AZU_SetDVRConfig, on a device of the list forms (version 0x040028C1, byte 92 bit 0x04);
// device bytes written out by hand.
#include "ConfigFixture.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <tuple>

namespace {

using simdev::Bytes;

void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// The login body byte that becomes device-information byte 92.
constexpr std::size_t kLoginBodyListForms = 68;

class IdListRoadTest : public ConfigFixture {
protected:
    void SetUp() override { LoginAs(0x040028C1, 0x04); }
    void LoginAs(std::uint32_t version, std::uint8_t listForms) {
        device.EditLogin([&](simdev::SimLogin& l) {
            l.deviceVersion = version;
            l.infoBody.assign(256, 0);
            l.infoBody[kLoginBodyListForms] = listForms;
        });
        ConfigFixture::SetUp();
    }

    // 6183's device form: n entries of (i + 1, 0x100 + i) and 32 bytes of 0xEE.
    static Bytes Entries(std::uint32_t n, std::uint32_t length, std::uint8_t version = 0) {
        Bytes b(264 + 40 * n, 0);
        b[0] = static_cast<std::uint8_t>(length >> 8);
        b[1] = static_cast<std::uint8_t>(length);
        b[2] = version;
        Be32At(b, 4, n);
        for (std::uint32_t i = 0; i < n; ++i) {
            Be32At(b, 264 + 40 * i, i + 1);
            Be32At(b, 268 + 40 * i, 0x100 + i);
            std::memset(b.data() + 272 + 40 * i, 0xEE, 32);
        }
        return b;
    }
};

}  // namespace

TEST_F(IdListRoadTest, CountedEntriesComeBackAsTheDeviceCountedThem) {
    Answer(0x110162, Entries(3, 384));
    auto cfg = std::make_unique<DUZ_AZU_CMD6183_CFG>();
    std::memset(cfg.get(), 0xCC, sizeof *cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6183, 0, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, sizeof *cfg);
    EXPECT_EQ(cfg->dwSize, 164104u);
    EXPECT_EQ(cfg->dwCount, 3u);
    EXPECT_EQ(cfg->struEntry[2].dwValue0, 3u);
    EXPECT_EQ(cfg->struEntry[2].dwValue4, 0x102u);
    EXPECT_EQ(cfg->struEntry[2].byRes[0], 0) << "the device's other 32 bytes are not carried";
    EXPECT_EQ(cfg->struEntry[3].dwValue0, 0u);
    EXPECT_EQ(RequestsOf(0x110162).at(0).body, Bytes{}) << "no channel word";

    struct Case {
        const char* what;
        Bytes reply;
        bool accepted;
    };
    Bytes over = Entries(0, 264);
    Be32At(over, 4, 4097);
    Bytes cut = Entries(3, 384);
    cut.pop_back();
    Bytes longer = Entries(3, 385);
    longer.push_back(0);
    Bytes longerV1 = Entries(3, 385, 1);
    longerV1.push_back(0);
    const Case cases[] = {
        {"a count above 4096", over, false},
        {"one byte short of its entries", cut, false},
        {"one byte longer at version 0", longer, false},
        {"one byte longer at version 1", longerV1, true},
        {"head disagreeing with the count", Entries(3, 344), false},
    };
    for (const Case& c : cases) {
        Answer(0x110162, c.reply);
        EXPECT_EQ(DUZ_AZU_GetDVRConfig(user, 6183, 0, cfg.get(), sizeof *cfg, &returned), c.accepted)
            << c.what;
        if (!c.accepted) {
            EXPECT_EQ(DUZ_AZU_GetLastError(), 6u) << c.what;
        }
    }
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6183, 0, cfg.get(), sizeof *cfg - 1, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
}

TEST_F(IdListRoadTest, ASetSendsOnlyTheEntriesInUse) {
    auto cfg = std::make_unique<DUZ_AZU_CMD6181_CFG>();
    std::memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    cfg->byBytes4[0] = 0x41;
    cfg->dwValue40 = 0x0A0B0C0D;
    cfg->dwValue44 = 0x55;  // read only: 0 going out
    std::fill(std::begin(cfg->dwListA), std::end(cfg->dwListA), 0xFFFFFFFFu);
    std::fill(std::begin(cfg->dwListB), std::end(cfg->dwListB), 0xFFFFFFFFu);
    cfg->dwListA[0] = 7;
    cfg->dwListA[1] = 9;
    cfg->dwCountA = 2;
    cfg->dwCountP3 = 1;
    cfg->dwPairsP3[0] = 0x21;
    cfg->dwPairsP3[1] = 0x22;
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6182, 5, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    Bytes want(4 + 560 + 16, 0);
    Be32At(want, 0, 5);
    want[4 + 0] = 0x02;
    want[4 + 1] = 0x40;  // 576
    want[4 + 4] = 0x41;
    Be32At(want, 4 + 264, 0x0A0B0C0D);
    Be32At(want, 4 + 272, 2);
    Be32At(want, 4 + 300, 1);
    Be32At(want, 4 + 560, 7);
    Be32At(want, 4 + 564, 9);
    Be32At(want, 4 + 568, 0x21);
    Be32At(want, 4 + 572, 0x22);
    const auto sent = RequestsOf(0x110053);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, want);

    // Counts that disagree with the lists are refused before anything is sent.
    device.ClearRequests();
    cfg->dwCountA = 3;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6182, 5, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    cfg->dwCountA = 2;
    cfg->dwCountP1 = 513;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6182, 5, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_TRUE(RequestsOf(0x110053).empty());
}

TEST_F(IdListRoadTest, AGetPadsTheListsAndCountsTheReservedPairsInTheLength) {
    // A = 3, B = 1, a reserved count of 1 (in the length, no entries), P2 = 1.
    Bytes reply(560 + 4 * 4 + 8, 0);
    const std::uint32_t length = 560 + 4 * (3 + 1) + 8 * (1 + 1);
    reply[0] = static_cast<std::uint8_t>(length >> 8);
    reply[1] = static_cast<std::uint8_t>(length);
    Be32At(reply, 268, 0x44);
    Be32At(reply, 272, 3);
    Be32At(reply, 280, 1);
    Be32At(reply, 292, 1);
    Be32At(reply, 296, 1);
    for (std::uint32_t i = 0; i < 4; ++i) Be32At(reply, 560 + 4 * i, 10 + i);
    Be32At(reply, 576, 0x31);
    Be32At(reply, 580, 0x32);
    Answer(0x110052, reply);
    auto cfg = std::make_unique<DUZ_AZU_CMD6181_CFG>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6181, 1, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg->dwValue44, 0x44u);
    EXPECT_EQ(cfg->dwCountA, 3u);
    EXPECT_EQ(cfg->dwListA[2], 12u);
    EXPECT_EQ(cfg->dwListA[3], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->dwListB[0], 13u);
    EXPECT_EQ(cfg->dwCountP2, 1u);
    EXPECT_EQ(cfg->dwPairsP2[0], 0x31u);
    EXPECT_EQ(cfg->dwPairsP2[1], 0x32u);
    EXPECT_EQ(cfg->dwPairsP1[0], 0xFFFFFFFFu);
    EXPECT_EQ(RequestsOf(0x110052).at(0).body, (Bytes{0, 0, 0, 1}));

    // A count above its list is 17 here; a reply that ends early or runs past its length, 6.
    Bytes above = reply;
    Be32At(above, 272, 4129);
    Bytes longer = reply;
    longer.push_back(0);
    const std::tuple<const char*, Bytes, DWORD> refused[] = {
        {"4129 in list A", above, 17},
        {"one byte short", Bytes(reply.begin(), reply.end() - 1), 6},
        {"one byte long", longer, 6},
    };
    for (const auto& [what, bytes, error] : refused) {
        Answer(0x110052, bytes);
        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6181, 1, cfg.get(), sizeof *cfg, &returned)) << what;
        EXPECT_EQ(DUZ_AZU_GetLastError(), error) << what;
    }
}

class IdListOldDeviceTest : public IdListRoadTest {
protected:
    void SetUp() override { LoginAs(0x040028C0, 0x04); }
};

// 6181/6182 on such a device read and write the alarm input 1024/1025 on the caller's channel:
// its channel and output flag bits become the lists (channels from 0, outputs from 1), and each
// of its three pairs of 64-byte arrays, flags then values, a list of (identifier, value) pairs.
TEST_F(IdListOldDeviceTest, AlarmListsTravelAsTheAlarmInputsFlags) {
    constexpr std::uint32_t kDev1024 = 0x110050;
    constexpr std::uint32_t kDev1025 = 0x110051;
    Bytes older(912, 0);
    Be32At(older, 0, 912);
    older[4] = 'N';
    older[36] = 0x36;
    older[38] = 0x38;
    Be32At(older, 40, 0xAB);
    older[44] = 0x05;       // channels 0 and 2
    older[55] = 0x80;       // channel 95
    older[64] = 0x64;       // the first day block
    older[320] = 0x05;      // outputs 1 and 3
    older[336 + 1] = 1;     // a pair of identifier 2 ...
    older[400 + 1] = 0x77;  // ... and value 0x77
    older[336 + 5] = 2;     // not a set flag
    older[656 + 63] = 1;    // the second pair list: identifier 64, value 0xFE
    older[720 + 63] = 0xFE;
    Answer(kDev1024, older);
    auto cfg = std::make_unique<DUZ_AZU_CMD6181_CFG>();
    std::memset(cfg.get(), 0xCC, sizeof *cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6181, 3, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, sizeof *cfg);
    ASSERT_EQ(RequestsOf(kDev1024).size(), 1u);
    EXPECT_EQ(RequestsOf(kDev1024)[0].body, (Bytes{0, 0, 0, 3}));
    EXPECT_EQ(RequestsOf(0x110052).size(), 0u);
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    EXPECT_EQ(cfg->byBytes4[0], 'N');
    EXPECT_EQ(cfg->byValue36, 0x36);
    EXPECT_EQ(cfg->byValue38, 0);  // the alarm input carries no byte 38
    EXPECT_EQ(cfg->dwValue40, 0xABu);
    EXPECT_EQ(cfg->dwValue44, 96u);
    EXPECT_EQ(cfg->dwCountA, 3u);
    EXPECT_EQ(cfg->dwListA[0], 0u);
    EXPECT_EQ(cfg->dwListA[1], 2u);
    EXPECT_EQ(cfg->dwListA[2], 95u);
    EXPECT_EQ(cfg->dwListA[3], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->dwListA[4127], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->byBytes16564[0], 0x64);
    EXPECT_EQ(cfg->dwValue16788, 64u);
    EXPECT_EQ(cfg->dwCountB, 2u);
    EXPECT_EQ(cfg->dwListB[0], 1u);
    EXPECT_EQ(cfg->dwListB[1], 3u);
    EXPECT_EQ(cfg->dwListB[2], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->dwCountP1, 1u);
    EXPECT_EQ(cfg->dwPairsP1[0], 2u);
    EXPECT_EQ(cfg->dwPairsP1[1], 0x77u);
    EXPECT_EQ(cfg->dwPairsP1[2], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->dwPairsP1[127], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->dwPairsP1[128], 0u) << "only the first 64 pairs start as end marks";
    EXPECT_EQ(cfg->dwCountP2, 1u);
    EXPECT_EQ(cfg->dwPairsP2[0], 64u);
    EXPECT_EQ(cfg->dwPairsP2[1], 0xFEu);
    EXPECT_EQ(cfg->dwCountP3, 0u);
    EXPECT_EQ(cfg->dwPairsP3[0], 0xFFFFFFFFu);

    // The set goes back down as the alarm input, behind the channel word.
    cfg->dwListA[1] = 100;  // beyond the 96 channels: no flag
    cfg->dwListB[1] = 65;   // beyond the 64 outputs: no flag
    cfg->dwPairsP3[0] = 1;
    cfg->dwPairsP3[1] = 0x33;
    cfg->dwPairsP3[2] = 0xFFFFFFFF;
    cfg->dwCountP3 = 1;
    Answer(kDev1025, {});
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6182, 3, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    const auto sets = RequestsOf(kDev1025);
    ASSERT_EQ(sets.size(), 1u);
    const Bytes& down = sets[0].body;
    ASSERT_EQ(down.size(), 4u + 912);
    EXPECT_EQ(Bytes(down.begin(), down.begin() + 8), (Bytes{0, 0, 0, 3, 0, 0, 0x03, 0x90}));
    const Bytes got(down.begin() + 4, down.end());
    Bytes want(912, 0);
    Be32At(want, 0, 912);
    want[4] = 'N';
    want[36] = 0x36;
    Be32At(want, 40, 0xAB);
    want[44] = 0x01;  // channel 2 gave its place to the entry 100
    want[55] = 0x80;
    want[64] = 0x64;
    want[320] = 0x01;
    want[336 + 1] = 1;
    want[400 + 1] = 0x77;
    want[656 + 63] = 1;
    want[720 + 63] = 0xFE;
    want[784] = 1;  // the third pair list: identifier 1, value 0x33
    want[848] = 0x33;
    EXPECT_EQ(got, want);

    // A pair value beyond a byte is refused before anything is sent.
    cfg->dwPairsP3[1] = 0x100;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6182, 3, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(CommandsSent(), 0u);
}

// 6183 and 6185 on such a device read 1050 (128 places) and 1052 (64 places) of 20 bytes: every
// place with an identifier byte becomes the next entry.
TEST_F(IdListOldDeviceTest, EntryListsComeFromTheOlderPlaces) {
    struct Case {
        DWORD command;
        std::uint32_t olderCommand;
        std::size_t olderSize;
    };
    for (const Case c : {Case{6183, 0x110160, 2564}, Case{6185, 0x110170, 1284}}) {
        const std::size_t last = (c.olderSize - 4) / 20 - 1;
        Bytes older(c.olderSize, 0);
        Be32At(older, 0, static_cast<std::uint32_t>(c.olderSize));
        older[4 + 20 * 1] = 7;  // place 1: identifier 7, value 0x80
        older[4 + 20 * 1 + 1] = 0x80;
        older[4 + 20 * 2 + 1] = 0x55;  // place 2: no identifier, skipped
        older[4 + 20 * last] = 0xFF;
        older[4 + 20 * last + 1] = 2;
        older[4 + 20 * last + 2] = 0xEE;  // not carried
        Answer(c.olderCommand, older);
        device.ClearRequests();
        auto cfg = std::make_unique<DUZ_AZU_CMD6183_CFG>();
        std::memset(cfg.get(), 0xCC, sizeof *cfg);
        DWORD returned = 0;
        ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, c.command, 0, cfg.get(), sizeof *cfg, &returned))
            << c.command << ": " << DUZ_AZU_GetLastError();
        EXPECT_EQ(returned, sizeof *cfg);
        EXPECT_EQ(CommandsSent(), 1u);
        EXPECT_EQ(RequestsOf(c.olderCommand).size(), 1u);
        EXPECT_EQ(cfg->dwSize, sizeof *cfg);
        EXPECT_EQ(cfg->dwCount, 2u);
        EXPECT_EQ(cfg->struEntry[0].dwValue0, 7u);
        EXPECT_EQ(cfg->struEntry[0].dwValue4, 0x80u);
        EXPECT_EQ(cfg->struEntry[1].dwValue0, 0xFFu);
        EXPECT_EQ(cfg->struEntry[1].dwValue4, 2u);
        EXPECT_EQ(cfg->struEntry[2].dwValue0, 0u);
        EXPECT_EQ(cfg->struEntry[1].byRes[0], 0u);

        // An older structure whose length word disagrees is the device's fault.
        Be32At(older, 0, static_cast<std::uint32_t>(c.olderSize + 1));
        Answer(c.olderCommand, older);
        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, c.command, 0, cfg.get(), sizeof *cfg, &returned));
        EXPECT_EQ(DUZ_AZU_GetLastError(), 6u) << c.command;
        device.ClearRequests();
        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, c.command, 0, cfg.get(), sizeof *cfg - 1, &returned));
        EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
        EXPECT_EQ(CommandsSent(), 0u) << "a short buffer is refused before the older command";
    }
}

// 6192/6193 on such a device read and write 1056/1057 for the whole device: each group's 64
// member flag bits against its member list (members from 1); a group count beyond the sixteen
// groups is refused, from the device with 6 and from the caller with 17 before anything is sent.
TEST_F(IdListOldDeviceTest, GroupListsTravelAsTheOlderMemberFlags) {
    constexpr std::uint32_t kDev1056 = 0x111052, kDev1057 = 0x111053;
    Bytes older(328, 0);
    Be32At(older, 0, 328);
    Be32At(older, 4, 2);
    Be32At(older, 8, 0x11);
    older[12] = 0x05;  // members 1 and 3
    older[20] = 0xAA;  // the group's last words are not carried
    Be32At(older, 28, 0x22);
    older[32 + 7] = 0x80;              // member 64
    Be32At(older, 8 + 20 * 15, 0xF0);  // a group past the count keeps its identifier
    Answer(kDev1056, older);
    auto cfg = std::make_unique<DUZ_AZU_CMD6192_CFG>();
    std::memset(cfg.get(), 0xCC, sizeof *cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6192, 5, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, sizeof *cfg);
    EXPECT_EQ(CommandsSent(), 1u);
    ASSERT_EQ(RequestsOf(kDev1056).size(), 1u);
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    EXPECT_EQ(cfg->dwValue4, 16u);
    EXPECT_EQ(cfg->dwGroupCount, 2u);
    EXPECT_EQ(cfg->struGroup[0].dwGroupId, 0x11u);
    EXPECT_EQ(cfg->struGroup[0].dwList[0], 1u);
    EXPECT_EQ(cfg->struGroup[0].dwList[1], 3u);
    EXPECT_EQ(cfg->struGroup[0].dwList[2], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->struGroup[0].dwList[511], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->struGroup[0].byRes[0], 0u);
    EXPECT_EQ(cfg->struGroup[1].dwGroupId, 0x22u);
    EXPECT_EQ(cfg->struGroup[1].dwList[0], 64u);
    EXPECT_EQ(cfg->struGroup[1].dwList[1], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->struGroup[15].dwGroupId, 0xF0u);
    EXPECT_EQ(cfg->struGroup[15].dwList[0], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->byRes[0], 0u);

    cfg->struGroup[0].dwList[1] = 65;  // beyond the 64 members: no flag
    cfg->struGroup[0].dwList[2] = 5;
    cfg->struGroup[1].dwList[1] = 0;  // no member 0
    cfg->struGroup[1].dwList[2] = 0xFFFFFFFF;
    Answer(kDev1057, {});
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6193, 5, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    const auto sets = RequestsOf(kDev1057);
    ASSERT_EQ(sets.size(), 1u);
    Bytes want(328, 0);
    Be32At(want, 0, 328);
    Be32At(want, 4, 2);
    Be32At(want, 8, 0x11);
    want[12] = 0x11;  // members 1 and 5
    Be32At(want, 28, 0x22);
    want[32 + 7] = 0x80;
    Be32At(want, 8 + 20 * 15, 0xF0);
    EXPECT_EQ(sets[0].body, want);

    cfg->dwGroupCount = 17;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6193, 5, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(CommandsSent(), 0u);

    Be32At(older, 4, 17);
    Answer(kDev1056, older);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6192, 5, cfg.get(), sizeof *cfg, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
}

// 6177/6178 on such a device go to 1034/1035, which carry no channel: each output list against
// the 96 flag bits of its entry (indexes from 0).
TEST_F(IdListOldDeviceTest, HandlingListsTravelAsTheOlderFlags) {
    constexpr std::uint32_t kDev1034 = 0x110120;
    Bytes older(772, 0);
    Be32At(older, 0, 772);
    Be32At(older, 4, 0x11);
    older[4 + 4] = 0x05;       // flags 0 and 2
    older[4 + 4 + 11] = 0x80;  // flag 95
    Be32At(older, 4 + 24 * 31, 0x1F);
    older[4 + 24 * 31 + 5] = 0x02;  // flag 9
    Answer(kDev1034, older);
    auto cfg = std::make_unique<DUZ_AZU_CMD6177_CFG>();
    std::memset(cfg.get(), 0xCC, sizeof *cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6177, 2, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    EXPECT_EQ(returned, sizeof *cfg);
    ASSERT_EQ(CommandsSent(), 1u);
    EXPECT_TRUE(RequestsOf(kDev1034).at(0).body.empty());
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    EXPECT_EQ(cfg->dwValueH, 0u);
    EXPECT_EQ(cfg->struEntry[0].dwHandling, 0x11u);
    EXPECT_EQ(cfg->struEntry[0].dwValueL, 96u);
    EXPECT_EQ(cfg->struEntry[0].dwIndex[0], 0u);
    EXPECT_EQ(cfg->struEntry[0].dwIndex[1], 2u);
    EXPECT_EQ(cfg->struEntry[0].dwIndex[2], 95u);
    EXPECT_EQ(cfg->struEntry[0].dwIndex[3], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->struEntry[0].dwIndex[4127], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->struEntry[31].dwHandling, 0x1Fu);
    EXPECT_EQ(cfg->struEntry[31].dwIndex[0], 9u);
    EXPECT_EQ(cfg->struEntry[31].dwIndex[1], 0xFFFFFFFFu);

    // Going down, an index past the 96 flags is dropped and the list ends at its end mark.
    cfg->struEntry[0].dwHandling = 0x21;
    cfg->struEntry[0].dwIndex[0] = 1;
    cfg->struEntry[0].dwIndex[1] = 96;
    cfg->struEntry[0].dwIndex[2] = 94;
    cfg->struEntry[0].dwIndex[3] = 0xFFFFFFFF;
    cfg->struEntry[0].dwIndex[4] = 7;
    cfg->struEntry[31].dwIndex[0] = 0xFFFFFFFF;
    Answer(kDev1034 + 1, {});
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6178, 2, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    Bytes want(772, 0);
    Be32At(want, 0, 772);
    Be32At(want, 4, 0x21);
    want[4 + 4] = 0x02;       // flag 1
    want[4 + 4 + 11] = 0x40;  // flag 94
    Be32At(want, 4 + 24 * 31, 0x1F);
    ASSERT_EQ(RequestsOf(kDev1034 + 1).size(), 1u);
    EXPECT_EQ(RequestsOf(kDev1034 + 1)[0].body, want);

    // A structure whose size word is not its own is refused before anything is sent.
    cfg->dwSize = sizeof *cfg - 1;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6178, 2, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(CommandsSent(), 0u);
}

// 6189 on a device without the list forms comes from the V30 work state (0x111070): 4 analog
// channels, digital channels from 33, two of them.
class ChannelStatusOldDeviceTest : public IdListRoadTest {
protected:
    std::uint8_t firstDigital = 33;
    void SetUp() override {
        device.EditLogin([&](simdev::SimLogin& l) {
            l.deviceVersion = 0x040028C0;
            l.infoBody.assign(256, 0);
            l.infoBody[kLoginBodyListForms] = 0x04;
            l.infoBody[53] = 4;             // the analog channels
            l.infoBody[70] = firstDigital;  // the first digital channel
            l.infoBody[60] = 2;             // the digital channels, low byte
        });
        // The fixture's own start, past IdListRoadTest's login of a newer device.
        ConfigFixture::SetUp();  // NOLINT(bugprone-parent-virtual-call)
    }
};

TEST_F(ChannelStatusOldDeviceTest, ChannelRecordsComeFromTheWorkState) {
    constexpr std::uint32_t kDevWorkState = 0x111070;
    Bytes state(11704, 0);
    Be32At(state, 0, 0xA0A1A2A3);
    Be32At(state, 4 + 4, 0xE1);
    for (std::uint32_t k = 0; k < 64; ++k) Be32At(state, 400 + 172 * k + 4, 0x100 + k);
    state[11408 + 2] = 1;
    state[11408 + 5] = 2;  // marked only when 1
    state[11568 + 0] = 1;
    Be32At(state, 11664, 0x5744);
    Answer(kDevWorkState, state);
    auto cond = std::make_unique<DUZ_AZU_CMD6189_COND>();
    cond->dwSize = sizeof *cond;
    auto record = std::make_unique<DUZ_AZU_CMD6189_CFG>();
    std::memset(record.get(), 0xCC, sizeof *record);
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 6189, 1, cond.get(), sizeof *cond, nullptr, record.get(),
                                        sizeof *record))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    ASSERT_EQ(CommandsSent(), 1u);
    EXPECT_EQ(RequestsOf(kDevWorkState).size(), 1u);
    EXPECT_EQ(record->dwSize, sizeof *record);
    EXPECT_EQ(record->dwValue4, 0xA0A1A2A3u);
    EXPECT_EQ(record->struA[0].dwValue4, 0xE1u);
    const std::uint32_t numbers[] = {1, 2, 3, 4, 33, 34};
    const std::uint32_t from[] = {0, 1, 2, 3, 32, 33};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(record->struB[i].dwValue888, numbers[i]) << i;
        EXPECT_EQ(record->struB[i].dwValue4, 0x100 + from[i]) << i;
    }
    EXPECT_EQ(record->struB[6].dwValue888, 0xFFFFFFFFu);
    EXPECT_EQ(record->struB[6].dwValue4, 0u);
    EXPECT_EQ(record->struB[511].dwValue888, 0xFFFFFFFFu);
    EXPECT_EQ(record->dwListC[0], 3u);
    EXPECT_EQ(record->dwListC[1], 0xFFFFFFFFu);
    EXPECT_EQ(record->dwListD[0], 1u);
    EXPECT_EQ(record->dwListD[1], 0xFFFFFFFFu);
    EXPECT_EQ(record->dwValue490132, 0x5744u);

    // A failed work state fails the call with its error and leaves the record as it was.
    std::memset(record.get(), 0xCC, sizeof *record);
    for (const auto& [reply, status, error] :
         {std::tuple{Bytes{}, 13u, 23u}, std::tuple{Bytes(state.begin(), state.end() - 1), 1u, 6u}}) {
        Answer(kDevWorkState, reply, status);
        EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 6189, 1, cond.get(), sizeof *cond, nullptr, record.get(),
                                             sizeof *record));
        EXPECT_EQ(DUZ_AZU_GetLastError(), error);
        EXPECT_EQ(record->dwSize, 0xCCCCCCCCu);
    }
}

TEST_F(IdListRoadTest, IndexListsTravelAsLeadingRunsBothWays) {
    auto cfg = std::make_unique<DUZ_AZU_CMD6177_CFG>();
    std::memset(cfg.get(), 0xFF, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    cfg->dwValueH = 0x77;  // read only
    for (std::uint32_t k = 0; k < 32; ++k) cfg->struEntry[k].dwHandling = 0x100 + k;
    cfg->struEntry[0].dwIndex[0] = 5;
    cfg->struEntry[0].dwIndex[1] = 9;
    cfg->struEntry[0].dwIndex[3] = 7;  // behind the end mark: not sent
    cfg->struEntry[31].dwIndex[0] = 1;
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6178, 2, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    Bytes want(4 + 1544 + 12, 0);
    Be32At(want, 0, 2);
    want[4 + 0] = 0x06;
    want[4 + 1] = 0x14;  // 1556
    for (std::uint32_t k = 0; k < 32; ++k) Be32At(want, 4 + 8 + 44 * k, 0x100 + k);
    Be32At(want, 4 + 16, 2);
    Be32At(want, 4 + 16 + 44 * 31, 1);
    Be32At(want, 4 + 1544, 5);
    Be32At(want, 4 + 1548, 9);
    Be32At(want, 4 + 1552, 1);
    const auto sent = RequestsOf(0x110123);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, want);

    // Back from the device: the lists padded, the read-only words taken.
    Bytes reply(want.begin() + 4, want.end());
    reply.at(7) = 0x77;
    Answer(0x110122, reply);
    auto back = std::make_unique<DUZ_AZU_CMD6177_CFG>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6177, 2, back.get(), sizeof *back, &returned))
        << DUZ_AZU_GetLastError();
    cfg->struEntry[0].dwIndex[3] = 0xFFFFFFFFu;
    std::memset(cfg->byRes, 0, sizeof cfg->byRes);
    for (auto& e : cfg->struEntry) {
        e.dwValueL = 0;
        std::memset(e.byRes, 0, sizeof e.byRes);
    }
    EXPECT_EQ(std::memcmp(back.get(), cfg.get(), sizeof *cfg), 0);

    // Four bytes more than the counts make, at version 0.
    Bytes longer = reply;
    longer.resize(longer.size() + 4);
    longer[1] = 0x18;
    Answer(0x110122, longer);
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6177, 2, back.get(), sizeof *back, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
}

TEST_F(IdListRoadTest, FullListsGoBeyondTheSixteenBitLength) {
    auto cfg = std::make_unique<DUZ_AZU_CMD6177_CFG>();
    std::memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    for (std::uint32_t k = 0; k < 32; ++k)
        for (std::uint32_t i = 0; i < 4128; ++i) cfg->struEntry[k].dwIndex[i] = k * 4128 + i;
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6178, 0, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    const auto sent = RequestsOf(0x110123);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].body.size(), 4u + 529928);
    // 529928 = 8 x 65535 + 5648.
    EXPECT_EQ(Bytes(sent[0].body.begin() + 4, sent[0].body.begin() + 8), (Bytes{0x16, 0x10, 0x00, 0x08}));
    Bytes last(4, 0);
    Be32At(last, 0, 32 * 4128 - 1);
    EXPECT_EQ(Bytes(sent[0].body.end() - 4, sent[0].body.end()), last);

    Answer(0x110122, Bytes(sent[0].body.begin() + 4, sent[0].body.end()));
    auto back = std::make_unique<DUZ_AZU_CMD6177_CFG>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6177, 0, back.get(), sizeof *back, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(std::memcmp(back.get(), cfg.get(), sizeof *cfg), 0);
}

TEST_F(IdListRoadTest, ChannelRecordsByTheirListCondition) {
    auto cond = std::make_unique<DUZ_AZU_CMD6189_COND>();
    std::memset(cond.get(), 0xFF, sizeof *cond);
    cond->dwSize = sizeof *cond;
    cond->byFlagA = 1;
    cond->byFlagB = 0;
    cond->dwListA[0] = 3;
    cond->dwListA[1] = 5;
    cond->dwListA[2] = 7;

    // A = 1, B = 2, C = 4, D = 0: 156 + 12 + 344 + 16 = 528 bytes, then the status.
    Bytes reply(528 + 4, 0);
    reply[0] = 0x02;
    reply[1] = 0x10;
    Be32At(reply, 4, 0x44);
    Be32At(reply, 8, 1);
    Be32At(reply, 12, 2);
    Be32At(reply, 16, 4);
    Be32At(reply, 24, 0x2424);
    reply[28] = 0x01;  // the two bytes as they stand
    reply[29] = 0x02;
    Be32At(reply, 156, 0xA0);
    Be32At(reply, 164, 0xA8);
    const std::size_t b1 = 156 + 12 + 172;
    reply[b1 + 0] = 9;
    Be32At(reply, b1 + 4, 0xB4);
    const std::uint8_t address[] = {64, 1, 168, 192};  // last part first
    std::memcpy(reply.data() + b1 + 12 + 24, address, 4);
    Be32At(reply, b1 + 168, 0xB168);
    const std::size_t c = 156 + 12 + 344;
    Be32At(reply, c, 1);
    Be32At(reply, c + 8, 1);
    Be32At(reply, c + 12, 1);
    Be32At(reply, 528, 1);
    Answer(0x111072, reply);

    auto cfg = std::make_unique<DUZ_AZU_CMD6189_CFG>();
    std::memset(cfg.get(), 0xCC, sizeof *cfg);
    DWORD status = 9;
    ASSERT_TRUE(
        DUZ_AZU_GetDeviceConfig(user, 6189, 1, cond.get(), sizeof *cond, &status, cfg.get(), sizeof *cfg))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    EXPECT_EQ(cfg->dwValue4, 0x44u);
    EXPECT_EQ(cfg->dwValue490132, 0x2424u);
    EXPECT_EQ(cfg->wValue490136, 0x0201);
    EXPECT_EQ(cfg->struA[0].dwValue8, 0xA8u);
    EXPECT_EQ(cfg->struA[1].dwValue0, 0u);
    EXPECT_EQ(cfg->struB[1].byValue0, 9);
    EXPECT_EQ(cfg->struB[1].dwValue4, 0xB4u);
    EXPECT_STREQ(cfg->struB[1].struAddr[1].sIpV4, "192.168.1.64");
    EXPECT_EQ(cfg->struB[1].dwValue888, 0xB168u);
    EXPECT_EQ(cfg->dwListC[0], 1u);
    EXPECT_EQ(cfg->dwListC[1], 3u);
    EXPECT_EQ(cfg->dwListC[2], 4u);
    EXPECT_EQ(cfg->dwListC[3], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->dwListD[0], 0xFFFFFFFFu);

    // The count word, then 92 condition bytes: counts little-endian, list A behind 80.
    Bytes want(4 + 92, 0);
    Be32At(want, 0, 1);
    want[4 + 1] = 92;
    want[4 + 4] = 1;
    want[4 + 8] = 3;
    Be32At(want, 4 + 80, 3);
    Be32At(want, 4 + 84, 5);
    Be32At(want, 4 + 88, 7);
    EXPECT_EQ(RequestsOf(0x111072).at(0).body, want);

    // A device B count above 512, and a caller's buffers of the wrong size.
    Be32At(reply, 12, 513);
    Answer(0x111072, reply);
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 6189, 1, cond.get(), sizeof *cond, &status, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 6u);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 6189, 1, cond.get(), sizeof *cond, &status, cfg.get(),
                                         sizeof *cfg + 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 6189, 1, cond.get(), sizeof *cond - 1, &status, cfg.get(),
                                         sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    DWORD statuses[2] = {};
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 6189, 2, cond.get(), sizeof *cond, statuses, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(CommandsSent(), 0u);
}

namespace {

// A set request: the channel word, then the device form.
Bytes OnChannel(std::uint32_t channel, const Bytes& body) {
    Bytes b(4 + body.size(), 0);
    Be32At(b, 0, channel);
    std::copy(body.begin(), body.end(), b.begin() + 4);
    return b;
}

// 6179's device form: the fixed part with a value in each block, lists 1, 2 and 4 holding 5, 7
// | 95 | 64 and lists 3 and 5 empty; the words only the device reports are set when `reported`.
Bytes PictureLists(bool reported) {
    Bytes b(3432 + 4 * 4, 0);
    b[0] = 0x0D, b[1] = 0x78;  // 3448
    b[4] = 'A';
    Be32At(b, 36, 0x01020304);
    b[108] = 0x01, b[109] = 0x08;  // u16 at 108
    Be32At(b, 164, 0x11);
    Be32At(b, 176, 2);
    b[180] = 0xB1;
    Be32At(b, 480, 1);
    b[772 + 13] = 0x02;  // matrix row 1, flag 9
    b[772 + 768] = 0x44;
    b[772 + 776] = 1, b[772 + 777] = 2, b[772 + 778] = 3;
    b[772 + 780] = 0x05, b[772 + 781] = 0x06;
    // The first area: byte 9, the rectangle 0.5, 0.25, 0.125, 1 in thousandths, byte 0x21.
    b[772 + 792] = 9;
    const std::uint8_t rect[] = {0x01, 0xF4, 0x00, 0xFA, 0x00, 0x7D, 0x03, 0xE8};
    std::memcpy(&b[772 + 796], rect, sizeof rect);
    b[772 + 804] = 0x21;
    Be32At(b, 772 + 1912, 0x7480);
    Be32At(b, 772 + 2152, 1);
    Be32At(b, 2992, 0xE0);
    b[2996] = 0x01, b[2997] = 0x02;
    b[3304] = 'x', b[3431] = 'y';
    Be32At(b, 3432, 5), Be32At(b, 3436, 7), Be32At(b, 3440, 95), Be32At(b, 3444, 64);
    if (reported) {
        Be32At(b, 172, 96);
        Be32At(b, 772 + 1916, 0x77);
        Be32At(b, 772 + 2148, 64);
        Be32At(b, 3008, 0x16);
    }
    return b;
}

}  // namespace

// 6179/6180: the fixed part and its blocks, then the five lists, each its leading run, counted in
// its block; a set sends what a get read, less the words only the device reports.
TEST_F(IdListRoadTest, PictureListsTravelBehindTheirBlocks) {
    Answer(0x110012, PictureLists(true));
    auto cfg = std::make_unique<DUZ_AZU_CMD6179_CFG>();
    std::memset(cfg.get(), 0xCC, sizeof *cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6179, 3, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, 77140u);
    EXPECT_EQ(RequestsOf(0x110012).at(0).body, (Bytes{0, 0, 0, 3}));
    EXPECT_EQ(cfg->dwSize, 77140u);
    EXPECT_EQ(cfg->byBytes4[0], 'A');
    EXPECT_EQ(cfg->dwValue36, 0x01020304u);
    EXPECT_EQ(cfg->wValue108, 0x0108);
    const DUZ_AZU_CMD6179_LIST_BLOCK& first = cfg->struBlock164;
    EXPECT_EQ(first.dwValue0, 0x11u);
    EXPECT_EQ(first.dwValue8, 96u);
    EXPECT_EQ(first.byBytes16524[0], 0xB1);
    EXPECT_EQ(first.dwList[0], 5u);
    EXPECT_EQ(first.dwList[1], 7u);
    EXPECT_EQ(first.dwList[2], 0xFFFFFFFFu);
    EXPECT_EQ(first.dwList[4127], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->struBlock16976.dwList[0], 95u);
    const DUZ_AZU_CMD6179_MATRIX_BLOCK& m = cfg->struBlock33788;
    EXPECT_EQ(m.byFlags[1][9], 1);
    EXPECT_EQ(m.byFlags[1][8], 0);
    EXPECT_EQ(m.byValue6144, 0x44);
    EXPECT_EQ(m.struPort6152.byBytes0[2], 3);
    EXPECT_EQ(m.struPort6152.wValue4, 0x0506);
    EXPECT_EQ(m.struArea6168[0].byValue0, 9);
    EXPECT_FLOAT_EQ(m.struArea6168[0].struRect.fX, 0.5f);
    EXPECT_FLOAT_EQ(m.struArea6168[0].struRect.fY, 0.25f);
    EXPECT_FLOAT_EQ(m.struArea6168[0].struRect.fWidth, 0.125f);
    EXPECT_FLOAT_EQ(m.struArea6168[0].struRect.fHeight, 1.0f);
    EXPECT_EQ(m.struArea6168[0].byValue20, 0x21);
    EXPECT_EQ(m.dwValue7480, 0x7480u);
    EXPECT_EQ(m.dwValue7484, 0x77u);
    EXPECT_EQ(m.dwList7488[0], 0xFFFFFFFFu);
    EXPECT_EQ(m.dwValue24224, 64u);
    EXPECT_EQ(m.dwList24228[0], 64u);
    EXPECT_EQ(m.dwList24228[1], 0xFFFFFFFFu);
    EXPECT_EQ(m.dwList24228[511], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->struBlock60192.dwValue0, 0xE0u);
    EXPECT_EQ(cfg->struBlock60192.wValue4[0], 0x0102);
    EXPECT_EQ(cfg->struBlock60192.dwValue16, 0x16u);
    EXPECT_EQ(cfg->struBlock60192.dwList[0], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->byBytes77012[0], 'x');
    EXPECT_EQ(cfg->byBytes77137[2], 'y');
    EXPECT_EQ(cfg->byRes162[0], 0);

    cfg->struBlock16976.dwList[2] = 40;  // behind the end mark: not sent
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6180, 3, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    const auto sets = RequestsOf(0x110013);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].body, OnChannel(3, PictureLists(false)));

    struct Case {
        const char* what;
        Bytes reply;
    };
    Bytes over = PictureLists(true);
    Be32At(over, 772 + 2152, 513);  // the output list holds 512
    Bytes cut = PictureLists(true);
    cut.pop_back();
    Bytes disagreeing = PictureLists(true);
    disagreeing[1] = 0x74;
    const Case refused[] = {
        {"a count above its list", over},
        {"one byte short", cut},
        {"a length the counts do not make", disagreeing},
    };
    for (const Case& c : refused) {
        Answer(0x110012, c.reply);
        EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6179, 3, cfg.get(), sizeof *cfg, &returned)) << c.what;
        EXPECT_EQ(DUZ_AZU_GetLastError(), 6u) << c.what;
    }

    // The caller's faults, before anything is sent: a short buffer, a rectangle of a width the
    // device cannot hold, a wrong size word.
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 6179, 3, cfg.get(), sizeof *cfg - 1, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6180, 3, cfg.get(), sizeof *cfg - 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    cfg->struBlock33788.struArea6168[3].struRect.fWidth = -0.5f;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6180, 3, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    cfg->struBlock33788.struArea6168[3].struRect.fWidth = 0;
    cfg->dwSize = 77139;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6180, 3, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(CommandsSent(), 0u);
}

// 6179/6180 on a device without their lists read and write 1002/1003 on the caller's channel:
// the flag groups against the lists (the first group set when 1, outputs from 1), the first
// block's words from the older byte at 112 and word at 116, the rest where both forms have it.
TEST_F(IdListOldDeviceTest, PictureListsTravelAsTheOlderPictureFlags) {
    constexpr std::uint32_t kDev1002 = 0x110010, kDev1003 = 0x110011;
    Bytes older(2112, 0);
    Be32At(older, 0, 2112);
    older[4] = 'P';
    Be32At(older, 36, 0x3636);
    Be32At(older, 104, 0x104);
    older[108] = 0x01, older[109] = 0x08, older[110] = 0x01, older[111] = 0x10;
    Be32At(older, 112, 0x2A);
    Be32At(older, 116, 0x1234);
    older[120] = 0x05;  // channels 0 and 2
    older[140] = 0xD1;
    Be32At(older, 396, 0x4C);
    Be32At(older, 400, 0x480);
    older[404 + 11] = 0x80;      // channel 95
    older[680 + 12 + 1] = 0x02;  // row 1, flag 9
    older[1448] = 0x61, older[1449] = 0x62;
    Be32At(older, 1452, 0x6988);
    older[1456] = 0x08;  // channel 3
    older[1476] = 0xD2;
    older[1732] = 0x05;  // outputs 1 and 3
    Be32At(older, 1748, 0x7412);
    const std::uint8_t rect[] = {0, 10, 0, 20, 0, 30, 0, 40};
    std::memcpy(&older[1752], rect, sizeof rect);
    Be32At(older, 1760, 0x7424);
    older[1764 + 11] = 0x80;  // channel 95
    older[1784] = 0xD3;
    Be32At(older, 2040, 0x7784);
    const std::uint8_t rects[] = {0, 1, 0, 2, 0, 3, 0, 4};
    std::memcpy(&older[2044], rects, sizeof rects);
    Be32At(older, 2076, 0x7820);
    older[2081] = 5, older[2083] = 6;
    const std::uint8_t tail[] = {0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0, 0, 'q', 'r', 's'};
    std::memcpy(&older[2084], tail, sizeof tail);
    older[2106] = 0x91, older[2107] = 0x92, older[2108] = 0x93;
    Answer(kDev1002, older);

    auto cfg = std::make_unique<DUZ_AZU_CMD6179_CFG>();
    std::memset(cfg.get(), 0xCC, sizeof *cfg);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6179, 5, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, 77140u);
    EXPECT_EQ(CommandsSent(), 1u);
    EXPECT_EQ(RequestsOf(kDev1002).at(0).body, (Bytes{0, 0, 0, 5}));
    EXPECT_EQ(cfg->dwSize, 77140u);
    EXPECT_EQ(cfg->byBytes4[0], 'P');
    EXPECT_EQ(cfg->dwValue36, 0x3636u);
    EXPECT_EQ(cfg->wValue110, 0x0110);
    EXPECT_EQ(cfg->dwValue112, 0x7784u);
    EXPECT_EQ(cfg->wValue116[3], 4);
    EXPECT_EQ(cfg->dwValue148, 0x7820u);
    EXPECT_EQ(cfg->wValue154, 6);
    EXPECT_EQ(cfg->byBytes156[5], 0x76);
    EXPECT_EQ(cfg->byBytes77012[2], 's');
    EXPECT_EQ(cfg->byBytes77137[0], 0x91);
    EXPECT_EQ(cfg->byBytes77137[2], 0x93);
    const DUZ_AZU_CMD6179_LIST_BLOCK& first = cfg->struBlock164;
    EXPECT_EQ(first.dwValue0, 0x2Au);
    EXPECT_EQ(first.dwValue4, 0x1234u);
    EXPECT_EQ(first.dwValue8, 96u);
    EXPECT_EQ(first.dwList[0], 0u);
    EXPECT_EQ(first.dwList[1], 2u);
    EXPECT_EQ(first.dwList[2], 0xFFFFFFFFu);
    EXPECT_EQ(first.byBytes16524[0], 0xD1);
    EXPECT_EQ(cfg->struBlock16976.dwValue0, 0x4Cu);
    EXPECT_EQ(cfg->struBlock16976.dwList[0], 95u);
    const DUZ_AZU_CMD6179_MATRIX_BLOCK& m = cfg->struBlock33788;
    EXPECT_EQ(m.byFlags[1][9], 1);
    EXPECT_EQ(m.byValue6144, 0x61);
    EXPECT_EQ(m.byValue7476, 0x62);
    EXPECT_EQ(m.byValue7478, 0);
    EXPECT_EQ(m.dwValue7480, 0x6988u);
    EXPECT_EQ(m.dwValue7484, 96u);
    EXPECT_EQ(m.dwList7488[0], 3u);
    EXPECT_EQ(m.byBytes24000[0], 0xD2);
    EXPECT_EQ(m.dwValue24224, 64u);
    EXPECT_EQ(m.dwList24228[0], 1u);
    EXPECT_EQ(m.dwList24228[1], 3u);
    EXPECT_EQ(m.dwList24228[2], 0xFFFFFFFFu);
    EXPECT_EQ(m.dwList24228[511], 0xFFFFFFFFu);
    EXPECT_EQ(cfg->struBlock60192.dwValue0, 0x7412u);
    EXPECT_EQ(cfg->struBlock60192.wValue4[3], 40);
    EXPECT_EQ(cfg->struBlock60192.dwValue16, 96u);
    EXPECT_EQ(cfg->struBlock60192.dwList[0], 95u);
    EXPECT_EQ(cfg->struBlock60192.byBytes16532[0], 0xD3);

    // Identifiers outside the flags set nothing: 100 of 96 channels, outputs 0 and 65.
    cfg->struBlock164.dwList[2] = 100;
    cfg->struBlock33788.dwList24228[0] = 0;
    cfg->struBlock33788.dwList24228[1] = 1;
    cfg->struBlock33788.dwList24228[2] = 3;
    cfg->struBlock33788.dwList24228[3] = 65;
    Answer(kDev1003, {});
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6180, 5, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    const auto sets = RequestsOf(kDev1003);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(CommandsSent(), 1u);
    older[2088] = 0;  // reported by the device, never sent
    EXPECT_EQ(sets[0].body, OnChannel(5, older));

    // The byte the older form has no place for: refused, nothing sent.
    for (const std::uint8_t b : {1, 2}) {
        cfg->struBlock33788.byValue7478 = b;
        device.ClearRequests();
        EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 6180, 5, cfg.get(), sizeof *cfg)) << int{b};
        EXPECT_EQ(DUZ_AZU_GetLastError(), 17u) << int{b};
        EXPECT_EQ(CommandsSent(), 0u) << int{b};
    }
}

// Bit 0x02 of byte 92 serves the lists of 6179 too.
class PictureListFormTest : public IdListRoadTest {
protected:
    void SetUp() override { LoginAs(0x040028C1, 0x02); }
};

TEST_F(PictureListFormTest, TheSecondListBitServesTheLists) {
    Answer(0x110012, PictureLists(true));
    auto cfg = std::make_unique<DUZ_AZU_CMD6179_CFG>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6179, 0, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(RequestsOf(0x110012).size(), 1u);
    EXPECT_EQ(RequestsOf(0x110010).size(), 0u);
    EXPECT_EQ(cfg->struBlock33788.dwList24228[0], 64u);
}

// Every list of 6179 full: 71528 device bytes, beyond the u16 in units of 65535, and back whole.
TEST_F(IdListRoadTest, FullPictureListsGoBeyondTheSixteenBitLength) {
    auto cfg = std::make_unique<DUZ_AZU_CMD6179_CFG>();
    std::memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    std::uint32_t id = 0;
    for (std::uint32_t& v : cfg->struBlock164.dwList) v = id++;
    for (std::uint32_t& v : cfg->struBlock16976.dwList) v = id++;
    for (std::uint32_t& v : cfg->struBlock33788.dwList7488) v = id++;
    for (std::uint32_t& v : cfg->struBlock33788.dwList24228) v = id++;
    for (std::uint32_t& v : cfg->struBlock60192.dwList) v = id++;
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 6180, 0, cfg.get(), sizeof *cfg)) << DUZ_AZU_GetLastError();
    const auto sent = RequestsOf(0x110013);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].body.size(), 4u + 71528);
    // 71528 = 65535 + 5993.
    EXPECT_EQ(Bytes(sent[0].body.begin() + 4, sent[0].body.begin() + 8), (Bytes{0x17, 0x69, 0x00, 0x01}));
    Bytes counts(4, 0);
    Be32At(counts, 0, 512);
    EXPECT_EQ(Bytes(sent[0].body.begin() + 4 + 2924, sent[0].body.begin() + 4 + 2928), counts);
    Bytes last(4, 0);
    Be32At(last, 0, id - 1);
    EXPECT_EQ(Bytes(sent[0].body.end() - 4, sent[0].body.end()), last);

    Answer(0x110012, Bytes(sent[0].body.begin() + 4, sent[0].body.end()));
    auto back = std::make_unique<DUZ_AZU_CMD6179_CFG>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 6179, 0, back.get(), sizeof *back, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(std::memcmp(back.get(), cfg.get(), sizeof *cfg), 0);
}

// Digital channels from 64: the work state's last entry is the first of them, and the one
// beyond its 64 entries fills nothing.
class ChannelStatusFarDigitalTest : public ChannelStatusOldDeviceTest {
protected:
    void SetUp() override {
        firstDigital = 64;
        ChannelStatusOldDeviceTest::SetUp();
    }
};

TEST_F(ChannelStatusFarDigitalTest, ChannelsBeyondTheWorkStateFillNothing) {
    Bytes state(11704, 0);
    for (std::uint32_t k = 0; k < 64; ++k) Be32At(state, 400 + 172 * k + 4, 0x100 + k);
    Answer(0x111070, state);
    auto cond = std::make_unique<DUZ_AZU_CMD6189_COND>();
    cond->dwSize = sizeof *cond;
    auto record = std::make_unique<DUZ_AZU_CMD6189_CFG>();
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 6189, 1, cond.get(), sizeof *cond, nullptr, record.get(),
                                        sizeof *record))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(record->struB[3].dwValue888, 4u);
    EXPECT_EQ(record->struB[4].dwValue888, 64u);
    EXPECT_EQ(record->struB[4].dwValue4, 0x100u + 63);
    EXPECT_EQ(record->struB[5].dwValue888, 0xFFFFFFFFu);
    EXPECT_EQ(record->struB[5].dwValue4, 0u);
}
