// The devices a recorder takes channels from, and the table that binds them to its channels.
// Addresses go in number form, last part first; ports in network order.
#include "ConfigLookup.h"

#include <zentnetsdk/ZentNetSDKConfig.h>

namespace {

constexpr auto kLastFirst = FieldMap::Ipv4Order::LastPartFirst;

void MapCmd1048Device(FieldMap& wire, DUZ_AZU_CMD1048_DEVICE& host) {
    wire.Number(0, host.dwValue0);
    wire.Bytes(4, host.byBytes4);
    wire.Bytes(36, host.byBytes36);
    wire.Ipv4Text(52, host.sIpV4, kLastFirst);
    wire.Ipv6Text(56, host.sIpV6);
    wire.Number(76, host.wPort);
    wire.Number(78, host.byValue198);
    wire.Bytes(79, host.byBytes199);
}
void MapCmd1048(FieldMap& wire, DUZ_AZU_CMD1048_CFG& host) {
    wire.Records(4, 112, host.struDevice, MapCmd1048Device);
    wire.FlagBits(3588, host.byFlags);
    wire.Bytes(3592, host.byChannels);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_CMD1048_CFG> kCmd1048Map{"cfg-4201", 4744, kLengthWord, MapCmd1048};

namespace {

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CMD1048_CFG, kCmd1048Map>(1048, 0x110150, {.conversionId = 4201}),
};

}  // namespace

std::span<const ConfigRow> ChannelSourceRows() {
    return kRows;
}
