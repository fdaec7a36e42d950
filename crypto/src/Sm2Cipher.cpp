// SM2 public-key encryption: C1 = k G, C2 = M xor KDF(k PB), C3 = SM3(x2, M, y2), carried as
// SEQUENCE { INTEGER x1, INTEGER y1, OCTET STRING C3, OCTET STRING C2 }.
#include "CryBytes.h"
#include "Der.h"
#include "Sm2.h"

#include <cstring>

namespace cry {
namespace {

// Encrypts to the public key and decrypts with the private key held in the context. Both
// directions meet in SharedSecret, whose x2 and y2 feed the key stream and the integrity digest.
// Encryption works out the exact output length first, puts C2 at its final place at the end and
// then writes the headers, C3 and C1 backwards in front of it. Decryption parses the envelope,
// checks that C1 is on the curve before the private key touches it, and compares C3 only after
// recovering the plaintext. The curve and the key needed must already be loaded.
constexpr std::size_t kDigestBytes = 32;
constexpr int kMaxKeyStreamTries = 16;
constexpr std::size_t kShortLengthMax = 0x7F;
constexpr std::size_t kOneByteLengthMax = 0xFF;

// x2 and y2 of the shared point as 32 bytes each.
struct SharedPoint {
    std::uint8_t xy[2 * kSm2FieldBytes];
    // Wipes the secret coordinates on every way out of the functions that hold one, early returns
    // included.
    ~SharedPoint() { CryWipe(xy, sizeof xy); }
};

// Size of the length field alone, without the tag: 127 takes 1 byte, 128 takes 2 and 256 takes 3.
// Zero means the length cannot be written, and callers must test for it.
std::size_t DerLengthBytes(std::size_t length) {
    if (length <= kShortLengthMax) return 1;
    if (length <= kOneByteLengthMax) return 2;
    return length <= kDerMaxWriteLength ? 3 : 0;
}

// Full size with tag and length. A 256-bit coordinate has its top bit set, so it needs 33 content
// bytes and 35 in all; a 255-bit one needs 32 and 34. Zero still takes one content byte.
std::size_t DerIntegerBytes(const CRY_MPI* x) {
    const std::size_t bits = MpiBitLength(x);
    std::size_t content = bits == 0 ? 1 : (bits + 7) / 8;
    if (bits > 0 && bits % 8 == 0) ++content;  // a leading zero keeps it positive
    return 1 + DerLengthBytes(content) + content;
}

// out[i] = in[i] xor the key stream SM3(x2 y2 ct) for ct = 1, 2, ...; whether any key-stream
// byte was non-zero.
bool KeyStreamXor(Sm2Context* ctx, const SharedPoint& z, const std::uint8_t* in, std::uint8_t* out,
                  std::size_t length) {
    std::uint8_t block[kDigestBytes];
    std::uint8_t counter[4];
    std::uint8_t any = 0;
    std::uint32_t ct = 1;
    // A 40-byte input takes two digests: all 32 bytes of the first and 8 of the second.
    for (std::size_t done = 0; done < length; done += kDigestBytes, ++ct) {
        Store32Be(counter, ct);
        const Sm2Piece pieces[] = {{z.xy, sizeof z.xy}, {counter, sizeof counter}};
        Sm2Hash(ctx, pieces, 2, block);
        const std::size_t n = length - done < kDigestBytes ? length - done : kDigestBytes;
        for (std::size_t i = 0; i < n; ++i) {
            // Only key-stream bytes that are really used count here, so an empty input returns
            // false and both callers treat it as a failure.
            any |= block[i];
            out[done + i] = static_cast<std::uint8_t>(in[done + i] ^ block[i]);
        }
    }
    CryWipe(block, sizeof block);
    return any != 0;
}

void IntegrityDigest(Sm2Context* ctx, const SharedPoint& z, const std::uint8_t* message, std::size_t length,
                     std::uint8_t* c3) {
    // x2 goes before the message and y2 after it, unlike in the key stream, where they stand
    // together.
    const Sm2Piece pieces[] = {
        {z.xy, kSm2FieldBytes}, {message, length}, {z.xy + kSm2FieldBytes, kSm2FieldBytes}};
    Sm2Hash(ctx, pieces, 3, c3);
}

// S = k Q written as x2 y2; the point at infinity is refused.
int SharedSecret(Sm2Context* ctx, const CRY_MPI* k, const EcpPoint* q, SharedPoint* z) {
    EcpPoint s;
    EcpPointInit(&s);
    EcpWork w = Sm2Work(ctx);
    int rc = EcpMul(&ctx->curve, &s, k, q, w);
    if (rc == 0 && EcpPointIsZero(&s)) rc = ECP_ERR_BAD_INPUT;
    // Fixed-width output keeps leading zeros, so both sides hash the same 64 bytes even when a
    // coordinate is short.
    if (rc == 0) rc = MpiWriteBinary(&s.x, z->xy, kSm2FieldBytes);
    if (rc == 0) rc = MpiWriteBinary(&s.y, z->xy + kSm2FieldBytes, kSm2FieldBytes);
    EcpPointFree(&s);
    return rc;
}

// Headers and C1, C3 written backwards in front of the C2 that ends at out + total.
int WriteEnvelope(std::uint8_t* out, std::size_t total, const EcpPoint& c1, const std::uint8_t* c3,
                  std::size_t messageLength) {
    // Writing backwards lets each header be written once the size of its content is known. The
    // writers return byte counts or a negative code, hence the tests for rc >= 0.
    std::uint8_t* p = out + total - messageLength;
    int rc = DerWriteHeader(&p, out, messageLength, kDerTagOctetString);
    if (rc >= 0) rc = DerWriteOctetString(&p, out, c3, kDigestBytes);
    if (rc >= 0) rc = DerWriteMpi(&p, out, &c1.y);
    if (rc >= 0) rc = DerWriteMpi(&p, out, &c1.x);
    if (rc >= 0) rc = DerWriteHeader(&p, out, static_cast<std::size_t>(out + total - p), kDerTagSequence);
    // The envelope must begin exactly at out. Any gap means that the length from Sm2CipherLength
    // and the bytes written disagree.
    if (rc >= 0 && p != out) rc = ECP_ERR_BAD_INPUT;
    return rc < 0 ? rc : 0;
}

// Moves the cursor only on a match, and tests the end before reading.
bool ReadByte(const std::uint8_t** cursor, const std::uint8_t* end, std::uint8_t expected) {
    if (*cursor >= end || **cursor != expected) return false;
    ++*cursor;
    return true;
}

// c3 and c2 point into the caller's ciphertext, which must outlive this record; only c1 has to be
// freed.
struct ParsedCipher {
    EcpPoint c1;
    const std::uint8_t* c3;
    const std::uint8_t* c2;
    std::size_t c2Length;
};

int ParseCipher(const std::uint8_t* data, std::size_t length, ParsedCipher* c) {
    const std::uint8_t* cursor = data;
    const std::uint8_t* end = data + length;
    std::uint32_t sequence;
    if (!ReadByte(&cursor, end, kDerTagSequence)) return SM2_ERR_NOT_SEQUENCE;
    if (DerReadLength(&cursor, end, &sequence) != 0) return SM2_ERR_CIPHER_FORMAT;
    if (DerReadBigNum(&cursor, end, &c->c1.x) != 0 || DerReadBigNum(&cursor, end, &c->c1.y) != 0)
        return SM2_ERR_CIPHER_FORMAT;
    // The envelope carries affine coordinates, so z is set to 1.
    MpiSetInt(&c->c1.z, 1);
    // The digest length is matched as the single byte 32, so a longer encoding of the same length
    // is refused.
    if (!ReadByte(&cursor, end, kDerTagOctetString) || !ReadByte(&cursor, end, kDigestBytes))
        return SM2_ERR_CIPHER_FORMAT;
    if (static_cast<std::size_t>(end - cursor) < kDigestBytes) return SM2_ERR_CIPHER_FORMAT;
    c->c3 = cursor;
    cursor += kDigestBytes;
    std::uint32_t c2Length;
    if (!ReadByte(&cursor, end, kDerTagOctetString) || DerReadLength(&cursor, end, &c2Length) != 0)
        return SM2_ERR_CIPHER_FORMAT;
    c->c2 = cursor;
    c->c2Length = c2Length;
    return 0;
}

// Y^2 = X^3 + A X + B with both coordinates reduced.
bool OnCurve(Sm2Context* ctx, const EcpPoint& pt) {
    const EcpGroup* grp = &ctx->curve;
    // Coordinates of p or more are refused rather than reduced, so that a point has just one
    // accepted form.
    if (MpiCmpMpi(&pt.x, &grp->p) >= 0 || MpiCmpMpi(&pt.y, &grp->p) >= 0) return false;
    const CryScratch& s = ctx->scratch;
    CRY_MPI lhs, rhs;
    // The right side is built as (x * x + A) * x + B and reduced once at the end. The chain stops
    // at the first failing step, which counts as not on the curve.
    bool ok = MpiMulMpi(&lhs, &pt.y, &pt.y) == 0 && EcpReduce(grp, &lhs, s) == 0 &&
              MpiMulMpi(&rhs, &pt.x, &pt.x) == 0 && MpiAddMpi(&rhs, &rhs, &grp->a) == 0 &&
              MpiMulMpi(&rhs, &rhs, &pt.x) == 0 && MpiAddMpi(&rhs, &rhs, &grp->b) == 0 &&
              EcpReduce(grp, &rhs, s) == 0 && MpiCmpMpi(&lhs, &rhs) == 0;
    MpiFree(&lhs);
    MpiFree(&rhs);
    return ok;
}

}  // namespace

// Exact, not an upper bound. With two 256-bit coordinates and a 100-byte message, inner is 35 + 35
// + 34 + 1 + 1 + 100 = 206, which needs a 2-byte length, so the total is 209.
std::size_t Sm2CipherLength(const CRY_MPI* x1, const CRY_MPI* y1, std::size_t messageLength) {
    const std::size_t c2Header = DerLengthBytes(messageLength);
    if (c2Header == 0) return 0;
    const std::size_t inner =
        DerIntegerBytes(x1) + DerIntegerBytes(y1) + 2 + kDigestBytes + 1 + c2Header + messageLength;
    const std::size_t header = DerLengthBytes(inner);
    return header == 0 ? 0 : 1 + header + inner;
}

int Sm2Encrypt(Sm2Context* ctx, const std::uint8_t* message, std::size_t length, std::uint8_t* out,
               std::size_t capacity, std::size_t* written) {
    EcpGroup* grp = &ctx->curve;
    if (!ctx->publicKey.x.hasValue || !grp->p.hasValue) return ECP_ERR_BAD_INPUT;
    CRY_MPI k, upper;
    EcpPoint c1;
    SharedPoint z;
    MpiInit(&k);
    EcpPointInit(&c1);
    std::uint8_t c3[kDigestBytes];
    EcpWork w = Sm2Work(ctx);
    // k is drawn from 1 to n - 1.
    int rc = MpiSubInt(&upper, &grp->n, 1);
    bool done = false;
    for (int attempt = 0; rc == 0 && !done && attempt < kMaxKeyStreamTries; ++attempt) {
        rc = Sm2DrawScalar(ctx, &k, &upper);
        if (rc == 0) rc = EcpMul(grp, &c1, &k, &grp->g, w);
        if (rc == 0) rc = SharedSecret(ctx, &k, &ctx->publicKey, &z);
        if (rc != 0) break;
        // The length depends on the coordinates of this C1, so it is worked out again for each k,
        // and before anything is written to out.
        const std::size_t total = Sm2CipherLength(&c1.x, &c1.y, length);
        if (total == 0 || total > capacity) {
            rc = MPI_ERR_BUFFER_TOO_SMALL;
            break;
        }
        // An all-zero key stream would leave the message in the clear: draw k again.
        if (!KeyStreamXor(ctx, z, message, out + total - length, length)) continue;
        IntegrityDigest(ctx, z, message, length, c3);
        rc = WriteEnvelope(out, total, c1, c3, length);
        if (rc == 0) *written = total;
        // Set even when the envelope failed: another k is drawn only for an all-zero key stream,
        // and rc carries the error.
        done = true;
    }
    // Reached when every try gave an all-zero key stream, as an empty message does.
    if (rc == 0 && !done) rc = ECP_ERR_BAD_INPUT;
    MpiFree(&k);
    EcpPointFree(&c1);
    return rc;
}

int Sm2Decrypt(Sm2Context* ctx, const std::uint8_t* cipher, std::size_t length, std::uint8_t* out,
               std::size_t capacity, std::size_t* written) {
    if (!ctx->privateKey.hasValue || !ctx->curve.p.hasValue) return ECP_ERR_BAD_INPUT;
    // Zeroing sets c2Length to 0, so the wipe at the end covers no bytes if parsing stops before
    // C2.
    ParsedCipher c{};
    EcpPointInit(&c.c1);
    int rc = ParseCipher(cipher, length, &c);
    // Must come before the key stream is applied, since that writes c2Length bytes to out.
    if (rc == 0 && c.c2Length > capacity) rc = MPI_ERR_BUFFER_TOO_SMALL;
    if (rc == 0 && !OnCurve(ctx, c.c1)) rc = ECP_ERR_BAD_INPUT;
    SharedPoint z;
    if (rc == 0) rc = SharedSecret(ctx, &ctx->privateKey, &c.c1, &z);
    if (rc == 0 && !KeyStreamXor(ctx, z, c.c2, out, c.c2Length)) rc = ECP_ERR_BAD_INPUT;
    if (rc == 0) {
        std::uint8_t u[kDigestBytes];
        // C3 covers the plaintext, so out has to be filled before it can be checked; a mismatch
        // wipes it below.
        IntegrityDigest(ctx, z, out, c.c2Length, u);
        std::uint8_t diff = 0;
        // Gathers all differences instead of stopping at the first, so the time does not tell how
        // many bytes matched.
        for (std::size_t i = 0; i < kDigestBytes; ++i) diff |= u[i] ^ c.c3[i];
        if (diff != 0) rc = ECP_ERR_BAD_INPUT;
    }
    if (rc == 0) {
        *written = c.c2Length;
    } else if (rc != MPI_ERR_BUFFER_TOO_SMALL && c.c2Length <= capacity) {
        CryWipe(out, c.c2Length);  // nothing unauthenticated stays behind
    }
    EcpPointFree(&c.c1);
    return rc;
}

}  // namespace cry
