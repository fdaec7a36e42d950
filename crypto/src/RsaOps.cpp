// RSA parameter kinds and operations of the library: argument checks and result codes.
#include "Rsa.h"

#include <qorcrypt/CryWipe.h>

namespace cry {
namespace {

// One supported modulus size with the smallest buffer capacities KeyPair accepts for the two
// encoded keys.
struct KeySize {
    std::uint32_t bits;
    std::int32_t publicCapacity;
    std::int32_t privateCapacity;
};
constexpr KeySize kKeySizes[] = {{512, 80, 330}, {1024, 150, 620}, {2048, 280, 1200}};
constexpr std::size_t kMaxDigest = 64;

// Folds each non-zero internal code into one result, so a caller of Decrypt cannot tell bad
// padding from another failure of the operation.
std::uint32_t Fail(int rc) {
    return rc == 0 ? CRY_OK : CRY_ERR_FAIL;
}

// Operations 6 to 13: padding mode, the digest of input field 6 and the modulus length.
void Prepare(RsaContext* ctx, std::uint32_t op, const QORCRY_PROC_IN& in) {
    // Relies on the numbering of the operations: the OAEP and PSS codes must all come before the
    // v1.5 ones.
    ctx->padding = op <= CRY_PROC_RSA_PSS_VERIFY ? kRsaPaddingV21 : kRsaPaddingV15;
    HashDescribe(in.hashIdOrBits, ctx->hash);  // an unknown id keeps the previous selection
    ctx->length = static_cast<std::uint32_t>(MpiByteLength(&ctx->n));
}

bool DigestOf(const RsaContext* ctx, const std::uint8_t* data, std::int32_t length, std::uint8_t* out) {
    const HashDescriptor* h = ctx->hash;
    // The callers provide kMaxDigest bytes for out, so a longer digest is refused before anything
    // is hashed. They also reject negative lengths first, because the cast below would turn one
    // into a huge size.
    if (!h || !h->init || !h->context || h->digestLength > kMaxDigest) return false;
    h->init(h->context);
    h->update(h->context, data, static_cast<std::size_t>(length));
    h->final(h->context, out);
    return true;
}

std::uint32_t KeyPair(RsaContext* ctx, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    const KeySize* size = nullptr;
    for (const auto& s : kKeySizes) {
        // For this operation the field holds a modulus size in bits instead of a hash id.
        if (s.bits == in.hashIdOrBits) size = &s;
    }
    if (!size) return CRY_ERR_DATA_LENGTH;
    if (out.publicKeyCapacity < size->publicCapacity || out.privateKeyCapacity < size->privateCapacity)
        return CRY_ERR_OUT_BUFFER;
    if (!out.publicKey || !out.privateKey) return CRY_ERR_NULL_POINTER;
    // The context is first touched here, after the argument checks, so a refused request leaves
    // the loaded key as it was.
    RsaResetContext(ctx);
    if (RsaGenKey(ctx, size->bits, kRsaPublicExponent) != 0) return CRY_ERR_FAIL;
    std::size_t publicLength = 0, privateLength = 0;
    if (RsaWritePublicKey(ctx, out.publicKey, static_cast<std::size_t>(out.publicKeyCapacity),
                          &publicLength) != 0 ||
        RsaWritePrivateKey(ctx, out.privateKey, static_cast<std::size_t>(out.privateKeyCapacity),
                           &privateLength) != 0)
        return CRY_ERR_FAIL;
    // The lengths are set once both encodings have succeeded; after a failure the buffers may hold
    // partial output while the lengths keep their old values.
    out.publicKeyLength = static_cast<std::uint32_t>(publicLength);
    out.privateKeyLength = static_cast<std::uint32_t>(privateLength);
    return CRY_OK;
}

std::uint32_t Encrypt(RsaContext* ctx, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    if (in.dataLength < 0) return CRY_ERR_DATA_LENGTH;
    // The comparison is made in signed 64-bit arithmetic, so a negative capacity is refused
    // instead of wrapping to a large one.
    if (out.outCapacity < static_cast<std::int64_t>(ctx->length)) return CRY_ERR_OUT_BUFFER;
    if (!out.out || (!in.data && in.dataLength > 0)) return CRY_ERR_NULL_POINTER;
    const auto length = static_cast<std::size_t>(in.dataLength);
    int rc = ctx->padding == kRsaPaddingV21 ? RsaOaepEncrypt(ctx, in.data, length, out.out)
                                            : RsaV15Encrypt(ctx, in.data, length, out.out);
    return Fail(rc);
}

std::uint32_t Decrypt(RsaContext* ctx, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    const std::int64_t k = ctx->length;
    if (in.dataLength != k) return CRY_ERR_DATA_LENGTH;
    // The buffer must fit the longest plaintext the padding allows, so this error depends on sizes
    // and not on the decrypted content. With k = 256 and a 32-byte digest the overhead is 66 and
    // 190 bytes are required; v1.5 requires 245.
    const std::int64_t overhead =
        ctx->padding == kRsaPaddingV21 && ctx->hash ? 2 * std::int64_t{ctx->hash->digestLength} + 2 : 11;
    if (out.outCapacity < k - overhead) return CRY_ERR_OUT_BUFFER;
    if (!in.data || !out.out) return CRY_ERR_NULL_POINTER;
    std::size_t written = 0;
    // The limit above can be negative: k = 64 with a 32-byte digest gives -2, which lets a
    // capacity of -1 through. Clamping keeps the cast from making it huge.
    const auto capacity = static_cast<std::size_t>(out.outCapacity < 0 ? 0 : out.outCapacity);
    int rc = ctx->padding == kRsaPaddingV21 ? RsaOaepDecrypt(ctx, in.data, out.out, capacity, &written)
                                            : RsaV15Decrypt(ctx, in.data, out.out, capacity, &written);
    if (rc == 0) out.outLength = static_cast<std::uint32_t>(written);
    return Fail(rc);
}

std::uint32_t Sign(RsaContext* ctx, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    if (in.dataLength < 0) return CRY_ERR_DATA_LENGTH;
    if (!out.out || (!in.data && in.dataLength > 0)) return CRY_ERR_NULL_POINTER;
    if (RsaCheckPrivateKey(ctx) != 0) return CRY_ERR_FAIL;
    std::uint8_t digest[kMaxDigest];
    // The input is the message itself; it is hashed here, and the padding functions receive just
    // the digest.
    if (!DigestOf(ctx, in.data, in.dataLength, digest)) return CRY_ERR_FAIL;
    int rc =
        ctx->padding == kRsaPaddingV21 ? RsaPssSign(ctx, digest, out.out) : RsaV15Sign(ctx, digest, out.out);
    return Fail(rc);
}

std::uint32_t Verify(RsaContext* ctx, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    if (in.dataLength != static_cast<std::int64_t>(ctx->length)) return CRY_ERR_DATA_LENGTH;
    if (in.messageLength < 0) return CRY_ERR_DATA_LENGTH;
    if (!in.data || (!in.message && in.messageLength > 0)) return CRY_ERR_NULL_POINTER;
    if (RsaCheckPublicKey(ctx) != 0) return CRY_ERR_FAIL;
    std::uint8_t digest[kMaxDigest];
    if (!DigestOf(ctx, in.message, in.messageLength, digest)) return CRY_ERR_FAIL;
    int rc = ctx->padding == kRsaPaddingV21 ? RsaPssVerify(ctx, digest, in.data)
                                            : RsaV15Verify(ctx, digest, in.data);
    // A signature that does not match is a result and not an error: the call still returns CRY_OK,
    // so callers must read verifyResult too. Internal failures of the padding check also give 1,
    // while the earlier returns leave the field unset.
    out.verifyResult = rc == 0 ? 0 : 1;
    return CRY_OK;
}

}  // namespace

std::uint32_t RsaSetParam(RsaContext* ctx, std::uint32_t kind, const std::uint8_t* data,
                          std::int32_t length) {
    // A zero length passes these checks and is left to the key loaders to judge.
    if (!data) return CRY_ERR_NULL_POINTER;
    if (length < 0) return CRY_ERR_DATA_LENGTH;
    const auto size = static_cast<std::size_t>(length);
    switch (kind) {
    case CRY_SET_CFG_RSA_PRIVATE_KEY:
        return Fail(RsaLoadPrivateKey(ctx, data, size));
    case CRY_SET_CFG_RSA_PUBLIC_KEY:
        return Fail(RsaLoadPublicKey(ctx, data, size));
    default:
        return CRY_ERR_PARAM_KIND;
    }
}

std::uint32_t RsaProcess(RsaContext* ctx, std::uint32_t op, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    // Handled before Prepare, which would read the requested key size as a hash id.
    if (op == CRY_PROC_RSA_KEY_PAIR) return KeyPair(ctx, in, out);
    if (op < CRY_PROC_RSA_OAEP_ENCRYPT || op > CRY_PROC_RSA_V15_VERIFY) return CRY_ERR_PROC_TYPE;
    Prepare(ctx, op, in);
    switch (op) {
    case CRY_PROC_RSA_OAEP_ENCRYPT:
    case CRY_PROC_RSA_V15_ENCRYPT:
        return Encrypt(ctx, in, out);
    case CRY_PROC_RSA_OAEP_DECRYPT:
    case CRY_PROC_RSA_V15_DECRYPT:
        return Decrypt(ctx, in, out);
    case CRY_PROC_RSA_PSS_SIGN:
    case CRY_PROC_RSA_V15_SIGN:
        return Sign(ctx, in, out);
    // The range check leaves just the two verify operations for this branch; a new code inside the
    // range would land here unless it gets its own case.
    default:
        return Verify(ctx, in, out);
    }
}

}  // namespace cry
