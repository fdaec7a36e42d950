// An MD5 random pool: seed bytes are digested into a 128-bit state, and output blocks are the
// digests of the state as it counts up.
#pragma once

#include <cstddef>
#include <cstdint>

struct RandomPool {
    std::uint32_t bytesNeeded;
    std::uint8_t state[16];  // a 128-bit big-endian number
    std::uint32_t outputAvailable;
    std::uint8_t output[16];
};

constexpr int kRandomPoolNeedsSeed = 1032;

int RandomPoolInit(RandomPool* pool);
// Replaces the state with bytes of the system generator; -1 when the generator fails.
int RandomPoolSeedFromSystem(RandomPool* pool);
int RandomPoolUpdate(RandomPool* pool, const std::uint8_t* block, std::size_t length);
int RandomPoolBytesNeeded(std::uint32_t* count, const RandomPool* pool);
int RandomPoolGenerate(std::uint8_t* out, std::size_t length, RandomPool* pool);
void RandomPoolFinal(RandomPool* pool);
