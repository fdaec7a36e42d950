// The fallbacks through DUZ_AZU_GetDVRConfig and DUZ_AZU_SetDVRConfig against simulated devices
// of several versions: the device's log shows which generation of each command was asked, the
// caller gets its structure's size, and refusals send nothing. Device bytes written by hand.
#include "ConfigFixture.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using simdev::Bytes;

void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
std::uint32_t Be32(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
           b[at + 3];
}

// Device commands of the event-compensation family.
constexpr std::uint32_t kDev106 = 0x020210, kDev132 = 0x020212, kDev204 = 0x020218, kDev1040 = 0x110040;
constexpr std::uint32_t kVersion13 = 0x01030000, kVersion20 = 0x02000000, kVersion30 = 0x0300209C,
                        kVersion40 = 0x040028C1;
constexpr std::uint8_t kChannel = 3;
// Device statuses: 13 reads as 23 ("not supported"), 57 as 101.
constexpr std::uint32_t kNotSupported = 13, kStatus101 = 57;

// A device form of `size` bytes with its length word and the u32 at 4 of each record.
Bytes EventForm(std::uint32_t size, std::uint32_t stride, std::initializer_list<std::uint32_t> values) {
    Bytes b(size, 0);
    Be32At(b, 0, size);
    std::size_t k = 0;
    for (const std::uint32_t v : values) Be32At(b, 4 + stride * k++ + 4, v);
    return b;
}

class FallbackRoadTest : public ConfigFixture {
protected:
    DWORD Error() const { return DUZ_AZU_GetLastError(); }
    // The device commands that reached the device, in order, keep-alives aside.
    std::vector<std::uint32_t> Log() const {
        std::vector<std::uint32_t> out;
        for (const auto& r : device.Requests())
            if (r.kind == simdev::SimRequestKind::kCommand && r.command != 0x10200) out.push_back(r.command);
        return out;
    }
    void AnswerEventForms() {
        Answer(kDev106, EventForm(28, 12, {0x0A0B0C0D, 0x01020304}));
        Answer(kDev132, EventForm(28, 12, {0x0E0F1011}));
        Answer(kDev204, EventForm(36, 16, {0x0A0B0C0D, 0x01020304}));
        Answer(kDev1040, EventForm(116, 28, {0x0A0B0C0D, 0x21222324, 0x0E0F1011, 0x01020304}));
    }
};

}  // namespace

TEST_F(FallbackRoadTest, EventCompensationDescendsByTheDeviceVersion) {
    struct Case {
        std::uint32_t version;
        std::vector<std::uint32_t> log;
        DWORD record1;  // what the device's generation gives for the record no older form keeps
    } cases[] = {
        {kVersion13, {kDev106, kDev132}, 0xFFFFFFFF}, {0x01061A0E, {kDev204, kDev132}, 0xFFFFFFFF},
        {0x0200191B, {kDev106, kDev132}, 0xFFFFFFFF}, {kVersion20, {kDev204, kDev132}, 0xFFFFFFFF},
        {kVersion30, {kDev1040}, 0x21222324},         {kVersion40, {kDev1040}, 0x21222324},
    };
    for (const Case& c : cases) {
        Relogin(c.version);
        AnswerEventForms();
        auto host = std::make_unique<DUZ_AZU_CMD1040_CFG>();
        std::memset(host.get(), 0xCC, sizeof *host);
        DWORD returned = 0;
        ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1040, kChannel, host.get(), sizeof *host, &returned))
            << std::hex << c.version << " " << Error();
        EXPECT_EQ(Error(), 0u);
        EXPECT_EQ(returned, sizeof *host);
        EXPECT_EQ(host->dwSize, sizeof *host);
        EXPECT_EQ(Log(), c.log) << std::hex << c.version;
        for (const auto& r : device.Requests())
            if (r.command != 0x10200) {
                EXPECT_EQ(r.body, Bytes({0, 0, 0, kChannel})) << std::hex << r.command;
            }
        EXPECT_EQ(host->struRecord[0].dwValue4, 0x0A0B0C0Du) << std::hex << c.version;
        EXPECT_EQ(host->struRecord[1].dwValue4, c.record1) << std::hex << c.version;
        EXPECT_EQ(host->struRecord[2].dwValue4, 0x0E0F1011u) << std::hex << c.version;
        EXPECT_EQ(host->struRecord[3].dwValue4, 0x01020304u) << std::hex << c.version;
    }
}

TEST_F(FallbackRoadTest, EventCompensationAcceptsOnlyNotSupportedFromItsSecondPart) {
    Relogin(kVersion20);
    AnswerEventForms();
    Answer(kDev132, {}, 13);
    auto host = std::make_unique<DUZ_AZU_CMD1040_CFG>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1040, 0, host.get(), sizeof *host, &returned)) << Error();
    EXPECT_EQ(host->struRecord[0].dwValue4, 0x0A0B0C0Du);
    EXPECT_EQ(host->struRecord[2].dwValue4, 0u) << "part B left zero";
    EXPECT_EQ(host->struRecord[2].byMode, 0u);

    // The same on the set road; any other failure of part B fails the call.
    host->dwSize = sizeof *host;
    Answer(0x020219, {});
    Answer(0x020213, {}, 13);
    EXPECT_TRUE(DUZ_AZU_SetDVRConfig(user, 1041, 0, host.get(), sizeof *host)) << Error();
    Answer(kDev132, Bytes(27, 0));
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 1040, 0, host.get(), sizeof *host, &returned));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

TEST_F(FallbackRoadTest, ASetTravelsInTheOlderFormsAndARefusalSendsNothing) {
    Relogin(kVersion20);
    auto host = std::make_unique<DUZ_AZU_CMD1040_CFG>();
    std::memset(host.get(), 0, sizeof *host);
    host->dwSize = sizeof *host;
    host->struRecord[0].dwValue4 = 0x11223344;
    host->struRecord[2].dwValue4 = 0x99AABBCC;
    host->struRecord[3].dwValue4 = 0x55667788;
    Answer(0x020219, {});
    Answer(0x020213, {});
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 1041, kChannel, host.get(), sizeof *host)) << Error();
    EXPECT_EQ(Log(), (std::vector<std::uint32_t>{0x020219, 0x020213}));
    const auto a = RequestsOf(0x020219), b = RequestsOf(0x020213);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(a[0].body.size(), 4u + 36);
    ASSERT_EQ(b[0].body.size(), 4u + 28);
    EXPECT_EQ(Be32(a[0].body, 0), kChannel);
    EXPECT_EQ(Be32(a[0].body, 4), 36u);
    EXPECT_EQ(Be32(a[0].body, 12), 0x11223344u);
    EXPECT_EQ(Be32(a[0].body, 28), 0x55667788u);
    EXPECT_EQ(Be32(b[0].body, 4), 28u);
    EXPECT_EQ(Be32(b[0].body, 12), 0x99AABBCCu);

    // A buffer one byte short and a wrong dwSize are refused before anything is sent.
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1041, 0, host.get(), sizeof *host - 1));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    DWORD returned = 0;
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 1040, 0, host.get(), sizeof *host - 1, &returned));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    host->dwSize = sizeof *host - 1;
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 1041, 0, host.get(), sizeof *host));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(CommandsSent(), 0u);

    // 204 on a device below its version goes to 106, which holds no value above 13 in its
    // records' last word (204's offsets 12 and 28): the adapter refuses and nothing goes out.
    Relogin(kVersion13);
    DUZ_AZU_CMD204_CFG cfg204{};
    cfg204.dwSize = sizeof cfg204;
    Answer(0x020211, {});
    for (const int record : {0, 1}) {
        cfg204.struRecord[record].dwValue8 = 14;
        EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 205, 0, &cfg204, sizeof cfg204)) << record;
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
        EXPECT_EQ(CommandsSent(), 0u);
        cfg204.struRecord[record].dwValue8 = 13;
    }
    EXPECT_TRUE(DUZ_AZU_SetDVRConfig(user, 205, 0, &cfg204, sizeof cfg204)) << Error();
    ASSERT_EQ(RequestsOf(0x020211).size(), 1u);
    EXPECT_EQ(Be32(RequestsOf(0x020211)[0].body, 4 + 24), 13u);

    // Its get reads 106 and marks what 106 does not keep.
    AnswerEventForms();
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 204, 0, &cfg204, sizeof cfg204, &returned)) << Error();
    EXPECT_EQ(Log(), std::vector<std::uint32_t>{kDev106});
    EXPECT_EQ(returned, sizeof cfg204);
    EXPECT_EQ(cfg204.struRecord[1].dwValue4, 0x01020304u);
    EXPECT_EQ(cfg204.struRecord[1].wValue12, 0xFFFF);
    EXPECT_EQ(cfg204.struRecord[1].byBytes14[1], 0xFF);
}

// The V30 records on a device before them, through the older command of each and its adapter:
// the get asks only the older command (with the channel where it has one) and the set sends the
// older form back as the device gave it.
TEST_F(FallbackRoadTest, TheV30RecordsTravelBothWaysInTheirOlderForms) {
    Relogin(kVersion20);
    const struct {
        DWORD command;
        std::uint32_t olderDevice, olderSize, sdkSize;
        bool channel;
    } cases[] = {
        {1024, 0x020410, 272, 1056, true},  // alarm input on 114
        {1026, 0x020420, 152, 312, true},   // day blocks on 116
        {1028, 0x020700, 36, 1372, false},  // records on 122
        {1030, 0x020234, 212, 420, true},   // items on 130
        {1012, 0x090400, 344, 644, false},  // on 250
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Bytes reply(c.olderSize, 0);
        Be32At(reply, 0, c.olderSize);
        Be32At(reply, 4, 0x11223344);
        Answer(c.olderDevice, reply);
        device.ClearRequests();
        std::vector<std::uint8_t> host(c.sdkSize, 0xCC);
        DWORD returned = 0;
        ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, c.command, kChannel, host.data(), c.sdkSize, &returned))
            << Error();
        EXPECT_EQ(Log(), std::vector<std::uint32_t>{c.olderDevice});
        EXPECT_EQ(returned, c.sdkSize);
        const Bytes channelWord = {0, 0, 0, kChannel};
        EXPECT_EQ(RequestsOf(c.olderDevice).at(0).body, c.channel ? channelWord : Bytes{});
        std::uint32_t size = 0;
        std::memcpy(&size, host.data(), 4);
        EXPECT_EQ(size, c.sdkSize);

        Answer(c.olderDevice + 1, {});
        device.ClearRequests();
        ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, c.command + 1, kChannel, host.data(), c.sdkSize)) << Error();
        EXPECT_EQ(Log(), std::vector<std::uint32_t>{c.olderDevice + 1});
        Bytes sent = RequestsOf(c.olderDevice + 1).at(0).body;
        if (c.channel) {
            EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), channelWord);
            sent.erase(sent.begin(), sent.begin() + 4);
        }
        EXPECT_EQ(sent, reply);

        // A wrong dwSize is the adapter's refusal (6): the older form is not sent.
        size = c.sdkSize + 1;
        std::memcpy(host.data(), &size, 4);
        device.ClearRequests();
        EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, c.command + 1, kChannel, host.data(), c.sdkSize));
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
        EXPECT_EQ(CommandsSent(), 0u);
    }
}

TEST_F(FallbackRoadTest, OlderDevicesAnswerTheShortenedForms) {
    Relogin(kVersion20);
    // 1044 and 1046 on 120 and 142: the first 16 of the 256 bytes.
    for (const auto& [command, deviceCommand] : {std::pair{1044u, 0x020600u}, std::pair{1046u, 0x020602u}}) {
        Bytes reply = {0, 0, 0, 24, 0xA1, 0xA2, 0x12, 0x34};
        for (std::uint8_t i = 1; i <= 16; ++i) reply.push_back(i);
        Answer(deviceCommand, reply);
        device.ClearRequests();
        DUZ_AZU_CMD1044_CFG host;
        std::memset(&host, 0xCC, sizeof host);
        DWORD returned = 0;
        ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, command, 0, &host, sizeof host, &returned)) << command;
        EXPECT_EQ(Log(), std::vector<std::uint32_t>{deviceCommand});
        EXPECT_EQ(returned, sizeof host);
        EXPECT_EQ(host.byValue4, 0xA1);
        EXPECT_EQ(host.wValue6, 0x1234);
        EXPECT_EQ(host.byBytes8[15], 16);
        EXPECT_EQ(host.byBytes8[16], 0);
        EXPECT_EQ(host.byValue287, 0);

        Answer(deviceCommand + 1, {});
        device.ClearRequests();
        ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, command + 1, 0, &host, sizeof host)) << command;
        ASSERT_EQ(RequestsOf(deviceCommand + 1).size(), 1u);
        EXPECT_EQ(RequestsOf(deviceCommand + 1)[0].body, reply);
    }
    // 1032 on 140, 1034 on 126, 1012 on 250, 1010 on 274 (no length word), 1038 on 230, 1036 on
    // 112, 1042 on 110, 1004 on 108; on a device below 1.4, 202 on 124; on a V30 device without the extended
    // network, 1161 on 1000. The word behind the length word reaches the caller's structure.
    std::uint32_t current = kVersion20;
    for (const auto& [version, command, deviceCommand, size, sdkSize, lengthWord] :
         {std::tuple{kVersion20, 1032u, 0x020610u, 92u, 356u, true},
          std::tuple{kVersion20, 1034u, 0x020900u, 132u, 3332u, true},
          std::tuple{kVersion20, 1012u, 0x090400u, 344u, 644u, true},
          std::tuple{kVersion20, 1010u, 0x02011Au, 196u, 1900u, false},
          std::tuple{kVersion20, 1038u, 0x020120u, 1060u, 5508u, true},
          std::tuple{kVersion20, 1036u, 0x020310u, 116u, 492u, true},
          std::tuple{kVersion20, 1042u, 0x020230u, 64u, 784u, true},
          std::tuple{kVersion20, 1004u, 0x020220u, 268u, 576u, true},
          std::tuple{kVersion13, 202u, 0x020800u, 1028u, 5444u, true},
          std::tuple{kVersion30, 1161u, 0x110000u, 492u, 3848u, true}}) {
        if (version != current) Relogin(current = version);
        Bytes reply(size, 0);
        if (lengthWord) Be32At(reply, 0, size);
        Be32At(reply, 4, 0x01020304);
        Answer(deviceCommand, reply);
        device.ClearRequests();
        std::vector<std::uint8_t> host(sdkSize, 0xCC);
        DWORD returned = 0;
        ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, command, 0, host.data(), sdkSize, &returned)) << command;
        EXPECT_EQ(Log(), std::vector<std::uint32_t>{deviceCommand});
        EXPECT_EQ(returned, sdkSize);
        EXPECT_TRUE(std::any_of(host.begin() + 4, host.end(), [](std::uint8_t b) { return b != 0; }))
            << command;
        EXPECT_EQ(host[sdkSize - 1], 0) << command;
    }
    // 2022 on a device without the mode form: 1002, which an older device serves through 200.
    Relogin(kVersion30);
    Bytes picture(2112, 0);
    Be32At(picture, 0, 2112);
    picture[4] = 'P';
    Answer(0x110010, picture);
    auto modes = std::make_unique<DUZ_AZU_PICCFG_V30>();
    DWORD modesReturned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 2022, kChannel, modes.get(), sizeof *modes, &modesReturned))
        << Error();
    EXPECT_EQ(Log(), std::vector<std::uint32_t>{0x110010});
    EXPECT_EQ(modesReturned, sizeof *modes);
    EXPECT_EQ(modes->sName[0], 'P');
    Relogin(kVersion20);
    Bytes older(556, 0);
    Be32At(older, 0, 556);
    older[4] = 'Q';
    Answer(0x020232, older);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 2022, kChannel, modes.get(), sizeof *modes, &modesReturned))
        << Error();
    EXPECT_EQ(Log(), std::vector<std::uint32_t>{0x020232});
    EXPECT_EQ(modes->sName[0], 'Q');

    // On a device its gate admits, the row's own command.
    Relogin(kVersion30);
    Bytes reply(356, 0);
    Be32At(reply, 0, 356);
    Answer(0x11007C, reply);
    std::vector<std::uint8_t> host(356, 0);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1032, 0, host.data(), 356, &returned));
    EXPECT_EQ(Log(), std::vector<std::uint32_t>{0x11007C});
}

// 1100 on a device before its command: 100, and the byte at 134 in the byte of the device's
// configuration-parameter block (0x111090/0x111091).
TEST_F(FallbackRoadTest, DeviceInformationKeepsItsByteInTheParameterBlock) {
    constexpr std::uint32_t kDev100 = 0x020000, kDevGetPara = 0x111090, kDevSetPara = 0x111091;
    Relogin(kVersion30);
    Bytes older(132, 0);
    Be32At(older, 0, 132);
    older[4] = 'D';
    Be32At(older, 36, 0x01020304);
    Be32At(older, 92 + 20, 0x0A0B0C0D);
    older[123] = 5;
    older[131] = 0x31;
    Bytes block(108, 0);
    Be32At(block, 0, 108);
    Be32At(block, 4, 0xAABBCCDD);
    block[8] = 0x5A;
    Answer(kDev100, older);
    Answer(kDevGetPara, block);
    DUZ_AZU_CMD1100_CFG info;
    std::memset(&info, 0xCC, sizeof info);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1100, 0, &info, sizeof info, &returned)) << Error();
    EXPECT_EQ(Error(), 0u);
    EXPECT_EQ(returned, sizeof info);
    EXPECT_EQ(Log(), (std::vector<std::uint32_t>{kDev100, kDevGetPara}));
    EXPECT_EQ(info.dwSize, sizeof info);
    EXPECT_EQ(info.byBytes4[0], 'D');
    EXPECT_EQ(info.dwValue36, 0x01020304u);
    EXPECT_EQ(info.dwValues92[5], 0x0A0B0C0Du);
    EXPECT_EQ(info.byDeviceType123, 5);
    EXPECT_EQ(info.byBytes124[7], 0x31);
    EXPECT_EQ(info.byBytes124[10], 0x5A) << "byte 134 from the block";
    EXPECT_EQ(info.byBytes124[11], 0xFF);
    EXPECT_EQ(info.wType138, 0);
    EXPECT_STREQ(info.sTypeName140, "UNKNOWN TYPE");
    EXPECT_EQ(info.byBytes163[0], 0);

    // A device without the block still answers; byte 134 keeps its marker.
    Answer(kDevGetPara, {}, kNotSupported);
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 1100, 0, &info, sizeof info, &returned)) << Error();
    EXPECT_EQ(Error(), 0u);
    EXPECT_EQ(info.byBytes124[10], 0xFF);
    // The block is read whatever 100 gave; the call fails with 100's error.
    Answer(kDevGetPara, block);
    Answer(kDev100, Bytes(older.begin(), older.end() - 1));
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 1100, 0, &info, sizeof info, &returned));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(Log(), (std::vector<std::uint32_t>{kDev100, kDevGetPara}));
    Answer(kDev100, older);

    // A set puts the caller's byte into the block, then sends 101. A block write the device
    // does not know (23) is passed over; any other failure fails the call before 101.
    info.byBytes124[10] = 0x77;
    Answer(kDev100 + 1, {});
    struct Case {
        std::uint32_t status;
        bool ok;
        DWORD error;
    } cases[] = {{1, true, 0}, {kNotSupported, true, 0}, {kStatus101, false, 101}};
    for (const Case& c : cases) {
        Answer(kDevSetPara, {}, c.status);
        device.ClearRequests();
        EXPECT_EQ(DUZ_AZU_SetDVRConfig(user, 1101, 0, &info, sizeof info) != 0, c.ok) << c.status;
        EXPECT_EQ(Error(), c.error) << c.status;
        const auto para = RequestsOf(kDevSetPara);
        ASSERT_EQ(para.size(), 1u) << c.status;
        Bytes want = block;
        want[8] = 0x77;
        EXPECT_EQ(para[0].body, want) << c.status;
        const auto sent = RequestsOf(kDev100 + 1);
        ASSERT_EQ(sent.size(), c.ok ? 1u : 0u) << c.status;
        if (c.ok) {
            EXPECT_EQ(sent[0].body, older) << c.status;
        }
    }
}

// The entry lists 6183 and 6185 on a device without their list forms come from 1050 and 1052
// (read only), which devices before the V30 version do not know: those are refused before
// anything is sent, 6183 with 23 and 6185 with 6.
TEST_F(FallbackRoadTest, EntryListsOfDevicesBeforeTheV30VersionAreRefusedBeforeSending) {
    struct Case {
        DWORD command;
        std::uint32_t olderCommand;
        std::size_t olderSize;
        DWORD oldDeviceError;
    };
    for (const Case c : {Case{6183, 0x110160, 2564, 23}, Case{6185, 0x110170, 1284, 6}}) {
        std::vector<std::uint8_t> out(164104, 0);
        DWORD returned = 0;
        Relogin(kVersion20);
        EXPECT_FALSE(
            DUZ_AZU_GetDVRConfig(user, c.command, 0, out.data(), static_cast<DWORD>(out.size()), &returned))
            << c.command;
        EXPECT_EQ(Error(), c.oldDeviceError) << c.command;
        EXPECT_EQ(CommandsSent(), 0u) << c.command;

        Relogin(kVersion30);
        Bytes older(c.olderSize, 0);
        Be32At(older, 0, static_cast<std::uint32_t>(c.olderSize));
        Answer(c.olderCommand, older);
        ASSERT_TRUE(
            DUZ_AZU_GetDVRConfig(user, c.command, 0, out.data(), static_cast<DWORD>(out.size()), &returned))
            << c.command << " " << Error();
        EXPECT_EQ(Error(), 0u);
        EXPECT_EQ(returned, out.size());
        EXPECT_EQ(Log(), std::vector<std::uint32_t>{c.olderCommand}) << c.command;
    }
}
