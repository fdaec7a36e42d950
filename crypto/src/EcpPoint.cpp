// Point and curve records, reduction, normalisation to affine form and branch-free negation.
#include "EcpField.h"

#include <cstring>

namespace cry {

using ecp::MulMod;
using ecp::ZOf;

void EcpPointInit(EcpPoint* pt) {
    MpiInit(&pt->x);
    MpiInit(&pt->y);
    MpiInit(&pt->z);
}

void EcpPointFree(EcpPoint* pt) {
    MpiFree(&pt->x);
    MpiFree(&pt->y);
    MpiFree(&pt->z);
}

int EcpPointCopy(EcpPoint* r, const EcpPoint* pt) {
    if (int rc = MpiCopy(&r->x, &pt->x)) return rc;
    if (int rc = MpiCopy(&r->y, &pt->y)) return rc;
    return MpiCopy(&r->z, &pt->z);
}

int EcpPointSetZero(EcpPoint* pt) {
    MpiSetInt(&pt->x, 1);
    MpiSetInt(&pt->y, 1);
    return MpiSetInt(&pt->z, 0);
}

bool EcpPointIsZero(const EcpPoint* pt) {
    return ecp::IsInfinity(*pt);
}

int EcpPointReadString(EcpPoint* pt, const char* x, const char* y) {
    if (MpiReadString(&pt->x, 16, x) != 0 || MpiReadString(&pt->y, 16, y) != 0) return ECP_ERR_BAD_INPUT;
    return MpiSetInt(&pt->z, 1);
}

void EcpGroupClear(EcpGroup* grp) {
    std::memset(grp, 0, sizeof *grp);
}

void EcpGroupFree(EcpGroup* grp) {
    MpiFree(&grp->p);
    MpiFree(&grp->a);
    MpiFree(&grp->b);
    EcpPointFree(&grp->g);
    MpiFree(&grp->n);
    for (EcpPoint& t : grp->comb) EcpPointFree(&t);
    EcpGroupClear(grp);
}

int EcpReduce(const EcpGroup* grp, CRY_MPI* x, const CryScratch& s) {
    return MpiModMpi(x, x, &grp->p, s);
}

namespace {

// X = X / zi^2, Y = Y / zi^3 given zi = 1 / Z; Z = 1. The coordinates keep the limb count of P
// so that branch-free selection over a table reads the same number of limbs in every entry.
int ApplyInverse(const EcpGroup* grp, EcpPoint* pt, const CRY_MPI* zi, const CryScratch& s) {
    CRY_MPI zz;
    MpiInit(&zz);
    int rc = MulMod(grp, &zz, zi, zi, s);
    if (rc == 0) rc = MulMod(grp, &pt->x, &pt->x, &zz, s);
    if (rc == 0) rc = MulMod(grp, &zz, &zz, zi, s);
    if (rc == 0) rc = MulMod(grp, &pt->y, &pt->y, &zz, s);
    if (rc == 0) rc = MpiSetInt(&pt->z, 1);
    if (rc == 0) rc = MpiGrow(&pt->x, grp->p.used);
    if (rc == 0) rc = MpiGrow(&pt->y, grp->p.used);
    MpiFree(&zz);
    return rc;
}

}  // namespace

int EcpNormalize(const EcpGroup* grp, EcpPoint* pt, const EcpWork& w) {
    if (ecp::IsInfinity(*pt)) return 0;
    if (!pt->z.hasValue) return MpiSetInt(&pt->z, 1);
    CRY_MPI zi;
    MpiInit(&zi);
    int rc = MpiInvMod(&zi, &pt->z, &grp->p, w.areas);
    if (rc == 0) rc = ApplyInverse(grp, pt, &zi, w.areas);
    MpiFree(&zi);
    return rc;
}

int EcpNormalizeMany(const EcpGroup* grp, EcpPoint* const* points, std::size_t count, const EcpWork& w) {
    if (count == 0) return 0;
    if (count == 1) return ecp::IsInfinity(*points[0]) ? ECP_ERR_BAD_INPUT : EcpNormalize(grp, points[0], w);
    if (count > kEcpCombMaxPoints) return ECP_ERR_BAD_INPUT;
    CRY_MPI one, u, zi;
    MpiSetInt(&one, 1);
    MpiInit(&u);
    MpiInit(&zi);
    CRY_MPI* c = w.products;  // c[i] = Z0 x ... x Zi for i < count - 1; the full product goes to u
    int rc = MpiCopy(&c[0], ZOf(*points[0], one));
    for (std::size_t i = 1; rc == 0 && i + 1 < count; ++i)
        rc = MulMod(grp, &c[i], &c[i - 1], ZOf(*points[i], one), w.areas);
    if (rc == 0) rc = MulMod(grp, &u, &c[count - 2], ZOf(*points[count - 1], one), w.areas);
    if (rc == 0) rc = MpiInvMod(&u, &u, &grp->p, w.areas);  // fails when any Z is 0
    for (std::size_t i = count; rc == 0 && i-- > 0;) {
        if (i == 0) {
            rc = MpiCopy(&zi, &u);
        } else {
            rc = MulMod(grp, &zi, &u, &c[i - 1], w.areas);
            if (rc == 0) rc = MulMod(grp, &u, &u, ZOf(*points[i], one), w.areas);
        }
        if (rc == 0) rc = ApplyInverse(grp, points[i], &zi, w.areas);
    }
    for (std::size_t i = 0; i + 1 < count; ++i) MpiFree(&c[i]);
    MpiFree(&u);
    MpiFree(&zi);
    return rc == 0 ? 0 : ECP_ERR_BAD_INPUT;
}

int EcpSafeInvert(const EcpGroup* grp, EcpPoint* pt, std::uint32_t flag) {
    std::uint32_t any = 0;
    for (std::uint32_t i = 0; i < pt->y.used; ++i) any |= pt->y.limbs[i];
    const std::uint32_t nonZero = (any | (0u - any)) >> 31;
    CRY_MPI negated;
    int rc = MpiSubMpi(&negated, &grp->p, &pt->y);
    if (rc == 0) rc = MpiSafeCondAssign(&pt->y, &negated, flag & nonZero);
    MpiFree(&negated);
    return rc;
}

}  // namespace cry
