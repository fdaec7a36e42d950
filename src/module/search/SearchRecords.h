// Small helpers shared by the search sessions' decoders.
#pragma once

#include <ConvertTime.h>
#include <zentnetsdk/ZentNetSDKSearch.h>

#include <cstdint>
#include <cstring>

namespace search {

// A device time at p.
inline DUZ_AZU_TIME DeviceTime(const std::uint8_t* p) {
    const DateTime6 t = SecondsFromDevice(p);
    return {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
}

// A host record as the bytes of a store slot.
template <typename T>
inline void StoreRecord(std::uint8_t* slot, const T& record) {
    std::memcpy(slot, &record, sizeof(T));
}
template <typename T>
inline T LoadRecord(const std::uint8_t* slot) {
    T record;
    std::memcpy(&record, slot, sizeof(T));
    return record;
}

}  // namespace search
