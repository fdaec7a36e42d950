/*
 * Runs AES on the processor's own instructions, several blocks side by side while enough remain
 * and singly for the rest. Both directions share one template, which copies the schedule into
 * vectors, XORs in key 0, runs the rounds and wipes the copy. Each block is processed
 * independently, so chaining is left to the caller. Two small helpers serve the key expansion.
 */
#include "AesHardware.h"

#include <immintrin.h>

#include <utility>

#include "AesCore.h"
#include "CryBytes.h"

// Enables the instructions per function, so the file can be built for processors without them; a
// function marked this way may run only after the processor check.
#define CRY_AES_TARGET __attribute__((target("aes,sse2")))

namespace cry {
namespace {

// Blocks in flight to hide the latency of the round instruction: eight, or seven where the
// 32-bit build has only eight vector registers.
#if defined(__x86_64__)
constexpr std::size_t kLanes = 8;
#else
constexpr std::size_t kLanes = 7;
#endif

// Has room for 15 keys, one more than the largest round count, because key 0 is used before the
// first round. LoadKeys does not check the count.
struct RoundKeys {
    __m128i k[kAesMaxRounds + 1];
    int rounds;
};

CRY_AES_TARGET void LoadKeys(RoundKeys& keys, const std::uint32_t* roundKeys, int rounds) {
    keys.rounds = rounds;
    for (int r = 0; r <= rounds; ++r)
        keys.k[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(roundKeys + 4 * r));
}

// Unaligned access, as the block pointers carry no alignment guarantee.
CRY_AES_TARGET __m128i Load(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

CRY_AES_TARGET void Store(std::uint8_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// One round of either direction; the last round has no MixColumns.
template <bool kDecrypt, bool kLast>
CRY_AES_TARGET inline __m128i Round(__m128i s, __m128i k) {
    if constexpr (kDecrypt) {
        // These instructions follow the equivalent inverse cipher, so the inner keys must already
        // have been through InverseMixColumns.
        return kLast ? _mm_aesdeclast_si128(s, k) : _mm_aesdec_si128(s, k);
    } else {
        return kLast ? _mm_aesenclast_si128(s, k) : _mm_aesenc_si128(s, k);
    }
}

// The lanes by name, so that they stay in registers through the rounds.
template <bool kDecrypt, bool kLast, std::size_t... kLane>
CRY_AES_TARGET inline void Step(__m128i (&s)[kLanes], __m128i k, std::index_sequence<kLane...>) {
    ((s[kLane] = Round<kDecrypt, kLast>(s[kLane], k)), ...);
}

template <std::size_t... kLane>
CRY_AES_TARGET inline void LoadLanes(__m128i (&s)[kLanes], const std::uint8_t* in, __m128i k,
                                     std::index_sequence<kLane...>) {
    ((s[kLane] = _mm_xor_si128(Load(in + 16 * kLane), k)), ...);
}

template <std::size_t... kLane>
CRY_AES_TARGET inline void StoreLanes(std::uint8_t* out, const __m128i (&s)[kLanes],
                                      std::index_sequence<kLane...>) {
    (Store(out + 16 * kLane, s[kLane]), ...);
}

template <bool kDecrypt>
CRY_AES_TARGET void Crypt(const std::uint32_t* roundKeys, int rounds, const std::uint8_t* in,
                          std::uint8_t* out, std::size_t blocks) {
    RoundKeys keys;
    LoadKeys(keys, roundKeys, rounds);
    const __m128i* k = keys.k;
    // With eight lanes, 20 blocks make two passes here and leave four for the single-block loop;
    // with seven lanes, six are left.
    for (; blocks >= kLanes; blocks -= kLanes, in += kLanes * 16, out += kLanes * 16) {
        constexpr auto lanes = std::make_index_sequence<kLanes>();
        __m128i s[kLanes];
        // Each lane is loaded before the first one is stored, so working in place is fine; a
        // partly overlapping output could still overwrite input of a later pass.
        LoadLanes(s, in, k[0], lanes);
        for (int r = 1; r < rounds; ++r) Step<kDecrypt, false>(s, k[r], lanes);
        Step<kDecrypt, true>(s, k[rounds], lanes);
        StoreLanes(out, s, lanes);
    }
    for (; blocks > 0; --blocks, in += 16, out += 16) {
        __m128i s = _mm_xor_si128(Load(in), k[0]);
        for (int r = 1; r < rounds; ++r) s = Round<kDecrypt, false>(s, k[r]);
        Store(out, Round<kDecrypt, true>(s, k[rounds]));
    }
    // The copy is key material and would otherwise stay on the stack.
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

// Used for the inner round keys of a decryption schedule.
CRY_AES_TARGET void AesHardwareInverseMix(const std::uint32_t* in, std::uint32_t* out) {
    __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_aesimc_si128(k));
}

}  // namespace cry
