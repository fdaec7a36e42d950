// ECB, CBC and OFB over any 16-byte block cipher, given as a function that transforms one
// block (in and out may be the same). The IV is updated in place so that consecutive calls
// continue one stream. Output may be the input buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace cry {

constexpr std::size_t kBlockBytes = 16;

template <class BlockFn>
void CryptEcb(BlockFn&& block, const std::uint8_t* in, std::uint8_t* out, std::size_t blocks) {
    for (std::size_t i = 0; i < blocks; ++i) block(in + i * kBlockBytes, out + i * kBlockBytes);
}

template <class BlockFn>
void EncryptCbc(BlockFn&& encrypt, std::uint8_t* iv, const std::uint8_t* in, std::uint8_t* out,
                std::size_t blocks) {
    std::uint8_t x[kBlockBytes];
    for (std::size_t i = 0; i < blocks; ++i) {
        for (std::size_t k = 0; k < kBlockBytes; ++k)
            x[k] = static_cast<std::uint8_t>(in[i * kBlockBytes + k] ^ iv[k]);
        encrypt(x, iv);
        std::memcpy(out + i * kBlockBytes, iv, kBlockBytes);
    }
}

template <class BlockFn>
void DecryptCbc(BlockFn&& decrypt, std::uint8_t* iv, const std::uint8_t* in, std::uint8_t* out,
                std::size_t blocks) {
    std::uint8_t kept[kBlockBytes];
    std::uint8_t plain[kBlockBytes];
    for (std::size_t i = 0; i < blocks; ++i) {
        std::memcpy(kept, in + i * kBlockBytes, kBlockBytes);
        decrypt(kept, plain);
        for (std::size_t k = 0; k < kBlockBytes; ++k)
            out[i * kBlockBytes + k] = static_cast<std::uint8_t>(plain[k] ^ iv[k]);
        std::memcpy(iv, kept, kBlockBytes);
    }
}

// Encryption and decryption are the same; the cipher always runs forward.
template <class BlockFn>
void CryptOfb(BlockFn&& encrypt, std::uint8_t* iv, const std::uint8_t* in, std::uint8_t* out,
              std::size_t blocks) {
    for (std::size_t i = 0; i < blocks; ++i) {
        encrypt(iv, iv);
        for (std::size_t k = 0; k < kBlockBytes; ++k)
            out[i * kBlockBytes + k] = static_cast<std::uint8_t>(in[i * kBlockBytes + k] ^ iv[k]);
    }
}

}  // namespace cry
