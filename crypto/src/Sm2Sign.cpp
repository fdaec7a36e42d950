// SM2 signatures over e = SM3(Z, M), carried as SEQUENCE { INTEGER r, INTEGER s }.
#include "Der.h"
#include "Sm2.h"

#include <cstring>

namespace cry {
namespace {

constexpr std::size_t kDigestBytes = 32;
constexpr int kMaxSignTries = 16;

// e = SM3(Z, M) as a number.
int MessageDigest(Sm2Context* ctx, const std::uint8_t* message, std::size_t length, CRY_MPI* e) {
    std::uint8_t z[kSm2FieldBytes];
    if (MpiWriteBinary(&ctx->userDigest, z, sizeof z) != 0) return ECP_ERR_BAD_INPUT;
    const Sm2Piece pieces[] = {{z, sizeof z}, {message, length}};
    std::uint8_t digest[kDigestBytes];
    Sm2Hash(ctx, pieces, 2, digest);
    return MpiReadBinary(e, digest, sizeof digest);
}

// r = (e + x1) mod n for (x1, y1) = k G.
int SignR(Sm2Context* ctx, const CRY_MPI* e, const CRY_MPI* k, CRY_MPI* r) {
    EcpGroup* grp = &ctx->curve;
    EcpPoint kg;
    EcpPointInit(&kg);
    int rc = EcpMul(grp, &kg, k, &grp->g, Sm2Work(ctx));
    if (rc == 0) rc = MpiAddMpi(r, e, &kg.x);
    if (rc == 0) rc = MpiModMpi(r, r, &grp->n, ctx->scratch);
    EcpPointFree(&kg);
    return rc;
}

// s = (1 + d)^-1 (k - r d) mod n.
int SignS(Sm2Context* ctx, const CRY_MPI* k, const CRY_MPI* r, CRY_MPI* s) {
    const CRY_MPI* n = &ctx->curve.n;
    const CRY_MPI* d = &ctx->privateKey;
    CRY_MPI inv, t;
    int rc = MpiAddInt(&inv, d, 1);
    if (rc == 0) rc = MpiInvMod(&inv, &inv, n, ctx->scratch);
    if (rc == 0) rc = MpiMulMpi(&t, r, d);
    if (rc == 0) rc = MpiSubMpi(&t, k, &t);
    if (rc == 0) rc = MpiModMpi(&t, &t, n, ctx->scratch);
    if (rc == 0) rc = MpiMulMpi(s, &inv, &t);
    if (rc == 0) rc = MpiModMpi(s, s, n, ctx->scratch);
    MpiFree(&inv);
    MpiFree(&t);
    return rc;
}

bool InOrderRange(const CRY_MPI* v, const CRY_MPI* n) {
    return MpiCmpInt(v, 1) >= 0 && MpiCmpMpi(v, n) < 0;
}

}  // namespace

int Sm2Sign(Sm2Context* ctx, const std::uint8_t* message, std::size_t length, std::uint8_t* out,
            std::size_t* written) {
    EcpGroup* grp = &ctx->curve;
    if (!ctx->privateKey.hasValue || !ctx->userDigest.hasValue || !grp->p.hasValue) return ECP_ERR_BAD_INPUT;
    CRY_MPI e, k, r, s, upper, sum;
    MpiInit(&k);
    int rc = MessageDigest(ctx, message, length, &e);
    if (rc == 0) rc = MpiSubInt(&upper, &grp->n, 1);
    bool done = false;
    for (int attempt = 0; rc == 0 && !done && attempt < kMaxSignTries; ++attempt) {
        rc = Sm2DrawScalar(ctx, &k, &upper);
        if (rc == 0) rc = SignR(ctx, &e, &k, &r);
        if (rc == 0) rc = MpiAddMpi(&sum, &r, &k);
        if (rc != 0) break;
        if (MpiCmpInt(&r, 0) == 0 || MpiCmpMpi(&sum, &grp->n) == 0) continue;
        rc = SignS(ctx, &k, &r, &s);
        done = rc == 0 && MpiCmpInt(&s, 0) != 0;
    }
    if (rc == 0 && !done) rc = ECP_ERR_BAD_INPUT;
    if (rc == 0) {
        std::uint8_t der[kSm2SignatureMaxBytes];
        std::uint8_t* p = der + sizeof der;
        int a = DerWriteMpi(&p, der, &s);
        int b = a < 0 ? a : DerWriteMpi(&p, der, &r);
        int c = b < 0 ? b : DerWriteHeader(&p, der, static_cast<std::size_t>(a + b), kDerTagSequence);
        if (c < 0) {
            rc = c;
        } else {
            *written = static_cast<std::size_t>(der + sizeof der - p);
            std::memcpy(out, p, *written);
        }
    }
    MpiFree(&k);
    MpiFree(&sum);
    return rc;
}

int Sm2Verify(Sm2Context* ctx, const std::uint8_t* signature, std::size_t signatureLength,
              const std::uint8_t* message, std::size_t length) {
    EcpGroup* grp = &ctx->curve;
    const std::uint8_t* cursor = signature;
    const std::uint8_t* end = signature + signatureLength;
    if (signatureLength < 2 || signature[0] != kDerTagSequence) return SM2_ERR_NOT_SEQUENCE;
    cursor += 2;  // the one-byte length is not examined
    CRY_MPI r, s, e, t, v;
    EcpPoint sg, tq, sum;
    EcpPointInit(&sg);
    EcpPointInit(&tq);
    EcpPointInit(&sum);
    EcpWork w = Sm2Work(ctx);
    int rc = DerReadBigNum(&cursor, end, &r);
    if (rc == 0) rc = DerReadBigNum(&cursor, end, &s);
    if (rc == 0 && (!InOrderRange(&r, &grp->n) || !InOrderRange(&s, &grp->n))) rc = ECP_ERR_BAD_INPUT;
    if (rc == 0) rc = MessageDigest(ctx, message, length, &e);
    if (rc == 0) rc = MpiAddMpi(&t, &r, &s);
    if (rc == 0) rc = MpiModMpi(&t, &t, &grp->n, ctx->scratch);
    if (rc == 0 && MpiCmpInt(&t, 0) == 0) rc = ECP_ERR_BAD_INPUT;
    if (rc == 0) rc = EcpMul(grp, &sg, &s, &grp->g, w);
    if (rc == 0) rc = EcpMul(grp, &tq, &t, &ctx->publicKey, w);
    if (rc == 0) rc = EcpAdd(grp, &sum, &sg, &tq, w);
    if (rc == 0 && EcpPointIsZero(&sum)) rc = ECP_ERR_BAD_INPUT;
    if (rc == 0) rc = MpiAddMpi(&v, &e, &sum.x);
    if (rc == 0) rc = MpiModMpi(&v, &v, &grp->n, ctx->scratch);
    if (rc == 0 && MpiCmpMpi(&v, &r) != 0) rc = ECP_ERR_BAD_INPUT;
    EcpPointFree(&sg);
    EcpPointFree(&tq);
    EcpPointFree(&sum);
    return rc;
}

}  // namespace cry
