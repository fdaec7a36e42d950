// Clearing of key material in a way the optimiser may not drop.
#pragma once

#include <cstddef>
#include <cstdint>

inline void CryWipe(void* p, std::size_t n) {
    volatile std::uint8_t* q = static_cast<volatile std::uint8_t*>(p);
    while (n--) *q++ = 0;
}
