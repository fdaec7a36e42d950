// The compression function shared by SHA-256 and SHA-512; they differ only in word size,
// round count, constants and rotation amounts, which the traits supply.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cry {

template <class Traits>
struct Sha2Core {
    using Word = typename Traits::Word;
    static constexpr std::size_t kStateWords = 8;
    static constexpr std::size_t kBlockBytes = 16 * sizeof(Word);
    static constexpr bool kBigEndian = true;

    static void Compress(Word* state, const std::uint8_t* block) {
        Word w[Traits::kRounds];
        for (int i = 0; i < 16; ++i) w[i] = Traits::Load(block + sizeof(Word) * i);
        for (int i = 16; i < Traits::kRounds; ++i)
            w[i] = w[i - 16] + Traits::Sigma0(w[i - 15]) + w[i - 7] + Traits::Sigma1(w[i - 2]);
        Word a = state[0], b = state[1], c = state[2], d = state[3];
        Word e = state[4], f = state[5], g = state[6], h = state[7];
        // Unrolled by eight so that the rotation of a..h becomes register renaming.
#pragma GCC unroll 8
        for (int i = 0; i < Traits::kRounds; ++i) {
            Word t1 = h + Traits::BigSigma1(e) + (g ^ (e & (f ^ g))) + Traits::kRound[i] + w[i];
            Word t2 = Traits::BigSigma0(a) + ((a & b) | (c & (a | b)));
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
        state[5] += f;
        state[6] += g;
        state[7] += h;
    }
};

}  // namespace cry
