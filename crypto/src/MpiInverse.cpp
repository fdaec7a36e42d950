// Greatest common divisor and modular inverse by binary methods.
#include "Mpi.h"

#include "MpiLimbs.h"

int MpiGcd(CRY_MPI* g, const CRY_MPI* a, const CRY_MPI* b) {
    CRY_MPI ta, tb;
    MpiCopy(&ta, a);
    MpiCopy(&tb, b);
    if (!ta.hasValue) MpiSetInt(&ta, 0);
    if (!tb.hasValue) MpiSetInt(&tb, 0);
    ta.sign = 1;
    tb.sign = 1;
    if (mpi::IsZero(ta) || mpi::IsZero(tb)) {
        int rc = MpiCopy(g, mpi::IsZero(ta) ? &tb : &ta);
        MpiFree(&ta);
        MpiFree(&tb);
        return rc;
    }
    std::size_t la = MpiLowestSetBit(&ta), lb = MpiLowestSetBit(&tb);
    std::size_t common = la < lb ? la : lb;
    MpiShiftR(&ta, common);
    MpiShiftR(&tb, common);
    int rc = 0;
    while (!mpi::IsZero(ta)) {
        MpiShiftR(&ta, MpiLowestSetBit(&ta));
        MpiShiftR(&tb, MpiLowestSetBit(&tb));
        if (MpiCmpMpi(&ta, &tb) >= 0) {
            MpiSubAbs(&ta, &ta, &tb);
            MpiShiftR(&ta, 1);
        } else {
            MpiSubAbs(&tb, &tb, &ta);
            MpiShiftR(&tb, 1);
        }
    }
    if ((rc = MpiShiftL(&tb, common)) == 0) rc = MpiCopy(g, &tb);
    MpiFree(&ta);
    MpiFree(&tb);
    return rc;
}

namespace {

// One halving step of the binary extended algorithm: t is even and t = u1 x a + u2 x n. When a
// coefficient is odd, (n, -a) is added to (u1, u2), which keeps the sum and makes both even; then
// all three are halved.
int HalveWithCoefficients(CRY_MPI* t, CRY_MPI* u1, CRY_MPI* u2, const CRY_MPI* n, const CRY_MPI* a) {
    if (int rc = MpiShiftR(t, 1)) return rc;
    if (MpiGetBit(u1, 0) || MpiGetBit(u2, 0)) {
        if (int rc = MpiAddMpi(u1, u1, n)) return rc;
        if (int rc = MpiSubMpi(u2, u2, a)) return rc;
    }
    if (int rc = MpiShiftR(u1, 1)) return rc;
    return MpiShiftR(u2, 1);
}

int InvertCoprime(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* n, const CryScratch& s) {
    CRY_MPI* ta = &s.a[0];
    CRY_MPI* tu = &s.a[1];
    CRY_MPI* u1 = &s.a[2];
    CRY_MPI* u2 = &s.a[3];
    CRY_MPI* tb = &s.a[4];
    CRY_MPI* tv = &s.a[5];
    CRY_MPI* v1 = &s.a[6];
    CRY_MPI* v2 = &s.a[7];
    if (int rc = MpiModMpi(ta, a, n, s)) return rc;
    MpiCopy(tu, ta);
    MpiCopy(tb, n);
    MpiCopy(tv, n);
    MpiSetInt(u1, 1);
    MpiSetInt(u2, 0);
    MpiSetInt(v1, 0);
    MpiSetInt(v2, 1);
    do {
        while (!MpiGetBit(tu, 0)) {
            if (int rc = HalveWithCoefficients(tu, u1, u2, tb, ta)) return rc;
        }
        while (!MpiGetBit(tv, 0)) {
            if (int rc = HalveWithCoefficients(tv, v1, v2, tb, ta)) return rc;
        }
        if (MpiCmpMpi(tu, tv) >= 0) {
            if (int rc = MpiSubMpi(tu, tu, tv)) return rc;
            if (int rc = MpiSubMpi(u1, u1, v1)) return rc;
            if (int rc = MpiSubMpi(u2, u2, v2)) return rc;
        } else {
            if (int rc = MpiSubMpi(tv, tv, tu)) return rc;
            if (int rc = MpiSubMpi(v1, v1, u1)) return rc;
            if (int rc = MpiSubMpi(v2, v2, u2)) return rc;
        }
    } while (!mpi::IsZero(*tu));
    while (MpiCmpInt(v1, 0) < 0) {
        if (int rc = MpiAddMpi(v1, v1, n)) return rc;
    }
    while (MpiCmpMpi(v1, n) >= 0) {
        if (int rc = MpiSubMpi(v1, v1, n)) return rc;
    }
    return MpiCopy(x, v1);
}

}  // namespace

int MpiInvMod(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* n, const CryScratch& s) {
    if (MpiCmpInt(n, 0) <= 0) return MPI_ERR_BAD_INPUT;
    if (MpiCmpInt(n, 1) == 0) return MpiSetInt(x, 0);  // everything is 0 modulo 1
    CRY_MPI* g = &s.a[8];
    if (int rc = MpiGcd(g, a, n)) return rc;
    int rc = MpiCmpInt(g, 1) != 0 ? MPI_ERR_NOT_ACCEPTABLE : InvertCoprime(x, a, n, s);
    for (std::size_t i = 0; i < kScratchARecords; ++i) MpiFree(&s.a[i]);
    return rc;
}
