#include "AlarmInfoV40.h"

#include <GlobalCtrl.h>
#include <TimeFields.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <span>

// The stated layout holds where pointers are 4 bytes.
static_assert(sizeof(void*) != 4 || offsetof(DUZ_AZU_ALARMINFO_V40, pAlarmData) == kAlarmInfoV40FixedSize);

namespace {

constexpr std::uint32_t kKindTwoLists = 0;
constexpr std::uint32_t kKindNoList = 16;
constexpr std::uint32_t kKindsOneList[] = {1, 2, 3, 4, 5, 6, 9, 10, 13, 14, 15};

bool HasOneList(std::uint32_t kind) {
    for (std::uint32_t k : kKindsOneList)
        if (k == kind) return true;
    return false;
}

}  // namespace

int CAlarmInfoV40Message::Convert(AlarmRecord record) {
    m_length = 0;
    m_listBytes = 0;
    if (record.size() < kAlarmInfoV40RecordSize) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    const std::uint8_t* r = record.data();
    DUZ_AZU_ALARMINFO_V40 info{};
    info.dwAlarmType = zrt::LoadU32Be(r);
    FieldMap time(FieldMap::Direction::ToHost, std::span<std::uint8_t>(const_cast<std::uint8_t*>(r + 4), 8),
                  &info);
    Time8Field(time, 0, info.byTime);
    std::uint64_t words = 0;
    if (info.dwAlarmType == kKindTwoLists) {
        info.uAlarm.struWords.dwValue12 = zrt::LoadU32Be(r + 12);
        info.uAlarm.struWords.dwValue16 = zrt::LoadU32Be(r + 16);
        info.uAlarm.struWords.dwValue20 = zrt::LoadU32Be(r + 20);
        words = std::uint64_t{info.uAlarm.struWords.dwValue16} + info.uAlarm.struWords.dwValue20;
    } else if (HasOneList(info.dwAlarmType)) {
        info.uAlarm.struWords.dwValue12 = zrt::LoadU32Be(r + 12);
        words = info.uAlarm.struWords.dwValue12;
    } else if (info.dwAlarmType == kKindNoList) {
        info.uAlarm.struKind16.byValue12 = r[12];
        info.uAlarm.struKind16.wValue16 = zrt::LoadU16Be(r + 16);
        std::memcpy(info.uAlarm.struKind16.byValue18, r + 18, sizeof info.uAlarm.struKind16.byValue18);
    }
    // The list must lie inside the delivered bytes.
    if (!zrt::RangeFits(kAlarmInfoV40RecordSize, words * 4, record.size()))
        return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    const std::uint64_t total = sizeof(DUZ_AZU_ALARMINFO_V40) + words * 4;
    m_storage.assign(static_cast<std::size_t>((total + 7) / 8), 0);
    auto* list = reinterpret_cast<std::uint32_t*>(Buffer() + sizeof(DUZ_AZU_ALARMINFO_V40));
    if (words) {
        for (std::uint64_t i = 0; i < words; ++i)
            list[i] = zrt::LoadU32Be(r + kAlarmInfoV40RecordSize + 4 * i);
        info.pAlarmData = reinterpret_cast<DWORD*>(list);
    }
    new (Buffer()) DUZ_AZU_ALARMINFO_V40(info);
    m_listBytes = static_cast<std::uint32_t>(words * 4);
    m_length = kAlarmInfoV40FixedSize + m_listBytes;
    return 0;
}
