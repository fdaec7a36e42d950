// The configuration maps: one walk over every map for bounds, overlap and set-then-get, and
// hand-written device bytes for each kind of field and each value rule.
#include <AdvancedUserMaps.h>
#include <AtmMaps.h>
#include <ConfigConvert.h>
#include <ConfigLookup.h>
#include <DetectionMaps.h>
#include <FieldMapCheck.h>
#include <GlobalCtrl.h>
#include <ListConvert.h>
#include <MultiStreamMaps.h>
#include <RegionRuleMaps.h>
#include <RemoteControlMaps.h>
#include <RequestRecords.h>
#include <qorcrypt/ProtocolSettings.h>
#include <zentnetsdk/ZentNetSDKTools.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

template <typename Host>
std::function<std::vector<std::string>()> Walk(const FieldMapping<Host>& m) {
    return [&m] { return CheckFieldMapping(m); };
}

std::uint32_t Be32(const Bytes& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}
std::uint16_t Be16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}
void PutBe32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
void PutBe16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}

// The row of a get command as the roads find it, on a device of full forms or of firm code 7
// (shortened forms), whatever its gate.
const ConfigRow* Form(std::uint32_t sdkCommand, bool shortened = false) {
    for (const ConfigRow* row : CommandRows())
        if (RowServes(*row, sdkCommand, kDirectionGet)) {
            if (!shortened) return row;
            for (const RowVariant& v : row->options.variants)
                if (v.takes == FirmCode7) return v.row;
            return nullptr;
        }
    for (const ConfigRow& row : ItemRows())
        if (row.sdkCommand == sdkCommand) return &row;
    return nullptr;
}

// Converts through the row's converter as the roads do.
template <typename Host>
int ToDevice(const ConfigRow* row, Host& host, Bytes& device) {
    ConfigCall call;
    call.row = row;
    call.direction = kDirectionSet;
    call.device = device;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(&host), sizeof host);
    return ConvertConfigStruct(call);
}

template <typename Host>
int ToHost(const ConfigRow* row, Bytes device, Host& host) {
    ConfigCall call;
    call.row = row;
    call.direction = kDirectionGet;
    call.device = device;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(&host), sizeof host);
    return ConvertConfigStruct(call);
}

template <typename Host>
Host Sized() {
    Host h{};
    h.dwSize = sizeof h;
    return h;
}

}  // namespace

TEST(ConfigMaps, EveryMapWalksCleanAndComesBack) {
    // The maps of the rows, through the rows themselves, so no row's map goes unwalked.
    for (const ConfigRow* row : EveryConfigRow())
        EXPECT_EQ(row->walk(*row), std::vector<std::string>{}) << row->sdkCommand;
    for (const ConfigRow& row : RemoteControlRows())
        if (row.walk) {
            EXPECT_EQ(row.walk(row), std::vector<std::string>{}) << row.sdkCommand;
        }
    // The maps no row holds.
    const std::pair<const char*, std::function<std::vector<std::string>()>> maps[] = {
        {"preset-condition", Walk(kPresetCondMap)},
        {"preset", Walk(kPresetMap)},
        {"ptz-cruise", Walk(kPtzCruiseMap)},
        {"chan-info", Walk(kChanInfoMap)},
        {"channel-group", Walk(kChannelGroupMap)},
        {"channel-group-ex", Walk(kChannelGroupExMap)},
        {"kb-user-condition", Walk(kKbUserCondMap)},
        {"pdc-rule-condition", Walk(kPdcRuleCondMap)},
        {"cmd3407-condition", Walk(kCmd3407CondMap)},
        {"cond5074", Walk(kCond5074Map)},
        {"remote-20001", Walk(kRemoteCtrl20001Map)},
        {"remote-20002", Walk(kRemoteCtrl20002Map)},
        {"download-cond-22", Walk(kDownloadCond22Map)},
        {"download-cond-99", Walk(kDownloadCond99Map)},
        {"resume-track-pos", Walk(kResumeTrackPosMap)},
        {"long-3370", Walk(kLongCfgCond3370Map)},
        {"stream-info", Walk(kStreamInfoMap)},
        {"long-6174", Walk(kLongCfg6174Map)},
        {"ConvertClientFrameFormat", Walk(config::kClientFrameFormatMap)},
        {"ConvertClientFrameFormatV30", Walk(config::kClientFrameFormatV30Map)},
        {"ConvertAtmFrameFormatV30", Walk(config::kAtmFrameFormatV30Map)},
        {"ConvertAtmProtocolList", Walk(config::kAtmProtocolListMap)},
        {"cond3134", Walk(kCond3134Map)},
        {"cond5072", Walk(kCond5072Map)},
        {"cond51017", Walk(kCond51017Map)},
        {"cond51025", Walk(kCond51025Map)},
        {"multi-stream-condition", Walk(kMultiStreamCondMap)},
        {"multi-stream-group-condition", Walk(kMultiStreamGroupCondMap)},
        {"roi-detect-condition", Walk(kRoiDetectCondMap)},
    };
    for (const auto& [name, walk] : maps) EXPECT_EQ(walk(), std::vector<std::string>{}) << name;
}

TEST(ConfigMaps, AlarmInputFlagsPackAsBytesAndWords) {
    auto v30 = Sized<DUZ_AZU_ALARMINCFG_V30>();
    v30.struFlags96.byFlag[0] = 1;
    v30.struFlags96.byFlag[95] = 2;  // any non-zero flag sets its own bit, and only it
    v30.struFlags96.byFlag[94] = 0;
    v30.wArrayW[0] = 0x1234;
    Bytes device(912, 0xEE);
    ASSERT_EQ(ToDevice(Form(1024), v30, device), 1);
    EXPECT_EQ(Be32(device, 0), 912u);
    EXPECT_EQ(device[44], 0x01);
    EXPECT_EQ(device[55], 0x80);
    EXPECT_EQ(device[54], 0x00);
    EXPECT_EQ(Be16(device, 528), 0x1234);

    auto older = Sized<DUZ_AZU_ALARMINCFG>();
    older.byFlags4[0] = 1;
    older.byFlags4[3] = 1;
    older.byFlags16[9] = 1;
    Bytes oldDevice(272);
    ASSERT_EQ(ToDevice(Form(114), older, oldDevice), 1);
    EXPECT_EQ(Be32(oldDevice, 44), 0x00000009u);
    EXPECT_EQ(oldDevice[161], 0x02);

    DUZ_AZU_ALARMINCFG back{};
    ASSERT_EQ(ToHost(Form(114), oldDevice, back), 1);
    EXPECT_EQ(back.byFlags4[3], 1);
    EXPECT_EQ(back.byFlags16[9], 1);
    EXPECT_EQ(back.dwSize, sizeof back);
}

TEST(ConfigMaps, TheShortenedAlarmInputLeavesWhatItDoesNotCarryZero) {
    Bytes device(876, 0);
    PutBe32(device, 0, 876);
    for (std::size_t i = 60; i < 284; ++i) device[i] = 0x5A;  // seven day blocks
    device[300] = 0x11;                                       // G1
    DUZ_AZU_ALARMINCFG_V30 host;
    std::memset(&host, 0xCC, sizeof host);
    ASSERT_EQ(ToHost(Form(1024, true), device, host), 1);
    EXPECT_EQ(host.struDayBlock[6].byEntry[31], 0x5A);
    EXPECT_EQ(host.struDayBlock[7].byEntry[0], 0);
    EXPECT_EQ(host.byValueC[0], 0);
    EXPECT_EQ(host.byArrayG1[0], 0x11);
}

TEST(ConfigMaps, WrongSizesAreRefusedAndLeaveTheTargetAlone) {
    auto host = Sized<DUZ_AZU_DAYBLOCKCFG_V30>();
    host.dwSize = 311;
    Bytes device(312, 0xEE);
    SdkSetLastError(0);
    EXPECT_EQ(ToDevice(Form(1026), host, device), 0);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(device[0], 0xEE);

    auto entries = Sized<DUZ_AZU_CMD1054_CFG>();
    entries.dwSize = 4759;
    Bytes device4211(4760);
    EXPECT_EQ(ToDevice(Form(1054), entries, device4211), 0);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER)) << "this record says 17";

    Bytes lying(312, 0);
    PutBe32(lying, 0, 313);
    host.dwSize = 99;
    EXPECT_EQ(ToHost(Form(1026), lying, host), 0);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(host.dwSize, 99u);

    Bytes standard(2112, 0);
    PutBe32(standard, 0, 2112);
    auto picture = std::make_unique<DUZ_AZU_PICCFG_V30>();
    EXPECT_EQ(ToHost(Form(1002, true), standard, *picture), 0) << "the shortened form is 1968 bytes";
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));

    Bytes shortReply(287, 0);
    DUZ_AZU_CMD1044_CFG record{};
    EXPECT_EQ(ToHost(Form(1044), shortReply, record), 0) << "a reply shorter than the record";
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
}

TEST(ConfigMaps, PicturePositionsAreClampedAndTheCallerSeesIt) {
    auto host = std::make_unique<DUZ_AZU_PICCFG_V30>();
    host->dwSize = sizeof *host;
    host->unPos1.struPos1 = {800, 600};
    host->struRect7416 = {700, 500, 100, 100};
    host->unPos2.struPos2 = {703, 575};
    Bytes device(2112);
    ASSERT_EQ(ToDevice(Form(1002), *host, device), 1);
    EXPECT_EQ(Be16(device, 108), 704);
    EXPECT_EQ(Be16(device, 110), 576);
    EXPECT_EQ(Be16(device, 1752), 700);
    EXPECT_EQ(Be16(device, 1754), 500);
    EXPECT_EQ(Be16(device, 1756), 4);
    EXPECT_EQ(Be16(device, 1758), 76);
    EXPECT_EQ(Be16(device, 2080), 703) << "703 is inside";
    EXPECT_EQ(host->unPos1.struPos1.wX, 704);
    EXPECT_EQ(host->unPos1.struPos1.wY, 576);
    EXPECT_EQ(host->struRect7416.wWidth, 4);
}

TEST(ConfigMaps, ThePictureModeBytesSwitchTheLayout) {
    auto host = std::make_unique<DUZ_AZU_PICCFG_V30>();
    host->dwSize = sizeof *host;
    host->byMode1 = 0x11;
    host->byMode2 = 1;
    host->unPos1.byPos1Byte = 0x42;
    host->unArea840.struRects.struRect[0] = {10, 20, 30, 40};
    host->unArea840.struRects.byBytes[0] = 0x77;
    host->byValue112 = 0xAB;
    Bytes device(2112);
    ASSERT_EQ(ToDevice(Form(2022), *host, device), 1);
    EXPECT_EQ(device[2109], 0x11);
    EXPECT_EQ(device[2110], 1);
    EXPECT_EQ(device[108], 0x42);
    EXPECT_EQ(device[109], 0) << "only the byte";
    EXPECT_EQ(Be16(device, 680), 10);
    EXPECT_EQ(Be16(device, 686), 40);
    EXPECT_EQ(device[808], 0x77);
    EXPECT_EQ(Be32(device, 112), 0xABu) << "the byte widened to a word";

    auto back = std::make_unique<DUZ_AZU_PICCFG_V30>();
    ASSERT_EQ(ToHost(Form(2022), device, *back), 1);
    EXPECT_EQ(back->unArea840.struRects.struRect[0].wHeight, 40);
    EXPECT_EQ(back->unPos1.byPos1Byte, 0x42);
    EXPECT_EQ(back->byValue112, 0xAB);
}

TEST(ConfigMaps, CodesDeviceOnlyBytesAndRawWords) {
    auto host = Sized<DUZ_AZU_CMD1004_CFG>();
    host.struEntry[0].byCode = 6;
    host.struEntry[1].byCode = 9;
    host.struSubEntry[0].byCode = 6;
    host.struSubEntry[0].dwRaw0 = 0x04030201;
    Bytes device(576);
    ASSERT_EQ(ToDevice(Form(1004), host, device), 1);
    EXPECT_EQ(device[10], 9) << "an SDK 6 goes as 9";
    EXPECT_EQ(device[14], 9) << "an SDK 9 goes as it is";
    EXPECT_EQ(device[44], 9);
    EXPECT_EQ((Bytes{device.begin() + 40, device.begin() + 44}), (Bytes{1, 2, 3, 4}))
        << "carried byte for byte";
    device[14] = 6;
    DUZ_AZU_CMD1004_CFG back{};
    ASSERT_EQ(ToHost(Form(1004), device, back), 1);
    EXPECT_EQ(back.struEntry[0].byCode, 6) << "a received 9 becomes 6";
    EXPECT_EQ(back.struEntry[1].byCode, 6) << "a received 6 stays 6";

    Bytes reply(68, 0);
    PutBe32(reply, 0, 68);
    reply[27] = 0x5C;
    DUZ_AZU_CMD128_CFG fixed{};
    ASSERT_EQ(ToHost(Form(128), reply, fixed), 1);
    EXPECT_EQ(fixed.byValue27, 0x5C);
    Bytes sent(68);
    ASSERT_EQ(ToDevice(Form(128), fixed, sent), 1);
    EXPECT_EQ(sent[27], 0) << "reported by the device, never sent";

    auto flags = Sized<DUZ_AZU_CMD1056_CFG>();
    flags.struEntry[1].byFlags[9] = 2;
    Bytes device4212(328);
    ASSERT_EQ(ToDevice(Form(1056), flags, device4212), 1);
    EXPECT_EQ(device4212[28 + 5], 0x02);
    DUZ_AZU_CMD1056_CFG flagsBack{};
    ASSERT_EQ(ToHost(Form(1056), device4212, flagsBack), 1);
    EXPECT_EQ(flagsBack.struEntry[1].byFlags[9], 1);

    DUZ_AZU_CMD294_CFG six{{1, 2, 3, 4, 5, 0xFFFF}};
    Bytes device4214(12, 0xEE);
    ASSERT_EQ(ToDevice(Form(294), six, device4214), 1) << "no size word to check";
    EXPECT_EQ(Be16(device4214, 10), 0xFFFF);
}

TEST(ConfigMaps, ARowWithoutAConverterIsNoConversion) {
    DUZ_AZU_CMD120_CFG host = Sized<DUZ_AZU_CMD120_CFG>();
    Bytes device(24);
    ConfigRow bare = *Form(120);
    bare.convert = nullptr;
    const std::pair<const char*, const ConfigRow*> cases[] = {{"no converter", &bare}, {"no row", nullptr}};
    for (const auto& [what, row] : cases) {
        SdkSetLastError(DUZ_AZU_ERR_CHANNEL);
        EXPECT_EQ(ToDevice(row, host, device), 0) << what;
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_NOT_SUPPORTED)) << what;
    }
}

TEST(ConfigLists, PresetsAndCruisesTravelAsThousandths) {
    DUZ_AZU_PRESET_CFG presets[2] = {Sized<DUZ_AZU_PRESET_CFG>(), Sized<DUZ_AZU_PRESET_CFG>()};
    presets[0].fValue8 = 0.0015f;
    presets[1].fValue12 = 65.535f;
    presets[1].wValue16 = 7;
    Bytes device(88);
    ConfigCall call;
    call.row = Form(3224);
    call.itemCount = 2;
    call.device = device;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(presets), sizeof presets);
    ASSERT_EQ(ConvertConfigStruct(call), 1);
    EXPECT_EQ(Be32(device, 0), 44u);
    EXPECT_EQ(Be16(device, 8), 2);
    EXPECT_EQ(Be32(device, 44), 44u);
    EXPECT_EQ(Be16(device, 44 + 10), 65535);
    EXPECT_EQ(Be16(device, 44 + 12), 7);

    presets[1].dwSize = 44;
    SdkSetLastError(0);
    EXPECT_EQ(ConvertConfigStruct(call), 0);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));

    PutBe32(device, 44, 48);
    call.direction = kDirectionGet;
    EXPECT_EQ(ConvertConfigStruct(call), 0) << "the second record's length word is wrong";
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
    EXPECT_FLOAT_EQ(presets[0].fValue8, 0.002f) << "items before the bad one stay converted";

    call.itemCount = 3;
    EXPECT_EQ(ConvertConfigStruct(call), 0) << "three items do not fit two";
}

TEST(ConfigLists, ChannelInformationTakesAtLeastItsLength) {
    Bytes device(136, 0);
    PutBe16(device, 0, 68);
    device[4] = 3;
    PutBe16(device, 68, 70);
    device[68 + 4] = 4;
    DUZ_AZU_CHAN_INFO items[2];
    ConfigCall call;
    call.row = Form(3248);
    call.direction = kDirectionGet;
    call.itemCount = 2;
    call.device = device;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(items), sizeof items);
    ASSERT_EQ(ConvertConfigStruct(call), 1);
    EXPECT_EQ(items[0].dwSize, 68u);
    EXPECT_EQ(items[1].byValue4, 4);
    PutBe16(device, 68, 67);
    EXPECT_EQ(ConvertConfigStruct(call), 0);

    Bytes out(68, 0xEE);
    call.direction = kDirectionSet;
    call.itemCount = 1;
    call.device = out;
    ASSERT_EQ(ConvertConfigStruct(call), 1);
    EXPECT_EQ((Bytes{out.begin(), out.begin() + 5}), (Bytes{0, 68, 0, 0, 3}));
}

TEST(ConfigLists, StatusesBecomeErrorCodesAndKeepTheCallersError) {
    const std::uint8_t device[] = {0, 0, 0, 1, 0, 0, 0, 23, 0, 0, 0, 30};
    std::uint32_t statuses[3] = {99, 99, 99};
    SdkSetLastError(DUZ_AZU_ERR_CHANNEL);
    ASSERT_EQ(ConvertDeviceStatusList(3, device, statuses), 0);
    EXPECT_EQ(statuses[0], 0u);
    EXPECT_EQ(statuses[1], 49u);
    EXPECT_EQ(statuses[2], 47u);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_CHANNEL));
    EXPECT_EQ(ConvertDeviceStatusList(1, nullptr, statuses), -1);
}

TEST(ConfigLists, PresetRequestsCarryOneConditionWhateverTheCount) {
    DUZ_AZU_PRESET_COND cond[3] = {Sized<DUZ_AZU_PRESET_COND>(), Sized<DUZ_AZU_PRESET_COND>(),
                                   Sized<DUZ_AZU_PRESET_COND>()};
    cond[0].dwValue4 = 2;
    cond[0].dwValue8 = 0x01020304;
    Bytes send(24, 0xEE);
    ConfigCall p;
    p.sdkCommand = 3224;
    p.itemCount = 3;
    p.sdk = std::span(reinterpret_cast<std::uint8_t*>(cond), sizeof cond);
    p.device = send;
    ASSERT_EQ(ConvertCfgCondHostToNet(p), 0);
    EXPECT_EQ(send, (Bytes{0, 0, 0, 3, 0, 0, 0, 20, 0, 0, 0, 2, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}));

    cond[0].dwSize = 16;
    SdkSetLastError(0);
    EXPECT_EQ(ConvertCfgCondHostToNet(p), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));

    p.sdk = {};
    p.itemCount = 0xFFFFFFFF;
    EXPECT_EQ(ConvertCfgCondHostToNet(p), -1) << "all items still need the one condition";
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(Be32(send, 0), 0xFFFFFFFFu) << "the count word is written first";
}

TEST(ConfigLists, ChannelGroupAndKeyboardConditionsFollowTheCount) {
    DUZ_AZU_CHANNEL_GROUP groups[2] = {Sized<DUZ_AZU_CHANNEL_GROUP>(), Sized<DUZ_AZU_CHANNEL_GROUP>()};
    groups[1].dwValue8 = 0x0102;
    groups[1].byValue12 = 9;
    Bytes send(4 + 2 * 76, 0xEE);
    ConfigCall p;
    p.sdkCommand = 3352;
    p.itemCount = 2;
    p.sdk = std::span(reinterpret_cast<std::uint8_t*>(groups), sizeof groups);
    p.device = send;
    ASSERT_EQ(ConvertCfgCondHostToNet(p), 0);
    EXPECT_EQ((Bytes{send.begin(), send.begin() + 8}), (Bytes{0, 0, 0, 2, 0, 76, 0, 0}));
    EXPECT_EQ(Be32(send, 4 + 76 + 8), 0x0102u);
    EXPECT_EQ(send[4 + 76 + 12], 9);

    groups[1].dwSize = 75;
    SdkSetLastError(0);
    EXPECT_EQ(ConvertCfgCondHostToNet(p), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));

    DUZ_AZU_KBUSER_COND user = Sized<DUZ_AZU_KBUSER_COND>();
    user.dwValue4 = 3;
    Bytes kb(4 + 16, 0xEE);
    ConfigCall q;
    q.sdkCommand = 2087;
    q.itemCount = 0;
    q.sdk = std::span(reinterpret_cast<std::uint8_t*>(&user), sizeof user);
    q.device = kb;
    ASSERT_EQ(ConvertCfgCondHostToNet(q), 0) << "count 0 is one keyboard condition";
    EXPECT_EQ(kb, (Bytes{0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
    user.dwSize = 15;
    EXPECT_EQ(ConvertCfgCondHostToNet(q), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
}

TEST(RemoteControl, RequestsGoToTheDeviceOnlyAndTheirFlagsAreChecked) {
    auto on = Sized<DUZ_AZU_REMOTE_CTRL_20001>();
    on.dwValue4 = 5;
    on.byFlags[0] = 1;
    on.byFlags[31] = 1;
    Bytes device(32, 0xEE);
    ConfigCall call;
    call.device = device;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(&on), sizeof on);
    ASSERT_EQ(ConvertCfg20001(call), 0);
    EXPECT_EQ((Bytes{device.begin(), device.begin() + 12}), (Bytes{0, 32, 0, 0, 0, 0, 0, 5, 0x80, 0, 0, 1}));
    on.byFlags[7] = 2;
    device.assign(32, 0xEE);
    SdkSetLastError(0);
    EXPECT_EQ(ConvertCfg20001(call), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(device[0], 0xEE) << "nothing written";
    call.direction = kDirectionGet;
    EXPECT_EQ(ConvertCfg20001(call), -1) << "no read form";

    auto pair = Sized<DUZ_AZU_REMOTE_CTRL_20002>();
    pair.byFlagsA[0] = 1;
    pair.byFlagsA[7] = 3;  // any non-zero flag sets its own bit only
    pair.byFlagsB[1] = 1;
    call.direction = kDirectionSet;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(&pair), sizeof pair);
    ASSERT_EQ(ConvertCfg20002(call), 0);
    EXPECT_EQ(device[8], 0x81);
    EXPECT_EQ(device[9], 0x02);

    auto track = Sized<DUZ_AZU_RESUME_TRACK_POS>();
    track.dwSize = 23;
    Bytes trackDevice(24);
    call.device = trackDevice;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(&track), sizeof track);
    EXPECT_EQ(ConvertResumeInitTrackPosCfg(call), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));

    auto upload = std::make_unique<DUZ_AZU_LONGCFG_6174>();
    std::memset(upload.get(), 0, sizeof *upload);
    upload->struStreamInfo[63].dwValue36 = 0x0A0B0C0D;
    std::memcpy(upload->szFilePath, "C:\\cfg.bin", 10);
    Bytes request(4868);
    call.device = request;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(upload.get()), sizeof *upload);
    ASSERT_EQ(ConvertCfg6174(call), 0);
    EXPECT_EQ(Be32(request, 63 * 72 + 36), 0x0A0B0C0Du);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(request.data()) + 4608, 10), "C:\\cfg.bin");
}

TEST(RemoteControl, RowsNameTheDeviceCommandAndTheConverter) {
    RemoteControlBlock block{.sdkCommand = 20002, .deviceSize = 99, .sdkSize = 7};
    ASSERT_EQ(RemoteControlLookup20001(block), 0);
    EXPECT_EQ(block.deviceCommand, 0x200002u);
    EXPECT_EQ(block.deviceSize, 32u);
    EXPECT_EQ(block.sdkSize, 7u) << "the caller's size stands";
    block.sdkCommand = 51061;
    ASSERT_EQ(RemoteControlLookup20001(block), 0);
    EXPECT_EQ(block.deviceCommand, 0x51103Fu);
    EXPECT_EQ(block.deviceSize, 32u) << "sizes left as they are";
    block.sdkCommand = 20003;
    EXPECT_EQ(RemoteControlLookup(block), -2);

    auto on = Sized<DUZ_AZU_REMOTE_CTRL_20001>();
    Bytes device(32);
    ConfigCall call;
    call.sdkCommand = 20001;
    call.device = device;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(&on), sizeof on);
    EXPECT_EQ(ConvertRemoteControlParam(call), 0);
    EXPECT_EQ(Be16(device, 0), 32);
    call.sdkCommand = 51061;
    EXPECT_EQ(ConvertRemoteControlParam(call), -1);
}

TEST(RemoteControl, TheChainNamesSizesAndThe6216RecordComesBack) {
    RemoteControlBlock block{.sdkCommand = 6217, .sdkSize = 1};
    ASSERT_EQ(RemoteControlLookup(block), 0);
    EXPECT_EQ(block.deviceCommand, 0x116217u);
    EXPECT_EQ(block.deviceSize, 388u);
    EXPECT_EQ(block.sdkSize, 424u) << "the member gives the caller's size";
    block = {.sdkCommand = 3313, .sdkSize = 1};
    ASSERT_EQ(RemoteControlLookup(block), 0);
    EXPECT_EQ(block.deviceSize, 12u);
    EXPECT_EQ(block.sdkSize, 80u);
    block = {.sdkCommand = 6168};
    EXPECT_EQ(RemoteControlLookup(block), -2) << "6168 is not an action";

    // Device to host: the password is unscrambled, the mode picks the fields.
    Bytes device(388, 0);
    device[1] = 0x84;  // 388
    device[0] = 0x01;
    device[4] = 192;
    device[5] = 168;
    device[6] = 0;
    device[7] = 9;
    const std::uint32_t k = ProtocolSettingsBuiltIn().scrambleConstant;
    const char password[] = "pw";
    for (std::size_t i = 0; i < 16; ++i)
        device[28 + i] = static_cast<std::uint8_t>((i < 2 ? password[i] : 0) ^ (k >> (8 * (i % 4))));
    device[44] = 0x44;
    auto host = Sized<DUZ_AZU_REMOTE_CTRL_6216>();
    ConfigCall call;
    call.sdkCommand = 6216;
    call.direction = kDirectionGet;
    call.device = device;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(&host), sizeof host);
    ASSERT_EQ(ConvertCfg6168(call), 0);
    EXPECT_STREQ(host.struAddress.sIpV4, "192.168.0.9");
    EXPECT_STREQ(reinterpret_cast<const char*>(host.uMode.struMode0.byPassword), "pw");
    EXPECT_EQ(host.uMode.struMode0.byValue164, 0x44);
    EXPECT_EQ(host.dwSize, 424u);
    device[1] = 0x83;  // 387
    SdkSetLastError(0);
    EXPECT_EQ(ConvertCfg6168(call), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
    call.sdkCommand = 6170;
    EXPECT_EQ(ConvertCfg6168(call), -1) << "6170 has its own road";
    // The read-only actions refuse a read without an error of their own.
    auto gate = Sized<DUZ_AZU_REMOTE_CTRL_3128>();
    Bytes gateDevice(24);
    call.sdkCommand = 3128;
    call.device = gateDevice;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(&gate), sizeof gate);
    SdkSetLastError(0);
    EXPECT_EQ(RemoteControlConvertIpc(call), -1);
    EXPECT_EQ(SdkGetLastError(), 0u);
    call.direction = kDirectionSet;
    EXPECT_EQ(RemoteControlConvertIpc(call), 0);
    EXPECT_EQ(Be16(gateDevice, 0), 24);
}
