// SM2 on the recommended 256-bit curve: key pairs, public-key encryption and signatures with the
// user digest Z, hashing with SM3 through the instance's shared digest record.
#pragma once

#include <qorcrypt/HashDescriptor.h>
#include <qorcrypt/QorCrypto.h>

#include "Ecp.h"

#include <cstddef>
#include <cstdint>

namespace cry {

// Codes of the elliptic-curve layer that the SM2 kinds and key generation hand out as they are.
constexpr int SM2_ERR_PUBLIC_KEY = -0x4E80;
constexpr int SM2_ERR_PRIVATE_KEY = -0x4E00;
constexpr int SM2_ERR_USER_ID = -0x4D80;
constexpr int SM2_ERR_NOT_SEQUENCE = -0x4D00;
constexpr int SM2_ERR_CIPHER_FORMAT = -0x4C00;
constexpr int SM2_ERR_KEY_PAIR = -0x4F00;
constexpr int SM2_ERR_SHORT_KEY = -108;  // a public-key form shorter than 67 bytes

constexpr std::size_t kSm2FieldBytes = 32;
constexpr std::size_t kSm2PublicKeyBytes = 3 + 2 * kSm2FieldBytes;
constexpr std::size_t kSm2PrivateKeyMaxBytes = 35;
constexpr std::size_t kSm2SignatureMaxBytes = 72;
constexpr std::size_t kSm2MaxUserIdBytes = 31;
constexpr std::uint8_t kSm2PublicKeyTag = 0x03;
constexpr std::uint8_t kSm2PublicKeyLength = 0x41;
constexpr std::uint8_t kSm2PointUncompressed = 0x04;

struct Sm2Context {
    EcpGroup curve;
    EcpPoint publicKey;
    CRY_MPI privateKey;
    HashDescriptor* hash;  // the instance's; SM2 selects SM3 before every use
    CRY_MPI userDigest;    // Z, written as 32 bytes
    CryScratch scratch;
    CRY_MPI* products;  // kEcpProductRecords records in the scratch block
    MpiRandomFn random;
    void* randomContext;
};

// Clears the context and binds it to the instance's digest, scratch areas and random source.
void Sm2TakeContext(Sm2Context* ctx, HashDescriptor* hash, const CryScratch& scratch, CRY_MPI* products,
                    MpiRandomFn random, void* randomContext);

// Kinds CRY_SET_CFG_SM2_PRIVATE_KEY to CRY_SET_CFG_SM2_USER_ID.
std::uint32_t Sm2SetParam(Sm2Context* ctx, std::uint32_t kind, const std::uint8_t* data, std::int32_t length);
// Operations CRY_PROC_SM2_KEY_PAIR to CRY_PROC_SM2_VERIFY.
std::uint32_t Sm2Process(Sm2Context* ctx, std::uint32_t op, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out);

// The routines below return 0 or a negative code.
int Sm2LoadCurve(Sm2Context* ctx);
int Sm2LoadPrivateKey(Sm2Context* ctx, const std::uint8_t* data, std::size_t length);
int Sm2LoadPublicKey(Sm2Context* ctx, const std::uint8_t* data, std::size_t length);
int Sm2SetUserId(Sm2Context* ctx, const std::uint8_t* id, std::size_t length);
int Sm2ComputeZ(Sm2Context* ctx, const std::uint8_t* id, std::size_t length);
// The private key as a DER integer at the start of priv, the public key in its 67-byte form.
int Sm2GenerateKeyPair(Sm2Context* ctx, std::uint8_t* priv, std::size_t privCapacity, std::size_t* privLength,
                       std::uint8_t* pub);

// A uniform scalar in [1, upper].
int Sm2DrawScalar(Sm2Context* ctx, CRY_MPI* k, const CRY_MPI* upper);
// SM3 of the pieces, in order.
struct Sm2Piece {
    const std::uint8_t* data;
    std::size_t length;
};
void Sm2Hash(Sm2Context* ctx, const Sm2Piece* pieces, std::size_t count, std::uint8_t* digest);
EcpWork Sm2Work(const Sm2Context* ctx);

// Bytes of the DER ciphertext of a message of this length whose C1 is (x1, y1); 0 when the DER
// writer has no form for it.
std::size_t Sm2CipherLength(const CRY_MPI* x1, const CRY_MPI* y1, std::size_t messageLength);
int Sm2Encrypt(Sm2Context* ctx, const std::uint8_t* message, std::size_t length, std::uint8_t* out,
               std::size_t capacity, std::size_t* written);
// The plaintext goes to out; a C2 longer than capacity is MPI_ERR_BUFFER_TOO_SMALL, and out is
// zeroed when the integrity check fails.
int Sm2Decrypt(Sm2Context* ctx, const std::uint8_t* cipher, std::size_t length, std::uint8_t* out,
               std::size_t capacity, std::size_t* written);
int Sm2Sign(Sm2Context* ctx, const std::uint8_t* message, std::size_t length, std::uint8_t* out,
            std::size_t* written);
// 0 for a valid signature.
int Sm2Verify(Sm2Context* ctx, const std::uint8_t* signature, std::size_t signatureLength,
              const std::uint8_t* message, std::size_t length);

}  // namespace cry
