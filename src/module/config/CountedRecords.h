// Consecutive records under one map: the items of a per-item call and their conditions. The
// count rule says how many records a count names; records are converted one by one and the
// conversion stops at the first that fails, the earlier ones kept.
#pragma once

#include "ConfigConvert.h"

#include <cstdint>
#include <span>

// 0 names no record or one; or the count must be exactly 1.
enum class CountRule : std::uint8_t { ZeroNone, ZeroOne, ExactlyOne };

// The records count names under rule; false when the rule refuses the count.
constexpr bool RecordsOf(CountRule rule, std::uint32_t count, std::uint64_t& n) {
    switch (rule) {
    case CountRule::ZeroNone:
        n = count;
        return true;
    case CountRule::ZeroOne:
        n = count == 0 ? 1 : count;
        return true;
    case CountRule::ExactlyOne:
        n = 1;
        return count == 1;
    }
    return false;
}

// n records between device and sdk, each its map's size on either side; both spans hold all of
// them (the caller checks). 0, or -1 with the record's error and *failedAt its index.
template <typename Host>
int ConvertCountedRecords(const FieldMapping<Host>& mapping, std::uint64_t n, std::span<std::uint8_t> device,
                          std::span<std::uint8_t> sdk, bool toDevice, std::uint32_t hostSizeError,
                          std::uint64_t* failedAt, std::uint32_t deviceError = DUZ_AZU_ERR_VERSION) {
    for (std::uint64_t i = 0; i < n; ++i) {
        auto d = device.subspan(static_cast<std::size_t>(i * mapping.wireSize), mapping.wireSize);
        auto h = sdk.subspan(static_cast<std::size_t>(i * sizeof(Host)), sizeof(Host));
        if (ConvertRecord(mapping, d, h, toDevice, hostSizeError, deviceError) != 0) {
            if (failedAt) *failedAt = i;
            return -1;
        }
    }
    return 0;
}

// True when both spans hold n records of the map.
template <typename Host>
bool HoldsRecords(const FieldMapping<Host>& mapping, std::uint64_t n, std::span<const std::uint8_t> device,
                  std::span<const std::uint8_t> sdk) {
    return n * sizeof(Host) <= sdk.size() && n * mapping.wireSize <= device.size();
}
