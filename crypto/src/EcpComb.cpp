// Scalar multiplication by a signed comb. The scalar is made odd, cut into d columns of w bits
// and recoded so that every column is odd; column i then stands for +-T[k] with
// T[k] = P + sum of 2^(j d) P over the bits j of k shifted up by one, and the result is
// sum of 2^i column(i). Table reads and negations take the same time whatever the digits.
#include "EcpField.h"

#include <qorcrypt/CryWipe.h>

namespace cry {
namespace {

constexpr std::uint32_t kSmallCurveBits = 384;
constexpr std::size_t kStackCombPoints = 8;
constexpr std::uint8_t kDigitSign = 0x80;
// Enough digits for the narrowest window over the widest number.
constexpr std::size_t kMaxCombDigits = kMpiMaxLimbs * 32 / 2 + 2;

struct CombPlan {
    std::uint32_t w;     // bits per column
    std::uint32_t d;     // columns
    std::size_t points;  // 2^(w - 1)
};

bool IsGenerator(const EcpGroup* grp, const EcpPoint* pt) {
    return MpiCmpMpi(&pt->y, &grp->g.y) == 0 && MpiCmpMpi(&pt->x, &grp->g.x) == 0;
}

CombPlan PlanFor(const EcpGroup* grp, bool generator) {
    std::uint32_t w = grp->nBits < kSmallCurveBits ? 4 : 5;
    if (generator) ++w;
    if (w >= grp->nBits) w = 2;
    return CombPlan{w, (grp->nBits + w - 1) / w, std::size_t{1} << (w - 1)};
}

// 0 or 1 without a branch: whether a equals b.
std::uint32_t Equal(std::uint32_t a, std::uint32_t b) {
    std::uint32_t diff = a ^ b;
    return 1u ^ ((diff | (0u - diff)) >> 31);
}

// Digits 0 to d of the odd scalar m: each odd, bit 7 set for a negative digit.
void CombRecode(std::uint8_t* x, const CRY_MPI* m, const CombPlan& plan) {
    for (std::uint32_t i = 0; i <= plan.d; ++i) x[i] = 0;
    for (std::uint32_t i = 0; i < plan.d; ++i) {
        for (std::uint32_t j = 0; j < plan.w; ++j)
            x[i] |= static_cast<std::uint8_t>(MpiGetBit(m, i + std::size_t{j} * plan.d) << j);
    }
    // An even column i takes column i - 1 into itself (2^i (Vi + Vi-1) - 2^(i-1) Vi-1 is the same
    // value), which makes it odd and column i - 1 negative; bits that add up to 2 carry on.
    std::uint8_t carry = 0;
    for (std::uint32_t i = 1; i <= plan.d; ++i) {
        const std::uint8_t sum = x[i] ^ carry;
        carry = x[i] & carry;
        x[i] = sum;
        const std::uint8_t adjust = static_cast<std::uint8_t>(1u - (x[i] & 1u));
        const std::uint8_t take = static_cast<std::uint8_t>(x[i - 1] & (0u - adjust));
        carry |= x[i] & take;
        x[i] ^= take;
        x[i - 1] |= static_cast<std::uint8_t>(adjust << 7);
    }
}

// The table T[0 .. points) for P, affine, Z left without a value.
int CombPrecompute(const EcpGroup* grp, EcpPoint* t, const EcpPoint* pt, const CombPlan& plan,
                   const EcpWork& w) {
    int rc = EcpPointCopy(&t[0], pt);
    // T[2^k] = 2^((k + 1) d) P, made affine so that the sums below can use mixed addition.
    EcpPoint* batch[kEcpCombMaxPoints];
    std::size_t count = 0;
    for (std::size_t step = 1; rc == 0 && step < plan.points; step <<= 1) {
        const EcpPoint* from = step == 1 ? &t[0] : &t[step >> 1];
        rc = EcpPointCopy(&t[step], from);
        for (std::uint32_t i = 0; rc == 0 && i < plan.d; ++i) rc = EcpDouble(grp, &t[step], &t[step], w);
        batch[count++] = &t[step];
    }
    if (rc == 0) rc = EcpNormalizeMany(grp, batch, count, w);
    // T[step + i] = T[i] + T[step], T[step] itself last.
    for (std::size_t step = 1; rc == 0 && step < plan.points; step <<= 1) {
        for (std::size_t i = step; rc == 0 && i-- > 0;)
            rc = EcpAddMixed(grp, &t[step + i], &t[i], &t[step], w);
    }
    count = 0;
    for (std::size_t i = 1; i < plan.points; ++i) batch[count++] = &t[i];
    if (rc == 0) rc = EcpNormalizeMany(grp, batch, count, w);
    for (std::size_t i = 0; rc == 0 && i < plan.points; ++i) {
        rc = MpiGrow(&t[i].x, grp->p.used);
        if (rc == 0) rc = MpiGrow(&t[i].y, grp->p.used);
        MpiFree(&t[i].z);
    }
    return rc;
}

// R = +-T[digit], reading every entry.
int CombSelect(const EcpGroup* grp, EcpPoint* r, const EcpPoint* t, std::size_t points, std::uint8_t digit) {
    const std::uint32_t index = static_cast<std::uint32_t>(digit & ~kDigitSign) >> 1;
    int rc = 0;
    for (std::size_t i = 0; rc == 0 && i < points; ++i) {
        const std::uint32_t hit = Equal(static_cast<std::uint32_t>(i), index);
        rc = MpiSafeCondAssign(&r->x, &t[i].x, hit);
        if (rc == 0) rc = MpiSafeCondAssign(&r->y, &t[i].y, hit);
    }
    if (rc == 0) rc = EcpSafeInvert(grp, r, static_cast<std::uint32_t>(digit >> 7));
    return rc;
}

int CombCore(const EcpGroup* grp, EcpPoint* r, const EcpPoint* t, const std::uint8_t* x, const CombPlan& plan,
             const EcpWork& w) {
    EcpPoint q;
    EcpPointInit(&q);
    int rc = MpiGrow(&q.x, grp->p.used);
    if (rc == 0) rc = MpiGrow(&q.y, grp->p.used);
    if (rc == 0) rc = CombSelect(grp, &q, t, plan.points, x[plan.d]);
    if (rc == 0) rc = EcpPointCopy(r, &q);
    if (rc == 0) rc = MpiSetInt(&r->z, 1);
    for (std::uint32_t i = plan.d; rc == 0 && i-- > 0;) {
        rc = EcpDouble(grp, r, r, w);
        if (rc == 0) rc = CombSelect(grp, &q, t, plan.points, x[i]);
        if (rc == 0) rc = EcpAddMixed(grp, r, r, &q, w);
    }
    EcpPointFree(&q);
    return rc;
}

int MulComb(EcpGroup* grp, EcpPoint* r, const CRY_MPI* m, const EcpPoint* pt, const EcpWork& w) {
    const bool generator = IsGenerator(grp, pt);
    const CombPlan plan = PlanFor(grp, generator);
    EcpPoint stackTable[kStackCombPoints];
    EcpPoint* table = generator ? grp->comb : stackTable;
    if (plan.points > (generator ? kEcpCombMaxPoints : kStackCombPoints) || plan.d + 1 > kMaxCombDigits)
        return ECP_ERR_BAD_INPUT;
    for (std::size_t i = 0; i < plan.points; ++i) EcpPointInit(&table[i]);
    if (generator) grp->combPoints = static_cast<std::uint32_t>(plan.points);

    // M = m when m is odd, else N - m; M P is then negated.
    CRY_MPI odd, other;
    EcpPoint acc;
    EcpPointInit(&acc);
    std::uint8_t digits[kMaxCombDigits];
    const std::uint32_t even = 1u - static_cast<std::uint32_t>(MpiGetBit(m, 0));
    int rc = MpiCopy(&odd, m);
    if (rc == 0) rc = MpiSubMpi(&other, &grp->n, m);
    if (rc == 0) rc = MpiGrow(&odd, other.used);
    if (rc == 0) rc = MpiSafeCondAssign(&odd, &other, even);
    if (rc == 0) {
        CombRecode(digits, &odd, plan);
        rc = CombPrecompute(grp, table, pt, plan, w);
    }
    if (rc == 0) rc = CombCore(grp, &acc, table, digits, plan, w);
    if (rc == 0) rc = EcpSafeInvert(grp, &acc, even);
    if (rc == 0) rc = EcpNormalize(grp, &acc, w);
    if (rc == 0) rc = EcpPointCopy(r, &acc);
    CryWipe(digits, sizeof digits);
    MpiFree(&odd);
    MpiFree(&other);
    EcpPointFree(&acc);
    if (!generator) {
        for (std::size_t i = 0; i < plan.points; ++i) EcpPointFree(&table[i]);
    }
    for (std::size_t i = 0; i < kScratchARecords; ++i) MpiFree(&w.areas.a[i]);
    return rc;
}

}  // namespace

int EcpMul(EcpGroup* grp, EcpPoint* r, const CRY_MPI* m, const EcpPoint* pt, const EcpWork& w) {
    if (!pt->z.hasValue || MpiCmpInt(&pt->z, 1) != 0) return ECP_ERR_BAD_INPUT;
    if (MpiCmpInt(m, 0) < 0 || MpiCmpMpi(m, &grp->n) > 0) return ECP_ERR_BAD_INPUT;
    if (grp->nBits < 2 || MpiGetBit(&grp->n, 0) != 1) return ECP_ERR_BAD_INPUT;
    return MulComb(grp, r, m, pt, w);
}

}  // namespace cry
