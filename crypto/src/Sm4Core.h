// SM4 (GB/T 32907-2016): key schedule and one-block transform.
#pragma once

#include <cstdint>

namespace cry {

constexpr int kSm4RoundKeys = 32;

void Sm4KeySchedule(const std::uint8_t* key, std::uint32_t* roundKeys);
// Decryption is the same transform with the round keys in reverse order.
void Sm4CryptBlock(const std::uint32_t* roundKeys, const std::uint8_t* in, std::uint8_t* out);
void Sm4ReverseKeys(std::uint32_t* roundKeys);

}  // namespace cry
