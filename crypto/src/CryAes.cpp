/*
 * Encrypts and decrypts whole 16-byte blocks using a context that holds the mode, the round keys
 * and a view of generated tables. AesTakeContext runs first, then the mode is set, then a key, and
 * AesProcess may follow any number of times. The mode must be in place before a decryption key,
 * because it decides which key schedule is stored. ECB goes straight to the multi-block core,
 * while CBC and OFB run through the shared mode loops and the context's block function.
 */
#include "CryAes.h"

#include <cstring>

#include "CryBlockCipher.h"
#include "CryBytes.h"

namespace cry {
namespace {

void AesCryptBlock(const AesContext* ctx, bool decrypt, const std::uint8_t* in, std::uint8_t* out) {
    int rounds = static_cast<int>(ctx->rounds);
    if (decrypt) {
        AesDecryptBlock(ctx->tables, ctx->roundKeys, rounds, in, out);
    } else {
        AesEncryptBlock(ctx->tables, ctx->roundKeys, rounds, in, out);
    }
}

// Key words and rounds for a key length in bytes; false for any other length.
bool KeyShape(std::int32_t length, int* words, int* rounds) {
    switch (length) {
    case 16:
        *words = 4;
        *rounds = 10;
        return true;
    case 24:
        *words = 6;
        *rounds = 12;
        return true;
    case 32:
        *words = 8;
        *rounds = 14;
        return true;
    default:
        return false;
    }
}

// Any value but the three mode kinds gives kUnset, which AesProcess refuses with CRY_ERR_FAIL.
BlockMode ModeOf(std::uint32_t mode) {
    switch (mode) {
    case CRY_SET_CFG_AES_ECB:
        return BlockMode::kEcb;
    case CRY_SET_CFG_AES_CBC:
        return BlockMode::kCbc;
    case CRY_SET_CFG_AES_OFB:
        return BlockMode::kOfb;
    default:
        return BlockMode::kUnset;
    }
}

}  // namespace

// Clearing leaves rounds at 0, which AesProcess reads as no key. roundKeys points into the context
// itself, so a byte copy of the context would still use the old one's keys.
void AesTakeContext(AesContext* ctx, AesTables* tables) {
    std::memset(ctx, 0, sizeof(*ctx));
    AesGenTables(tables);
    ctx->tables = AesViewOf(*tables);
    ctx->block = AesCryptBlock;
    ctx->roundKeys = ctx->roundKeyWords;
    ctx->mode = CRY_SET_CFG_AES_ECB;
}

std::uint32_t AesSetMode(AesContext* ctx, std::uint32_t kind) {
    ctx->mode = kind;
    return CRY_OK;
}

std::uint32_t AesSetEncKey(AesContext* ctx, const std::uint8_t* key, std::int32_t length) {
    int words = 0, rounds = 0;
    if (!KeyShape(length, &words, &rounds)) return CRY_ERR_KEY_LENGTH;
    AesExpandEncryptKey(key, words, rounds, ctx->roundKeys);
    ctx->rounds = static_cast<std::uint32_t>(rounds);
    return CRY_OK;
}

std::uint32_t AesSetDecKey(AesContext* ctx, const std::uint8_t* key, std::int32_t length) {
    // OFB decrypts by running the cipher forward, so it needs the encryption schedule.
    if (ctx->mode == CRY_SET_CFG_AES_OFB) return AesSetEncKey(ctx, key, length);
    int words = 0, rounds = 0;
    if (!KeyShape(length, &words, &rounds)) return CRY_ERR_KEY_LENGTH;
    // Holds the encryption schedule from which the decryption one is derived; a 32-byte key gives
    // 14 rounds and 4 * (14 + 1) = 60 words.
    std::uint32_t work[kAesMaxRoundKeyWords];
    AesExpandEncryptKey(key, words, rounds, work);
    AesExpandDecryptKey(ctx->tables, work, rounds, ctx->roundKeys);
    ctx->rounds = static_cast<std::uint32_t>(rounds);
    // The expanded words reveal the key, so they must not stay on the stack.
    Wipe(work, sizeof(work));
    return CRY_OK;
}

std::uint32_t AesProcess(AesContext* ctx, bool decrypt, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    std::uint32_t checked = CheckBlockRequest(in, out);
    if (checked != CRY_OK) return checked;
    BlockMode mode = ModeOf(ctx->mode);
    if (mode == BlockMode::kUnset) return CRY_ERR_FAIL;
    // ECB ignores the IV. CBC and OFB overwrite it in place, so it must be writable and hold a
    // full block.
    if (mode != BlockMode::kEcb) {
        if (!in.iv) return CRY_ERR_NULL_POINTER;
        if (in.ivLength < static_cast<std::int32_t>(kBlockBytes)) return CRY_ERR_DATA_LENGTH;
    }
    if (ctx->rounds == 0) return CRY_ERR_FAIL;  // no key yet
    if (mode == BlockMode::kEcb) {
        // Blocks independent of each other go to the core as one run.
        std::size_t blocks = static_cast<std::size_t>(in.dataLength) / kBlockBytes;
        int rounds = static_cast<int>(ctx->rounds);
        if (decrypt) {
            AesDecryptBlocks(ctx->tables, ctx->roundKeys, rounds, in.data, out.out, blocks);
        } else {
            AesEncryptBlocks(ctx->tables, ctx->roundKeys, rounds, in.data, out.out, blocks);
        }
        return CRY_OK;
    }
    auto encrypt = [ctx](const std::uint8_t* i, std::uint8_t* o) { ctx->block(ctx, false, i, o); };
    auto decryptBlock = [ctx](const std::uint8_t* i, std::uint8_t* o) { ctx->block(ctx, true, i, o); };
    RunBlockMode(mode, decrypt, encrypt, decryptBlock, in, out);
    return CRY_OK;
}

}  // namespace cry
