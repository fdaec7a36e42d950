/*
 * Keeps an SM4 mode and key schedule in a caller's context and runs block-mode requests with them.
 * The context is cleared first, then the mode is set, then the key, because setting a decryption
 * key looks at the mode to choose the order of the round keys. Processing turns the stored mode
 * into a BlockMode and hands the work to RunBlockMode.
 */
#include "CrySm4.h"

#include <cstring>

#include "CryBlockCipher.h"

namespace cry {
namespace {

constexpr std::int32_t kSm4KeyBytes = 16;

BlockMode ModeOf(std::uint32_t mode) {
    switch (mode) {
    case CRY_SET_CFG_SM4_ECB:
        return BlockMode::kEcb;
    case CRY_SET_CFG_SM4_CBC:
        return BlockMode::kCbc;
    case CRY_SET_CFG_SM4_OFB:
        return BlockMode::kOfb;
    default:
        return BlockMode::kUnset;
    }
}

}  // namespace

void Sm4TakeContext(Sm4Context* ctx) {
    std::memset(ctx, 0, sizeof(*ctx));
}

// Stores the kind unchecked; an unknown one fails only in Sm4Process, where ModeOf yields kUnset.
std::uint32_t Sm4SetMode(Sm4Context* ctx, std::uint32_t kind) {
    ctx->mode = kind;
    return CRY_OK;
}

std::uint32_t Sm4SetEncKey(Sm4Context* ctx, const std::uint8_t* key, std::int32_t length) {
    if (length != kSm4KeyBytes) return CRY_ERR_KEY_LENGTH;
    Sm4KeySchedule(key, ctx->roundKeys);
    ctx->keyed = 1;
    return CRY_OK;
}

std::uint32_t Sm4SetDecKey(Sm4Context* ctx, const std::uint8_t* key, std::int32_t length) {
    std::uint32_t result = Sm4SetEncKey(ctx, key, length);
    // SM4 decrypts with the same rounds and the keys reversed. OFB runs the cipher forwards in
    // both directions, so its schedule stays in encryption order.
    if (result == CRY_OK && ctx->mode != CRY_SET_CFG_SM4_OFB) Sm4ReverseKeys(ctx->roundKeys);
    return result;
}

// The IV length is not examined: SM4 takes the 16 bytes at the IV address.
std::uint32_t Sm4Process(Sm4Context* ctx, bool decrypt, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    std::uint32_t checked = CheckBlockRequest(in, out);
    if (checked != CRY_OK) return checked;
    BlockMode mode = ModeOf(ctx->mode);
    if (mode == BlockMode::kUnset) return CRY_ERR_FAIL;
    if (mode != BlockMode::kEcb && !in.iv) return CRY_ERR_NULL_POINTER;
    if (!ctx->keyed) return CRY_ERR_FAIL;
    // One schedule serves both directions: the decryption kind stored it reversed.
    auto block = [ctx](const std::uint8_t* i, std::uint8_t* o) { Sm4CryptBlock(ctx->roundKeys, i, o); };
    RunBlockMode(mode, decrypt, block, block, in, out);
    return CRY_OK;
}

}  // namespace cry
