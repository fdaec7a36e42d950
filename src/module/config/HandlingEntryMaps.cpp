// Handling entries: a handling word and the outputs it drives, as flags here and as masks on the
// device. Some devices keep a few entries in other places; those are exchanged after the map.
#include "ConfigLookup.h"
#include "Fallbacks.h"

#include <zentnetsdk/ZentNetSDKConfig.h>

#include <cstring>

namespace {

void MapEntry126(FieldMap& wire, DUZ_AZU_CMD126_ENTRY& host) {
    wire.Number(0, host.dwHandling);
    wire.FlagWord(4, host.byFlags);
}
void MapCmd126(FieldMap& wire, DUZ_AZU_CMD126_CFG& host) {
    wire.Records(4, 8, host.struEntry, MapEntry126);
}

// The entry of 1034: 24 device bytes with the bytes E, 20 without them (firm code 7).
template <bool WithBytesE>
void MapEntry1034(FieldMap& wire, DUZ_AZU_CMD1034_ENTRY& host) {
    wire.Number(0, host.dwHandling);
    wire.FlagBits(4, host.byFlags);
    if constexpr (WithBytesE) wire.Bytes(20, host.byBytesE);
}
template <bool WithBytesE>
void MapCmd1034(FieldMap& wire, DUZ_AZU_CMD1034_CFG& host) {
    wire.Records(4, WithBytesE ? 24 : 20, host.struEntry, MapEntry1034<WithBytesE>);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_CMD126_CFG> kCmd126Map{"cfg-4109", 132, kLengthWord, MapCmd126};
constexpr FieldMapping<DUZ_AZU_CMD1034_CFG> kCmd1034Map{"cfg-4193", 772, kLengthWord, MapCmd1034<true>};
constexpr FieldMapping<DUZ_AZU_CMD1034_CFG> kCmd1034ShortMap{"cfg-20486", 644, kLengthWord,
                                                             MapCmd1034<false>};

namespace {

constexpr FieldMapping<DUZ_AZU_CMD126_ENTRY> kEntry126{"entry-4109", 8, kNoLengthWord, MapEntry126};
constexpr FieldMapping<DUZ_AZU_CMD1034_ENTRY> kEntry1034{"entry-4193", 24, kNoLengthWord, MapEntry1034<true>};

// SDK entry `sdk` travels in device entry `device`.
struct EntryMove {
    std::uint32_t sdk;
    std::uint32_t device;
};
constexpr EntryMove k126Moves[] = {{5, 9}, {6, 10}};
constexpr EntryMove k1034Moves[] = {{5, 9}, {6, 10}, {7, 5}, {8, 13}};

// Rebuilds the moved entries after the map has placed every entry as laid out: going out the
// device entries from their SDK entries, coming in the SDK entries from their device entries.
template <typename Entry, std::size_t N>
void MoveEntries(const ConfigCall& call, const FieldMapping<Entry>& entry, std::uint32_t deviceStride,
                 const EntryMove (&moves)[N]) {
    constexpr std::size_t kHead = 4;
    for (const EntryMove& m : moves) {
        const std::size_t sdkAt = kHead + sizeof(Entry) * m.sdk;
        const std::size_t deviceAt = kHead + std::size_t{deviceStride} * m.device;
        Entry host{};
        if (call.direction == kDirectionSet) {
            std::memcpy(static_cast<void*>(&host), call.sdk.data() + sdkAt, sizeof host);
            MapToWire(entry, host, call.device.subspan(deviceAt, deviceStride));
        } else {
            MapToHost(entry, call.device.subspan(deviceAt, deviceStride), host);
            std::memcpy(call.sdk.data() + sdkAt, &host, sizeof host);
        }
    }
}

int ConvertCfg4109(const ConfigCall& call) {
    if (ConvertByMap<DUZ_AZU_CMD126_CFG, kCmd126Map>(call) != 0) return -1;
    MoveEntries(call, kEntry126, 8, k126Moves);
    return 0;
}

// The device types (device-information byte 48) that keep entries 5 to 8 elsewhere.
constexpr std::size_t kDevInfoEntryKind = 48;
constexpr std::uint8_t kMovedEntryKinds[] = {6, 14, 16, 22, 90, 95};

int ConvertCfg4193(const ConfigCall& call) {
    if (ConvertByMap<DUZ_AZU_CMD1034_CFG, kCmd1034Map>(call) != 0) return -1;
    const std::uint8_t kind = call.user ? call.user->device.bytes[kDevInfoEntryKind] : 0;
    for (const std::uint8_t k : kMovedEntryKinds)
        if (kind == k) MoveEntries(call, kEntry1034, 24, k1034Moves);
    return 0;
}

constexpr ConfigRow kCmd1034Short = Pair<DUZ_AZU_CMD1034_CFG, kCmd1034ShortMap>(1034, 0x110120);

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_CMD126_CFG, kCmd126Map, ConvertCfg4109>(126, 0x020900),
    Pair<DUZ_AZU_CMD1034_CFG, kCmd1034Map, ConvertCfg4193>(
        1034, 0x110120, {.variants = {Older<V30>(kOlder1034), ShortForm(kCmd1034Short)}}),
};

}  // namespace

std::span<const ConfigRow> HandlingEntryRows() {
    return kRows;
}
