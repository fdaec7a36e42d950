// The instance context of the crypto library and the carving of the caller's two blocks.
#pragma once

#include <qorcrypt/HashDescriptor.h>
#include <qorcrypt/QorCrypto.h>

#include <cstddef>
#include <cstdint>

namespace cry {

struct AesContext;
struct Sm4Context;

// At the start of the persistent block; the handle is its address.
struct CryInstance {
    std::uint32_t flags;  // after normalisation
    AesContext* aes;
    void* rsa;
    HashDescriptor* hash;
    void* sm2;
    Sm4Context* sm4;
    void* scratchA;
    void* scratchB;
    void* scratchC;
};

// Hands out consecutive pieces of one caller block, each aligned for its record. Without a
// base it only counts, which is how the sizes are reported.
class CryCarver {
public:
    CryCarver(void* base, std::size_t size) : m_base(static_cast<std::uint8_t*>(base)), m_size(size) {}

    // The address of the next piece, or nullptr when it does not fit (then Failed() is true).
    void* Take(std::size_t bytes, std::size_t alignment) {
        std::size_t start = (m_used + alignment - 1) / alignment * alignment;
        if (m_base && start + bytes > m_size) {
            m_failed = true;
            return nullptr;
        }
        m_used = start + bytes;
        return m_base ? m_base + start : nullptr;
    }
    template <class T>
    T* Take(std::size_t count = 1) {
        return static_cast<T*>(Take(sizeof(T) * count, alignof(T)));
    }

    std::size_t Used() const { return m_used; }
    bool Failed() const { return m_failed; }

private:
    std::uint8_t* m_base;
    std::size_t m_size;
    std::size_t m_used = 0;
    bool m_failed = false;
};

// The algorithms this build of the library carries.
constexpr std::uint32_t kCryBuiltInMask =
    CRY_ALG_AES | CRY_ALG_RSA | CRY_ALG_SHA | CRY_ALG_MD5 | CRY_ALG_SM2 | CRY_ALG_SM3 | CRY_ALG_SM4;
static_assert(kCryBuiltInMask == CRY_ALG_BUILT_IN);

// Adds the flags that algorithms bring with them; CRY_ERR_ALG_DISABLED for a flag outside the
// built-in set.
std::uint32_t CryCheckFlags(std::uint32_t requested, std::uint32_t* normalised);

// Takes every piece the flags need, in creation order; when create is set the pieces are
// initialised. False when a block is too small.
bool CryCarve(std::uint32_t flags, CryCarver& persistent, CryCarver& scratch, bool create,
              CryInstance** instance);

}  // namespace cry
