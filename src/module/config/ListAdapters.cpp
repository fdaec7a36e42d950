// Adapters between the newer identifier-list structures and the older structures of devices
// that do not know the list commands.
#include "Adapters.h"

#include <zentnetsdk/ZentNetSDKConfig.h>

namespace {

// 6183 and 6185 on 1050 and 1052: the older structure keeps an entry of 20 bytes per place
// from byte 4 (its identifier byte, 0 for an empty place, and its value byte); the newer one a
// count and the entries in a row (u32 identifier, u32 value). Coming in, every older entry with
// an identifier is appended; going out, each of the first count entries goes to the place of
// the same index, where its value fits a byte.
constexpr std::uint32_t kOlderEntryStride = 20;
constexpr std::uint32_t kOlderEntriesAt = 4;
constexpr std::uint32_t kByteMax = 0xFF;

template <std::uint32_t Entries>
void MapEntriesViaOlder(FieldMap& older, DUZ_AZU_CMD6183_CFG& host) {
    static_assert(Entries <= sizeof host.struEntry / sizeof host.struEntry[0]);
    std::uint32_t appended = 0;
    for (std::uint32_t i = 0; i < Entries; ++i) {
        const auto place = [&host, &appended, i](std::uint8_t* bytes, DUZ_AZU_CMD6183_ENTRY* entry,
                                                 int toNewer) {
            if (toNewer) {
                if (bytes[0] == 0) return 0;
                host.struEntry[appended].dwValue0 = bytes[0];
                host.struEntry[appended].dwValue4 = bytes[1];
                host.dwCount = ++appended;
                return 0;
            }
            if (i < host.dwCount && entry->dwValue4 <= kByteMax) {
                bytes[0] = static_cast<std::uint8_t>(entry->dwValue0);
                bytes[1] = static_cast<std::uint8_t>(entry->dwValue4);
            }
            return 0;
        };
        older.Converted(kOlderEntriesAt + kOlderEntryStride * i, 2, host.struEntry[i], place);
    }
}

constexpr std::uint32_t kSize1050 = sizeof(DUZ_AZU_CMD1050_CFG);
constexpr std::uint32_t kSize1052 = sizeof(DUZ_AZU_CMD1052_CFG);
constexpr FieldMapping<DUZ_AZU_CMD6183_CFG> k6183Via1050{
    "adapt-4264-1050", kSize1050, kNoLengthWord, MapEntriesViaOlder<(kSize1050 - 4) / kOlderEntryStride>};
constexpr FieldMapping<DUZ_AZU_CMD6183_CFG> k6185Via1052{
    "adapt-4265-1052", kSize1052, kNoLengthWord, MapEntriesViaOlder<(kSize1052 - 4) / kOlderEntryStride>};

template <std::uint32_t OlderSize, const FieldMapping<DUZ_AZU_CMD6183_CFG>& Map>
constexpr Adapter EntriesAdapter(const char* name) {
    using Newer = DUZ_AZU_CMD6183_CFG;
    return {name,
            sizeof(Newer),
            OlderSize,
            AdaptNewerToOlder<Newer, OlderSize, Map, AdapterSize::Checked>,
            AdaptOlderToNewer<Newer, OlderSize, Map, AdapterSize::Checked>,
            WalkAdapter<Newer, OlderSize, Map>};
}

}  // namespace

const Adapter kConvertCfg4264ViaCmd1050 = EntriesAdapter<kSize1050, k6183Via1050>("ConvertCfg4264ViaCmd1050");
const Adapter kConvertCfg4265ViaCmd1052 = EntriesAdapter<kSize1052, k6185Via1052>("ConvertCfg4265ViaCmd1052");
