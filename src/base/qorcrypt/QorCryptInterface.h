// What the core sees of the RSA wrapper: a fresh key pair per attempt and decryption of the
// device's answer with its private key.
#pragma once

#include <cstdint>

namespace NetSDK {

class CQorCryptInterface {
public:
    virtual ~CQorCryptInterface() = default;
    // Makes a new 1024-bit pair, keeps both keys and copies the 140-byte DER public key out.
    virtual int GeneratePublicKey(std::uint8_t* publicKey, std::uint32_t* length) = 0;
    // Decrypts one PKCS#1 v1.5 block with the kept private key into output[0..capacity);
    // 0 when the block does not decrypt or its plaintext does not fit.
    virtual int DecryptByPrivateKey(std::uint32_t inputLength, const std::uint8_t* input,
                                    std::uint8_t* output, std::uint32_t capacity,
                                    std::uint32_t* outputLength) = 0;
    // Replaces the kept private key; returns the length, or 0 (and keeps nothing) above its room.
    virtual std::uint32_t SetPrivateKey(const std::uint8_t* key, std::uint32_t length) = 0;
    virtual int GenerateRSAKey(std::uint8_t* publicKey, std::uint32_t* publicLength, std::uint8_t* privateKey,
                               std::uint32_t* privateLength) = 0;
};

}  // namespace NetSDK
