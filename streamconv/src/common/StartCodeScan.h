// Fast search for the 00 00 01 start-code prefix in large frames. Coded data rarely holds two
// zero bytes in a row (the coders escape them), so the scan tests many bytes at a time for a
// pair of adjacent zeros and looks at single bytes only where it finds one: 32 bytes a step with
// vector compares where the processor has them, else 8-byte words that overlap by one byte so
// that a pair across their border is seen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace streamconv {

namespace detail {

#if defined(__SSE2__)
// Positions p in [i, i + 32) where b[p] and b[p + 1] are both zero, one bit each.
inline std::uint32_t ZeroPairs32(const std::uint8_t* b) {
    const __m128i zero = _mm_setzero_si128();
    auto pairs = [&](const std::uint8_t* p) {
        __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
        return std::uint32_t(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, zero), _mm_cmpeq_epi8(next, zero))));
    };
    return pairs(b) | (pairs(b + 16) << 16);
}
#endif

}  // namespace detail

// Position p >= from of the first 00 00 01 that lies wholly inside the size bytes, or size.
inline std::size_t FindStartCodePrefix(const std::uint8_t* b, std::size_t size, std::size_t from) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    constexpr std::size_t kWord = 8;
    constexpr std::size_t kBlock = 4 * kWord;
    // The high bit of each zero byte, exactly; then those zero bytes that follow another.
    auto pairs = [](std::uint64_t v) {
        std::uint64_t zeros = ~(((v & kLow7) + kLow7) | v | kLow7);
        return zeros & (zeros << 8);
    };
    auto load = [b](std::size_t at) {
        std::uint64_t v;
        std::memcpy(&v, b + at, sizeof(v));
        return v;
    };
    std::size_t i = from;
#if defined(__SSE2__)
    // 32 positions a step; a candidate's third byte lies at most at i + 33.
    while (i + 34 <= size) {
        for (std::uint32_t m = detail::ZeroPairs32(b + i); m != 0; m &= m - 1) {
            std::size_t p = i + std::size_t(__builtin_ctz(m));
            if (b[p + 2] == 1) return p;
        }
        i += 32;
    }
#endif
    // Blocks of 32 bytes; the words overlap their neighbours by one byte, so a pair across a
    // border is seen, and the block moves on by 29.
    while (i + kBlock <= size) {
        std::uint64_t any = pairs(load(i)) | pairs(load(i + 7)) | pairs(load(i + 14)) | pairs(load(i + 21)) |
                            pairs(load(i + kBlock - kWord));
        if (any == 0) {
            i += kBlock - 3;
            continue;
        }
        for (std::size_t end = i + kBlock - 3; i < end; ++i)
            if (b[i] == 0 && b[i + 1] == 0 && b[i + 2] == 1) return i;
    }
    for (; i + 3 <= size; ++i)
        if (b[i] == 0 && b[i + 1] == 0 && b[i + 2] == 1) return i;
    return size;
}

// Position p >= from of the first 00 00 00 01, or size.
inline std::size_t FindStartCode4From(const std::uint8_t* b, std::size_t size, std::size_t from) {
    for (std::size_t at = from + 1; at < size;) {
        std::size_t p = FindStartCodePrefix(b, size, at);
        if (p == size) return size;
        if (b[p - 1] == 0) return p - 1;
        at = p + 1;
    }
    return size;
}

}  // namespace streamconv
