// The configuration file of SDK commands 134 and 1067-1096, and the long form of 3368/3369,
// which devices that know only the short form get from three commands.
#include "ConfigLookup.h"
#include "ConfigRoad.h"

#include <ContinuousShoot.h>
#include <VcaElements.h>
#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zentnetsdk/ZentNetSDKConfigIpc.h>
#include <zrt/ZrtBytes.h>

#include <cstring>

namespace {

constexpr auto kLastFirst = FieldMap::Ipv4Order::LastPartFirst;

void Map134(FieldMap& wire, DUZ_AZU_CMD134_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Ipv4Text(8, host.sIpV4At8, kLastFirst);
    wire.Number(12, host.dwValue24);
    wire.Bytes(16, host.byBytes28);
    wire.Bytes(48, host.byBytes60);
    wire.Number(64, host.dwValue76);
    wire.Number(68, host.wValue80);
    wire.Number(70, host.wValue82);
}

// Bytes 4-151 of the short form, counted from byte 4.
void MapBody1067(FieldMap& wire, DUZ_AZU_CMD1067_BODY& host) {
    wire.Bytes(0, host.byBytes4);
    wire.Number(12, host.dwValue16);
    wire.Bytes(16, host.byBytes20);
    wire.Numbers(28, host.dwValues32);
    wire.Bytes(40, host.byBytes44);
    wire.Numbers(84, host.dwValues88);
    wire.Bytes(104, host.byBytes108);
    wire.Numbers(132, host.dwValues136);
    wire.Bytes(140, host.byBytes144);
}
void Map1067(FieldMap& wire, DUZ_AZU_CMD1067_CFG& host) {
    wire.Record(4, host.struBody, MapBody1067);
}

// The long form: the short form, whose first word is its own length, then a second part of
// 344 bytes at version 1.
constexpr std::uint32_t kShortFormSize = 152;
constexpr std::uint32_t kSecondPartAt = 152;
constexpr std::uint16_t kSecondPartSize = 344;
constexpr std::uint32_t kSecondPartVersionAt = 154;
constexpr std::uint8_t kSecondPartVersion = 1;
void Map3368(FieldMap& wire, DUZ_AZU_CMD3368_CFG& host) {
    wire.ConstantOnWire(0, kShortFormSize);
    wire.ConstantOnHost(host.dwSize, sizeof host);
    wire.Record(4, host.struBody, MapBody1067);
    wire.ConstantOnWire(kSecondPartAt, kSecondPartSize);
    wire.ConstantOnWire(kSecondPartVersionAt, kSecondPartVersion);
    wire.Bytes(156, host.byBytes152);
}

void Map1070(FieldMap& wire, DUZ_AZU_CMD1070_CFG& host) {
    wire.Bytes(4, host.byBytes4);
}

void Map1072(FieldMap& wire, DUZ_AZU_CMD1072_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Number(6, host.wValue6);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.byValue16);
    wire.Number(17, host.byValue17);
}

void Map1074(FieldMap& wire, DUZ_AZU_CMD1074_CFG& host) {
    wire.Bytes(4, host.byBytes4);
}

void Map1076(FieldMap& wire, DUZ_AZU_CMD1076_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Numbers(12, host.wValues12);
    wire.Bytes(28, host.byBytes28);
}

void Map1078(FieldMap& wire, DUZ_AZU_CMD1078_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(8, host.dwValue8);
    wire.Bytes(12, host.byBytes12);
    wire.Numbers(16, host.wValues16);
}

void Map1080(FieldMap& wire, DUZ_AZU_CMD1080_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Bytes(24, host.byBytes24);
}

void Map1084(FieldMap& wire, DUZ_AZU_CMD1084_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Number(7, host.byValue7);
    wire.Number(8, host.dwValue8);
    wire.Numbers(12, host.wValues12);
    wire.Bytes(60, host.byBytes60);
    wire.Number(66, host.wValue66);
    wire.Numbers(68, host.dwValues68);
    wire.Number(104, host.wValue104);
    wire.Number(106, host.wValue106);
    wire.Numbers(108, host.dwValues108);
    wire.Bytes(132, host.byBytes132);
}

// Byte 13 is sent but not read back.
void Map1086(FieldMap& wire, DUZ_AZU_CMD1086_CFG& host) {
    wire.Number(4, host.byValue4);
    wire.Number(7, host.byValue7);
    wire.Number(8, host.wValue8);
    wire.Number(10, host.wValue10);
    wire.Number(12, host.byValue12);
    wire.OnRoad(FieldMap::Road::Set, [&] { wire.Number(13, host.byValue13); });
    wire.Number(14, host.byValue14);
}

void Map1090(FieldMap& wire, DUZ_AZU_CMD1090_CFG& host) {
    wire.Numbers(4, host.wValues4);
    wire.Number(260, host.wValue260);
    wire.Number(262, host.wValue262);
    wire.Bytes(264, host.byBytes264);
    wire.Number(280, host.byValue280);
    wire.Number(282, host.wValue282);
    wire.Number(296, host.byValue296);
    wire.Number(297, host.byValue297);
    wire.Number(298, host.wValue298);
    wire.Number(300, host.dwValue300);
    wire.Number(304, host.dwValue304);
    wire.Number(308, host.byValue308);
    wire.Number(309, host.byValue309);
    wire.Number(310, host.wValue310);
    wire.Number(312, host.dwValue312);
    wire.Number(316, host.dwValue316);
    wire.Numbers(320, host.dwValues320);
}

constexpr std::uint32_t kRectSize = 8;
void Map1092(FieldMap& wire, DUZ_AZU_CMD1092_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(10, host.wValue10);
    wire.Number(12, host.byValue12);
    wire.Number(14, host.wValue14);
    for (std::uint32_t k = 0; k < 5; ++k) wire.Record(16 + kRectSize * k, host.struRect[k], MapVcaRect);
}

void Map1094(FieldMap& wire, DUZ_AZU_CMD1094_CFG& host) {
    wire.Bytes(4, host.byBytes4);
}

// Each address takes a 24-byte slot whose last four bytes are not converted.
constexpr std::uint32_t kAddressSlot = 24;
void Map1096(FieldMap& wire, DUZ_AZU_CMD1096_CFG& host) {
    wire.Number(4, host.wValue4);
    wire.Number(6, host.wValue6);
    for (std::uint32_t k = 0; k < 6; ++k)
        wire.AddressPair(8 + kAddressSlot * k, host.struAddress8[k], kLastFirst);
    for (std::uint32_t k = 0; k < 10; ++k)
        wire.AddressPair(152 + kAddressSlot * k, host.struAddress872[k], kLastFirst);
    wire.Number(392, host.dwValue2312);
    wire.Bytes(396, host.byBytes2316);
    wire.Number(400, host.dwValue2320);
    wire.Number(404, host.dwValue2324);
    wire.Bytes(408, host.byBytes2328);
    wire.Number(456, host.byValue2376);
}

constexpr FieldMapping<DUZ_AZU_CMD134_CFG> k134Map{"cfg-4118", 96, kLengthWord, Map134};
constexpr FieldMapping<DUZ_AZU_CMD1067_CFG> k1067Map{"cfg-12291", kShortFormSize, kLengthWord, Map1067};
constexpr FieldMapping<DUZ_AZU_CMD3368_CFG> k3368Map{"cfg-3368", 496, kNoLengthWord, Map3368};
constexpr FieldMapping<DUZ_AZU_CMD1070_CFG> k1070Map{"cfg-12304", 8, kLengthWord, Map1070};
constexpr FieldMapping<DUZ_AZU_CMD1072_CFG> k1072Map{"cfg-12305", 20, kLengthWord, Map1072};
constexpr FieldMapping<DUZ_AZU_CMD1074_CFG> k1074Map{"cfg-12306", 16, kLengthWord, Map1074};
constexpr FieldMapping<DUZ_AZU_CMD1076_CFG> k1076Map{"cfg-12307", 64, kLengthWord, Map1076};
constexpr FieldMapping<DUZ_AZU_CMD1078_CFG> k1078Map{"cfg-12308", 64, kLengthWord, Map1078};
constexpr FieldMapping<DUZ_AZU_CMD1080_CFG> k1080Map{"cfg-12309", 152, kLengthWord, Map1080};
constexpr FieldMapping<DUZ_AZU_CMD1084_CFG> k1084Map{"cfg-12311", 204, kLengthWord, Map1084};
constexpr FieldMapping<DUZ_AZU_CMD1086_CFG> k1086Map{"cfg-12312", 76, kLengthWord, Map1086};
constexpr FieldMapping<DUZ_AZU_CMD1090_CFG> k1090Map{"cfg-12336", 1216, kLengthWord, Map1090};
constexpr FieldMapping<DUZ_AZU_CMD1092_CFG> k1092Map{"cfg-12313", 132, kLengthWord, Map1092};
constexpr FieldMapping<DUZ_AZU_CMD1094_CFG> k1094Map{"cfg-12320", 32, kLengthWord, Map1094};
constexpr FieldMapping<DUZ_AZU_CMD1096_CFG> k1096Map{"cfg-12321", 584, kLengthWord, Map1096};

// The side configurations of devices that know only the short form.
constexpr std::uint32_t kSdkSide3203 = 3203;  // the set is 3204
constexpr std::uint32_t kSdkSide3354 = 3354;  // the set is 3355

// A side exchange the device does not serve leaves its part zero.
bool SideServed(bool ok) {
    return ok || SdkGetLastError() == DUZ_AZU_ERR_NOT_SUPPORTED;
}

template <typename Side>
bool GetSide(const ConfigCall& call, std::uint32_t command, Side& side) {
    std::memset(&side, 0, sizeof side);
    if (call.user == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    DWORD returned = 0;
    const bool ok = GetDvrConfig(*call.user, command, call.channel, &side, sizeof side, &returned);
    if (!ok) std::memset(&side, 0, sizeof side);
    return SideServed(ok);
}

template <typename Side>
bool SetSide(const ConfigCall& call, std::uint32_t command, Side& side) {
    side.dwSize = sizeof side;
    if (call.user == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    return SideServed(SetDvrConfig(*call.user, command + 1, call.channel, &side, sizeof side));
}

// The short form, with the three fields the side configurations hold.
int Convert3368Short(const ConfigCall& call, DUZ_AZU_CMD3368_CFG& host) {
    if (call.device.size() < kShortFormSize || zrt::LoadU32Be(call.device.data()) != kShortFormSize)
        return Fail(DUZ_AZU_ERR_VERSION, -1);
    DUZ_AZU_CMD1067_CFG form{};
    if (ConvertRecord(k1067Map, call.device.first(kShortFormSize),
                      std::span(reinterpret_cast<std::uint8_t*>(&form), sizeof form), false,
                      DUZ_AZU_ERR_VERSION) != 0)
        return -1;
    DUZ_AZU_CMD3203_CFG side3203;
    DUZ_AZU_CMD3354_CFG side3354;
    if (!GetSide(call, kSdkSide3203, side3203) || !GetSide(call, kSdkSide3354, side3354)) return -1;
    host = {};
    host.dwSize = sizeof host;
    host.struBody = form.struBody;
    host.byBytes152[0] = side3203.byValue4;
    host.byBytes152[1] = side3203.byValue5;
    host.byBytes152[16] = side3354.byValue4;
    return 0;
}

// Gets choose the form by the reply's length and its version byte; sets send the two side
// configurations first, then the long form.
int ConvertCfg3368(const ConfigCall& call) {
    if (call.sdk.size() < sizeof(DUZ_AZU_CMD3368_CFG)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    DUZ_AZU_CMD3368_CFG host;
    std::memcpy(&host, call.sdk.data(), sizeof host);
    const std::size_t length = call.device.size();
    if (call.direction == kDirectionGet) {
        const bool longForm = length > kSecondPartVersionAt && call.device[kSecondPartVersionAt] != 0;
        if (!longForm) {
            if (Convert3368Short(call, host) != 0) return -1;
            std::memcpy(call.sdk.data(), &host, sizeof host);
            return 0;
        }
        if (length < k3368Map.wireSize ||
            zrt::LoadU16Be(call.device.data() + kSecondPartAt) != kSecondPartSize)
            return Fail(DUZ_AZU_ERR_VERSION, -1);
        return ConvertRecord(k3368Map, call.device, call.sdk, false, DUZ_AZU_ERR_PARAMETER);
    }
    if (host.dwSize != sizeof host) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    DUZ_AZU_CMD3203_CFG side3203{};
    side3203.byValue4 = host.byBytes152[0];
    side3203.byValue5 = host.byBytes152[1];
    DUZ_AZU_CMD3354_CFG side3354{};
    side3354.byValue4 = host.byBytes152[16];
    if (!SetSide(call, kSdkSide3203, side3203) || !SetSide(call, kSdkSide3354, side3354)) return -1;
    return ConvertRecord(k3368Map, call.device, call.sdk, true, DUZ_AZU_ERR_PARAMETER);
}

int ContinuousShootRow(const ConfigCall& call) {
    return ConvertContinuousShoot(call.device, call.sdk, call.direction == kDirectionSet);
}

// Bit 0x08 of device-information byte 93: the long form goes by channel.
constexpr std::size_t kDevInfoLongFormChannel = 93;
bool LongFormByChannel(const UserView& user) {
    return (user.device.bytes[kDevInfoLongFormChannel] & 0x08) != 0;
}

constexpr std::uint8_t kLongForm = kRowFreeLength | kRowLinkFlag;
constexpr ConfigRow k3368Plain =
    Row<DUZ_AZU_CMD3368_CFG, k3368Map, ConvertCfg3368>(RowUse::Get, 3368, 0x111096, {.flags = kLongForm});
constexpr ConfigRow k3369Plain =
    Row<DUZ_AZU_CMD3368_CFG, k3368Map, ConvertCfg3368>(RowUse::Set, 3369, 0x111095, {.flags = kLongForm});

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CMD134_CFG, k134Map>(134, 0x020002),
    Row<DUZ_AZU_CMD1067_CFG, k1067Map>(RowUse::Get, 1067, 0x111096),
    Row<DUZ_AZU_CMD1067_CFG, k1067Map>(RowUse::Set, 1068, 0x111095),
    Pair<DUZ_AZU_CMD1070_CFG, k1070Map>(1070, 0x1110A0, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD1072_CFG, k1072Map>(1072, 0x1110A2, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD1074_CFG, k1074Map>(1074, 0x1110A4, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD1076_CFG, k1076Map>(1076, 0x1110A6, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD1078_CFG, k1078Map>(1078, 0x1110A8, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD1080_CFG, k1080Map>(1080, 0x1110AB),
    Pair<DUZ_AZU_CONTINUOUS_SHOOT_CFG, kContinuousShootMap, ContinuousShootRow>(1082, 0x1110AD,
                                                                                {.flags = kRowChannel}),
    Row<DUZ_AZU_CMD1084_CFG, k1084Map>(RowUse::Get, 1084, 0x1110AF),
    Row<DUZ_AZU_CMD1084_CFG, k1084Map>(RowUse::Set, 1085, 0x1110B1),
    Pair<DUZ_AZU_CMD1086_CFG, k1086Map>(1086, 0x1110B2),
    Pair<DUZ_AZU_CMD1090_CFG, k1090Map>(1090, 0x020006),
    Pair<DUZ_AZU_CMD1092_CFG, k1092Map>(1092, 0x1110B4),
    Pair<DUZ_AZU_CMD1094_CFG, k1094Map>(1094, 0x1110B7),
    Row<DUZ_AZU_CMD1096_CFG, k1096Map>(RowUse::Get, 1096, 0x1110B9),
    Row<DUZ_AZU_CMD3368_CFG, k3368Map, ConvertCfg3368>(
        RowUse::Get, 3368, 0x111096,
        {.flags = kLongForm | kRowChannel, .variants = {OlderRow<LongFormByChannel>(k3368Plain)}}),
    Row<DUZ_AZU_CMD3368_CFG, k3368Map, ConvertCfg3368>(
        RowUse::Set, 3369, 0x111095,
        {.flags = kLongForm | kRowChannel, .variants = {OlderRow<LongFormByChannel>(k3369Plain)}}),
};

}  // namespace

std::span<const ConfigRow> Cfg12291Rows() {
    return kRows;
}
