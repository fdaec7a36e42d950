// The scrambling of package file headers: a repeating 16-byte key whose row of 16 bytes r is
// taken rotated left by r places. Scrambling and unscrambling are the same step.
#pragma once

#include <array>
#include <cstdint>

constexpr std::size_t kPackHeaderKeySize = 16;
using PackHeaderKey = std::array<std::uint8_t, kPackHeaderKeySize>;

// The key of the build setting.
const PackHeaderKey& PackageHeaderKey();

// output[p] = input[p] ^ key[(p % 16 + p / 16) % 16] for p < length. 0, or -1 when either
// buffer is null; a length below 1 writes nothing and gives 0. input and output may be the same.
int PackHeaderDescramble(const PackHeaderKey& key, const std::uint8_t* input, std::uint8_t* output,
                         std::int32_t length);
// The same under the build setting's key.
int PackHeaderDescramble(const std::uint8_t* input, std::uint8_t* output, std::int32_t length);
