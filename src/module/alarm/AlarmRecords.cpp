#include "AlarmRecords.h"

#include <FieldMap.h>
#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <bit>
#include <cstring>
#include <span>

namespace {

constexpr std::uint32_t kInputBitsV30 = 160;

bool Fits(AlarmRecord record, std::uint32_t size) {
    return record.size() >= size;
}

std::uint32_t Word(AlarmRecord record, std::size_t index, AlarmWordOrder order) {
    const std::uint8_t* p = record.data() + 4 * index;
    return order == AlarmWordOrder::Network ? zrt::LoadU32Be(p) : zrt::LoadU32Le(p);
}

// Flags held as bits from byte `at` of the record (FieldMap::FlagBits).
template <std::size_t N>
void ReadFlagBits(AlarmRecord record, std::uint32_t at, unsigned char (&flags)[N]) {
    // The ToHost direction never writes the record.
    FieldMap map(FieldMap::Direction::ToHost,
                 std::span<std::uint8_t>(const_cast<std::uint8_t*>(record.data()), record.size()), flags);
    map.FlagBits(at, flags);
}

std::uint32_t LowestBit(std::uint32_t mask) {
    return mask ? static_cast<std::uint32_t>(std::countr_zero(mask)) : 0;
}

}  // namespace

int ConvertAlarmInfo(AlarmRecord record, DUZ_AZU_ALARMINFO& host, AlarmWordOrder order) {
    if (!Fits(record, kAlarmInfoRecordSize)) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    host = DUZ_AZU_ALARMINFO{};
    host.dwAlarmType = Word(record, 0, order);
    const std::uint32_t input = Word(record, 1, order);
    host.dwAlarmInputNumber = host.dwAlarmType == kAlarmKindInputValue ? input : LowestBit(input);
    WordToFlags(Word(record, 2, order), host.dwAlarmOutputNumber);
    WordToFlags(Word(record, 3, order), host.dwAlarmRelateChannel);
    // The host form's second mask starts at bit 1.
    WordToFlags(Word(record, 4, order), host.dwSecondRelateChannel, order == AlarmWordOrder::Host ? 1 : 0);
    WordToFlags(Word(record, 5, order), host.dwDiskNumber);
    return 0;
}

int ConvertAlarmInfoEx(AlarmRecord record, DUZ_AZU_ALARMINFO_EX& host, AlarmWordOrder order) {
    if (!Fits(record, kAlarmInfoExRecordSize)) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    host = DUZ_AZU_ALARMINFO_EX{};
    ConvertAlarmInfo(record, host.struAlarm, order);
    // The network form carries only the alarm information.
    if (order == AlarmWordOrder::Network) return 0;
    host.dwValue216 = Word(record, 6, AlarmWordOrder::Host);
    for (std::size_t i = 0; i < 6; ++i) host.dwValue220[i] = Word(record, 7 + i, AlarmWordOrder::Host);
    for (std::size_t i = 0; i < 8; ++i) host.dwValue244[i] = Word(record, 13 + i, AlarmWordOrder::Host);
    host.dwValue276 = Word(record, 21, AlarmWordOrder::Host);
    host.wValue280 = zrt::LoadU16Le(record.data() + 88);
    return 0;
}

int ConvertAlarmInfoV30(AlarmRecord record, DUZ_AZU_ALARMINFO_V30& host) {
    if (!Fits(record, kAlarmInfoV30RecordSize)) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    host = DUZ_AZU_ALARMINFO_V30{};
    host.dwAlarmType = zrt::LoadU32Be(record.data());
    for (std::uint32_t bit = 0; bit < kInputBitsV30; ++bit) {
        if ((record[4 + bit / 8] >> (bit % 8)) & 1u) {
            host.dwAlarmInputNumber = bit;
            break;
        }
    }
    ReadFlagBits(record, 36, host.byAlarmOutputNumber);
    ReadFlagBits(record, 52, host.byAlarmRelateChannel);
    ReadFlagBits(record, 68, host.byChannel168);
    ReadFlagBits(record, 84, host.byDiskNumber);
    return 0;
}

int ConvertAlarmMatrix(AlarmRecord record, DUZ_AZU_ALARM_MATRIX& host) {
    if (!Fits(record, kAlarmMatrixRecordSize)) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    host = DUZ_AZU_ALARM_MATRIX{};
    host.dwValue0 = zrt::LoadU32Be(record.data());
    constexpr std::size_t kRows = sizeof host.byMatrix[0];
    constexpr std::size_t kBits = sizeof host.byMatrix / kRows;
    for (std::size_t r = 0; r < kRows; ++r) {
        const std::uint32_t mask = zrt::LoadU32Be(record.data() + 4 + 4 * r);
        for (std::size_t b = 0; b < kBits; ++b)
            host.byMatrix[b][r] = static_cast<unsigned char>((mask >> b) & 1u);
    }
    host.dwValue400 = zrt::LoadU32Be(record.data() + 76);
    return 0;
}

int ConvertAlarmHostAlarm(AlarmRecord record, DUZ_AZU_ALARMHOST_ALARM& host) {
    if (!Fits(record, kAlarmHostRecordSize)) return Fail(DUZ_AZU_ERR_BAD_DATA, -1);
    host = DUZ_AZU_ALARMHOST_ALARM{};
    host.dwValue0 = zrt::LoadU32Be(record.data());
    ReadFlagBits(record, 4, host.byFlags);
    return 0;
}
