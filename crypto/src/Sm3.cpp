// SM3 (GB/T 32905-2016).
#include "BlockHash.h"

namespace {

using cry::Load32Be;
using cry::Rotl32;

constexpr std::uint32_t kInitial[8] = {0x7380166f, 0x4914b2b9, 0x172442d7, 0xda8a0600,
                                       0xa96f30bc, 0x163138aa, 0xe38dee4d, 0xb0fb0e4e};
constexpr std::uint32_t kEarlyConstant = 0x79cc4519;  // rounds 0..15
constexpr std::uint32_t kLateConstant = 0x7a879d8a;   // rounds 16..63

constexpr std::uint32_t P0(std::uint32_t x) {
    return x ^ Rotl32(x, 9) ^ Rotl32(x, 17);
}
constexpr std::uint32_t P1(std::uint32_t x) {
    return x ^ Rotl32(x, 15) ^ Rotl32(x, 23);
}

struct Sm3Core {
    using Word = std::uint32_t;
    static constexpr std::size_t kStateWords = 8;
    static constexpr std::size_t kBlockBytes = 64;
    static constexpr bool kBigEndian = true;

    static void Compress(std::uint32_t* state, const std::uint8_t* block) {
        std::uint32_t w[68];
        for (int i = 0; i < 16; ++i) w[i] = Load32Be(block + 4 * i);
        for (int i = 16; i < 68; ++i)
            w[i] = P1(w[i - 16] ^ w[i - 9] ^ Rotl32(w[i - 3], 15)) ^ Rotl32(w[i - 13], 7) ^ w[i - 6];
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
        for (unsigned j = 0; j < 64; ++j) {
            bool early = j < 16;
            std::uint32_t t = early ? kEarlyConstant : kLateConstant;
            std::uint32_t ss1 = Rotl32(Rotl32(a, 12) + e + Rotl32(t, j % 32), 7);
            std::uint32_t ss2 = ss1 ^ Rotl32(a, 12);
            std::uint32_t ff = early ? (a ^ b ^ c) : ((a & b) | (a & c) | (b & c));
            std::uint32_t gg = early ? (e ^ f ^ g) : ((e & f) | (~e & g));
            std::uint32_t tt1 = ff + d + ss2 + (w[j] ^ w[j + 4]);
            std::uint32_t tt2 = gg + h + ss1 + w[j];
            d = c;
            c = Rotl32(b, 9);
            b = a;
            a = tt1;
            h = g;
            g = Rotl32(f, 19);
            f = e;
            e = P0(tt2);
        }
        state[0] ^= a;
        state[1] ^= b;
        state[2] ^= c;
        state[3] ^= d;
        state[4] ^= e;
        state[5] ^= f;
        state[6] ^= g;
        state[7] ^= h;
    }
};

using Sm3Hash = cry::BlockHash<Sm3Core>;

}  // namespace

void Sm3Init(Sm3Context* ctx) {
    Sm3Hash::Start(ctx, kInitial);
}
void Sm3Update(Sm3Context* ctx, const void* data, std::size_t length) {
    Sm3Hash::Update(ctx, data, length);
}
void Sm3Final(Sm3Context* ctx, std::uint8_t* out) {
    Sm3Hash::Finish(ctx, out, 8);
}
