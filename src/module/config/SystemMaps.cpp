// The device's clock and its system records.
#include "ConfigLookup.h"

#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zentnetsdk/ZentNetSDKRecordFile.h>

namespace {

// Six big-endian words: year, month, day, hour, minute, second; no length word.
void MapTime(FieldMap& wire, DUZ_AZU_TIME& host) {
    wire.Number(0, host.dwYear);
    wire.Number(4, host.dwMonth);
    wire.Number(8, host.dwDay);
    wire.Number(12, host.dwHour);
    wire.Number(16, host.dwMinute);
    wire.Number(20, host.dwSecond);
}
constexpr FieldMapping<DUZ_AZU_TIME> kTimeMap{"time", 24, kNoLengthWord, MapTime};

constexpr std::uint32_t kSdkTime = 118;
constexpr std::uint32_t kCmdTime = 0x020500;

constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_TIME, kTimeMap>(kSdkTime, kCmdTime, {.conversionId = 4105}),
};

}  // namespace

std::span<const ConfigRow> SystemRows() {
    return kRows;
}
