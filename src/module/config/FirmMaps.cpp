// The firm-specific configurations: records behind a length word or a versioned head, the two
// keyboard-user lists and the text-input record. IPv4 words hold the dotted parts last part
// first, except in the text-input address, which keeps them in network order.
#include "FirmMaps.h"

#include "ConfigLookup.h"
#include "CountedRecords.h"
#include "Fallbacks.h"

#include <ConvertHelpers.h>
#include <TimeWords.h>

namespace {

constexpr auto kLastFirst = FieldMap::Ipv4Order::LastPartFirst;

// A compression half from b: the stream kind (host 0 is device 1; any other host kind is device
// 3, and any device kind but 1 reads as host 1), three bytes, the bit rate (a user-defined rate
// goes out held to its range, by the record's value rule) and two numbers.
constexpr FieldMap::CodeTable kStreamKinds{.toWire = FieldMap::Swap(0, 1, 3),
                                           .toHost = FieldMap::Swap(1, 0, 1)};

struct CompressionHalf {
    std::uint8_t& kind;
    std::uint8_t (&bytes)[3];
    std::uint32_t& bitRate;
    std::uint32_t& value;
    std::uint16_t& word;
};
void MapHalf(FieldMap& wire, std::uint32_t b, const CompressionHalf& half) {
    wire.CodeMap(b, half.kind, kStreamKinds);
    wire.Bytes(b + 1, half.bytes);
    wire.Number(b + 4, half.bitRate);
    wire.Number(b + 8, half.value);
    wire.Number(b + 12, half.word);
}

void Map4146(FieldMap& wire, DUZ_AZU_CMD208_CFG& host) {
    MapHalf(wire, 4, {host.byStreamKind4, host.byBytes5, host.dwBitRate8, host.dwValue12, host.wValue16});
    wire.Number(18, host.byValue18);
}

void Map4165(FieldMap& wire, DUZ_AZU_CMD252_CFG& host) {
    MapHalf(wire, 4, {host.byStreamKind4, host.byBytes5, host.dwBitRate8, host.dwValue12, host.wValue16});
    wire.Number(18, host.byValue18);
    wire.Number(19, host.byValue19);
    MapHalf(wire, 20, {host.byStreamKind20, host.byBytes21, host.dwBitRate24, host.dwValue28, host.wValue32});
    wire.Number(34, host.byValue34);
    wire.Number(35, host.byValue35);
}

void Map4163(FieldMap& wire, DUZ_AZU_CMD254_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Bytes(8, host.byBytes8);
    wire.Number(40, host.dwValue40);
    wire.Number(44, host.dwValue44);
    wire.Number(48, host.dwValue48);
    wire.Bytes(52, host.byBytes52);
    wire.Number(54, host.wValue54);
    wire.Number(56, host.wValue56);
    wire.Number(58, host.wValue58);
    wire.Bytes(60, host.byBytes60);
    wire.Number(64, host.wValue64);
    wire.Number(66, host.wValue66);
    wire.Number(68, host.wValue68);
    wire.Bytes(70, host.byBytes70);
    wire.Number(72, host.wValue72);
    wire.Number(74, host.wValue74);
    wire.Number(76, host.dwValue76);
    wire.Number(80, host.dwValue80);
    wire.Bytes(84, host.byBytes84);
    wire.Numbers(96, host.dwValues96);
}

void Map4164(FieldMap& wire, DUZ_AZU_CMD256_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Ipv4Text(8, host.sIpV4At8, kLastFirst);
    wire.Number(12, host.dwValue24);
    wire.Number(16, host.dwValue28);
    wire.Number(20, host.dwValue32);
    wire.Ipv4Text(24, host.sIpV4At36, kLastFirst);
    wire.Number(28, host.dwValue52);
    wire.Ipv4Text(32, host.sIpV4At56, kLastFirst);
    wire.Ipv4Text(36, host.sIpV4At72, kLastFirst);
    wire.Bytes(40, host.byBytes88);
}

void Map20480(FieldMap& wire, DUZ_AZU_CMD2001_CFG& host) {
    wire.Bytes(4, host.byBytes4);
}

void Map20481(FieldMap& wire, DUZ_AZU_CMD2002_CFG& host) {
    wire.Number(0, host.dwValue0);
    wire.Number(4, host.dwValue4);
    wire.Ipv4Text(8, host.sIpV4At8, kLastFirst);
    wire.Ipv6Text(12, host.sIpV6At24);
    wire.Number(28, host.dwValue152);
    wire.Number(32, host.dwValue156);
    wire.Number(36, host.dwValue160);
    wire.Ipv4Text(40, host.sIpV4At164, kLastFirst);
    wire.Ipv6Text(48, host.sIpV6At180);
    wire.Number(68, host.dwValue308);
    wire.Ipv4Text(72, host.sIpV4At312, kLastFirst);
    wire.Ipv6Text(76, host.sIpV6At328);
    wire.Ipv4Text(96, host.sIpV4At456, kLastFirst);
    wire.Bytes(100, host.byBytes472);
    wire.Bytes(132, host.byBytes504);
    wire.Bytes(164, host.byBytes536);
    wire.Bytes(180, host.byBytes552);
    wire.Bytes(212, host.byBytes584);
    wire.Bytes(228, host.byBytes600);
}

void Map20489(FieldMap& wire, DUZ_AZU_CMD2005_CFG& host) {
    wire.Bytes(4, host.byBytes4);
}

void Map20490(FieldMap& wire, DUZ_AZU_CMD2007_CFG& host) {
    wire.Numbers(4, host.dwValues4);
}

void Map20491(FieldMap& wire, DUZ_AZU_CMD2009_CFG& host) {
    wire.Number(0, host.dwValue0);
}

void Map20493(FieldMap& wire, DUZ_AZU_CMD2012_CFG& host) {
    wire.Bytes(4, host.byBytes4);
}

void Map20494Entry(FieldMap& wire, DUZ_AZU_CMD2014_ENTRY& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(32, host.dwValue32);
    wire.Number(36, host.byValue36);
    wire.Number(37, host.byValue37);
}
void Map20494(FieldMap& wire, DUZ_AZU_CMD2014_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.NumberFromDevice(8, host.dwValue8);
    wire.Records(12, 44, host.struEntry, Map20494Entry);
}

void Map20495(FieldMap& wire, DUZ_AZU_CMD2016_CFG& host) {
    wire.Numbers(4, host.dwValues4);
}

void Map20496(FieldMap& wire, DUZ_AZU_CMD2019_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Numbers(8, host.dwValues8);
    wire.Numbers(56, host.dwValues56);
    wire.Bytes(312, host.byBytes312);
}

void Map20497(FieldMap& wire, DUZ_AZU_CMD2021_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Numbers(8, host.dwValues8);
    wire.Bytes(56, host.byBytes56);
    wire.Number(88, host.dwValue88);
}

void Map20502(FieldMap& wire, DUZ_AZU_CMD2080_CFG& host) {
    wire.Bytes(4, host.byBytes4);
}

void Map20503(FieldMap& wire, DUZ_AZU_CMD2082_CFG& host) {
    wire.Record(4, host.struTime4, MapTimeWords<DUZ_AZU_TIME>);
    wire.Number(28, host.dwValue28);
    wire.Number(32, host.dwValue32);
    wire.Numbers(36, host.dwValues36);
}

void Map20504(FieldMap& wire, DUZ_AZU_CMD2083_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Bytes(36, host.byBytes36);
    wire.Number(52, host.byValue52);
    wire.Number(53, host.byValue53);
    wire.Bytes(56, host.byBytes56);
}

void Map20505(FieldMap& wire, DUZ_AZU_CMD2089_CFG& host) {
    wire.AddressPair(4, host.struAddress4, kLastFirst);
    wire.Bytes(28, host.byBytes148);
    wire.Bytes(60, host.byBytes180);
    wire.Number(76, host.wValue196);
    wire.Number(78, host.byValue198);
    wire.Bytes(80, host.byBytes200);
}

void Map20506(FieldMap& wire, DUZ_AZU_CMD2091_CFG& host) {
    wire.Numbers(4, host.dwValues4);
}

void Map20507(FieldMap& wire, DUZ_AZU_CMD2093_CFG& host) {
    wire.NumberFromDevice(4, host.dwValue4);
    wire.NumberFromDevice(8, host.dwValue8);
    wire.FlagBits(12, host.byFlags12);
    wire.FlagBits(140, host.byFlags1036);
}

void Map20508(FieldMap& wire, DUZ_AZU_CMD2024_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.NumberFromDevice(7, host.byValue7);
    wire.NumberFromDevice(8, host.byValue8);
}

void Map20509(FieldMap& wire, DUZ_AZU_CMD2026_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Numbers(8, host.dwValues8);
    wire.Numbers(56, host.dwValues56);
    wire.Bytes(312, host.byBytes312);
    wire.AddressPair(344, host.struAddress344, kLastFirst);
    wire.Bytes(368, host.byBytes488);
    wire.Number(496, host.byValue616);
}

void Map20510(FieldMap& wire, DUZ_AZU_CMD2028_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Numbers(8, host.dwValues8);
    wire.Bytes(56, host.byBytes56);
    wire.Number(88, host.dwValue88);
    wire.AddressPair(92, host.struAddress92, kLastFirst);
    wire.Bytes(116, host.byBytes236);
}

void Map20511(FieldMap& wire, DUZ_AZU_CMD2029_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
}

void Map20512Block(FieldMap& wire, DUZ_AZU_CMD2031_BLOCK& host) {
    wire.Number(0, host.wValue0);
    wire.Bytes(2, host.byBytes2);
}
void Map20512(FieldMap& wire, DUZ_AZU_CMD2031_CFG& host) {
    wire.Record(4, host.struBlock4, Map20512Block);
    wire.Record(12, host.struBlock12, Map20512Block);
}

void MapKbUserDev(FieldMap& wire, DUZ_AZU_KBUSER_DEV_ITEM& host) {
    wire.Number(4, host.byValue4);
    wire.Number(7, host.byValue7);
    wire.AddressPair(8, host.struAddress8, kLastFirst);
    wire.Bytes(32, host.byBytes152);
    wire.Number(96, host.wValue216);
    wire.Bytes(100, host.byBytes220);
    wire.Bytes(132, host.byBytes252);
    wire.Number(148, host.wValue268);
}

void MapKbUserChan(FieldMap& wire, DUZ_AZU_KBUSER_CHAN_ITEM& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.wValue8);
    wire.Number(10, host.byValue10);
    wire.Number(11, host.byValue11);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.byValue16);
}

// The text-input address by its type: types 0 and 2 as texts (IPv4 in network order) and a port,
// types 1 and 3 as eight bytes that travel as they stand.
void MapTextInIp(FieldMap& wire, DUZ_AZU_TEXTIN_ADDR& host) {
    wire.Ipv4Text(4, host.uAddr.struIp.sIpV4, FieldMap::Ipv4Order::FirstPartFirst);
    wire.Ipv6Text(8, host.uAddr.struIp.sIpV6);
    wire.Number(28, host.wPort148);
}
void MapTextInRaw(FieldMap& wire, DUZ_AZU_TEXTIN_ADDR& host) {
    wire.BytesInBytes(4, host.uAddr.byRaw, 0, 8);
}
constexpr FieldMap::Branch<DUZ_AZU_TEXTIN_ADDR> kTextInAddrTypes[] = {
    {0, MapTextInIp}, {1, MapTextInRaw}, {2, MapTextInIp}, {3, MapTextInRaw}};
void MapTextInAddr(FieldMap& wire, DUZ_AZU_TEXTIN_ADDR& host) {
    wire.Union(3, host.byAddrType, host, kTextInAddrTypes);
}

void MapTextInEntry(FieldMap& wire, DUZ_AZU_TEXTIN_ENTRY& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Number(2, host.wValue2);
    wire.Bytes(4, host.byBytes4);
}
void MapTextInEntries(FieldMap& wire, DUZ_AZU_TEXTIN_ENTRIES& host) {
    wire.FlagBits(0, host.byFlags0);
    wire.Number(8, host.dwValue64);
    wire.Number(12, host.byValue68);
    wire.Number(24, host.dwValue80);
    wire.FlagWord(28, host.byFlags84);
    wire.Bytes(32, host.byBytes116);
    wire.Records(84, 20, host.struEntry, MapTextInEntry);
}

void MapTextInBody(FieldMap& wire, DUZ_AZU_TEXTIN_BODY& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Number(32, host.dwValue32);
    wire.Record(96, host.struAddr100, MapTextInAddr);
    wire.Bytes(176, host.byBytes268);
    wire.Record(4272, host.struEntries4364, MapTextInEntries);
}

void MapTextIn(FieldMap& wire, DUZ_AZU_TEXTIN_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Bytes(8, host.byBytes8);
    wire.Number(40, host.byValue40);
    wire.Number(95, host.byValue99);
    wire.Record(96, host.struBody100, MapTextInBody);
}

// A versioned head is checked for its length at version 0 only.
template <typename Host>
constexpr FieldMapping<Host> Versioned(const char* name, std::uint32_t wireSize,
                                       void (*map)(FieldMap&, Host&)) {
    return {name, wireSize, kVersionHead, map, kExactAtVersionZero};
}

void ClampRates4146(DUZ_AZU_CMD208_CFG& host) {
    host.dwBitRate8 = ClampCustomBitRate(host.dwBitRate8);
}
void ClampRates4165(DUZ_AZU_CMD252_CFG& host) {
    host.dwBitRate8 = ClampCustomBitRate(host.dwBitRate8);
    host.dwBitRate24 = ClampCustomBitRate(host.dwBitRate24);
}
constexpr FieldMapping<DUZ_AZU_CMD208_CFG> k4146Map{"cmd4146", 20,         kLengthWord,
                                                    Map4146,   kExactSize, ClampRates4146};
constexpr FieldMapping<DUZ_AZU_CMD252_CFG> k4165Map{"cmd4165", 36,         kLengthWord,
                                                    Map4165,   kExactSize, ClampRates4165};
// The clamped rates are sent; the caller's record keeps its own.
template <typename Host>
constexpr RecordRule<Host> kRatesOnCopy{.ruleOnCopy = true};
constexpr FieldMapping<DUZ_AZU_CMD254_CFG> k4163Map{"cmd4163", 144, kLengthWord, Map4163};
constexpr FieldMapping<DUZ_AZU_CMD256_CFG> k4164Map{"cmd4164", 320, kLengthWord, Map4164};
constexpr FieldMapping<DUZ_AZU_CMD2001_CFG> k20480Map{"cmd20480", 484, kLengthWord, Map20480};
constexpr FieldMapping<DUZ_AZU_CMD2002_CFG> k20481Map{"cmd20481", 244, kNoLengthWord, Map20481};
constexpr FieldMapping<DUZ_AZU_CMD2005_CFG> k20489Map{"cmd20489", 32, kLengthWord, Map20489};
constexpr FieldMapping<DUZ_AZU_CMD2007_CFG> k20490Map{"cmd20490", 64, kLengthWord, Map20490};
constexpr FieldMapping<DUZ_AZU_CMD2009_CFG> k20491Map{"cmd20491", 64, kNoLengthWord, Map20491};
constexpr FieldMapping<DUZ_AZU_CMD2012_CFG> k20493Map{"cmd20493", 128, kLengthWord, Map20493};
constexpr FieldMapping<DUZ_AZU_CMD2014_CFG> k20494Map{"cmd20494", 716, kLengthWord, Map20494};
constexpr FieldMapping<DUZ_AZU_CMD2016_CFG> k20495Map{"cmd20495", 64, kLengthWord, Map20495};
constexpr FieldMapping<DUZ_AZU_CMD2019_CFG> k20496Map{"cmd20496", 384, kLengthWord, Map20496};
constexpr FieldMapping<DUZ_AZU_CMD2021_CFG> k20497Map{"cmd20497", 128, kLengthWord, Map20497};
constexpr auto k20502Map = Versioned<DUZ_AZU_CMD2080_CFG>("cmd20502", 128, Map20502);
constexpr auto k20503Map = Versioned<DUZ_AZU_CMD2082_CFG>("cmd20503", 512, Map20503);
constexpr auto k20504Map = Versioned<DUZ_AZU_CMD2083_CFG>("cmd20504", 256, Map20504);
constexpr auto k20505Map = Versioned<DUZ_AZU_CMD2089_CFG>("cmd20505", 256, Map20505);
constexpr auto k20506Map = Versioned<DUZ_AZU_CMD2091_CFG>("cmd20506", 8196, Map20506);
constexpr auto k20507Map = Versioned<DUZ_AZU_CMD2093_CFG>("cmd20507", 2188, Map20507);
constexpr auto k20508Map = Versioned<DUZ_AZU_CMD2024_CFG>("cmd20508", 64, Map20508);
constexpr auto k20509Map = Versioned<DUZ_AZU_CMD2026_CFG>("cmd20509", 560, Map20509);
constexpr auto k20510Map = Versioned<DUZ_AZU_CMD2028_CFG>("cmd20510", 280, Map20510);
constexpr auto k20511Map = Versioned<DUZ_AZU_CMD2029_CFG>("cmd20511", 128, Map20511);
constexpr auto k20512Map = Versioned<DUZ_AZU_CMD2031_CFG>("cmd20512", 128, Map20512);
constexpr auto kKbUserDevMap = Versioned<DUZ_AZU_KBUSER_DEV_ITEM>("kb-user-device", 260, MapKbUserDev);
constexpr auto kKbUserChanMap = Versioned<DUZ_AZU_KBUSER_CHAN_ITEM>("kb-user-channel", 128, MapKbUserChan);

// 2009 is read only; a set is refused without an error of its own.
int ConvertCfg20491(const ConfigCall& call) {
    if (call.direction == kDirectionSet) return -1;
    return ConvertByMap<DUZ_AZU_CMD2009_CFG, k20491Map>(call);
}

constexpr RecordRule<DUZ_AZU_CMD2082_CFG> k20503Rule{.roads = RecordRoads::GetOnly};

// 2031 is read only; a set is refused as not supported.
int ConvertCfg20512(const ConfigCall& call) {
    if (call.direction == kDirectionSet) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
    return ConvertByMap<DUZ_AZU_CMD2031_CFG, k20512Map>(call);
}

// The keyboard-user lists: count items (0 is one); a device item of another length at version 0,
// or a caller item whose dwSize is not its own, stops the list with 6.
int ConvertKBUserDevCfg(const ConfigCall& call) {
    return ConvertItems("g_fConvertKBUserDevCfg", kKbUserDevMap, call, DUZ_AZU_ERR_VERSION);
}
int ConvertKBUserChanCfg(const ConfigCall& call) {
    return ConvertItems("g_fConvertKBUserChanCfg", kKbUserChanMap, call, DUZ_AZU_ERR_VERSION);
}

// 2026-2028 go to the device only when it reports them.
bool FirmForms(const UserView& user) {
    return (user.device.bytes[kDevInfoFormFlags] & 0x02) != 0;
}

constexpr std::uint32_t kSdk208 = 208, kCmd208 = 0x02021A;
constexpr std::uint32_t kSdk252 = 252, kCmd252 = 0x090402;
constexpr std::uint32_t kSdk254 = 254, kCmd254 = 0x090404;
constexpr std::uint32_t kSdk256 = 256, kCmd256 = 0x090408;
constexpr std::uint32_t kSdk2000 = 2000, kCmd2000 = 0x121008;  // the set of 2001
constexpr std::uint32_t kSdk2001 = 2001, kCmd2001 = 0x121009;
constexpr std::uint32_t kSdk2002 = 2002, kCmd2002 = 0x121024;
constexpr std::uint32_t kSdk2005 = 2005, kCmd2005 = 0x121034;
constexpr std::uint32_t kSdk2007 = 2007, kCmd2007 = 0x121037;
constexpr std::uint32_t kSdk2018 = 2018, kCmd2018 = 0x121042;  // the set of 2007
constexpr std::uint32_t kSdk2009 = 2009, kCmd2009 = 0x121039;
constexpr std::uint32_t kSdk2012 = 2012, kCmd2012 = 0x12103B;
constexpr std::uint32_t kSdk2014 = 2014, kCmd2014 = 0x12103E;
constexpr std::uint32_t kSdk2016 = 2016, kCmd2016 = 0x121040;
constexpr std::uint32_t kSdk2019 = 2019, kCmd2019 = 0x121043;
constexpr std::uint32_t kSdk2021 = 2021, kCmd2021 = 0x212045;
constexpr std::uint32_t kSdk2024 = 2024, kCmd2024 = 0x212047;
constexpr std::uint32_t kSdk2026 = 2026, kCmd2026 = 0x121049;
constexpr std::uint32_t kSdk2028 = 2028, kCmd2028 = 0x12104B;
constexpr std::uint32_t kSdk2029 = 2029, kCmd2029 = 0x12104C;
constexpr std::uint32_t kSdk2031 = 2031, kCmd2031 = 0x12104E;
constexpr std::uint32_t kSdk2080 = 2080, kCmd2080 = 0x212080;
constexpr std::uint32_t kSdk2082 = 2082, kCmd2082 = 0x212082;
constexpr std::uint32_t kSdk2083 = 2083, kCmd2083 = 0x212083;
constexpr std::uint32_t kSdk2089 = 2089, kCmd2089 = 0x212089;
constexpr std::uint32_t kSdk2091 = 2091, kCmd2091 = 0x21208B;
constexpr std::uint32_t kSdk2093 = 2093, kCmd2093 = 0x21208D;
constexpr std::uint32_t kSdkKbUserDev = 2085, kCmdKbUserDev = 0x212085;
constexpr std::uint32_t kSdkKbUserChan = 2087, kCmdKbUserChan = 0x212087;
constexpr std::uint32_t kKbUserCondSize = 16;

constexpr std::uint8_t kCh = kRowChannel;

// clang-format off
constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CMD252_CFG, k4165Map, ConvertByRule<DUZ_AZU_CMD252_CFG, k4165Map, kRatesOnCopy<DUZ_AZU_CMD252_CFG>>>(
        kSdk252, kCmd252, {.flags = kCh}),
    Pair<DUZ_AZU_CMD254_CFG, k4163Map>(kSdk254, kCmd254),
    Pair<DUZ_AZU_CMD256_CFG, k4164Map>(kSdk256, kCmd256),
    Row<DUZ_AZU_CMD2001_CFG, k20480Map>(RowUse::Set, kSdk2000, kCmd2000),
    Row<DUZ_AZU_CMD2001_CFG, k20480Map>(RowUse::Get, kSdk2001, kCmd2001),
    Pair<DUZ_AZU_CMD2002_CFG, k20481Map>(kSdk2002, kCmd2002),
    Pair<DUZ_AZU_CMD2005_CFG, k20489Map>(kSdk2005, kCmd2005),
    Row<DUZ_AZU_CMD2007_CFG, k20490Map>(RowUse::Get, kSdk2007, kCmd2007),
    Row<DUZ_AZU_CMD2007_CFG, k20490Map>(RowUse::Set, kSdk2018, kCmd2018),
    Row<DUZ_AZU_CMD2009_CFG, k20491Map, ConvertCfg20491>(RowUse::Get, kSdk2009, kCmd2009),
    Pair<DUZ_AZU_CMD2012_CFG, k20493Map>(kSdk2012, kCmd2012),
    Pair<DUZ_AZU_CMD2014_CFG, k20494Map>(kSdk2014, kCmd2014),
    Pair<DUZ_AZU_CMD2016_CFG, k20495Map>(kSdk2016, kCmd2016),
    Pair<DUZ_AZU_CMD2019_CFG, k20496Map>(kSdk2019, kCmd2019),
    Row<DUZ_AZU_CMD2021_CFG, k20497Map>(RowUse::Get, kSdk2021, kCmd2021),
    Pair<DUZ_AZU_CMD2024_CFG, k20508Map>(kSdk2024, kCmd2024, {.flags = kCh}),
    // Without the device's report these go to 2019 and 2021.
    Pair<DUZ_AZU_CMD2026_CFG, k20509Map>(kSdk2026, kCmd2026,
        {.flags = kCh, .variants = {Older<FirmForms>(kOlder2026)}}),
    Row<DUZ_AZU_CMD2028_CFG, k20510Map>(RowUse::Get, kSdk2028, kCmd2028,
        {.flags = kCh, .variants = {Older<FirmForms>(kOlder2028)}}),
    Pair<DUZ_AZU_CMD2029_CFG, k20511Map>(kSdk2029, kCmd2029, {.flags = kCh}),
    Row<DUZ_AZU_CMD2031_CFG, k20512Map, ConvertCfg20512>(RowUse::Get, kSdk2031, kCmd2031, {.flags = kCh}),
    Pair<DUZ_AZU_CMD2080_CFG, k20502Map>(kSdk2080, kCmd2080),
    Row<DUZ_AZU_CMD2082_CFG, k20503Map, ConvertByRule<DUZ_AZU_CMD2082_CFG, k20503Map, k20503Rule>>(
        RowUse::Get, kSdk2082, kCmd2082),
    Pair<DUZ_AZU_CMD2083_CFG, k20504Map>(kSdk2083, kCmd2083, {.flags = kCh}),
    Pair<DUZ_AZU_CMD2089_CFG, k20505Map>(kSdk2089, kCmd2089, {.flags = kCh}),
    Pair<DUZ_AZU_CMD2091_CFG, k20506Map>(kSdk2091, kCmd2091, {.flags = kCh}),
    Row<DUZ_AZU_CMD2093_CFG, k20507Map>(RowUse::Get, kSdk2093, kCmd2093, {.flags = kCh}),
    // Searched after the others (and after the identifier lists, in the device's own order).
    Pair<DUZ_AZU_CMD208_CFG, k4146Map, ConvertByRule<DUZ_AZU_CMD208_CFG, k4146Map, kRatesOnCopy<DUZ_AZU_CMD208_CFG>>>(
        kSdk208, kCmd208, {.flags = kCh}),
};

constexpr ConfigRow kItemRows[] = {
    Pair<DUZ_AZU_KBUSER_DEV_ITEM, kKbUserDevMap, ConvertKBUserDevCfg>(kSdkKbUserDev, kCmdKbUserDev, {.items = {.condItemSize = kKbUserCondSize}}),
    Pair<DUZ_AZU_KBUSER_CHAN_ITEM, kKbUserChanMap, ConvertKBUserChanCfg>(kSdkKbUserChan, kCmdKbUserChan, {.items = {.condItemSize = kKbUserCondSize}}),
};
// clang-format on

}  // namespace

constexpr FieldMapping<DUZ_AZU_TEXTIN_CFG> kTextInMap{"text-in", 6144, kLengthWord, MapTextIn};

int ConvertTextInCfg(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk, bool toDevice) {
    return ConvertRecord(kTextInMap, device, sdk, toDevice, DUZ_AZU_ERR_VERSION);
}

std::span<const ConfigRow> FirmRows() {
    return kRows;
}

std::span<const ConfigRow> FirmItemRows() {
    return kItemRows;
}
