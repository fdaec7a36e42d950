// Consecutive records under one map: the items of a per-item call and their conditions. The
// count rule says how many records a count names; records are converted one by one and the
// conversion stops at the first that fails, the earlier ones kept.
#pragma once

#include <ConfigConvert.h>

#include <SdkLog.h>
#include <zrt/ZrtBytes.h>

#include <cstdint>
#include <cstring>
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
                          std::span<std::uint8_t> sdk, bool toDevice, const RecordRule<Host>& rule,
                          std::uint64_t* failedAt) {
    for (std::uint64_t i = 0; i < n; ++i) {
        auto d = device.subspan(static_cast<std::size_t>(i * mapping.wireSize), mapping.wireSize);
        auto h = sdk.subspan(static_cast<std::size_t>(i * sizeof(Host)), sizeof(Host));
        if (ConvertRecord(mapping, d, h, toDevice, rule) != 0) {
            if (failedAt) *failedAt = i;
            return -1;
        }
    }
    return 0;
}
template <typename Host>
int ConvertCountedRecords(const FieldMapping<Host>& mapping, std::uint64_t n, std::span<std::uint8_t> device,
                          std::span<std::uint8_t> sdk, bool toDevice, std::uint32_t hostSizeError,
                          std::uint64_t* failedAt, std::uint32_t deviceError = DUZ_AZU_ERR_VERSION) {
    return ConvertCountedRecords(
        mapping, n, device, sdk, toDevice,
        RecordRule<Host>{.hostSizeError = hostSizeError, .wireLengthError = deviceError}, failedAt);
}

// True when both spans hold n records of the map.
template <typename Host>
bool HoldsRecords(const FieldMapping<Host>& mapping, std::uint64_t n, std::span<const std::uint8_t> device,
                  std::span<const std::uint8_t> sdk) {
    return n * sizeof(Host) <= sdk.size() && n * mapping.wireSize <= device.size();
}

// count items (0 means one), each converted by the map under the record's rule; the target
// array is cleared first. Stops at the first item that fails. Both arrays must hold every item.
template <typename Host>
inline int ConvertItems(const char* name, const FieldMapping<Host>& mapping, const ConfigCall& call,
                        const RecordRule<Host>& rule) {
    if (call.device.empty() || call.sdk.empty()) {
        SDK_LOG_ERR("%s buffer is NULL", name);
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    const bool toDevice = call.direction == kDirectionSet;
    std::uint64_t n = 0;
    if (!RecordsOf(CountRule::ZeroOne, call.itemCount, n) || n > kMaxItems ||
        !HoldsRecords(mapping, n, call.device, call.sdk))
        return Fail(toDevice ? DUZ_AZU_ERR_PARAMETER : DUZ_AZU_ERR_VERSION, -1);
    if (toDevice)
        std::memset(call.device.data(), 0, static_cast<std::size_t>(n * mapping.wireSize));
    else
        std::memset(call.sdk.data(), 0, static_cast<std::size_t>(n * sizeof(Host)));
    std::uint64_t failed = 0;
    if (ConvertCountedRecords(mapping, n, call.device, call.sdk, toDevice, rule, &failed) != 0) {
        SDK_LOG_ERR("%s IDCount[%u] size[%u] is wrong", name, call.itemCount,
                    toDevice ? zrt::LoadU32Le(call.sdk.data() + failed * sizeof(Host))
                    : mapping.length == kVersionHead
                        ? zrt::LoadU16Be(call.device.data() + failed * mapping.wireSize)
                        : zrt::LoadU32Be(call.device.data() + failed * mapping.wireSize));
        return -1;
    }
    return 0;
}
template <typename Host>
inline int ConvertItems(const char* name, const FieldMapping<Host>& mapping, const ConfigCall& call,
                        std::uint32_t setSizeError, std::uint32_t deviceError = DUZ_AZU_ERR_VERSION) {
    return ConvertItems(name, mapping, call,
                        RecordRule<Host>{.hostSizeError = setSizeError, .wireLengthError = deviceError});
}
