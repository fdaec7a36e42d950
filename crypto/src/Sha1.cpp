// SHA-1 (FIPS 180-4).
#include "BlockHash.h"
#include "CryCpu.h"
#include "Sha1Hardware.h"

namespace {

using cry::Load32Be;
using cry::Rotl32;

constexpr std::uint32_t kInitial[5] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};

// Describes SHA-1 to the BlockHash template, which the three public functions use: word type,
// state and block sizes, byte order and the compression itself.
struct Sha1Core {
    using Word = std::uint32_t;
    static constexpr std::size_t kStateWords = 5;
    static constexpr std::size_t kBlockBytes = 64;
    static constexpr bool kBigEndian = true;

    // The processor's SHA instructions where it has them, the portable rounds otherwise.
    static void Compress(std::uint32_t* state, const std::uint8_t* block) {
        if (cry::CrySha1Hardware()) {
            cry::Sha1HardwareCompress(state, block, 1);
            return;
        }
        PortableCompress(state, block);
    }
    static void CompressBlocks(std::uint32_t* state, const std::uint8_t* data, std::size_t blocks) {
        // Takes a whole run of blocks so that the hardware routine is entered once per run; data
        // must hold blocks * 64 bytes.
        if (cry::CrySha1Hardware()) {
            cry::Sha1HardwareCompress(state, data, blocks);
            return;
        }
        for (; blocks > 0; --blocks, data += kBlockBytes) PortableCompress(state, data);
    }

    static void PortableCompress(std::uint32_t* state, const std::uint8_t* block) {
        std::uint32_t w[80];
        for (int i = 0; i < 16; ++i) w[i] = Load32Be(block + 4 * i);
        // Each new word depends on words up to 16 places back, so the schedule is filled in
        // ascending order.
        for (int i = 16; i < 80; ++i) w[i] = Rotl32(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
        for (int i = 0; i < 80; ++i) {
            std::uint32_t f, k;
            if (i < 20) {
                // Takes the bits of c where b is 1 and of d where b is 0; rounds 40 to 59 use the
                // majority of the three instead.
                f = (b & c) | (~b & d);
                k = 0x5a827999;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ed9eba1;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8f1bbcdc;
            } else {
                f = b ^ c ^ d;
                k = 0xca62c1d6;
            }
            // t needs the old values of all five variables, so it is computed before they shift,
            // and the shift starts with e so that nothing is overwritten early.
            std::uint32_t t = Rotl32(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = Rotl32(b, 30);
            b = a;
            a = t;
        }
        // The result is added to the incoming state, modulo 2^32, which chains each block to the
        // ones before it.
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
    }
};

using Sha1Hash = cry::BlockHash<Sha1Core>;

}  // namespace

void Sha1Init(Sha1Context* ctx) {
    Sha1Hash::Start(ctx, kInitial);
}
void Sha1Update(Sha1Context* ctx, const void* data, std::size_t length) {
    Sha1Hash::Update(ctx, data, length);
}
void Sha1Final(Sha1Context* ctx, std::uint8_t* out) {
    // The five state words make a 20-byte digest, so out needs room for 20 bytes.
    Sha1Hash::Finish(ctx, out, 5);
}
