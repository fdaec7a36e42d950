// PKCS#1 padding: v1.5 encryption and signatures, OAEP and PSS with MGF1.
#include "Der.h"
#include "Rsa.h"

#include <qorcrypt/CryWipe.h>

#include <cstring>
#include <initializer_list>

namespace cry {
namespace {

constexpr std::size_t kMinBlock = 16;
constexpr std::size_t kMaxBlock = 1024;
constexpr std::size_t kV15Overhead = 11;  // 0x00 0x02, eight padding bytes at least, 0x00
constexpr std::size_t kMinPadding = 8;
constexpr int kMaxNonZeroDraws = 100;
constexpr std::uint8_t kPssTrailer = 0xBC;
constexpr std::size_t kPssZeroPrefix = 8;
constexpr std::size_t kMaxDigest = 64;

struct Span {
    const std::uint8_t* data;
    std::size_t length;
};

// Gate for the functions that call Digest, which uses these pointers without testing them.
bool HashReady(const HashDescriptor* h) {
    return h && h->init && h->update && h->final && h->context;
}

// Hashes the parts as if they were one joined buffer. The running state lives in the descriptor's
// shared context, so one digest must finish before the next starts.
void Digest(const HashDescriptor* h, std::initializer_list<Span> parts, std::uint8_t* out) {
    h->init(h->context);
    for (const Span& part : parts) h->update(h->context, part.data, part.length);
    h->final(h->context, out);
}

// XORs MGF1(seed) into target.
void MgfMask(const HashDescriptor* h, std::uint8_t* target, std::size_t length, const std::uint8_t* seed,
             std::size_t seedLength) {
    // The counter is hashed after the seed, most significant byte first, and starts at 0. Since
    // XOR undoes itself, the same call both applies and removes a mask. The digest length must be
    // 1 to kMaxDigest: 0 would never shorten length, and more would overrun mask.
    std::uint8_t counter[4] = {};
    std::uint8_t mask[kMaxDigest];
    const std::size_t hl = h->digestLength;
    while (length > 0) {
        Digest(h, {{seed, seedLength}, {counter, 4}}, mask);
        // The last block is cut to fit: 223 bytes with a 32-byte digest take six whole blocks and
        // 31 bytes of a seventh.
        std::size_t use = length < hl ? length : hl;
        for (std::size_t i = 0; i < use; ++i) target[i] ^= mask[i];
        target += use;
        length -= use;
        // Adds 1 with carry: the loop goes on to the next higher byte just when the current one
        // wraps, so 00 00 00 FF becomes 00 00 01 00.
        for (int i = 3; i >= 0 && ++counter[i] == 0; --i) {
        }
    }
    CryWipe(mask, sizeof mask);
}

int RandomBytes(RsaContext* ctx, std::uint8_t* out, std::size_t length) {
    // A context with no random source is reported as bad input, apart from a source that is
    // present but fails.
    if (!ctx->random) return RSA_ERR_BAD_INPUT;
    return ctx->random(ctx->randomContext, out, length) == 0 ? 0 : RSA_ERR_RANDOM_FAILED;
}

// Constant-time helpers for padding checks: all ones when the condition holds.
std::size_t MaskIfZero(std::size_t v) {
    // For v = 0 the shift yields 0, and subtracting 1 wraps to all ones. For any other v, either v
    // or its negation has the top bit set, so the shift yields 1 and the result is 0.
    return ((v | (0 - v)) >> (sizeof v * 8 - 1)) - 1;
}

struct DigestInfoOid {
    std::uint32_t digestLength;
    std::uint8_t length;
    std::uint8_t bytes[9];
};
constexpr DigestInfoOid kDigestInfoOids[] = {
    {16, 8, {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x02, 0x05}},        // MD5
    {20, 5, {0x2B, 0x0E, 0x03, 0x02, 0x1A}},                          // SHA-1
    {32, 9, {0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02, 0x01}},  // SHA-256, also SM3
    {48, 9, {0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02, 0x02}},  // SHA-384
    {64, 9, {0x60, 0x86, 0x48, 0x01, 0x65, 0x03, 0x04, 0x02, 0x03}},  // SHA-512
};

// The identifier is chosen by the digest size alone.
const DigestInfoOid* DigestInfoFor(std::uint32_t digestLength) {
    for (const auto& oid : kDigestInfoOids) {
        if (oid.digestLength == digestLength) return &oid;
    }
    // Sizes not in the table, such as 28, have no identifier; signing then reports bad input and
    // verification a failed signature.
    return nullptr;
}

// DigestInfo ::= SEQUENCE { SEQUENCE { OID, NULL }, OCTET STRING digest }, written so that it
// ends at end; returns its length or a negative code.
int WriteDigestInfo(const DigestInfoOid& oid, const std::uint8_t* digest, std::uint8_t* start,
                    std::uint8_t* end) {
    // Written from the back, because each header needs the length of what follows it. For a
    // 32-byte digest the parts are 34 bytes of octet string, 15 of algorithm identifier and 2 of
    // outer header, 51 in all.
    std::uint8_t* p = end;
    int body = DerWriteOctetString(&p, start, digest, oid.digestLength);
    if (body < 0) return body;
    int algorithm = DerWriteAlgorithmId(&p, start, oid.bytes, oid.length, 0);
    if (algorithm < 0) return algorithm;
    int header = DerWriteHeader(&p, start, static_cast<std::size_t>(body + algorithm), kDerTagSequence);
    if (header < 0) return header;
    return body + algorithm + header;
}

std::size_t DigestInfoLength(const DigestInfoOid& oid) {
    // The 10 is five headers of two bytes each: two sequences, the OID, the NULL and the octet
    // string. It must agree with WriteDigestInfo; a 32-byte digest gives 9 + 32 + 10 = 51.
    return oid.length + oid.digestLength + 10u;
}

}  // namespace

int RsaV15Encrypt(RsaContext* ctx, const std::uint8_t* message, std::size_t length, std::uint8_t* out) {
    const std::size_t k = ctx->length;
    // The first test keeps the subtraction in the second from wrapping for a tiny modulus.
    if (k < kV15Overhead || length > k - kV15Overhead) return RSA_ERR_BAD_INPUT;
    std::uint8_t block[kMaxBlock];
    if (k > sizeof block) return RSA_ERR_BAD_INPUT;
    block[0] = 0x00;
    block[1] = 0x02;
    const std::size_t padding = k - 3 - length;
    for (std::size_t i = 0; i < padding; ++i) {
        std::uint8_t b = 0;
        // Padding bytes must not be zero, since decryption takes the first zero as the separator.
        // The cap on draws stops a source that returns nothing but zeros from looping forever.
        for (int draw = 0; draw < kMaxNonZeroDraws && b == 0; ++draw) {
            if (int rc = RandomBytes(ctx, &b, 1)) return rc;
        }
        if (b == 0) return RSA_ERR_RANDOM_FAILED;
        block[2 + i] = b;
    }
    block[2 + padding] = 0x00;
    // An empty message may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (length) std::memcpy(block + 3 + padding, message, length);
    int rc = RsaPublic(ctx, block, out);
    CryWipe(block, k);
    return rc;
}

int RsaOaepEncrypt(RsaContext* ctx, const std::uint8_t* message, std::size_t length, std::uint8_t* out) {
    const HashDescriptor* h = ctx->hash;
    if (!HashReady(h)) return RSA_ERR_BAD_INPUT;
    const std::size_t k = ctx->length, hl = h->digestLength;
    // For k = 256 and a 32-byte digest the longest message is 190 bytes; it leaves no zero filler
    // between the label hash and the 0x01 byte.
    if (k > kMaxBlock || k < 2 * hl + 2 || length > k - 2 * hl - 2) return RSA_ERR_BAD_INPUT;
    // Zero filling supplies both the leading 0x00 and the filler in front of the 0x01 byte.
    std::uint8_t block[kMaxBlock] = {};
    std::uint8_t* seed = block + 1;
    std::uint8_t* db = block + 1 + hl;
    const std::size_t dbLength = k - hl - 1;
    if (int rc = RandomBytes(ctx, seed, hl)) return rc;
    Digest(h, {{nullptr, 0}}, db);
    // With dbLength = 223 and a 20-byte message, the marker sits at 202 and the message fills 203
    // to 222.
    db[dbLength - length - 1] = 0x01;
    if (length) std::memcpy(db + dbLength - length, message, length);
    // The data block is masked with the clear seed first, then the seed with the masked block.
    // Decryption can recover them only in the reverse order.
    MgfMask(h, db, dbLength, seed, hl);
    MgfMask(h, seed, hl, db, dbLength);
    int rc = RsaPublic(ctx, block, out);
    CryWipe(block, k);
    return rc;
}

int RsaV15Decrypt(RsaContext* ctx, const std::uint8_t* in, std::uint8_t* out, std::size_t capacity,
                  std::size_t* written) {
    const std::size_t k = ctx->length;
    if (k < kMinBlock || k > kMaxBlock) return RSA_ERR_BAD_INPUT;
    std::uint8_t block[kMaxBlock];
    if (int rc = RsaPrivate(ctx, in, block)) return rc;
    // Every byte is looked at whatever the earlier ones held.
    std::size_t bad = block[0] | (block[1] ^ 0x02u);
    std::size_t found = 0, separator = 0, padding = 0;
    for (std::size_t i = 2; i < k; ++i) {
        std::size_t isZero = MaskIfZero(block[i]);
        // All ones at the first zero byte alone, so separator receives a single index. Padding is
        // counted after found is updated, which leaves the separator out: a zero at index 10 gives
        // padding 8, the smallest accepted, and a message of k - 11 bytes.
        std::size_t first = isZero & ~found;
        separator |= i & first;
        found |= first;
        padding += 1 & ~found;
    }
    bad |= ~found & 1u;
    bad |= padding < kMinPadding ? 1u : 0u;
    int rc = 0;
    // On either error out and written stay untouched, and the block is wiped on each of the three
    // branches.
    if (bad) {
        rc = RSA_ERR_INVALID_PADDING;
    } else if (k - separator - 1 > capacity) {
        rc = RSA_ERR_OUTPUT_TOO_LARGE;
    } else {
        *written = k - separator - 1;
        std::memcpy(out, block + separator + 1, *written);
    }
    CryWipe(block, k);
    return rc;
}

int RsaOaepDecrypt(RsaContext* ctx, const std::uint8_t* in, std::uint8_t* out, std::size_t capacity,
                   std::size_t* written) {
    const HashDescriptor* h = ctx->hash;
    if (!HashReady(h)) return RSA_ERR_BAD_INPUT;
    const std::size_t k = ctx->length, hl = h->digestLength;
    if (k < kMinBlock || k > kMaxBlock || k < 2 * hl + 2) return RSA_ERR_BAD_INPUT;
    std::uint8_t block[kMaxBlock];
    if (int rc = RsaPrivate(ctx, in, block)) return rc;
    std::uint8_t* seed = block + 1;
    std::uint8_t* db = block + 1 + hl;
    const std::size_t dbLength = k - hl - 1;
    // Undoes the masks in reverse: the masked data block reveals the seed, which then reveals the
    // data block.
    MgfMask(h, seed, hl, db, dbLength);
    MgfMask(h, db, dbLength, seed, hl);
    std::uint8_t labelHash[kMaxDigest];
    Digest(h, {{nullptr, 0}}, labelHash);
    std::size_t bad = block[0];
    for (std::size_t i = 0; i < hl; ++i) bad |= db[i] ^ labelHash[i];
    std::size_t found = 0, separator = 0;
    for (std::size_t i = hl; i < dbLength; ++i) {
        // Before the marker a byte may be 0, which continues the filler, or 1, which ends it. For
        // 00 00 01 after the label hash, separator becomes hl + 2; later bytes are message and may
        // hold any value because found is set.
        std::size_t first = ~found & MaskIfZero(db[i] ^ 0x01u);
        std::size_t stillZero = ~found & MaskIfZero(db[i]);
        bad |= ~found & ~stillZero & ~first & 1u;  // a byte other than 0 or 1 before the separator
        separator |= i & first;
        found |= first;
    }
    bad |= ~found & 1u;
    int rc = 0;
    if (bad) {
        rc = RSA_ERR_INVALID_PADDING;
    } else if (dbLength - separator - 1 > capacity) {
        rc = RSA_ERR_OUTPUT_TOO_LARGE;
    } else {
        *written = dbLength - separator - 1;
        std::memcpy(out, db + separator + 1, *written);
    }
    CryWipe(block, k);
    return rc;
}

int RsaV15Sign(RsaContext* ctx, const std::uint8_t* digest, std::uint8_t* out) {
    const HashDescriptor* h = ctx->hash;
    if (!HashReady(h)) return RSA_ERR_BAD_INPUT;
    const DigestInfoOid* oid = DigestInfoFor(h->digestLength);
    const std::size_t k = ctx->length;
    // Keeps at least eight 0xFF bytes; with a 32-byte digest k must be 62 or more.
    if (!oid || k > kMaxBlock || k < 3 + DigestInfoLength(*oid) + kMinPadding) return RSA_ERR_BAD_INPUT;
    std::uint8_t block[kMaxBlock];
    int info = WriteDigestInfo(*oid, digest, block, block + k);
    if (info < 0) return RSA_ERR_BAD_INPUT;
    // The DigestInfo already ends at the block's last byte, and the rest is filled up to it. With
    // k = 256 and 51 bytes of info there are 202 padding bytes, the zero at 204 and the info from
    // 205.
    const std::size_t padding = k - 3 - static_cast<std::size_t>(info);
    block[0] = 0x00;
    block[1] = 0x01;
    std::memset(block + 2, 0xFF, padding);
    block[2 + padding] = 0x00;
    return RsaPrivate(ctx, block, out);
}

int RsaPssSign(RsaContext* ctx, const std::uint8_t* digest, std::uint8_t* out) {
    const HashDescriptor* h = ctx->hash;
    if (!HashReady(h)) return RSA_ERR_BAD_INPUT;
    const std::size_t k = ctx->length, hl = h->digestLength;
    const std::size_t bits = MpiBitLength(&ctx->n);
    if (k > kMaxBlock || k < 2 * hl + 2 || bits == 0) return RSA_ERR_BAD_INPUT;
    // The encoding is one bit shorter than the modulus, so its value stays below n. A 2048-bit
    // modulus gives 256 bytes; a 1025-bit one has k = 129 but emLength 128, so em starts at block
    // + 1 behind a zero byte.
    const std::size_t emBits = bits - 1;
    const std::size_t emLength = (emBits + 7) / 8;
    std::uint8_t block[kMaxBlock] = {};
    std::uint8_t* em = block + (k - emLength);
    // Not covered by the check on k: a 521-bit modulus has k = 66 but emLength 65, too short for a
    // 32-byte digest.
    if (emLength < 2 * hl + 2) return RSA_ERR_BAD_INPUT;
    const std::size_t dbLength = emLength - hl - 1;
    std::uint8_t salt[kMaxDigest];
    if (int rc = RandomBytes(ctx, salt, hl)) return rc;
    const std::uint8_t zeros[kPssZeroPrefix] = {};
    std::uint8_t* hashOut = em + dbLength;
    Digest(h, {{zeros, kPssZeroPrefix}, {digest, hl}, {salt, hl}}, hashOut);
    // The salt is as long as the digest. With emLength 256 and hl 32 the marker is at 190, the
    // salt at 191 to 222, the hash at 223 to 254 and the trailer at 255.
    em[dbLength - hl - 1] = 0x01;
    std::memcpy(em + dbLength - hl, salt, hl);
    MgfMask(h, em, dbLength, hashOut, hl);
    // Must follow the masking, which can set the surplus top bits again; for 2048 bits the mask is
    // 0x7F.
    em[0] &= static_cast<std::uint8_t>(0xFFu >> (8 * emLength - emBits));
    em[emLength - 1] = kPssTrailer;
    CryWipe(salt, sizeof salt);
    return RsaPrivate(ctx, block, out);
}

int RsaV15Verify(RsaContext* ctx, const std::uint8_t* digest, const std::uint8_t* signature) {
    const HashDescriptor* h = ctx->hash;
    if (!HashReady(h)) return RSA_ERR_BAD_INPUT;
    const std::size_t k = ctx->length;
    if (k < kMinBlock || k > kMaxBlock) return RSA_ERR_BAD_INPUT;
    std::uint8_t block[kMaxBlock];
    if (int rc = RsaPublic(ctx, signature, block)) return rc;
    if (block[0] != 0x00 || block[1] != 0x01) return RSA_ERR_INVALID_PADDING;
    std::size_t i = 2;
    while (i < k && block[i] == 0xFF) ++i;
    if (i >= k || block[i] != 0x00) return RSA_ERR_INVALID_PADDING;
    ++i;
    const DigestInfoOid* oid = DigestInfoFor(h->digestLength);
    // The remaining length must match exactly, so extra bytes after the digest are refused. The
    // expected encoding is then rebuilt and compared whole, which avoids parsing the received one.
    if (!oid || k - i != DigestInfoLength(*oid)) return RSA_ERR_VERIFY_FAILED;
    std::uint8_t expected[kMaxBlock];
    int info = WriteDigestInfo(*oid, digest, expected, expected + (k - i));
    if (info < 0 || std::memcmp(expected, block + i, k - i) != 0) return RSA_ERR_VERIFY_FAILED;
    return 0;
}

int RsaPssVerify(RsaContext* ctx, const std::uint8_t* digest, const std::uint8_t* signature) {
    const HashDescriptor* h = ctx->hash;
    if (!HashReady(h)) return RSA_ERR_BAD_INPUT;
    const std::size_t k = ctx->length, hl = h->digestLength;
    if (k < kMinBlock || k > kMaxBlock || k < hl + 2) return RSA_ERR_BAD_INPUT;
    std::uint8_t block[kMaxBlock];
    if (int rc = RsaPublic(ctx, signature, block)) return rc;
    if (block[k - 1] != kPssTrailer) return RSA_ERR_INVALID_PADDING;
    const std::size_t emBits = MpiBitLength(&ctx->n) - 1;
    const std::size_t emLength = (emBits + 7) / 8;
    // When the encoding is a byte shorter than the modulus, the byte in front of it must be zero,
    // as the signer left it.
    if (emLength < k && block[0] != 0) return RSA_ERR_BAD_INPUT;
    std::uint8_t* em = block + (k - emLength);
    if (em[0] & ~(0xFFu >> (8 * emLength - emBits))) return RSA_ERR_BAD_INPUT;
    if (emLength < hl + 2) return RSA_ERR_BAD_INPUT;
    const std::size_t dbLength = emLength - hl - 1;
    const std::uint8_t* hashIn = em + dbLength;
    MgfMask(h, em, dbLength, hashIn, hl);
    // The top bits were zero on arrival, but removing the mask can set them, so they are cleared
    // before the search for the marker.
    em[0] &= static_cast<std::uint8_t>(0xFFu >> (8 * emLength - emBits));
    std::size_t i = 0;
    while (i < dbLength && em[i] == 0) ++i;
    if (i >= dbLength || em[i] != 0x01) return RSA_ERR_INVALID_PADDING;
    ++i;
    const std::uint8_t zeros[kPssZeroPrefix] = {};
    std::uint8_t check[kMaxDigest];
    // The salt is whatever follows the marker, so its length is taken from the signature and may
    // differ from hl or be zero.
    Digest(h, {{zeros, kPssZeroPrefix}, {digest, hl}, {em + i, dbLength - i}}, check);
    return std::memcmp(check, hashIn, hl) == 0 ? 0 : RSA_ERR_VERIFY_FAILED;
}

}  // namespace cry
