// The adapters of the handling entries: the entries and their output lists carried between the
// newer structures and the older ones that hold fewer of them.
#include "Adapters.h"

#include <IdList.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

namespace {

// 1034 on 126: the first sixteen entries, each its handling word and four flags.
constexpr std::uint32_t kEntriesVia126 = 16;
constexpr std::uint32_t kEntry126 = sizeof(DUZ_AZU_CMD126_ENTRY);
void MapEntryVia126(FieldMap& older, DUZ_AZU_CMD1034_ENTRY& host) {
    older.NumberLe(0, host.dwHandling);
    older.BytesPart(4, host.byFlags, sizeof(DUZ_AZU_CMD126_ENTRY::byFlags));
}
void Map1034Via126(FieldMap& older, DUZ_AZU_CMD1034_CFG& host) {
    older.RecordsFirst(4, kEntry126, host.struEntry, kEntriesVia126, MapEntryVia126);
}
constexpr FieldMapping<DUZ_AZU_CMD1034_CFG> k1034Via126{"adapt-4193-126", sizeof(DUZ_AZU_CMD126_CFG),
                                                        kNoLengthWord, Map1034Via126};

// 6177 on 1034: each entry's output list against its 96 flags (indexes from 0; going down, an
// index the flags cannot hold is dropped). The four bytes of each older entry stay zero.
constexpr std::uint32_t kSize1034 = sizeof(DUZ_AZU_CMD1034_CFG);
constexpr std::uint32_t kOutputFlags1034 = sizeof(DUZ_AZU_CMD1034_ENTRY::byFlags);
constexpr IdListForm kOutputsFromZero{.firstId = 0, .when = FlagSetWhen::EqualsOne};
bool OutputFlagsToDevice(std::span<std::uint8_t> flags, const std::uint32_t (&list)[4128]) {
    IdListToFlags(list, flags, kOutputsFromZero);
    return true;
}
bool OutputFlagsFromDevice(std::span<const std::uint8_t> flags, std::uint32_t (&list)[4128]) {
    FlagsToIdList(flags, list, kOutputsFromZero);
    return true;
}
void MapEntry6177Via1034(FieldMap& older, DUZ_AZU_CMD6177_ENTRY& host) {
    older.NumberLe(0, host.dwHandling);
    older.ConstantOnHost(host.dwValueL, kOutputFlags1034);
    older.TwoWay(4, kOutputFlags1034, host.dwIndex, OutputFlagsToDevice, OutputFlagsFromDevice);
}
void Map6177Via1034(FieldMap& older, DUZ_AZU_CMD6177_CFG& host) {
    older.ConstantOnWire(0, kSize1034, FieldMap::Order::LittleEndian);
    older.ConstantOnHost(host.dwSize, sizeof(DUZ_AZU_CMD6177_CFG));
    older.Records(4, sizeof(DUZ_AZU_CMD1034_ENTRY), host.struEntry, MapEntry6177Via1034);
}
constexpr FieldMapping<DUZ_AZU_CMD6177_CFG> k6177Via1034{"adapt-4267-1034", kSize1034, kNoLengthWord,
                                                         Map6177Via1034};
// The caller's structure must carry its own size (17).
bool Refuses6177Via1034(const DUZ_AZU_CMD6177_CFG& host) {
    return host.dwSize != sizeof host;
}

}  // namespace

const Adapter kConvertCfg4193ViaCmd126 =
    MakeAdapter<DUZ_AZU_CMD1034_CFG, DUZ_AZU_CMD126_CFG, k1034Via126, AdapterSize::Checked>(
        "ConvertCfg4193ViaCmd126");

const Adapter kConvertCfg4267ViaCmd1034 =
    MakeAdapter<DUZ_AZU_CMD6177_CFG, DUZ_AZU_CMD1034_CFG, k6177Via1034, AdapterSize::Unchecked,
                Refuses6177Via1034>("ConvertCfg4267ViaCmd1034");
