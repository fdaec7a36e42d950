// SHA-256 and SHA-224 (FIPS 180-4).
#include "BlockHash.h"
#include "CryCpu.h"
#include "Sha256Hardware.h"
#include "Sha2Core.h"

namespace {

using cry::Load32Be;
using cry::Rotr32;

constexpr std::uint32_t kInitial256[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
constexpr std::uint32_t kInitial224[8] = {0xc1059ed8, 0x367cd507, 0x3070dd17, 0xf70e5939,
                                          0xffc00b31, 0x68581511, 0x64f98fa7, 0xbefa4fa4};

constexpr std::uint32_t kRoundConstant[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

struct Sha256Traits {
    using Word = std::uint32_t;
    static constexpr int kRounds = 64;
    static constexpr const Word* kRound = kRoundConstant;
    static Word Load(const std::uint8_t* p) { return Load32Be(p); }
    static constexpr Word Sigma0(Word x) { return Rotr32(x, 7) ^ Rotr32(x, 18) ^ (x >> 3); }
    static constexpr Word Sigma1(Word x) { return Rotr32(x, 17) ^ Rotr32(x, 19) ^ (x >> 10); }
    static constexpr Word BigSigma0(Word x) { return Rotr32(x, 2) ^ Rotr32(x, 13) ^ Rotr32(x, 22); }
    static constexpr Word BigSigma1(Word x) { return Rotr32(x, 6) ^ Rotr32(x, 11) ^ Rotr32(x, 25); }
};

// The portable compression, or the processor's SHA instructions where it has them.
struct Sha256Core : cry::Sha2Core<Sha256Traits> {
    static void Compress(Word* state, const std::uint8_t* block) {
        if (cry::CrySha256Hardware()) {
            cry::Sha256HardwareCompress(state, block, 1);
        } else {
            cry::Sha2Core<Sha256Traits>::Compress(state, block);
        }
    }
    static void CompressBlocks(Word* state, const std::uint8_t* data, std::size_t blocks) {
        if (cry::CrySha256Hardware()) {
            cry::Sha256HardwareCompress(state, data, blocks);
            return;
        }
        for (; blocks > 0; --blocks, data += kBlockBytes) cry::Sha2Core<Sha256Traits>::Compress(state, data);
    }
};

using Sha256Hash = cry::BlockHash<Sha256Core>;

}  // namespace

void Sha256Start(Sha256Context* ctx, bool isShort) {
    Sha256Hash::Start(ctx, isShort ? kInitial224 : kInitial256);
}
void Sha256Update(Sha256Context* ctx, const void* data, std::size_t length) {
    Sha256Hash::Update(ctx, data, length);
}
void Sha256Finish(Sha256Context* ctx, std::uint8_t* out, bool isShort) {
    Sha256Hash::Finish(ctx, out, isShort ? 7 : 8);
}
