// The RSA wrapper: one crypto-library instance with RSA only, a key pair per call of
// GeneratePublicKey, and PKCS#1 v1.5 decryption with the kept private key.
#pragma once

#include "QorCryptInterface.h"

#include <qorcrypt/QorCrypto.h>

#include <cstddef>
#include <cstdint>

namespace NetSDK {

constexpr std::uint32_t kQorKeyRoom = 1024;

class CQOREncrypt : public CQorCryptInterface {
public:
    CQOREncrypt() = default;
    ~CQOREncrypt() override;
    CQOREncrypt(const CQOREncrypt&) = delete;
    CQOREncrypt& operator=(const CQOREncrypt&) = delete;

    int GeneratePublicKey(std::uint8_t* publicKey, std::uint32_t* length) override;
    int DecryptByPrivateKey(std::uint32_t inputLength, const std::uint8_t* input, std::uint8_t* output,
                            std::uint32_t capacity, std::uint32_t* outputLength) override;
    std::uint32_t SetPrivateKey(const std::uint8_t* key, std::uint32_t length) override;
    int GenerateRSAKey(std::uint8_t* publicKey, std::uint32_t* publicLength, std::uint8_t* privateKey,
                       std::uint32_t* privateLength) override;

private:
    int EnsureLib();
    void* CreateLib();
    void ReleaseLib();
    int GenerateKeyPair();

    void* m_handle = nullptr;
    std::uint8_t m_privateKey[kQorKeyRoom] = {};
    std::uint8_t m_publicKey[kQorKeyRoom] = {};
    std::uint32_t m_privateKeyLength = 0;
    std::uint32_t m_publicKeyLength = 0;
    QORCRY_MEM_TAB* m_pMemTab = nullptr;  // persistent and scratch entries
    std::uint32_t m_ready = 0;
};

}  // namespace NetSDK

// The core's four entry points; results 1 or 0.
NetSDK::CQorCryptInterface* Core_CreateQOREncrypt();
int Interim_GeneratePublicKey(NetSDK::CQorCryptInterface* object, std::uint8_t* publicKey,
                              std::uint32_t* length);
// Decrypts into output[0..capacity) and writes the plaintext length; 0 when it does not fit.
int Interim_DecryptByPrivateKey(NetSDK::CQorCryptInterface* object, std::uint32_t inputLength,
                                const std::uint8_t* input, std::uint8_t* output, std::uint32_t capacity,
                                std::uint32_t* outputLength);
void Core_DestroyQOREncrypt(NetSDK::CQorCryptInterface* object);
