// SM2 keys: loading both forms, the user digest Z and key-pair generation.
#include "Der.h"
#include "Sm2.h"

#include <qorcrypt/CryWipe.h>

#include <cstdio>
#include <cstring>

namespace cry {
namespace {

// Fills the context with keys and the user digest, or writes a new key pair to the caller's
// buffers without storing it in the context. Loading a key and generating a pair each begin by
// reloading the curve, so neither needs an earlier call. The user digest does: it hashes the curve
// and the public key, so the public key must be loaded before the user id is set.
constexpr char kDefaultUserId[] = "1234567812345678";
constexpr std::size_t kDefaultUserIdBytes = sizeof kDefaultUserId - 1;

bool Has(const CRY_MPI& v) {
    return v.hasValue != 0;
}

// Tag 3, length 0x41 (65, for the point marker and two coordinates), marker 4, then x and y of 32
// bytes each: 67 bytes in all.
void WritePublicForm(const EcpPoint& q, std::uint8_t* pub) {
    pub[0] = kSm2PublicKeyTag;
    pub[1] = kSm2PublicKeyLength;
    pub[2] = kSm2PointUncompressed;
    MpiWriteBinary(&q.x, pub + 3, kSm2FieldBytes);
    MpiWriteBinary(&q.y, pub + 3 + kSm2FieldBytes, kSm2FieldBytes);
}

}  // namespace

int Sm2LoadPrivateKey(Sm2Context* ctx, const std::uint8_t* data, std::size_t length) {
    if (int rc = Sm2LoadCurve(ctx)) return rc;
    const std::uint8_t* cursor = data;
    if (DerReadBigNum(&cursor, data + length, &ctx->privateKey) != 0) {
        // Drops a half-read number so that later operations do not take it for a key.
        MpiFree(&ctx->privateKey);
        return SM2_ERR_PRIVATE_KEY;
    }
    return 0;
}

int Sm2LoadPublicKey(Sm2Context* ctx, const std::uint8_t* data, std::size_t length) {
    if (int rc = Sm2LoadCurve(ctx)) return rc;
    // Comes before the tag test, which reads data, and has its own code. Bytes beyond the 67th are
    // ignored.
    if (length < kSm2PublicKeyBytes) return SM2_ERR_SHORT_KEY;
    if (data[0] != kSm2PublicKeyTag || data[1] != kSm2PublicKeyLength) return SM2_ERR_PUBLIC_KEY;
    EcpPoint* q = &ctx->publicKey;
    MpiReadBinary(&q->x, data + 3, kSm2FieldBytes);
    MpiReadBinary(&q->y, data + 3 + kSm2FieldBytes, kSm2FieldBytes);
    // The stored form is affine, and the check below needs a complete point.
    MpiSetInt(&q->z, 1);
    EcpWork w = Sm2Work(ctx);
    return EcpCheckPublicKey(&ctx->curve, q, w) == 0 ? 0 : SM2_ERR_PUBLIC_KEY;
}

int Sm2ComputeZ(Sm2Context* ctx, const std::uint8_t* id, std::size_t length) {
    if (length > kSm2MaxUserIdBytes) {
        std::fputs("ID length is too long!\n", stdout);
        return SM2_ERR_USER_ID;
    }
    // An empty id stands for the default one, so its bit length is 16 * 8 = 128 and the prefix is
    // 00 80.
    if (length == 0) {
        id = reinterpret_cast<const std::uint8_t*>(kDefaultUserId);
        length = kDefaultUserIdBytes;
    }
    const EcpGroup& c = ctx->curve;
    const EcpPoint& q = ctx->publicKey;
    if (!Has(c.p) || !Has(q.x) || !Has(q.y)) return SM2_ERR_PUBLIC_KEY;
    const std::size_t bits = length * 8;
    // The id's length in bits, high byte first; the longest id, 31 bytes, gives 248, or 00 F8.
    const std::uint8_t entl[2] = {static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
    std::uint8_t values[6][kSm2FieldBytes];
    // The order is part of the digest's definition; changing it gives a Z that no other
    // implementation would match.
    const CRY_MPI* sources[6] = {&c.a, &c.b, &c.g.x, &c.g.y, &q.x, &q.y};
    for (int i = 0; i < 6; ++i) {
        if (MpiWriteBinary(sources[i], values[i], kSm2FieldBytes) != 0) return SM2_ERR_PUBLIC_KEY;
    }
    // The six values lie side by side, so they are hashed as a single piece of 192 bytes.
    const Sm2Piece pieces[] = {{entl, 2}, {id, length}, {values[0], sizeof values}};
    std::uint8_t z[kSm2FieldBytes];
    Sm2Hash(ctx, pieces, 3, z);
    return MpiReadBinary(&ctx->userDigest, z, sizeof z);
}

int Sm2SetUserId(Sm2Context* ctx, const std::uint8_t* id, std::size_t length) {
    // The old digest goes first, so a refused id does not leave the earlier user's Z in place.
    MpiFree(&ctx->userDigest);
    return Sm2ComputeZ(ctx, id, length);
}

int Sm2GenerateKeyPair(Sm2Context* ctx, std::uint8_t* priv, std::size_t privCapacity, std::size_t* privLength,
                       std::uint8_t* pub) {
    if (Sm2LoadCurve(ctx) != 0) return SM2_ERR_KEY_PAIR;
    EcpGroup* grp = &ctx->curve;
    EcpWork w = Sm2Work(ctx);
    CRY_MPI d, upper;
    EcpPoint q;
    MpiInit(&d);
    EcpPointInit(&q);
    // Private keys stop at n - 2, not n - 1: signing inverts 1 + d modulo n, and d = n - 1 would
    // make that zero.
    int rc = MpiSubInt(&upper, &grp->n, 2);
    if (rc == 0) rc = Sm2DrawScalar(ctx, &d, &upper);
    if (rc == 0) rc = EcpMul(grp, &q, &d, &grp->g, w);
    if (rc == 0) rc = EcpCheckPublicKey(grp, &q, w);
    std::uint8_t* end = priv + privCapacity;
    // The DER writer works backwards from the end of the buffer, so the integer first lands at its
    // tail.
    std::uint8_t* p = end;
    if (rc == 0) {
        const int written = DerWriteMpi(&p, priv, &d);
        rc = written < 0 ? written : 0;
    }
    if (rc == 0) {
        *privLength = static_cast<std::size_t>(end - p);
        // The two ranges can overlap: 34 bytes in a 35-byte buffer move down by just one.
        std::memmove(priv, p, *privLength);
        CryWipe(priv + *privLength, privCapacity - *privLength);  // what the move left behind
        WritePublicForm(q, pub);
    }
    MpiFree(&d);
    EcpPointFree(&q);
    // Whatever step failed, callers see the one key-pair code.
    return rc == 0 ? 0 : SM2_ERR_KEY_PAIR;
}

}  // namespace cry
