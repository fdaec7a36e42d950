// SM2 parameter kinds and operations of the library: argument checks and result codes.
#include "Sm2.h"

namespace cry {
namespace {

// Room the library asks for before it looks at the data (the real length is tested as well).
constexpr std::int64_t kCipherOverhead = 108;
// Taken off the ciphertext length for the early size test in Decrypt: 209 bytes give 132, rounded
// down to 128 bytes of room.
constexpr std::int64_t kCipherEnvelope = 77;
// Both early size tests count the message in whole units of this size.
constexpr std::int64_t kBlock = 32;
// The longest message whose ciphertext the DER writer can always express.
constexpr std::int32_t kMaxMessageBytes = 0xFFFF - 108;

std::uint32_t AsCode(int rc) {
    // Keeps the bit pattern of a negative code, so -108 becomes 0xFFFFFF94 for the caller.
    return static_cast<std::uint32_t>(rc);
}

std::uint32_t KeyPair(Sm2Context* ctx, QORCRY_PROC_OUT& out) {
    // The limits are cast to signed so that a negative capacity fails; compared as unsigned it
    // would look huge. 35 bytes hold the longest private key: tag, length, a leading zero and 32
    // bytes.
    if (out.publicKeyCapacity < static_cast<std::int32_t>(kSm2PublicKeyBytes) ||
        out.privateKeyCapacity < static_cast<std::int32_t>(kSm2PrivateKeyMaxBytes) || !out.publicKey ||
        !out.privateKey)
        return AsCode(SM2_ERR_KEY_PAIR);
    std::size_t privateLength = 0;
    if (Sm2GenerateKeyPair(ctx, out.privateKey, static_cast<std::size_t>(out.privateKeyCapacity),
                           &privateLength, out.publicKey) != 0)
        return AsCode(SM2_ERR_KEY_PAIR);
    // The lengths are set only on success, and the private one can be shorter than 35.
    out.privateKeyLength = static_cast<std::uint32_t>(privateLength);
    out.publicKeyLength = static_cast<std::uint32_t>(kSm2PublicKeyBytes);
    return CRY_OK;
}

std::uint32_t Encrypt(Sm2Context* ctx, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    // An empty message is refused here because it would have no key stream to test.
    if (in.dataLength <= 0 || in.dataLength > kMaxMessageBytes) return CRY_ERR_DATA_LENGTH;
    const std::int64_t length = in.dataLength;
    // A 100-byte message is rounded up to 128 and so needs 236 bytes of room.
    if (out.outCapacity < (length + kBlock - 1) / kBlock * kBlock + kCipherOverhead)
        return CRY_ERR_OUT_BUFFER;
    if (!in.data || !out.out) return CRY_ERR_NULL_POINTER;
    std::size_t written = 0;
    int rc = Sm2Encrypt(ctx, in.data, static_cast<std::size_t>(length), out.out,
                        static_cast<std::size_t>(out.outCapacity), &written);
    // The early test can pass and this one still fail: 256 bytes need 364 there, but two
    // full-width coordinates make the ciphertext 368.
    if (rc == MPI_ERR_BUFFER_TOO_SMALL) return CRY_ERR_OUT_BUFFER;
    if (rc != 0) return CRY_ERR_FAIL;
    out.outLength = static_cast<std::uint32_t>(written);
    return CRY_OK;
}

std::uint32_t Decrypt(Sm2Context* ctx, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    if (in.dataLength < 0) return CRY_ERR_DATA_LENGTH;
    // Division rounds toward zero, so a very short input gives a negative bound: length 0 gives
    // -64. The test then lets some negative capacities through.
    if (out.outCapacity < (std::int64_t{in.dataLength} - kCipherEnvelope) / kBlock * kBlock)
        return CRY_ERR_OUT_BUFFER;
    if (!in.data || !out.out) return CRY_ERR_NULL_POINTER;
    // Turns those negative capacities into 0, which would otherwise become a huge unsigned size.
    const auto capacity = static_cast<std::size_t>(out.outCapacity < 0 ? 0 : out.outCapacity);
    std::size_t written = 0;
    int rc = Sm2Decrypt(ctx, in.data, static_cast<std::size_t>(in.dataLength), out.out, capacity, &written);
    if (rc == MPI_ERR_BUFFER_TOO_SMALL) return CRY_ERR_OUT_BUFFER;
    if (rc != 0) return CRY_ERR_FAIL;
    out.outLength = static_cast<std::uint32_t>(written);
    return CRY_OK;
}

std::uint32_t Sign(Sm2Context* ctx, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    if (in.dataLength < 0) return CRY_ERR_DATA_LENGTH;
    // 72 bytes hold two integers of up to 35 bytes and a 2-byte sequence header.
    if (out.outCapacity < static_cast<std::int32_t>(kSm2SignatureMaxBytes)) return CRY_ERR_OUT_BUFFER;
    // Signing accepts an empty message, and only then may data be null.
    if ((!in.data && in.dataLength > 0) || !out.out) return CRY_ERR_NULL_POINTER;
    std::size_t written = 0;
    if (Sm2Sign(ctx, in.data, static_cast<std::size_t>(in.dataLength), out.out, &written) != 0)
        return CRY_ERR_FAIL;
    out.outLength = static_cast<std::uint32_t>(written);
    return CRY_OK;
}

std::uint32_t Verify(Sm2Context* ctx, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    if (in.dataLength < 0 || in.messageLength < 0) return CRY_ERR_DATA_LENGTH;
    // Here data is the signature and message is the signed text; only the text may be empty.
    if (!in.data || (!in.message && in.messageLength > 0)) return CRY_ERR_NULL_POINTER;
    // A missing key or user digest is an error of the call, not an invalid signature.
    if (!ctx->publicKey.x.hasValue || !ctx->userDigest.hasValue) return CRY_ERR_FAIL;
    int rc = Sm2Verify(ctx, in.data, static_cast<std::size_t>(in.dataLength), in.message,
                       static_cast<std::size_t>(in.messageLength));
    // A bad signature still returns CRY_OK, so callers must read verifyResult: 0 is valid and 1
    // covers every failure of Sm2Verify. The earlier returns leave the field untouched.
    out.verifyResult = rc == 0 ? 0 : 1;
    return CRY_OK;
}

}  // namespace

std::uint32_t Sm2SetParam(Sm2Context* ctx, std::uint32_t kind, const std::uint8_t* data,
                          std::int32_t length) {
    // Holds for each kind, so asking for the default user id takes a non-null pointer with length
    // 0.
    if (!data) return CRY_ERR_NULL_POINTER;
    if (length < 0) return CRY_ERR_DATA_LENGTH;
    const auto size = static_cast<std::size_t>(length);
    switch (kind) {
    case CRY_SET_CFG_SM2_PRIVATE_KEY:
        // Every failure becomes the private-key code, while the two kinds below pass on the exact
        // code they get.
        return Sm2LoadPrivateKey(ctx, data, size) == 0 ? CRY_OK : AsCode(SM2_ERR_PRIVATE_KEY);
    case CRY_SET_CFG_SM2_PUBLIC_KEY: {
        int rc = Sm2LoadPublicKey(ctx, data, size);
        return rc == 0 ? CRY_OK : AsCode(rc);
    }
    case CRY_SET_CFG_SM2_USER_ID: {
        int rc = Sm2SetUserId(ctx, data, size);
        return rc == 0 ? CRY_OK : AsCode(rc);
    }
    default:
        return CRY_ERR_PARAM_KIND;
    }
}

// The context must already hold what the operation uses; only key-pair generation loads the curve
// itself and ignores the input record.
std::uint32_t Sm2Process(Sm2Context* ctx, std::uint32_t op, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    switch (op) {
    case CRY_PROC_SM2_KEY_PAIR:
        return KeyPair(ctx, out);
    case CRY_PROC_SM2_ENCRYPT:
        return Encrypt(ctx, in, out);
    case CRY_PROC_SM2_DECRYPT:
        return Decrypt(ctx, in, out);
    case CRY_PROC_SM2_SIGN:
        return Sign(ctx, in, out);
    case CRY_PROC_SM2_VERIFY:
        return Verify(ctx, in, out);
    default:
        return CRY_ERR_PROC_TYPE;
    }
}

}  // namespace cry
