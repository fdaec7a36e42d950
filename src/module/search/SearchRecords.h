// Small helpers shared by the search sessions' decoders.
#pragma once

#include <ConvertRecord.h>
#include <zentnetsdk/ZentNetSDKSearch.h>

#include <cstdint>
#include <cstring>

namespace search {

// A device time at p.
inline DUZ_AZU_TIME DeviceTime(const std::uint8_t* p) {
    std::uint8_t wire[4];
    std::memcpy(wire, p, 4);
    DUZ_AZU_TIME t{};
    ConvertSearchTime(wire, &t, 1);
    return t;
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
