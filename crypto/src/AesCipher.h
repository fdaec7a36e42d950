// The working object of one command-link AES call: AES with a 128-bit key and a chosen round
// count, over the constant tables. It wipes its schedule when it goes.
#pragma once

#include "AesCore.h"

namespace cry {

constexpr int kAesCipherMaxRounds = 10;  // the round constants of a 128-bit key run out there

class AesCipher {
public:
    AesCipher() = default;
    ~AesCipher();
    AesCipher(const AesCipher&) = delete;
    AesCipher& operator=(const AesCipher&) = delete;

    // False for a round count outside 1 to 10.
    bool ExpandKey(const std::uint8_t* key16, int rounds, bool forDecryption);
    void EncryptBlock(std::uint8_t* block) const;
    void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    // Whole blocks at once; in and out the same buffer or apart.
    void EncryptBlocks(const std::uint8_t* in, std::uint8_t* out, std::size_t blocks) const;
    void DecryptBlocks(const std::uint8_t* in, std::uint8_t* out, std::size_t blocks) const;

private:
    std::uint32_t m_roundKeys[4 * (kAesCipherMaxRounds + 1)] = {};
    int m_rounds = 0;
};

}  // namespace cry
