// SHA-256 and SHA-224 (FIPS 180-4).
#include "BlockHash.h"
#include "CryCpu.h"
#include "Sha256Constants.h"
#include "Sha256Hardware.h"
#include "Sha2Core.h"

namespace {

using cry::Load32Be;
using cry::Rotr32;

// Runs SHA-256 and SHA-224 as one hash that differs only in its eight starting words and in how
// many state words Finish asks for: 7 (28 bytes) or 8 (32 bytes). The entry functions pass the
// caller's context to BlockHash, instantiated with Sha256Core, whose compression takes the
// hardware or the portable path at each call. Start has to come first, and isShort must be the
// same in Start and Finish.
constexpr std::uint32_t kInitial256[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
constexpr std::uint32_t kInitial224[8] = {0xc1059ed8, 0x367cd507, 0x3070dd17, 0xf70e5939,
                                          0xffc00b31, 0x68581511, 0x64f98fa7, 0xbefa4fa4};

struct Sha256Traits {
    using Word = std::uint32_t;
    static constexpr int kRounds = 64;
    // The hardware path loads this same table four words at a time with an aligned load, so it
    // must stay 16-byte aligned.
    static constexpr const Word* kRound = cry::kSha256RoundConstant;
    static Word Load(const std::uint8_t* p) { return Load32Be(p); }
    // The last term of the small sigmas is a shift, not a rotation as in the big ones.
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
    // Tests the processor once for the whole run; the hardware routine then keeps the state in
    // registers between blocks.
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
