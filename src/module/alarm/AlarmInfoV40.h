// The alarm information with a word list behind it, built into one buffer that holds the
// structure and then the list, so that the length handed on covers both.
#pragma once

#include "AlarmRecords.h"

#include <cstdint>
#include <new>
#include <vector>

constexpr std::uint32_t kAlarmInfoV40RecordSize = 396;
// The structure's fixed part, in front of the list pointer; the length handed on counts it and
// the list.
constexpr std::uint32_t kAlarmInfoV40FixedSize = 140;

class CAlarmInfoV40Message {
public:
    // 0, or -1 with last error 11 when the record is shorter than its fixed part and list.
    int Convert(AlarmRecord record);

    DUZ_AZU_ALARMINFO_V40* Info() {
        return std::launder(reinterpret_cast<DUZ_AZU_ALARMINFO_V40*>(m_storage.data()));
    }
    char* Buffer() { return reinterpret_cast<char*>(m_storage.data()); }
    // The fixed part and the list; the buffer holds the whole structure and then the list.
    std::uint32_t Length() const { return m_length; }
    // The list's bytes, behind the record in the device's message and behind the structure here.
    std::uint32_t ListBytes() const { return m_listBytes; }

private:
    std::vector<std::uint64_t> m_storage;  // aligned for the structure and its pointer
    std::uint32_t m_length = 0;
    std::uint32_t m_listBytes = 0;
};
