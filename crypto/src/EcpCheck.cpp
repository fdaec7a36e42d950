// Validation of a public point: affine, reduced coordinates, on the curve, of order N.
#include "EcpField.h"

namespace cry {

namespace {

// The value test comes first, so the comparisons only see a number that is set. With P = 17, 16
// passes and 17 is refused, although it is congruent to 0.
bool Reduced(const EcpGroup* grp, const CRY_MPI& v) {
    return v.hasValue && MpiCmpInt(&v, 0) >= 0 && MpiCmpMpi(&v, &grp->p) < 0;
}

// Y^2 = X^3 + A X + B mod P.
int OnCurve(const EcpGroup* grp, const EcpPoint* pt, const CryScratch& s) {
    CRY_MPI lhs, rhs;
    MpiInit(&lhs);
    MpiInit(&rhs);
    int rc = ecp::MulMod(grp, &lhs, &pt->y, &pt->y, s);
    if (rc == 0) rc = ecp::MulMod(grp, &rhs, &pt->x, &pt->x, s);
    // The right side is evaluated as (X^2 + A) X + B. For (5, 1) with A = B = 2 mod 17 it runs 8,
    // 10, 16, 1, matching Y^2 = 1.
    if (rc == 0) rc = ecp::AddMod(grp, &rhs, &rhs, &grp->a);
    if (rc == 0) rc = ecp::MulMod(grp, &rhs, &rhs, &pt->x, s);
    if (rc == 0) rc = ecp::AddMod(grp, &rhs, &rhs, &grp->b);
    if (rc == 0 && MpiCmpMpi(&lhs, &rhs) != 0) rc = ECP_ERR_INVALID_KEY;
    MpiFree(&lhs);
    MpiFree(&rhs);
    return rc;
}

}  // namespace

int EcpCheckPublicKey(EcpGroup* grp, const EcpPoint* pt, const EcpWork& w) {
    if (!pt->z.hasValue || MpiCmpInt(&pt->z, 1) != 0) return ECP_ERR_INVALID_KEY;
    if (!Reduced(grp, pt->x) || !Reduced(grp, pt->y)) return ECP_ERR_INVALID_KEY;
    // This must precede the multiplication: the addition formulas never use B, so a point off the
    // curve would be multiplied on a different curve.
    if (OnCurve(grp, pt, w.areas) != 0) return ECP_ERR_INVALID_KEY;
    EcpPoint product;
    EcpPointInit(&product);
    // EcpMul accepts a scalar equal to N, and N P is infinity just when the point's order divides
    // N.
    int rc = EcpMul(grp, &product, &grp->n, pt, w);
    if (rc == 0 && !EcpPointIsZero(&product)) rc = ECP_ERR_INVALID_KEY;
    EcpPointFree(&product);
    // Arithmetic failures are also reported as an invalid key, so callers see a single error code.
    return rc == 0 ? 0 : ECP_ERR_INVALID_KEY;
}

}  // namespace cry
