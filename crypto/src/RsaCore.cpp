// The raw RSA operations: the public power and the blinded private power by the CRT.
#include "Rsa.h"

namespace cry {
namespace {

constexpr int kMaxBlindingDraws = 11;

int PrepareBlinding(RsaContext* ctx) {
    const CryScratch& s = ctx->scratch;
    if (ctx->vf.hasValue) {
        // Squaring keeps vi = vf^-E and is far cheaper than a new pair.
        int rc = MpiMulMpi(&ctx->vi, &ctx->vi, &ctx->vi);
        if (rc == 0) rc = MpiModMpi(&ctx->vi, &ctx->vi, &ctx->n, s);
        if (rc == 0) rc = MpiMulMpi(&ctx->vf, &ctx->vf, &ctx->vf);
        if (rc == 0) rc = MpiModMpi(&ctx->vf, &ctx->vf, &ctx->n, s);
        return rc;
    }
    if (!ctx->random || ctx->length < 2) return RSA_ERR_BAD_INPUT;
    CRY_MPI g;
    int rc = RSA_ERR_RANDOM_FAILED;
    for (int draw = 0; draw < kMaxBlindingDraws; ++draw) {
        if (MpiFillRandom(&ctx->vf, ctx->length - 1, ctx->random, ctx->randomContext, s) != 0) break;
        if (MpiGcd(&g, &ctx->vf, &ctx->n) != 0) break;
        if (MpiCmpInt(&g, 1) == 0) {
            rc = 0;
            break;
        }
    }
    MpiFree(&g);
    if (rc == 0) rc = MpiInvMod(&ctx->vi, &ctx->vf, &ctx->n, s);
    if (rc == 0) rc = MpiExpMod(&ctx->vi, &ctx->vi, &ctx->e, &ctx->n, &ctx->rn, s);
    if (rc != 0) {
        MpiFree(&ctx->vf);
        MpiFree(&ctx->vi);
    }
    return rc;
}

}  // namespace

int RsaPublic(RsaContext* ctx, const std::uint8_t* in, std::uint8_t* out) {
    CRY_MPI t;
    int rc = MpiReadBinary(&t, in, ctx->length);
    if (rc == 0 && MpiCmpMpi(&t, &ctx->n) >= 0) rc = RSA_ERR_BAD_INPUT;
    if (rc == 0) rc = MpiExpMod(&t, &t, &ctx->e, &ctx->n, &ctx->rn, ctx->scratch);
    if (rc == 0) rc = MpiWriteBinary(&t, out, ctx->length);
    MpiFree(&t);
    return rc == 0 ? 0 : RSA_ERR_PUBLIC_FAILED + rc;
}

int RsaPrivate(RsaContext* ctx, const std::uint8_t* in, std::uint8_t* out) {
    const CryScratch& s = ctx->scratch;
    CRY_MPI t, t1, t2;
    int rc = MpiReadBinary(&t, in, ctx->length);
    if (rc == 0 && MpiCmpMpi(&t, &ctx->n) >= 0) rc = RSA_ERR_BAD_INPUT;
    if (rc == 0) rc = PrepareBlinding(ctx);
    if (rc == 0) rc = MpiMulMpi(&t, &t, &ctx->vi);
    if (rc == 0) rc = MpiModMpi(&t, &t, &ctx->n, s);
    if (rc == 0) rc = MpiExpMod(&t1, &t, &ctx->dp, &ctx->p, &ctx->rp, s);
    if (rc == 0) rc = MpiExpMod(&t2, &t, &ctx->dq, &ctx->q, &ctx->rq, s);
    // t = ((t1 - t2) qp mod p) q + t2
    if (rc == 0) rc = MpiSubMpi(&t, &t1, &t2);
    if (rc == 0) rc = MpiMulMpi(&t1, &t, &ctx->qp);
    if (rc == 0) rc = MpiModMpi(&t, &t1, &ctx->p, s);
    if (rc == 0) rc = MpiMulMpi(&t1, &t, &ctx->q);
    if (rc == 0) rc = MpiAddMpi(&t, &t1, &t2);
    if (rc == 0) rc = MpiMulMpi(&t, &t, &ctx->vf);
    if (rc == 0) rc = MpiModMpi(&t, &t, &ctx->n, s);
    if (rc == 0) rc = MpiWriteBinary(&t, out, ctx->length);
    MpiFree(&t);
    MpiFree(&t1);
    MpiFree(&t2);
    return rc == 0 ? 0 : RSA_ERR_PRIVATE_FAILED + rc;
}

}  // namespace cry
