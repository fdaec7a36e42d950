// Single DES (FIPS 46-3) on 8-byte blocks, the building block of the login's triple DES.
#pragma once

#include <cstdint>

namespace cry {

constexpr int kDesRounds = 16;

// Sixteen 48-bit round keys, each in the low bits of a word; parity bits are ignored.
struct DesSchedule {
    std::uint64_t roundKeys[kDesRounds];
};

enum class DesDirection { kEncrypt, kDecrypt };

// A decryption schedule is the encryption schedule in reverse order.
void DesSetKey(DesSchedule* schedule, const std::uint8_t* key8, DesDirection direction);
void DesCryptBlock(const DesSchedule& schedule, const std::uint8_t* in8, std::uint8_t* out8);

}  // namespace cry
