// The login's triple DES: two-key EDE over 16-byte blocks made of two DES blocks whose middle
// words are exchanged between the stages. Built on the call's stack; wipes its schedules.
#pragma once

#include "DesCore.h"

namespace cry {

constexpr int kDes3BlockBytes = 16;

class Des3Cipher {
public:
    Des3Cipher() = default;
    ~Des3Cipher();
    Des3Cipher(const Des3Cipher&) = delete;
    Des3Cipher& operator=(const Des3Cipher&) = delete;

    // K1 is bytes 0-7 of the key, K2 bytes 8-15. The middle stage runs K2 the other way.
    void SetKey(const std::uint8_t* key16, DesDirection direction);
    void CryptBlock(const std::uint8_t* in16, std::uint8_t* out16) const;

private:
    DesSchedule m_first{};
    DesSchedule m_middle{};
    DesSchedule m_last{};
};

}  // namespace cry
