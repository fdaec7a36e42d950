#include "Sha1Hardware.h"

#include <immintrin.h>

#define CRY_SHA_TARGET __attribute__((target("sha,sse4.1,ssse3,sse2")))

namespace cry {
namespace {

CRY_SHA_TARGET inline __m128i Load(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Groups first to first + 4 of four rounds each, all of one function (0 to 3: choice, parity,
// majority, parity), which the round instruction takes as an immediate. Each group takes its
// message words with E (the rotated A of four rounds before) added to the first; w[g % 4] holds
// words 4g - 16 to 4g - 13 until it is replaced by words 4g to 4g + 3.
template <int Function>
CRY_SHA_TARGET inline void FiveGroups(__m128i& abcd, __m128i& before, __m128i (&w)[4], int first) {
    for (int g = first; g < first + 5; ++g) {
        if (g >= 4)
            w[g & 3] = _mm_sha1msg2_epu32(
                _mm_xor_si128(_mm_sha1msg1_epu32(w[g & 3], w[(g + 1) & 3]), w[(g + 2) & 3]), w[(g + 3) & 3]);
        const __m128i ew = g == 0 ? _mm_add_epi32(before, w[0]) : _mm_sha1nexte_epu32(before, w[g & 3]);
        before = abcd;
        abcd = _mm_sha1rnds4_epu32(abcd, ew, Function);
    }
}

}  // namespace

// The registers hold words with the first in the highest lane: A B C D, and E above three zeros;
// the message words from 16 on come four at a time from the sixteen before.
CRY_SHA_TARGET void Sha1HardwareCompress(std::uint32_t* state, const std::uint8_t* data, std::size_t blocks) {
    const __m128i reverse = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0x1B);
    __m128i e = _mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0);
    for (; blocks > 0; --blocks, data += 64) {
        const __m128i savedAbcd = abcd, savedE = e;
        __m128i w[4];
        for (int i = 0; i < 4; ++i) w[i] = _mm_shuffle_epi8(Load(data + 16 * i), reverse);
        __m128i before = e;  // the first group adds E itself
        FiveGroups<0>(abcd, before, w, 0);
        FiveGroups<1>(abcd, before, w, 5);
        FiveGroups<2>(abcd, before, w, 10);
        FiveGroups<3>(abcd, before, w, 15);
        e = _mm_sha1nexte_epu32(before, savedE);
        abcd = _mm_add_epi32(abcd, savedAbcd);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_shuffle_epi32(abcd, 0x1B));
    state[4] = static_cast<std::uint32_t>(_mm_extract_epi32(e, 3));
}

}  // namespace cry
