// Scratch areas, a random source and text helpers for the big-number tests.
#pragma once

#include "Mpi.h"

#include <zrt/ZrtRandom.h>

#include <string>

struct TestScratch {
    CRY_MPI a[kScratchARecords];
    CRY_MPI b[kScratchBRecords];
    CRY_MPI c[kScratchCRecords];
    CryScratch View() { return CryScratch{a, b, c}; }
};

inline int SystemRandom(void*, std::uint8_t* buffer, std::size_t length) {
    return ZRT_RandomBytes(buffer, length) == 0 ? 0 : -1;
}

inline CRY_MPI MpiFromHex(const char* hex) {
    CRY_MPI x;
    MpiInit(&x);
    // Text that cannot be read gives zero instead of a failure, so a mistyped case shows up only
    // in a later comparison.
    if (MpiReadString(&x, 16, hex) != 0) MpiInit(&x);
    return x;
}

inline std::string MpiToHex(const CRY_MPI& x) {
    char text[1200];
    std::size_t length = sizeof text;
    // No number is written like this, so a failed write makes the comparison with the expected
    // text fail.
    if (MpiWriteString(&x, 16, text, &length) != 0) return "<error>";
    return text;
}
