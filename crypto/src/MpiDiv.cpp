// Long division of big numbers and remainders.
#include "Mpi.h"

#include "MpiLimbs.h"

#include <cstring>

namespace {

constexpr std::uint64_t kBase = std::uint64_t{1} << 32;

unsigned LeadingZeros(std::uint32_t v) {
    unsigned n = 0;
    while (!(v & 0x80000000u)) {
        v <<= 1;
        ++n;
    }
    return n;
}

// Divides u (m limbs) by v (n limbs, top limb non-zero, m >= n): q gets m - n + 1 limbs and r
// n limbs. Each quotient limb is estimated from the top two limbs of the normalised remainder,
// corrected with the next limb of each, and corrected once more when the subtraction borrows.
void DivideLimbs(std::uint32_t* q, std::uint32_t* r, const std::uint32_t* u, std::uint32_t m,
                 const std::uint32_t* v, std::uint32_t n) {
    if (n == 1) {
        std::uint64_t rem = 0;
        for (std::uint32_t i = m; i-- > 0;) {
            rem = (rem << 32) | u[i];
            q[i] = static_cast<std::uint32_t>(rem / v[0]);
            rem %= v[0];
        }
        r[0] = static_cast<std::uint32_t>(rem);
        return;
    }
    std::uint32_t vn[kMpiMaxLimbs];
    std::uint32_t un[kMpiMaxLimbs + 1];
    unsigned s = LeadingZeros(v[n - 1]);
    for (std::uint32_t i = n - 1; i > 0; --i)
        vn[i] = (v[i] << s) | (s ? static_cast<std::uint32_t>(std::uint64_t{v[i - 1]} >> (32 - s)) : 0u);
    vn[0] = v[0] << s;
    un[m] = s ? static_cast<std::uint32_t>(std::uint64_t{u[m - 1]} >> (32 - s)) : 0u;
    for (std::uint32_t i = m - 1; i > 0; --i)
        un[i] = (u[i] << s) | (s ? static_cast<std::uint32_t>(std::uint64_t{u[i - 1]} >> (32 - s)) : 0u);
    un[0] = u[0] << s;

    for (std::uint32_t j = m - n + 1; j-- > 0;) {
        std::uint64_t top = (std::uint64_t{un[j + n]} << 32) | un[j + n - 1];
        std::uint64_t qhat = top / vn[n - 1];
        std::uint64_t rhat = top % vn[n - 1];
        while (qhat >= kBase || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
            --qhat;
            rhat += vn[n - 1];
            if (rhat >= kBase) break;
        }
        std::int64_t borrow = 0;
        std::uint64_t carry = 0;
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint64_t p = qhat * vn[i] + carry;
            carry = p >> 32;
            std::int64_t t =
                static_cast<std::int64_t>(un[i + j]) - borrow - static_cast<std::int64_t>(p & 0xFFFFFFFFu);
            un[i + j] = static_cast<std::uint32_t>(t);
            borrow = t < 0 ? 1 : 0;
        }
        std::int64_t t = static_cast<std::int64_t>(un[j + n]) - borrow - static_cast<std::int64_t>(carry);
        un[j + n] = static_cast<std::uint32_t>(t);
        if (t < 0) {
            --qhat;
            std::uint64_t c = 0;
            for (std::uint32_t i = 0; i < n; ++i) {
                c += std::uint64_t{un[i + j]} + vn[i];
                un[i + j] = static_cast<std::uint32_t>(c);
                c >>= 32;
            }
            un[j + n] = static_cast<std::uint32_t>(un[j + n] + c);
        }
        q[j] = static_cast<std::uint32_t>(qhat);
    }
    for (std::uint32_t i = 0; i < n; ++i)
        r[i] = (un[i] >> s) | (s ? static_cast<std::uint32_t>(std::uint64_t{un[i + 1]} << (32 - s)) : 0u);
    CryWipe(un, sizeof un);
}

void SetLimbs(CRY_MPI* x, const std::uint32_t* limbs, std::uint32_t count, int sign) {
    MpiInit(x);
    std::memcpy(x->limbs, limbs, count * sizeof(std::uint32_t));
    x->used = count ? count : 1;
    x->hasValue = 1;
    mpi::SetSign(*x, sign);
}

}  // namespace

int MpiDivMpi(CRY_MPI* q, CRY_MPI* r, const CRY_MPI* a, const CRY_MPI* b, const CryScratch& /*s*/) {
    std::uint32_t n = mpi::Significant(*b);
    if (n == 0) return MPI_ERR_DIVISION_BY_ZERO;
    int signA = mpi::SignOf(*a), signB = mpi::SignOf(*b);
    if (MpiCmpAbs(a, b) < 0) {
        if (r) {
            if (int rc = MpiCopy(r, a)) return rc;
            if (!r->hasValue) MpiSetInt(r, 0);
        }
        if (q) MpiSetInt(q, 0);
        return 0;
    }
    std::uint32_t m = mpi::Significant(*a);
    std::uint32_t quotient[kMpiMaxLimbs] = {};
    std::uint32_t remainder[kMpiMaxLimbs] = {};
    DivideLimbs(quotient, remainder, a->limbs, m, b->limbs, n);
    // Both inputs are read in full before either output is written, so q or r may alias them.
    if (q) SetLimbs(q, quotient, m - n + 1, signA * signB);
    if (r) SetLimbs(r, remainder, n, signA);
    CryWipe(quotient, sizeof quotient);
    CryWipe(remainder, sizeof remainder);
    return 0;
}

int MpiDivInt(CRY_MPI* q, CRY_MPI* r, const CRY_MPI* a, std::int32_t b, const CryScratch& s) {
    CRY_MPI divisor;
    mpi::FromInt(divisor, b);
    return MpiDivMpi(q, r, a, &divisor, s);
}

int MpiModMpi(CRY_MPI* r, const CRY_MPI* a, const CRY_MPI* b, const CryScratch& s) {
    if (mpi::IsZero(*b)) return MPI_ERR_DIVISION_BY_ZERO;
    if (mpi::SignOf(*b) < 0) return MPI_ERR_NEGATIVE_VALUE;
    CRY_MPI divisor;
    const CRY_MPI* d = b;
    if (r == b) {
        MpiCopy(&divisor, b);
        d = &divisor;
    }
    if (int rc = MpiDivMpi(nullptr, r, a, d, s)) return rc;
    while (MpiCmpInt(r, 0) < 0) {
        if (int rc = MpiAddMpi(r, r, d)) return rc;
    }
    while (MpiCmpMpi(r, d) >= 0) {
        if (int rc = MpiSubMpi(r, r, d)) return rc;
    }
    return 0;
}

int MpiModInt(std::uint32_t* r, const CRY_MPI* a, std::int32_t b) {
    if (b == 0) return MPI_ERR_DIVISION_BY_ZERO;
    if (b < 0) return MPI_ERR_NEGATIVE_VALUE;
    std::uint32_t divisor = static_cast<std::uint32_t>(b);
    if (divisor == 1) {
        *r = 0;
        return 0;
    }
    if (divisor == 2) {
        *r = a->used ? (a->limbs[0] & 1u) : 0u;
        return 0;
    }
    std::uint64_t rem = 0;
    for (std::uint32_t i = mpi::Significant(*a); i-- > 0;) rem = ((rem << 32) | a->limbs[i]) % divisor;
    std::uint32_t value = static_cast<std::uint32_t>(rem);
    if (mpi::SignOf(*a) < 0 && value != 0) value = divisor - value;
    *r = value;
    return 0;
}
