#include "QOREncrypt.h"

#include "AlignedBlock.h"

#include <qorcrypt/CryWipe.h>

#include <cstring>
#include <initializer_list>
#include <new>

namespace NetSDK {
namespace {

constexpr std::uint32_t kKeyBits = 1024;
constexpr std::uint32_t kLibraryFlags = CRY_ALG_RSA;
constexpr std::uint8_t kFreshFill = 0xEE;
// The decrypted block is taken whole before its plaintext is measured against the caller's room.
constexpr std::uint32_t kPlainRoom = 256;
constexpr std::size_t kPersistent = 0;
constexpr std::size_t kScratch = 1;

void FreeBlock(QORCRY_MEM_TAB& tab) {
    AlignFree(tab.base, tab.size);
    tab.base = nullptr;
}

}  // namespace

CQOREncrypt::~CQOREncrypt() {
    if (m_handle) {
        ReleaseLib();
        m_handle = nullptr;
    }
    delete[] m_pMemTab;
    m_pMemTab = nullptr;
    m_ready = 0;
    CryWipe(m_privateKey, sizeof m_privateKey);
    CryWipe(&m_privateKeyLength, sizeof m_privateKeyLength);
}

void* CQOREncrypt::CreateLib() {
    if (!m_pMemTab) return nullptr;
    m_pMemTab[kPersistent].base = nullptr;
    m_pMemTab[kScratch].base = nullptr;
    QORCRY_PARAM param{};
    param.flags = kLibraryFlags;
    if (QORCRY_GetMemSize(&param, m_pMemTab) != CRY_OK) return nullptr;
    for (std::size_t i : {kPersistent, kScratch}) {
        QORCRY_MEM_TAB& tab = m_pMemTab[i];
        if (tab.size == 0) continue;
        tab.base = AlignMalloc(tab.size, tab.alignment);
        if (!tab.base) {
            FreeBlock(m_pMemTab[kPersistent]);
            return nullptr;
        }
        std::memset(tab.base, kFreshFill, tab.size);
    }
    void* handle = nullptr;
    if (QORCRY_Create(&param, m_pMemTab, &handle) != CRY_OK) {
        ReleaseLib();
        return nullptr;
    }
    return handle;
}

void CQOREncrypt::ReleaseLib() {
    if (!m_pMemTab) return;
    FreeBlock(m_pMemTab[kPersistent]);
    FreeBlock(m_pMemTab[kScratch]);
}

int CQOREncrypt::EnsureLib() {
    if (!m_pMemTab) {
        m_pMemTab = new (std::nothrow) QORCRY_MEM_TAB[2]();
        if (!m_pMemTab) return 0;
    }
    if (m_handle) {
        m_ready = 1;
        return 1;
    }
    m_handle = CreateLib();
    if (!m_handle) {
        delete[] m_pMemTab;
        m_pMemTab = nullptr;
        return 0;
    }
    m_ready = 1;
    return 1;
}

int CQOREncrypt::GenerateKeyPair() {
    if (!m_ready && !EnsureLib()) return 0;
    QORCRY_PROC_IN in{};
    in.hashIdOrBits = kKeyBits;
    QORCRY_PROC_OUT out{};
    out.privateKey = m_privateKey;
    out.privateKeyCapacity = kQorKeyRoom;
    out.publicKey = m_publicKey;
    out.publicKeyCapacity = kQorKeyRoom;
    if (QORCRY_Process(m_handle, CRY_PROC_RSA_KEY_PAIR, &in, sizeof in, &out, sizeof out) != CRY_OK) return 0;
    m_privateKeyLength = out.privateKeyLength;
    m_publicKeyLength = out.publicKeyLength;
    return 1;
}

int CQOREncrypt::GeneratePublicKey(std::uint8_t* publicKey, std::uint32_t* length) {
    if (!publicKey || !length) return 0;
    if (!GenerateKeyPair()) return 0;
    std::memcpy(publicKey, m_publicKey, m_publicKeyLength);
    *length = m_publicKeyLength;
    return 1;
}

int CQOREncrypt::GenerateRSAKey(std::uint8_t* publicKey, std::uint32_t* publicLength,
                                std::uint8_t* privateKey, std::uint32_t* privateLength) {
    if (!publicKey || !publicLength || !privateKey || !privateLength) return 0;
    if (!GenerateKeyPair()) return 0;
    std::memcpy(publicKey, m_publicKey, m_publicKeyLength);
    *publicLength = m_publicKeyLength;
    std::memcpy(privateKey, m_privateKey, m_privateKeyLength);
    *privateLength = m_privateKeyLength;
    return 1;
}

int CQOREncrypt::DecryptByPrivateKey(std::uint32_t inputLength, const std::uint8_t* input,
                                     std::uint8_t* output, std::uint32_t capacity,
                                     std::uint32_t* outputLength) {
    if (!input || !output || !outputLength) return 0;
    if (!m_ready && !EnsureLib()) return 0;
    if (QORCRY_SetParam(m_handle, CRY_SET_CFG_RSA_PRIVATE_KEY, m_privateKey,
                        static_cast<std::int32_t>(m_privateKeyLength)) != CRY_OK)
        return 0;
    std::uint8_t plain[kPlainRoom];
    QORCRY_PROC_IN in{};
    in.data = input;
    in.dataLength = static_cast<std::int32_t>(inputLength > 0x7FFFFFFFu ? 0x7FFFFFFFu : inputLength);
    QORCRY_PROC_OUT out{};
    out.out = plain;
    out.outCapacity = kPlainRoom;
    int result = 0;
    if (QORCRY_Process(m_handle, CRY_PROC_RSA_V15_DECRYPT, &in, sizeof in, &out, sizeof out) == CRY_OK &&
        out.outLength <= capacity) {
        std::memcpy(output, plain, out.outLength);
        *outputLength = out.outLength;
        result = 1;
    }
    CryWipe(plain, sizeof plain);
    return result;
}

std::uint32_t CQOREncrypt::SetPrivateKey(const std::uint8_t* key, std::uint32_t length) {
    if (length > kQorKeyRoom || (!key && length > 0)) return 0;
    CryWipe(m_privateKey, sizeof m_privateKey);
    if (length) std::memcpy(m_privateKey, key, length);
    m_privateKeyLength = length;
    return length;
}

}  // namespace NetSDK

NetSDK::CQorCryptInterface* Core_CreateQOREncrypt() {
    return new (std::nothrow) NetSDK::CQOREncrypt;
}

int Interim_GeneratePublicKey(NetSDK::CQorCryptInterface* object, std::uint8_t* publicKey,
                              std::uint32_t* length) {
    if (!object || !publicKey || !length) return 0;
    return object->GeneratePublicKey(publicKey, length) ? 1 : 0;
}

int Interim_DecryptByPrivateKey(NetSDK::CQorCryptInterface* object, std::uint32_t inputLength,
                                const std::uint8_t* input, std::uint8_t* output, std::uint32_t capacity,
                                std::uint32_t* outputLength) {
    if (!object || !input || !output || !outputLength) return 0;
    return object->DecryptByPrivateKey(inputLength, input, output, capacity, outputLength) ? 1 : 0;
}

void Core_DestroyQOREncrypt(NetSDK::CQorCryptInterface* object) {
    auto* encrypt = dynamic_cast<NetSDK::CQOREncrypt*>(object);
    if (encrypt) delete encrypt;
}
