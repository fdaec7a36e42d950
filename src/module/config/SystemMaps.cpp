// The device's clock and its system records.
#include "ConfigLookup.h"
#include "Fallbacks.h"

#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zentnetsdk/ZentNetSDKRecordFile.h>

#include <ConvertTime.h>
#include <SdkLog.h>
#include <TimeFields.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace {

// The device's clock: six words, no length word.
constexpr FieldMapping<DUZ_AZU_TIME> kTimeMap{"time", 24, kNoLengthWord, MapDateTime6<DUZ_AZU_TIME>};

void MapCmd1100(FieldMap& wire, DUZ_AZU_CMD1100_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(36, host.dwValue36);
    wire.Number(40, host.dwValue40);
    wire.Bytes(44, host.byBytes44);
    wire.Numbers(92, host.dwValues92);
    wire.Bytes(116, host.byBytes116);
    wire.Number(123, host.byDeviceType123);
    wire.Bytes(124, host.byBytes124);
    wire.Number(138, host.wType138);
    wire.Bytes(140, host.sTypeName140);
    wire.Bytes(163, host.byBytes163);
}

void MapCmd1112(FieldMap& wire, DUZ_AZU_CMD1112_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(8, host.wValue8);
    wire.Number(10, host.wValue10);
    wire.Bytes(12, host.byBytes12);
    wire.Number(140, host.wValue140);
}
void MapCmd1242(FieldMap& wire, DUZ_AZU_CMD1242_CFG& host) {
    wire.Bytes(4, host.byBytes4);
}
void MapCmd1278Record(FieldMap& wire, DUZ_AZU_CMD1278_RECORD& host) {
    wire.Number(0, host.byValue0);
    wire.Numbers(8, host.dwValues8);
    wire.Number(24, host.byValue24);
}
void MapCmd1278(FieldMap& wire, DUZ_AZU_CMD1278_CFG& host) {
    wire.Records(4, 48, host.struRecord, MapCmd1278Record);
}
void MapCmd1286(FieldMap& wire, DUZ_AZU_CMD1286_CFG& host) {
    wire.Number(4, host.wValue4);
    wire.Numbers(152, host.dwValues152);
}
void MapCmd6109(FieldMap& wire, DUZ_AZU_CMD6109_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Number(6, host.byValue6);
}
void MapCmd6116(FieldMap& wire, DUZ_AZU_CMD6116_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Bytes(8, host.byBytes8);
    wire.Number(88, host.dwValue88);
    wire.Number(92, host.byValue92);
    wire.Number(93, host.byValue93);
    wire.Number(94, host.wValue94);
    wire.Bytes(96, host.byBytes96);
    wire.Number(352, host.byValue352);
    wire.Number(353, host.byValue353);
    wire.Number(354, host.wValue354);
    wire.Bytes(356, host.byBytes356);
}
// The device opens this record with a u16 length; only a zero one is refused.
void MapCmd3257(FieldMap& wire, DUZ_AZU_CMD3257_CFG& host) {
    wire.Bytes(4, host.byBytes4);
}

void MapCmd1114(FieldMap& wire, DUZ_AZU_CMD1114_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Number(6, host.byValue6);
    wire.Number(10, host.wValue10);
    wire.Bytes(12, host.byBytes12);
    wire.Number(140, host.wValue140);
    wire.Text(144, 32, host.sText144);
    wire.Number(176, host.byValue176);
    wire.Number(177, host.byValue177);
    wire.Number(178, host.byValue178);
    wire.Text(184, 16, host.sText184);
    wire.Text(200, 16, host.sText200);
    wire.Text(216, 32, host.sText216);
    wire.Number(248, host.byValue248);
    wire.Number(249, host.byValue249);
    wire.Number(250, host.byValue250);
    wire.Text(256, 16, host.sText256);
    wire.Text(272, 16, host.sText272);
}

// The system records' address structures send the IPv4 word first part first.
constexpr auto kFirstFirst = FieldMap::Ipv4Order::FirstPartFirst;
void MapCmd1254Block(FieldMap& wire, DUZ_AZU_CMD1254_ADDRESS_BLOCK& host) {
    wire.AddressPair(0, host.struAddress0, kFirstFirst);
    wire.AddressPair(24, host.struAddress144, kFirstFirst);
    wire.Number(48, host.dwValue288);
    wire.Number(52, host.wValue292);
    wire.Number(54, host.wValue294);
    wire.Bytes(56, host.byBytes296);
}
void MapCmd1254Server(FieldMap& wire, DUZ_AZU_CMD1254_SERVER& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Record(8, host.struBlock, MapCmd1254Block);
    wire.AddressPair(72, host.struAddress312, kFirstFirst);
}
void MapCmd1254(FieldMap& wire, DUZ_AZU_CMD1254_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Records(8, 116, host.struServer, MapCmd1254Server);
}
void MapCmd1256Record(FieldMap& wire, DUZ_AZU_CMD1256_RECORD& host) {
    wire.AddressPair(0, host.struAddress, kFirstFirst);
    wire.Number(24, host.dwValue144);
}
void MapCmd1256(FieldMap& wire, DUZ_AZU_CMD1256_CFG& host) {
    wire.Number(4, host.wValue4);
    wire.Records(8, 60, host.struRecord, MapCmd1256Record);
}
void MapCmd1280Entry(FieldMap& wire, DUZ_AZU_CMD1280_ENTRY& host) {
    wire.Bytes(0, host.byBytes0);
}
void MapCmd1280(FieldMap& wire, DUZ_AZU_CMD1280_CFG& host) {
    wire.Number(4, host.wValue4);
    wire.Number(6, host.wValue6);
    wire.Number(8, host.dwValue8);
    wire.Number(24, host.wValue24);
    wire.Number(26, host.wValue26);
    wire.Number(28, host.dwValue28);
    wire.Records(32, 16, host.struEntry32, MapCmd1280Entry);
    wire.Records(544, 16, host.struEntry1184, MapCmd1280Entry);
}
void MapCmd1282Pair(FieldMap& wire, DUZ_AZU_CMD1282_PAIR& host) {
    wire.Bytes(0, host.byBytes);
}
void MapCmd1282Entry(FieldMap& wire, DUZ_AZU_CMD1282_ENTRY& host) {
    wire.Bytes(0, host.byBytes);
}
void MapCmd1282(FieldMap& wire, DUZ_AZU_CMD1282_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Records(8, 4, host.struPair8, MapCmd1282Pair);
    wire.Records(36, 8, host.struEntry36, MapCmd1282Entry);
    wire.Record(484, host.struPair484, MapCmd1282Pair);
    wire.Records(488, 8, host.struEntry488, MapCmd1282Entry);
    wire.Number(552, host.dwValue552);
}

// A date laid out by its record's date mode: its first 4 or 6 bytes as they stand, or two u16
// numbers (host order in the record) each followed by two bytes.
template <std::uint32_t Width>
void MapDateBytes(FieldMap& wire, DUZ_AZU_CMD1240_RECORD& host) {
    wire.BytesFirst(4, host.byDate4, Width);
}
void MapDateWords(FieldMap& wire, DUZ_AZU_CMD1240_RECORD& host) {
    wire.NumberInBytes<std::uint16_t>(4, host.byDate4, 0);
    wire.BytesInBytes(6, host.byDate4, 2, 2);
    wire.NumberInBytes<std::uint16_t>(8, host.byDate4, 4);
    wire.BytesInBytes(10, host.byDate4, 6, 2);
}
constexpr FieldMap::Branch<DUZ_AZU_CMD1240_RECORD> kDateModes[] = {
    {0, MapDateBytes<4>}, {1, MapDateBytes<6>}, {2, MapDateWords}};
void MapCmd1240Record(FieldMap& wire, DUZ_AZU_CMD1240_RECORD& host) {
    wire.Number(0, host.byValue0);
    wire.Union(1, host.byDateMode, host, kDateModes);
    wire.Bytes(16, host.byBytes16);
}
void MapCmd1240(FieldMap& wire, DUZ_AZU_CMD1240_CFG& host) {
    wire.Records(4, 68, host.struRecord, MapCmd1240Record);
}

// The address texts of 6111 and 6114 print the device's bytes last first.
constexpr auto kLastFirst = FieldMap::Ipv4Order::LastPartFirst;
void MapCmd6111(FieldMap& wire, DUZ_AZU_CMD6111_CFG& host) {
    wire.Number(4, host.wValue4);
    wire.Number(6, host.wValue6);
    wire.AddressPair(8, host.struAddress, kLastFirst);
    wire.Number(32, host.wValue152);
    wire.Number(34, host.wValue154);
    wire.Number(48, host.wValue168);
    wire.Number(50, host.wValue170);
    wire.Number(64, host.wValue184);
    wire.Number(66, host.wValue186);
    wire.Bytes(80, host.byBytes200);
    wire.Number(144, host.byValue264);
    wire.Number(148, host.wValue268);
    wire.Number(150, host.wValue270);
}
void MapCmd6114(FieldMap& wire, DUZ_AZU_CMD6114_CFG& host) {
    wire.AddressPair(0, host.struAddress, kLastFirst);
}

// Records whose get leaves what they do not carry as the caller had it, and whose set does not
// look at dwSize.
template <typename Host>
constexpr FieldMapping<Host> Kept(const char* name, std::uint32_t size, void (*map)(FieldMap&, Host&),
                                  FieldMapCheck hostCheck = kAnySize) {
    return {name, size, kLengthWord, map, kExactSize, nullptr, hostCheck, kZeroNothing};
}

constexpr FieldMapping<DUZ_AZU_CMD1100_CFG> kCmd1100Map{"cfg-4219", 180,     kLengthWord, MapCmd1100,
                                                        kExactSize, nullptr, kAnySize};
constexpr auto kCmd1112Map = Kept<DUZ_AZU_CMD1112_CFG>("cfg-4220", 244, MapCmd1112);
constexpr auto kCmd1242Map = Kept<DUZ_AZU_CMD1242_CFG>("cfg-4243", 136, MapCmd1242);
constexpr auto kCmd1278Map = Kept<DUZ_AZU_CMD1278_CFG>("cfg-4247", 160, MapCmd1278);
constexpr auto kCmd1286Map = Kept<DUZ_AZU_CMD1286_CFG>("cfg-4250", 248, MapCmd1286, kExactSize);
constexpr auto kCmd1240Map = Kept<DUZ_AZU_CMD1240_CFG>("cfg-4242", 2340, MapCmd1240);
constexpr auto kCmd1114Map = Kept<DUZ_AZU_CMD1114_CFG>("cfg-4225", 320, MapCmd1114);
constexpr auto kCmd1254Map = Kept<DUZ_AZU_CMD1254_CFG>("cfg-4245", 280, MapCmd1254);
constexpr auto kCmd1256Map = Kept<DUZ_AZU_CMD1256_CFG>("cfg-4246", 7720, MapCmd1256);
constexpr auto kCmd1280Map = Kept<DUZ_AZU_CMD1280_CFG>("cfg-4248", 880, MapCmd1280);
constexpr auto kCmd1282Map = Kept<DUZ_AZU_CMD1282_CFG>("cfg-4249", 596, MapCmd1282);
constexpr FieldMapping<DUZ_AZU_CMD6111_CFG> kCmd6111Map{"cfg-20499", 240, kLengthWord, MapCmd6111};
constexpr FieldMapping<DUZ_AZU_CMD6114_CFG> kCmd6114Map{"cfg-4260", 152, kNoLengthWord, MapCmd6114};
constexpr FieldMapping<DUZ_AZU_CMD6109_CFG> kCmd6109Map{"cfg-20498", 68, kLengthWord, MapCmd6109};
constexpr FieldMapping<DUZ_AZU_CMD6116_CFG> kCmd6116Map{"cfg-4261", 812, kLengthWord, MapCmd6116};
constexpr FieldMapping<DUZ_AZU_CMD3257_CFG> kCmd3257Map{"cfg-12333", 260, kVersionHead, MapCmd3257,
                                                        kNonZeroU16Size};

// A wrong dwSize going out is the caller's fault here.
template <typename Host>
constexpr RecordRule<Host> kCallerSize{.hostSizeError = DUZ_AZU_ERR_PARAMETER};

// What a get of the device information completes: a two-digit year in the upper half of the word
// at 104, and the type of a device that names it in byte 123.
constexpr std::uint32_t kCenturyYears = 2000;
constexpr std::uint32_t kTwoDigitYears = 100;

void CompleteDeviceInfo(DUZ_AZU_CMD1100_CFG& info) {
    DWORD& dated = info.dwValues92[3];
    if ((dated >> 16) < kTwoDigitYears) dated += kCenturyYears << 16;
    if (info.byDeviceType123 == 0) return;
    info.wType138 = info.byDeviceType123;
    if (info.sTypeName140[0] != 0) return;
    const char* name = GlobalCtrl::GetDeviceTypeName(info.byDeviceType123);
    const std::size_t n = name ? std::min(std::strlen(name), sizeof info.sTypeName140) : 0;
    std::memcpy(info.sTypeName140, name, n);
}

// A record whose date mode no branch names carries no date, and the log says so (either road:
// the mode is the caller's going out, the device's coming in).
int ConvertCfg4242(const ConfigCall& call) {
    if (ConvertByMap<DUZ_AZU_CMD1240_CFG, kCmd1240Map>(call) != 0) return -1;
    constexpr std::size_t kRecords = std::size(DUZ_AZU_CMD1240_CFG{}.struRecord);
    for (std::size_t k = 0; k < kRecords; ++k) {
        const std::uint8_t mode =
            call.sdk[offsetof(DUZ_AZU_CMD1240_CFG, struRecord) + k * sizeof(DUZ_AZU_CMD1240_RECORD) +
                     offsetof(DUZ_AZU_CMD1240_RECORD, byDateMode)];
        if (std::none_of(std::begin(kDateModes), std::end(kDateModes),
                         [mode](const auto& branch) { return branch.selector == mode; }))
            SDK_LOG_ERR("Unknown date mode");
    }
    return 0;
}

int ConvertCfg4219(const ConfigCall& call) {
    if (ConvertByMap<DUZ_AZU_CMD1100_CFG, kCmd1100Map>(call) != 0) return -1;
    if (call.direction == kDirectionSet) return 0;
    DUZ_AZU_CMD1100_CFG info;
    std::memcpy(&info, call.sdk.data(), sizeof info);
    CompleteDeviceInfo(info);
    std::memcpy(call.sdk.data(), &info, sizeof info);
    return 0;
}

constexpr std::uint32_t kVersionDeviceInfo = 0x040028C1;
bool DeviceInfoForm(const UserView& user) {
    return user.deviceVersion >= kVersionDeviceInfo;
}
// The newer form of 1114/1115: capability byte 57 bit 0x01.
bool SystemForm4225(const UserView& user) {
    return (user.device.bytes[kDevInfoListFlags] & 0x01) != 0;
}

template <typename Host, const FieldMapping<Host>& Mapping>
constexpr ConfigRow System(std::uint32_t sdk, std::uint32_t cmd, std::uint8_t flags = kRowPlain) {
    return Pair<Host, Mapping>(sdk, cmd, {.flags = flags});
}
template <typename Host, const FieldMapping<Host>& Mapping>
constexpr ConfigRow CallerSized(RowUse use, std::uint32_t sdk, std::uint32_t cmd,
                                std::uint8_t flags = kRowPlain) {
    return Row<Host, Mapping, ConvertByRule<Host, Mapping, kCallerSize<Host>>>(use, sdk, cmd,
                                                                               {.flags = flags});
}

constexpr std::uint32_t kSdkTime = 118;
constexpr std::uint32_t kCmdTime = 0x020500;

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_TIME, kTimeMap>(kSdkTime, kCmdTime),
    Pair<DUZ_AZU_CMD1100_CFG, kCmd1100Map, ConvertCfg4219>(
        1100, 0x1110C2, {.variants = {OlderWhole<DeviceInfoForm>(Older1100)}}),
    System<DUZ_AZU_CMD1112_CFG, kCmd1112Map>(1112, 0x1110D5),
    Pair<DUZ_AZU_CMD1240_CFG, kCmd1240Map, ConvertCfg4242>(1240, 0x111130),
    CallerSized<DUZ_AZU_CMD6111_CFG, kCmd6111Map>(RowUse::Pair, 6111, 0x11610B),
    System<DUZ_AZU_CMD6114_CFG, kCmd6114Map>(6114, 0x116110),
    System<DUZ_AZU_CMD1242_CFG, kCmd1242Map>(1242, 0x111132, kRowChannel),
    System<DUZ_AZU_CMD1242_CFG, kCmd1242Map>(1244, 0x111134, kRowChannel),
    System<DUZ_AZU_CMD1242_CFG, kCmd1242Map>(1246, 0x111136, kRowChannel),
    System<DUZ_AZU_CMD1242_CFG, kCmd1242Map>(1248, 0x111138, kRowChannel),
    System<DUZ_AZU_CMD1242_CFG, kCmd1242Map>(1250, 0x111140, kRowChannel),
    System<DUZ_AZU_CMD1278_CFG, kCmd1278Map>(1278, 0x111161, kRowChannel),
    System<DUZ_AZU_CMD1286_CFG, kCmd1286Map>(1286, 0x111166, kRowChannel),
    Pair<DUZ_AZU_CMD1114_CFG, kCmd1114Map>(1114, 0x1110D7, {.variants = {Older<SystemForm4225>(kOlder1114)}}),
    // The set of 1254 is not the next device command.
    Row<DUZ_AZU_CMD1254_CFG, kCmd1254Map>(RowUse::Get, 1254, 0x111159),
    Row<DUZ_AZU_CMD1254_CFG, kCmd1254Map>(RowUse::Set, 1255, 0x111160),
    Row<DUZ_AZU_CMD1256_CFG, kCmd1256Map>(RowUse::Get, 1256, 0x111144, {.flags = kRowChannel}),
    System<DUZ_AZU_CMD1280_CFG, kCmd1280Map>(1280, 0x111150, kRowChannel),
    System<DUZ_AZU_CMD1282_CFG, kCmd1282Map>(1282, 0x111146, kRowChannel),
    CallerSized<DUZ_AZU_CMD6109_CFG, kCmd6109Map>(RowUse::Get, 6109, 0x116109),
    CallerSized<DUZ_AZU_CMD6109_CFG, kCmd6109Map>(RowUse::Set, 6110, 0x11611E),
    CallerSized<DUZ_AZU_CMD6116_CFG, kCmd6116Map>(RowUse::Pair, 6116, 0x116112, kRowChannel),
    CallerSized<DUZ_AZU_CMD3257_CFG, kCmd3257Map>(RowUse::Pair, 3257, 0x113043, kRowChannel),
};

}  // namespace

std::span<const ConfigRow> SystemRows() {
    return kRows;
}
