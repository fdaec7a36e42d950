#include "AesHardware.h"

#include <immintrin.h>

#include "AesCore.h"
#include "CryBytes.h"

#define CRY_AES_TARGET __attribute__((target("aes,sse2")))

namespace cry {
namespace {

// Eight blocks in flight hide the latency of the round instruction.
constexpr std::size_t kLanes = 8;

struct RoundKeys {
    __m128i k[kAesMaxRounds + 1];
    int rounds;
};

CRY_AES_TARGET void LoadKeys(RoundKeys& keys, const std::uint32_t* roundKeys, int rounds) {
    keys.rounds = rounds;
    for (int r = 0; r <= rounds; ++r)
        keys.k[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(roundKeys + 4 * r));
}

CRY_AES_TARGET __m128i Load(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

CRY_AES_TARGET void Store(std::uint8_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

template <bool kDecrypt>
CRY_AES_TARGET inline __m128i Round(__m128i s, __m128i k) {
    if constexpr (kDecrypt) {
        return _mm_aesdec_si128(s, k);
    } else {
        return _mm_aesenc_si128(s, k);
    }
}

template <bool kDecrypt>
CRY_AES_TARGET inline __m128i LastRound(__m128i s, __m128i k) {
    if constexpr (kDecrypt) {
        return _mm_aesdeclast_si128(s, k);
    } else {
        return _mm_aesenclast_si128(s, k);
    }
}

template <bool kDecrypt>
CRY_AES_TARGET void Crypt(const std::uint32_t* roundKeys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                          std::size_t blocks) {
    RoundKeys keys;
    LoadKeys(keys, roundKeys, rounds);
    const __m128i* k = keys.k;
    for (; blocks >= kLanes; blocks -= kLanes, in += kLanes * 16, out += kLanes * 16) {
        __m128i s[kLanes];
        for (std::size_t j = 0; j < kLanes; ++j) s[j] = _mm_xor_si128(Load(in + 16 * j), k[0]);
        for (int r = 1; r < rounds; ++r)
            for (std::size_t j = 0; j < kLanes; ++j) s[j] = Round<kDecrypt>(s[j], k[r]);
        for (std::size_t j = 0; j < kLanes; ++j) Store(out + 16 * j, LastRound<kDecrypt>(s[j], k[rounds]));
    }
    for (; blocks > 0; --blocks, in += 16, out += 16) {
        __m128i s = _mm_xor_si128(Load(in), k[0]);
        for (int r = 1; r < rounds; ++r) s = Round<kDecrypt>(s, k[r]);
        Store(out, LastRound<kDecrypt>(s, k[rounds]));
    }
    Wipe(&keys, sizeof(keys));
}

}  // namespace

void AesHardwareEncrypt(const std::uint32_t* roundKeys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                        std::size_t blocks) {
    Crypt<false>(roundKeys, rounds, in, out, blocks);
}

void AesHardwareDecrypt(const std::uint32_t* roundKeys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                        std::size_t blocks) {
    Crypt<true>(roundKeys, rounds, in, out, blocks);
}

// With the word in all four columns ShiftRows moves nothing, so the last encryption round with
// a zero key is SubBytes alone.
CRY_AES_TARGET std::uint32_t AesHardwareSubWord(std::uint32_t word) {
    __m128i s = _mm_set1_epi32(static_cast<int>(word));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_aesenclast_si128(s, _mm_setzero_si128())));
}

CRY_AES_TARGET void AesHardwareInverseMix(const std::uint32_t* in, std::uint32_t* out) {
    __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_aesimc_si128(k));
}

}  // namespace cry
