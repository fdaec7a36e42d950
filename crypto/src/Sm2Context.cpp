// The SM2 context: binding to the instance, the recommended curve, scalars and SM3.
#include "Sm2.h"

#include <qorcrypt/CryWipe.h>

#include <cstring>

namespace cry {
namespace {

// The recommended 256-bit curve of the SM2 standard.
constexpr char kCurveP[] = "FFFFFFFEFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00000000FFFFFFFFFFFFFFFF";
// A is p - 3: the two strings differ only in the last digit.
constexpr char kCurveA[] = "FFFFFFFEFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00000000FFFFFFFFFFFFFFFC";
constexpr char kCurveB[] = "28E9FA9E9D9F5E344D5A9E4BCF6509A7F39789F515AB8F92DDBCBD414D940E93";
constexpr char kCurveGx[] = "32C4AE2C1F1981195F9904466A39C9948FE30BBFF2660BE1715A4589334C74C7";
constexpr char kCurveGy[] = "BC3736A2F4F6779C59BDCEE36B692153D0A9877CC62A474002DF32E52139F0A0";
// The order of G. It lies just below 2^256, which is why 32 random bytes are nearly always a
// usable scalar.
constexpr char kCurveN[] = "FFFFFFFEFFFFFFFFFFFFFFFFFFFFFFFF7203DF6B21C6052B53BBF40939D54123";
constexpr std::uint32_t kCurveBits = 256;

// A good source is out of range about once in 2^32 draws; a source that keeps missing is broken.
constexpr int kMaxScalarDraws = 64;

}  // namespace

// Only pointers and the scratch record are stored, so what they refer to must outlive the context.
// The zeroed numbers have hasValue 0, which operations test to refuse work before a key is loaded.
// Whatever the context held before is overwritten, not freed.
void Sm2TakeContext(Sm2Context* ctx, HashDescriptor* hash, const CryScratch& scratch, CRY_MPI* products,
                    MpiRandomFn random, void* randomContext) {
    std::memset(ctx, 0, sizeof *ctx);
    ctx->hash = hash;
    ctx->scratch = scratch;
    ctx->products = products;
    ctx->random = random;
    ctx->randomContext = randomContext;
}

int Sm2LoadCurve(Sm2Context* ctx) {
    EcpGroup* grp = &ctx->curve;
    EcpGroupClear(grp);
    if (MpiReadString(&grp->p, 16, kCurveP) != 0 || MpiReadString(&grp->a, 16, kCurveA) != 0 ||
        MpiReadString(&grp->b, 16, kCurveB) != 0 || MpiReadString(&grp->n, 16, kCurveN) != 0)
        return ECP_ERR_BAD_INPUT;
    if (int rc = EcpPointReadString(&grp->g, kCurveGx, kCurveGy)) return rc;
    // Set by hand after the numbers are read, as both p and n fill all 256 bits.
    grp->pBits = kCurveBits;
    grp->nBits = kCurveBits;
    return 0;
}

EcpWork Sm2Work(const Sm2Context* ctx) {
    return EcpWork{ctx->scratch, ctx->products};
}

// Out-of-range draws are thrown away rather than reduced modulo the range, which would favour
// small values. On success the caller owns k; on failure it is freed here.
int Sm2DrawScalar(Sm2Context* ctx, CRY_MPI* k, const CRY_MPI* upper) {
    if (!ctx->random) return ECP_ERR_BAD_INPUT;
    std::uint8_t bytes[kSm2FieldBytes];
    int rc = ECP_ERR_BAD_INPUT;
    for (int draw = 0; draw < kMaxScalarDraws; ++draw) {
        // The random source reports success with 0; a failure ends the loop with the error still
        // set.
        if (ctx->random(ctx->randomContext, bytes, sizeof bytes) != 0) break;
        if (MpiReadBinary(k, bytes, sizeof bytes) != 0) break;
        if (MpiCmpInt(k, 1) >= 0 && MpiCmpMpi(k, upper) <= 0) {
            rc = 0;
            break;
        }
    }
    // The bytes are a copy of a secret scalar or private key.
    CryWipe(bytes, sizeof bytes);
    if (rc != 0) MpiFree(k);
    return rc;
}

void Sm2Hash(Sm2Context* ctx, const Sm2Piece* pieces, std::size_t count, std::uint8_t* digest) {
    HashDescriptor* h = ctx->hash;
    // The record is shared, so a digest that is still under way in it cannot be continued after
    // this call.
    Sm3Describe(h);
    h->init(h->context);
    for (std::size_t i = 0; i < count; ++i) {
        // Empty pieces are skipped, so their pointer may be null.
        if (pieces[i].length) h->update(h->context, pieces[i].data, pieces[i].length);
    }
    h->final(h->context, digest);
}

}  // namespace cry
