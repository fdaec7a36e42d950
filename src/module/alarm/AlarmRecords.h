// Device alarm records into the SDK's alarm structures. Each converter reads the record through
// a bounded view: a record shorter than its fixed part is dropped with last error 11, so nothing
// past the delivered bytes is read. Results: 0, or -1 with the last error set.
#pragma once

#include <zentnetsdk/ZentNetSDKAlarmInfo.h>

#include <cstdint>
#include <span>

using AlarmRecord = std::span<const std::uint8_t>;

constexpr std::uint32_t kAlarmInfoRecordSize = 24;
constexpr std::uint32_t kAlarmInfoExRecordSize = 92;
constexpr std::uint32_t kAlarmInfoV30RecordSize = 89;
constexpr std::uint32_t kAlarmMatrixRecordSize = 80;
constexpr std::uint32_t kAlarmHostRecordSize = 12;
// The alarm kind whose input word is a value rather than a mask.
constexpr std::uint32_t kAlarmKindInputValue = 9;

// Words in network order (the devices' form) or as the host holds them (some listen records).
enum class AlarmWordOrder { Host = 0, Network = 1 };

int ConvertAlarmInfo(AlarmRecord record, DUZ_AZU_ALARMINFO& host, AlarmWordOrder order);
// The alarm information, then (host order only) its further words.
int ConvertAlarmInfoEx(AlarmRecord record, DUZ_AZU_ALARMINFO_EX& host,
                       AlarmWordOrder order = AlarmWordOrder::Host);
int ConvertAlarmInfoV30(AlarmRecord record, DUZ_AZU_ALARMINFO_V30& host);
int ConvertAlarmMatrix(AlarmRecord record, DUZ_AZU_ALARM_MATRIX& host);
int ConvertAlarmHostAlarm(AlarmRecord record, DUZ_AZU_ALARMHOST_ALARM& host);

// Flags of a word: flag i is 1 when bit i + shift is set.
template <typename Flag, std::size_t N>
void WordToFlags(std::uint32_t word, Flag (&flags)[N], std::uint32_t shift = 0) {
    for (std::size_t i = 0; i < N && i + shift < 32; ++i)
        flags[i] = static_cast<Flag>((word >> (i + shift)) & 1u);
}
