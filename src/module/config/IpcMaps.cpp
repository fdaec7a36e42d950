// The camera parameters in binary form: addresses travel as one word, the last dotted part
// first.
#include "ConfigLookup.h"

#include <zentnetsdk/ZentNetSDKConfigIpc.h>
#include <zrt/ZrtBytes.h>

namespace {

constexpr auto kLastFirst = FieldMap::Ipv4Order::LastPartFirst;
constexpr std::uint32_t kMaxRecords305 = 20;
constexpr std::uint32_t kCountAt305 = 4;

void MapRecord305(FieldMap& wire, DUZ_AZU_CMD305_RECORD& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Numbers(32, host.dwValues32);
}
void Map305(FieldMap& wire, DUZ_AZU_CMD305_CFG& host) {
    wire.Number(kCountAt305, host.dwCount);
    wire.Records(8, 52, host.struRecord, MapRecord305);
}

void Map306Mode1(FieldMap& wire, DUZ_AZU_CMD306_CFG& host) {
    for (std::uint32_t i = 0; i < 4; ++i) wire.NumberInBytes<DWORD>(88 + 4 * i, host.byUnion148, 4 * i);
    wire.BytesInBytes(104, host.byUnion148, 16, 132);
}
void Map306Mode2(FieldMap& wire, DUZ_AZU_CMD306_CFG& host) {
    wire.NumberInBytes<DWORD>(88, host.byUnion148, 0);
    wire.BytesInBytes(92, host.byUnion148, 4, 63);
}
constexpr FieldMap::Branch<DUZ_AZU_CMD306_CFG> kModes306[] = {{1, Map306Mode1}, {2, Map306Mode2}};
void Map306(FieldMap& wire, DUZ_AZU_CMD306_CFG& host) {
    wire.Ipv4Text(4, host.sIpV4At4, kLastFirst);
    wire.Ipv4Text(8, host.sIpV4At20, kLastFirst);
    wire.Bytes(12, host.byBytes36);
    wire.Number(20, host.dwValue44);
    wire.Number(24, host.dwValue48);
    wire.Ipv4Text(28, host.sIpV4At52, kLastFirst);
    wire.Ipv4Text(32, host.sIpV4At68, kLastFirst);
    wire.Ipv4Text(36, host.sIpV4At84, kLastFirst);
    wire.Bytes(48, host.byBytes108);
    wire.Number(80, host.dwValue140);
    wire.Union(84, host.dwMode, host, kModes306);
}

void Map308(FieldMap& wire, DUZ_AZU_CMD308_CFG& host) {
    wire.Number(4, host.dwValue4);
}

void Map3211(FieldMap& wire, DUZ_AZU_CMD3211_CFG& host) {
    wire.Bytes(4, host.byBytes4);
}

void Map3245(FieldMap& wire, DUZ_AZU_CMD3245_CFG& host) {
    wire.Thousandths16(0, host.struPoint.fX);
    wire.Thousandths16(2, host.struPoint.fY);
}

constexpr FieldMapping<DUZ_AZU_CMD305_CFG> k305Map{"cfg-12288", 1048, kLengthWord, Map305};
constexpr FieldMapping<DUZ_AZU_CMD306_CFG> k306Map{"cfg-12289", 236, kLengthWord, Map306};
constexpr FieldMapping<DUZ_AZU_CMD308_CFG> k308Map{"cfg-12290", 8, kLengthWord, Map308};
constexpr FieldMapping<DUZ_AZU_CMD3211_CFG> k3211Map{"cfg-12293", 68, kLengthWord, Map3211};
constexpr FieldMapping<DUZ_AZU_CMD3245_CFG> k3245Map{"cfg-3245", 4, kNoLengthWord, Map3245};

// The structure has room for 20 records: a device that counts more is not understood.
int ConvertCfg12288(const ConfigCall& call) {
    if (call.direction == kDirectionGet && call.device.size() >= kCountAt305 + 4 &&
        zrt::LoadU32Be(call.device.data() + kCountAt305) > kMaxRecords305)
        return Fail(DUZ_AZU_ERR_VERSION, -1);
    return ConvertByMap<DUZ_AZU_CMD305_CFG, k305Map>(call);
}

constexpr ConfigRow kRows[] = {
    Row<DUZ_AZU_CMD305_CFG, k305Map, ConvertCfg12288>(RowUse::Get, 305, 0x020140),
    Row<DUZ_AZU_CMD306_CFG, k306Map>(RowUse::Set, 306, 0x020142),
    Row<DUZ_AZU_CMD306_CFG, k306Map>(RowUse::Get, 307, 0x020141),
    Row<DUZ_AZU_CMD308_CFG, k308Map>(RowUse::Set, 308, 0x020144),
    Row<DUZ_AZU_CMD308_CFG, k308Map>(RowUse::Get, 309, 0x020143),
    Pair<DUZ_AZU_CMD3211_CFG, k3211Map, ConvertByMap<DUZ_AZU_CMD3211_CFG, k3211Map, DUZ_AZU_ERR_PARAMETER>>(
        3211, 0x11300D, {.flags = kRowChannel}),
    Pair<DUZ_AZU_CMD3245_CFG, k3245Map>(3245, 0x113031, {.flags = kRowChannel}),
};

}  // namespace

std::span<const ConfigRow> IpcRows() {
    return kRows;
}
