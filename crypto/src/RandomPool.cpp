#include "RandomPool.h"

#include <qorcrypt/CryHash.h>
#include <qorcrypt/CryWipe.h>
#include <zrt/ZrtRandom.h>

#include <cstring>

namespace {

constexpr std::uint32_t kInitialNeed = 256;
constexpr std::uint32_t kSeedNeed = 512;
constexpr std::size_t kSeedBlock = 40;  // one round: a 36-byte record and 4 more bytes

void AddToState(std::uint8_t* state, const std::uint8_t* digest) {
    unsigned carry = 0;
    for (int i = 15; i >= 0; --i) {
        carry += unsigned{state[i]} + digest[i];
        state[i] = static_cast<std::uint8_t>(carry);
        carry >>= 8;
    }
}

void Md5(const std::uint8_t* data, std::size_t length, std::uint8_t* out) {
    Md5Context ctx;
    Md5Init(&ctx);
    Md5Update(&ctx, data, length);
    Md5Final(&ctx, out);
    CryWipe(&ctx, sizeof ctx);
}

}  // namespace

int RandomPoolInit(RandomPool* pool) {
    CryWipe(pool, sizeof *pool);
    pool->bytesNeeded = kInitialNeed;
    return 0;
}

int RandomPoolSeedFromSystem(RandomPool* pool) {
    std::memset(pool->state, 0, sizeof pool->state);
    pool->outputAvailable = 0;
    pool->bytesNeeded = kSeedNeed;
    std::uint8_t block[kSeedBlock];
    int rc = 0;
    while (pool->bytesNeeded > 0) {
        if (ZRT_RandomBytes(block, sizeof block) != ZRT_OK) {
            rc = -1;
            break;
        }
        RandomPoolUpdate(pool, block, sizeof block);
    }
    CryWipe(block, sizeof block);
    return rc;
}

int RandomPoolUpdate(RandomPool* pool, const std::uint8_t* block, std::size_t length) {
    std::uint8_t digest[16];
    Md5(block, length, digest);
    AddToState(pool->state, digest);
    CryWipe(digest, sizeof digest);
    pool->bytesNeeded =
        length >= pool->bytesNeeded ? 0 : pool->bytesNeeded - static_cast<std::uint32_t>(length);
    return 0;
}

int RandomPoolBytesNeeded(std::uint32_t* count, const RandomPool* pool) {
    *count = pool->bytesNeeded;
    return 0;
}

int RandomPoolGenerate(std::uint8_t* out, std::size_t length, RandomPool* pool) {
    if (pool->bytesNeeded > 0) return kRandomPoolNeedsSeed;
    const std::uint8_t one[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    while (length > pool->outputAvailable) {
        std::memcpy(out, pool->output + 16 - pool->outputAvailable, pool->outputAvailable);
        out += pool->outputAvailable;
        length -= pool->outputAvailable;
        Md5(pool->state, sizeof pool->state, pool->output);
        pool->outputAvailable = 16;
        AddToState(pool->state, one);
    }
    std::memcpy(out, pool->output + 16 - pool->outputAvailable, length);
    pool->outputAvailable -= static_cast<std::uint32_t>(length);
    return 0;
}

void RandomPoolFinal(RandomPool* pool) {
    CryWipe(pool, sizeof *pool);
}
