// RSA of the crypto library: key generation, DER key loading, PKCS#1 v1.5 and v2.1 (OAEP, PSS)
// encryption and signatures over the fixed-size big numbers.
#pragma once

#include <qorcrypt/HashDescriptor.h>
#include <qorcrypt/QorCrypto.h>

#include "Mpi.h"

namespace cry {

// Routine results; the operations turn them into CRY_ERR_FAIL (or a result of not valid).
constexpr int RSA_ERR_BAD_INPUT = -0x4080;
constexpr int RSA_ERR_INVALID_PADDING = -0x4100;
constexpr int RSA_ERR_KEY_GEN_FAILED = -0x4180;
constexpr int RSA_ERR_KEY_CHECK_FAILED = -0x4200;
constexpr int RSA_ERR_PUBLIC_FAILED = -0x4280;
constexpr int RSA_ERR_PRIVATE_FAILED = -0x4300;
constexpr int RSA_ERR_VERIFY_FAILED = -0x4380;
constexpr int RSA_ERR_OUTPUT_TOO_LARGE = -0x4400;
constexpr int RSA_ERR_RANDOM_FAILED = -0x4480;

constexpr std::uint32_t kRsaPaddingV15 = 0;
constexpr std::uint32_t kRsaPaddingV21 = 1;
constexpr std::uint32_t kRsaPublicExponent = 65537;

struct RsaContext {
    std::uint32_t version;  // of a loaded private key
    std::uint32_t length;   // bytes of N
    CRY_MPI n, e, d, p, q, dp, dq, qp;
    CRY_MPI rn, rp, rq;  // Montgomery caches for N, P and Q
    CRY_MPI vi, vf;      // blinding pair: vi = vf^-E mod N
    std::uint32_t padding;
    HashDescriptor* hash;  // the instance's shared digest; its selection drives padding
    CryScratch scratch;
    MpiRandomFn random;
    void* randomContext;
};

// Clears the context and binds it to the instance's digest, scratch areas and random source.
void RsaTakeContext(RsaContext* ctx, HashDescriptor* hash, const CryScratch& scratch, MpiRandomFn random,
                    void* randomContext);
// Clears every key field, selects v1.5 padding and MD5.
void RsaResetContext(RsaContext* ctx);

// Parameter kinds: CRY_SET_CFG_RSA_PRIVATE_KEY and CRY_SET_CFG_RSA_PUBLIC_KEY with DER data.
std::uint32_t RsaSetParam(RsaContext* ctx, std::uint32_t kind, const std::uint8_t* data, std::int32_t length);
// Operations CRY_PROC_RSA_KEY_PAIR to CRY_PROC_RSA_V15_VERIFY.
std::uint32_t RsaProcess(RsaContext* ctx, std::uint32_t op, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out);

// The routines below return 0 or a negative code.
int RsaGenKey(RsaContext* ctx, std::size_t bits, std::uint32_t exponent);
int RsaCheckPublicKey(const RsaContext* ctx);
int RsaCheckPrivateKey(RsaContext* ctx);
int RsaLoadPrivateKey(RsaContext* ctx, const std::uint8_t* data, std::size_t length);
int RsaLoadPublicKey(RsaContext* ctx, const std::uint8_t* data, std::size_t length);
// Write the DER form into buffer[0..capacity) and its length into *written.
int RsaWritePublicKey(const RsaContext* ctx, std::uint8_t* buffer, std::size_t capacity,
                      std::size_t* written);
int RsaWritePrivateKey(const RsaContext* ctx, std::uint8_t* buffer, std::size_t capacity,
                       std::size_t* written);

// Raw operations on blocks of exactly the modulus length.
int RsaPublic(RsaContext* ctx, const std::uint8_t* in, std::uint8_t* out);
int RsaPrivate(RsaContext* ctx, const std::uint8_t* in, std::uint8_t* out);

int RsaV15Encrypt(RsaContext* ctx, const std::uint8_t* message, std::size_t length, std::uint8_t* out);
int RsaOaepEncrypt(RsaContext* ctx, const std::uint8_t* message, std::size_t length, std::uint8_t* out);
// The message goes to out; more than capacity bytes is RSA_ERR_OUTPUT_TOO_LARGE.
int RsaV15Decrypt(RsaContext* ctx, const std::uint8_t* in, std::uint8_t* out, std::size_t capacity,
                  std::size_t* written);
int RsaOaepDecrypt(RsaContext* ctx, const std::uint8_t* in, std::uint8_t* out, std::size_t capacity,
                   std::size_t* written);
// digest holds the selected hash's digest length in bytes.
int RsaV15Sign(RsaContext* ctx, const std::uint8_t* digest, std::uint8_t* out);
int RsaPssSign(RsaContext* ctx, const std::uint8_t* digest, std::uint8_t* out);
int RsaV15Verify(RsaContext* ctx, const std::uint8_t* digest, const std::uint8_t* signature);
int RsaPssVerify(RsaContext* ctx, const std::uint8_t* digest, const std::uint8_t* signature);

}  // namespace cry
