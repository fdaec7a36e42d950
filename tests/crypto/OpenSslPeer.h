// Small owning wrappers over OpenSSL for the oracle tests.
#pragma once

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <cstdint>
#include <memory>
#include <vector>

// These deleters let unique_ptr release OpenSSL objects on every return path; it does not call
// them for a null pointer.
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;

inline Pkey PeerPrivateKey(const std::vector<std::uint8_t>& der) {
    // The parser moves the pointer it is given past the bytes it has read, so it gets a local
    // copy. Bytes that cannot be parsed give an empty Pkey.
    const unsigned char* p = der.data();
    return Pkey(d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &p, static_cast<long>(der.size())));
}

inline Pkey PeerPublicKey(const std::vector<std::uint8_t>& der) {
    const unsigned char* p = der.data();
    // This reads the bare RSA public key structure, not the wrapped form that also names the
    // algorithm.
    return Pkey(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &p, static_cast<long>(der.size())));
}

inline std::vector<std::uint8_t> PeerPrivateDer(EVP_PKEY* key) {
    unsigned char* out = nullptr;
    // Given a null output pointer, OpenSSL allocates the buffer itself, and it must be freed here.
    // A failure returns a negative count, which becomes an empty vector.
    int n = i2d_PrivateKey(key, &out);
    std::vector<std::uint8_t> der(out, out + (n > 0 ? n : 0));
    OPENSSL_free(out);
    return der;
}

inline Pkey PeerGenerate(unsigned bits) {
    PkeyCtx ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr));
    EVP_PKEY* key = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), static_cast<int>(bits)) <= 0 ||
        EVP_PKEY_keygen(ctx.get(), &key) <= 0)
        return nullptr;
    // Ownership of the raw pointer passes to the wrapper only here, once every step has succeeded;
    // a failed step gives an empty Pkey.
    return Pkey(key);
}

// Padding set-up shared by the four operations: v1.5, OAEP or PSS with one digest throughout.
inline bool PeerPadding(EVP_PKEY_CTX* ctx, int padding, const EVP_MD* md) {
    // The context must already be initialised for its operation, because OpenSSL accepts these
    // settings only then. That is why callers run the init step first in their conditions.
    if (EVP_PKEY_CTX_set_rsa_padding(ctx, padding) <= 0) return false;
    if (padding == RSA_PKCS1_OAEP_PADDING)
        return EVP_PKEY_CTX_set_rsa_oaep_md(ctx, md) > 0 && EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, md) > 0;
    if (padding == RSA_PKCS1_PSS_PADDING)
        return EVP_PKEY_CTX_set_signature_md(ctx, md) > 0 && EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, md) > 0 &&
               EVP_PKEY_CTX_set_rsa_pss_saltlen(ctx, RSA_PSS_SALTLEN_DIGEST) > 0;
    // Version 1.5 encryption needs no digest, so null is allowed; for signatures the digest
    // selects the identifier placed in front of the hash.
    return md == nullptr || EVP_PKEY_CTX_set_signature_md(ctx, md) > 0;
}

inline std::vector<std::uint8_t> PeerEncrypt(EVP_PKEY* key, int padding, const EVP_MD* md,
                                             const std::vector<std::uint8_t>& message) {
    PkeyCtx ctx(EVP_PKEY_CTX_new(key, nullptr));
    std::size_t n = 0;
    // The call with a null output only asks for the room needed. The second call does the work and
    // sets the real length, to which the vector is cut. An empty result means failure.
    if (EVP_PKEY_encrypt_init(ctx.get()) <= 0 || !PeerPadding(ctx.get(), padding, md) ||
        EVP_PKEY_encrypt(ctx.get(), nullptr, &n, message.data(), message.size()) <= 0)
        return {};
    std::vector<std::uint8_t> out(n);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &n, message.data(), message.size()) <= 0) return {};
    out.resize(n);
    return out;
}

inline bool PeerDecrypt(EVP_PKEY* key, int padding, const EVP_MD* md, const std::vector<std::uint8_t>& cipher,
                        std::vector<std::uint8_t>* message) {
    PkeyCtx ctx(EVP_PKEY_CTX_new(key, nullptr));
    // This is the room offered to OpenSSL, enough for keys of up to 32768 bits. After a failure
    // the message still has this working size, so its content counts only when the result is true.
    std::size_t n = 4096;
    message->assign(n, 0);
    if (EVP_PKEY_decrypt_init(ctx.get()) <= 0 || !PeerPadding(ctx.get(), padding, md) ||
        EVP_PKEY_decrypt(ctx.get(), message->data(), &n, cipher.data(), cipher.size()) <= 0)
        return false;
    message->resize(n);
    return true;
}

inline std::vector<std::uint8_t> PeerDigest(const EVP_MD* md, const std::vector<std::uint8_t>& message) {
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned n = 0;
    EVP_Digest(message.data(), message.size(), out.data(), &n, md, nullptr);
    out.resize(n);
    return out;
}

inline std::vector<std::uint8_t> PeerSign(EVP_PKEY* key, int padding, const EVP_MD* md,
                                          const std::vector<std::uint8_t>& message) {
    // EVP_PKEY_sign takes a finished digest and does not hash the message, so that is done first;
    // PeerVerify does the same.
    std::vector<std::uint8_t> digest = PeerDigest(md, message);
    PkeyCtx ctx(EVP_PKEY_CTX_new(key, nullptr));
    std::size_t n = 0;
    if (EVP_PKEY_sign_init(ctx.get()) <= 0 || !PeerPadding(ctx.get(), padding, md) ||
        EVP_PKEY_sign(ctx.get(), nullptr, &n, digest.data(), digest.size()) <= 0)
        return {};
    std::vector<std::uint8_t> out(n);
    if (EVP_PKEY_sign(ctx.get(), out.data(), &n, digest.data(), digest.size()) <= 0) return {};
    out.resize(n);
    return out;
}

inline bool PeerVerify(EVP_PKEY* key, int padding, const EVP_MD* md, const std::vector<std::uint8_t>& message,
                       const std::vector<std::uint8_t>& signature) {
    std::vector<std::uint8_t> digest = PeerDigest(md, message);
    PkeyCtx ctx(EVP_PKEY_CTX_new(key, nullptr));
    return EVP_PKEY_verify_init(ctx.get()) > 0 && PeerPadding(ctx.get(), padding, md) &&
           EVP_PKEY_verify(ctx.get(), signature.data(), signature.size(), digest.data(), digest.size()) == 1;
}

inline bool PeerCheckKey(EVP_PKEY* key) {
    PkeyCtx ctx(EVP_PKEY_CTX_new(key, nullptr));
    // The result is true only for exactly 1, since other values stand for a bad key or a check
    // that could not run.
    return ctx && EVP_PKEY_check(ctx.get()) == 1;
}
