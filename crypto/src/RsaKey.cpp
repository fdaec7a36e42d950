// RSA keys: context set-up, generation, checks and the PKCS#1 DER forms.
#include "Der.h"
#include "Rsa.h"

#include <qorcrypt/CryWipe.h>

#include <cstring>
#include <initializer_list>

namespace cry {
namespace {

constexpr std::size_t kMinModulusBits = 128;
constexpr std::size_t kMaxModulusBits = 8192;
constexpr std::uint32_t kMinExponent = 3;

void FreeNumbers(RsaContext* ctx) {
    for (CRY_MPI* x : {&ctx->n, &ctx->e, &ctx->d, &ctx->p, &ctx->q, &ctx->dp, &ctx->dq, &ctx->qp, &ctx->rn,
                       &ctx->rp, &ctx->rq, &ctx->vi, &ctx->vf})
        MpiFree(x);
}

// Writes the DER of ctx's integers, last first, then moves it to the start of the buffer.
int WriteSequence(const CRY_MPI* const* numbers, std::size_t count, bool withVersion, std::uint8_t* buffer,
                  std::size_t capacity, std::size_t* written) {
    std::uint8_t* p = buffer + capacity;
    std::size_t length = 0;
    for (std::size_t i = count; i-- > 0;) {
        int rc = DerWriteMpi(&p, buffer, numbers[i]);
        if (rc < 0) return rc;
        length += static_cast<std::size_t>(rc);
    }
    if (withVersion) {
        int rc = DerWriteInt(&p, buffer, 0);
        if (rc < 0) return rc;
        length += static_cast<std::size_t>(rc);
    }
    int rc = DerWriteHeader(&p, buffer, length, kDerTagSequence);
    if (rc < 0) return rc;
    length += static_cast<std::size_t>(rc);
    std::memmove(buffer, p, length);
    *written = length;
    return 0;
}

}  // namespace

void RsaTakeContext(RsaContext* ctx, HashDescriptor* hash, const CryScratch& scratch, MpiRandomFn random,
                    void* randomContext) {
    std::memset(ctx, 0, sizeof *ctx);
    ctx->hash = hash;
    ctx->scratch = scratch;
    ctx->random = random;
    ctx->randomContext = randomContext;
    FreeNumbers(ctx);
}

void RsaResetContext(RsaContext* ctx) {
    FreeNumbers(ctx);
    ctx->version = 0;
    ctx->length = 0;
    ctx->padding = kRsaPaddingV15;
    HashDescribe(CRY_HASH_MD5, ctx->hash);
}

int RsaGenKey(RsaContext* ctx, std::size_t bits, std::uint32_t exponent) {
    if (bits < kMinModulusBits || exponent < kMinExponent || !ctx->random) return RSA_ERR_BAD_INPUT;
    const CryScratch& s = ctx->scratch;
    CRY_MPI p1, q1, phi, g;
    MpiSetInt(&ctx->e, static_cast<std::int32_t>(exponent));
    int rc;
    do {
        rc = MpiGenPrime(&ctx->p, (bits + 1) / 2, false, ctx->random, ctx->randomContext, s);
        if (rc == 0) rc = MpiGenPrime(&ctx->q, (bits + 1) / 2, false, ctx->random, ctx->randomContext, s);
        if (rc != 0) break;
        if (MpiCmpMpi(&ctx->p, &ctx->q) < 0) MpiSwap(&ctx->p, &ctx->q);
        if (MpiCmpMpi(&ctx->p, &ctx->q) == 0) continue;
        if ((rc = MpiMulMpi(&ctx->n, &ctx->p, &ctx->q)) != 0) break;
        if (MpiBitLength(&ctx->n) != bits) continue;
        MpiSubInt(&p1, &ctx->p, 1);
        MpiSubInt(&q1, &ctx->q, 1);
        if ((rc = MpiMulMpi(&phi, &p1, &q1)) != 0) break;
        if ((rc = MpiGcd(&g, &ctx->e, &phi)) != 0) break;
        if (MpiCmpInt(&g, 1) == 0) break;
    } while (true);
    if (rc == 0) rc = MpiInvMod(&ctx->d, &ctx->e, &phi, s);
    if (rc == 0) rc = MpiModMpi(&ctx->dp, &ctx->d, &p1, s);
    if (rc == 0) rc = MpiModMpi(&ctx->dq, &ctx->d, &q1, s);
    if (rc == 0) rc = MpiInvMod(&ctx->qp, &ctx->q, &ctx->p, s);
    ctx->length = static_cast<std::uint32_t>((bits + 7) / 8);
    MpiFree(&p1);
    MpiFree(&q1);
    MpiFree(&phi);
    MpiFree(&g);
    if (rc != 0) {
        FreeNumbers(ctx);
        return RSA_ERR_KEY_GEN_FAILED + rc;
    }
    return 0;
}

int RsaCheckPublicKey(const RsaContext* ctx) {
    if (!ctx->n.hasValue || !ctx->e.hasValue) return RSA_ERR_KEY_CHECK_FAILED;
    if (!MpiGetBit(&ctx->n, 0) || !MpiGetBit(&ctx->e, 0)) return RSA_ERR_KEY_CHECK_FAILED;
    std::size_t bits = MpiBitLength(&ctx->n);
    if (bits < kMinModulusBits || bits > kMaxModulusBits) return RSA_ERR_KEY_CHECK_FAILED;
    if (MpiBitLength(&ctx->e) < 2 || MpiCmpMpi(&ctx->e, &ctx->n) >= 0) return RSA_ERR_KEY_CHECK_FAILED;
    return 0;
}

int RsaCheckPrivateKey(RsaContext* ctx) {
    if (int rc = RsaCheckPublicKey(ctx)) return rc;
    if (!ctx->p.hasValue || !ctx->q.hasValue || !ctx->d.hasValue) return RSA_ERR_KEY_CHECK_FAILED;
    const CryScratch& s = ctx->scratch;
    CRY_MPI pq, p1, q1, h, g, l, t;
    int rc = MpiMulMpi(&pq, &ctx->p, &ctx->q);
    if (rc == 0) rc = MpiSubInt(&p1, &ctx->p, 1);
    if (rc == 0) rc = MpiSubInt(&q1, &ctx->q, 1);
    if (rc == 0) rc = MpiMulMpi(&h, &p1, &q1);
    if (rc == 0) rc = MpiGcd(&g, &ctx->e, &h);
    bool ok = rc == 0 && MpiCmpMpi(&pq, &ctx->n) == 0 && MpiCmpInt(&g, 1) == 0;
    // D must invert E modulo lcm(P - 1, Q - 1), and the CRT values must follow from D, P and Q.
    if (ok) rc = MpiGcd(&g, &p1, &q1);
    if (ok && rc == 0) rc = MpiDivMpi(&l, &t, &h, &g, s);
    ok = ok && rc == 0 && MpiCmpInt(&t, 0) == 0;
    if (ok) rc = MpiMulMpi(&t, &ctx->d, &ctx->e);
    if (ok && rc == 0) rc = MpiModMpi(&t, &t, &l, s);
    ok = ok && rc == 0 && MpiCmpInt(&t, 1) == 0;
    if (ok) rc = MpiModMpi(&t, &ctx->d, &p1, s);
    ok = ok && rc == 0 && MpiCmpMpi(&t, &ctx->dp) == 0;
    if (ok) rc = MpiModMpi(&t, &ctx->d, &q1, s);
    ok = ok && rc == 0 && MpiCmpMpi(&t, &ctx->dq) == 0;
    if (ok) rc = MpiInvMod(&t, &ctx->q, &ctx->p, s);
    ok = ok && rc == 0 && MpiCmpMpi(&t, &ctx->qp) == 0;
    for (CRY_MPI* x : {&pq, &p1, &q1, &h, &g, &l, &t}) MpiFree(x);
    return ok ? 0 : RSA_ERR_KEY_CHECK_FAILED;
}

int RsaLoadPrivateKey(RsaContext* ctx, const std::uint8_t* data, std::size_t length) {
    RsaResetContext(ctx);
    const std::uint8_t* p = data;
    const std::uint8_t* end = data + length;
    std::uint32_t sequence;
    if (int rc = DerReadTag(&p, end, &sequence, kDerTagSequence)) return rc;
    std::int32_t version;
    if (int rc = DerReadInt(&p, end, &version)) return rc;
    ctx->version = static_cast<std::uint32_t>(version);
    for (CRY_MPI* x : {&ctx->n, &ctx->e, &ctx->d, &ctx->p, &ctx->q, &ctx->dp, &ctx->dq, &ctx->qp}) {
        if (int rc = DerReadBigNum(&p, end, x)) return rc;
    }
    ctx->length = static_cast<std::uint32_t>(MpiByteLength(&ctx->n));
    return 0;
}

int RsaLoadPublicKey(RsaContext* ctx, const std::uint8_t* data, std::size_t length) {
    RsaResetContext(ctx);
    const std::uint8_t* p = data;
    const std::uint8_t* end = data + length;
    std::uint32_t sequence;
    if (int rc = DerReadTag(&p, end, &sequence, kDerTagSequence)) return rc;
    if (int rc = DerReadBigNum(&p, end, &ctx->n)) return rc;
    if (int rc = DerReadBigNum(&p, end, &ctx->e)) return rc;
    ctx->length = static_cast<std::uint32_t>(MpiByteLength(&ctx->n));
    return 0;
}

int RsaWritePublicKey(const RsaContext* ctx, std::uint8_t* buffer, std::size_t capacity,
                      std::size_t* written) {
    const CRY_MPI* numbers[] = {&ctx->n, &ctx->e};
    return WriteSequence(numbers, 2, false, buffer, capacity, written);
}

int RsaWritePrivateKey(const RsaContext* ctx, std::uint8_t* buffer, std::size_t capacity,
                       std::size_t* written) {
    const CRY_MPI* numbers[] = {&ctx->n, &ctx->e, &ctx->d, &ctx->p, &ctx->q, &ctx->dp, &ctx->dq, &ctx->qp};
    return WriteSequence(numbers, 8, true, buffer, capacity, written);
}

}  // namespace cry
