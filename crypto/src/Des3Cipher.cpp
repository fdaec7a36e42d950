/*
 * Runs three DES stages over a 16-byte block, each stage covering both 8-byte halves, with the
 * middle words exchanged in between so that the halves mix. SetKey must come before CryptBlock;
 * until then the schedules are all zero.
 */
#include "Des3Cipher.h"

#include <cstring>

#include "CryBytes.h"

namespace cry {
namespace {

constexpr int kDesBlockBytes = 8;

// Exchanges bytes 4-7 with bytes 8-11.
void ExchangeMiddle(std::uint8_t* block) {
    std::uint8_t t[4];
    std::memcpy(t, block + 4, 4);
    std::memcpy(block + 4, block + 8, 4);
    std::memcpy(block + 8, t, 4);
}

void Stage(const DesSchedule& schedule, std::uint8_t* block) {
    DesCryptBlock(schedule, block, block);
    DesCryptBlock(schedule, block + kDesBlockBytes, block + kDesBlockBytes);
}

}  // namespace

Des3Cipher::~Des3Cipher() {
    Wipe(&m_first, sizeof(m_first));
    Wipe(&m_middle, sizeof(m_middle));
    Wipe(&m_last, sizeof(m_last));
}

// Decryption needs only the opposite directions: the outer stages share K1 and the exchange undoes
// itself, so the same sequence of steps inverts encryption.
void Des3Cipher::SetKey(const std::uint8_t* key16, DesDirection direction) {
    DesDirection other =
        direction == DesDirection::kEncrypt ? DesDirection::kDecrypt : DesDirection::kEncrypt;
    DesSetKey(&m_first, key16, direction);
    DesSetKey(&m_middle, key16 + kDesBlockBytes, other);
    m_last = m_first;
}

void Des3Cipher::CryptBlock(const std::uint8_t* in16, std::uint8_t* out16) const {
    // Working on a copy lets in16 and out16 be the same buffer.
    std::uint8_t block[kDes3BlockBytes];
    std::memcpy(block, in16, sizeof(block));
    Stage(m_first, block);
    ExchangeMiddle(block);
    Stage(m_middle, block);
    ExchangeMiddle(block);
    Stage(m_last, block);
    std::memcpy(out16, block, sizeof(block));
    Wipe(block, sizeof(block));
}

}  // namespace cry
