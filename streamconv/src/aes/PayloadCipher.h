// Decryption of encrypted video NAL units under the stream key: AES inverse cipher (ECB) with
// 3 or 10 rounds on the crypto library's core. Only whole 16-byte blocks within the first
// 4096 bytes of a range are decrypted; nothing outside the range is touched.
#pragma once

#include <cstdint>
#include <span>

namespace streamconv {

constexpr std::uint32_t kRoundsReduced = 3;  // encryption type 1
constexpr std::uint32_t kRoundsFull = 10;    // encryption type 2
constexpr std::size_t kCipherKeyBytes = 16;
constexpr std::size_t kDecryptLimit = 4096;

class PayloadCipher {
public:
    ~PayloadCipher() { Clear(); }

    // Keeps the first bits / 8 bytes of key (rest zero). bits 0 clears the key.
    void SetKey(const std::uint8_t* key, std::uint32_t bits);
    void Clear();
    bool HasKey() const { return m_hasKey; }

    // Decrypts the whole blocks among the first 4096 bytes of range in place.
    void DecryptRange(std::span<std::uint8_t> range, std::uint32_t rounds) const;

    // H.264 or SVAC frame of NAL units behind 00 00 00 01 start codes.
    void DecryptH264Frame(std::span<std::uint8_t> frame, std::uint32_t rounds) const;
    void DecryptH265Frame(std::span<std::uint8_t> frame, std::uint32_t rounds) const;

private:
    std::uint8_t m_key[kCipherKeyBytes] = {};
    bool m_hasKey = false;
};

// Offset of the next 00 00 00 01 at or after from, or the size.
std::size_t NextLongStartCode(std::span<const std::uint8_t> bytes, std::size_t from);

}  // namespace streamconv
