// The device's network configurations and address blocks. Every IPv4 address goes last part
// first on the wire; an address pair takes a 24-byte slot whose last four bytes are zero.
#include "NetworkMaps.h"
#include "ConfigLookup.h"
#include "Fallbacks.h"

#include <zentnetsdk/ZentNetSDKConfig.h>

namespace {

constexpr auto kLastFirst = FieldMap::Ipv4Order::LastPartFirst;

void Pair24(FieldMap& wire, std::uint32_t offset, DUZ_AZU_IPADDR& host) {
    wire.AddressPair(offset, host, kLastFirst);
}

void MapCmd102Interface(FieldMap& wire, DUZ_AZU_CMD102_INTERFACE& host) {
    wire.Ipv4Text(0, host.sIpV4, kLastFirst);
    wire.Ipv4Text(4, host.sIpV4At16, kLastFirst);
    wire.Number(8, host.dwValue32);
    wire.Number(12, host.wValue36);
    wire.Bytes(16, host.byBytes38);
}
void MapCmd102(FieldMap& wire, DUZ_AZU_CMD102_CFG& host) {
    wire.Records(4, 24, host.struInterface, MapCmd102Interface);
    wire.Ipv4Text(52, host.sIpV4At92, kLastFirst);
    wire.Number(56, host.wValue108);
    wire.Number(58, host.wValue372);
    wire.Ipv4Text(60, host.sIpV4At110, kLastFirst);
    wire.Ipv4Text(64, host.sIpV4At126, kLastFirst);
    wire.Ipv4Text(68, host.sIpV4At142, kLastFirst);
    wire.Ipv4Text(72, host.sIpV4At158, kLastFirst);
    wire.Bytes(76, host.byBytes174);
    wire.Number(204, host.dwValue304);
    wire.Bytes(208, host.byBytes308);
    wire.Number(256, host.dwValue376);
    wire.Ipv4Text(260, host.sIpV4At356, kLastFirst);
}

void MapCmd112(FieldMap& wire, DUZ_AZU_CMD112_CFG& host) {
    wire.Number(4, host.dwValue4);
    wire.Bytes(8, host.byBytes8);
    wire.Number(12, host.dwValue12);
    wire.Ipv4Text(16, host.sIpV4At16, kLastFirst);
    wire.Ipv4Text(20, host.sIpV4At32, kLastFirst);
    wire.Ipv4Text(24, host.sIpV4At48, kLastFirst);
    wire.Bytes(28, host.byBytes64);
    wire.Number(80, host.dwValue116);
    wire.Bytes(84, host.byBytes120);
}

void MapCmd1000Interface(FieldMap& wire, DUZ_AZU_CMD1000_INTERFACE& host) {
    Pair24(wire, 0, host.struAddressX);
    Pair24(wire, 24, host.struAddressY);
    wire.Number(48, host.dwValue288);
    wire.Number(52, host.wValue292);
    wire.Number(54, host.wValue294);
    wire.Bytes(56, host.byBytes296);
}
void MapCmd1000(FieldMap& wire, DUZ_AZU_CMD1000_CFG& host) {
    wire.Records(4, 64, host.struInterface, MapCmd1000Interface);
    Pair24(wire, 132, host.struAddress612);
    Pair24(wire, 156, host.struAddress756);
    Pair24(wire, 180, host.struAddress900);
    wire.Number(204, host.wValue1044);
    wire.Number(206, host.wValue1046);
    wire.Number(208, host.wValue1048);
    wire.Number(210, host.byValue1050);
    Pair24(wire, 220, host.struAddress1052);
    Pair24(wire, 244, host.struAddress1196);
    wire.Bytes(268, host.byBytes1340);
    wire.Number(334, host.wValue1406);
    Pair24(wire, 340, host.struAddress1408);
    Pair24(wire, 364, host.struAddress1552);
    wire.Number(388, host.dwValue1696);
    wire.Bytes(392, host.byBytes1700);
    Pair24(wire, 444, host.struAddress1748);
    wire.Number(468, host.byValue1892);
    wire.Number(472, host.wValue1896);
    wire.Number(474, host.wValue1898);
}

void MapCmd1161Interface(FieldMap& wire, DUZ_AZU_CMD1161_INTERFACE& host) {
    Pair24(wire, 0, host.struAddress0);
    Pair24(wire, 24, host.struAddress144);
    wire.Number(48, host.dwValue288);
    wire.Number(52, host.byValue292);
    wire.Number(54, host.wValue294);
    wire.Bytes(56, host.byBytes296);
    wire.Number(64, host.byValue304);
    Pair24(wire, 68, host.struAddress308);
    Pair24(wire, 92, host.struAddress452);
    Pair24(wire, 116, host.struAddress596);
}
void MapCmd1161(FieldMap& wire, DUZ_AZU_CMD1161_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Records(8, 140, host.struInterface, MapCmd1161Interface);
    Pair24(wire, 568, host.struAddress2968);
    Pair24(wire, 592, host.struAddress3112);
    Pair24(wire, 616, host.struAddress3256);
    wire.Number(640, host.wValue3400);
    wire.Number(642, host.wValue3402);
    wire.Number(644, host.wValue3404);
    wire.Bytes(646, host.byBytes3406);
    wire.Number(710, host.wValue3470);
    wire.Number(712, host.wValue3472);
    wire.Number(714, host.wValue3474);
    Pair24(wire, 724, host.struAddress3482);
    wire.Number(748, host.dwValue3628);
    wire.Bytes(752, host.byBytes3632);
    Pair24(wire, 804, host.struAddress3680);
}

void MapCmd1036Entry(FieldMap& wire, DUZ_AZU_CMD1036_ENTRY& host) {
    wire.Number(0, host.dwValue0);
    wire.Bytes(4, host.byBytes4);
    wire.Number(8, host.dwValue8);
}
void MapCmd1036(FieldMap& wire, DUZ_AZU_CMD1036_CFG& host) {
    wire.Records(4, 12, host.struEntry, MapCmd1036Entry);
    wire.Ipv4Text(100, host.sIpV4At100, kLastFirst);
    wire.Ipv6Text(104, host.sIpV6At116);
    wire.Ipv4Text(124, host.sIpV4At244, kLastFirst);
    wire.Ipv6Text(128, host.sIpV6At260);
    wire.Ipv4Text(148, host.sIpV4At388, kLastFirst);
    wire.Bytes(152, host.byBytes404);
    wire.Bytes(184, host.byBytes436);
    wire.Bytes(200, host.byBytes452);
    wire.Number(204, host.dwValue456);
    wire.Bytes(208, host.byBytes460);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_CMD102_CFG> kCmd102Map{"cfg-4097", 264, kLengthWord, MapCmd102};
constexpr FieldMapping<DUZ_AZU_CMD112_CFG> kCmd112Map{"cfg-4102", 116, kLengthWord, MapCmd112};
constexpr FieldMapping<DUZ_AZU_CMD1000_CFG> kCmd1000Map{"cfg-4174", 492, kLengthWord, MapCmd1000};
constexpr FieldMapping<DUZ_AZU_CMD1161_CFG> kCmd1161Map{"cfg-4224", 852, kLengthWord, MapCmd1161};
constexpr FieldMapping<DUZ_AZU_CMD1036_CFG> kCmd1036Map{"cfg-4197", 240, kLengthWord, MapCmd1036};

namespace {

constexpr std::size_t kDevInfoNetFlags = 55;

bool ExtendedNetwork(const UserView& user) {
    return V30(user) && (user.device.bytes[kDevInfoNetFlags] & 0x08) != 0;
}

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CMD102_CFG, kCmd102Map>(102, 0x020100),
    Pair<DUZ_AZU_CMD112_CFG, kCmd112Map>(112, 0x020310),
    Pair<DUZ_AZU_CMD1000_CFG, kCmd1000Map>(1000, 0x110000, {.variants = {Older<V30>(kOlder1000)}}),
    Pair<DUZ_AZU_CMD1161_CFG, kCmd1161Map>(1161, 0x111082,
                                           {.variants = {Older<ExtendedNetwork>(kOlder1161)}}),
    Pair<DUZ_AZU_CMD1036_CFG, kCmd1036Map>(1036, 0x110060, {.variants = {Older<V30>(kOlder1036)}}),
};

}  // namespace

std::span<const ConfigRow> NetworkRows() {
    return kRows;
}
