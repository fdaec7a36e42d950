// Helpers shared by the big-number source files; not part of the library's interface.
#pragma once

#include "Mpi.h"

#include <qorcrypt/CryWipe.h>

#include <cstring>

namespace mpi {

inline std::uint32_t Significant(const CRY_MPI& x) {
    std::uint32_t n = x.used;
    while (n > 0 && x.limbs[n - 1] == 0) --n;
    return n;
}

// A zero-filled record has sign 0; every reader takes that as +1.
inline int SignOf(const CRY_MPI& x) {
    return x.sign < 0 ? -1 : 1;
}

inline bool IsZero(const CRY_MPI& x) {
    return Significant(x) == 0;
}

// Sets the sign, storing zero as positive.
inline void SetSign(CRY_MPI& x, int sign) {
    x.sign = (sign < 0 && !IsZero(x)) ? -1 : 1;
}

// Makes x an exact copy of a small record built on the stack for an int operand.
inline void FromInt(CRY_MPI& x, std::int32_t z) {
    std::memset(&x, 0, sizeof x);
    x.used = 1;
    x.hasValue = 1;
    x.sign = z < 0 ? -1 : 1;
    x.limbs[0] = z < 0 ? 0u - static_cast<std::uint32_t>(z) : static_cast<std::uint32_t>(z);
}

}  // namespace mpi
