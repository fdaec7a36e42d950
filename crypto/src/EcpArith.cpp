// Jacobian doubling with a general A, and Jacobian plus affine (mixed) addition. The temporaries
// stay in scratch area A; the scalar multiplication wipes the area when it is done.
#include "EcpField.h"

namespace cry {

using ecp::AddMod;
using ecp::MulMod;
using ecp::MulSmall;
using ecp::SubMod;
using ecp::ZOf;

// Results are built in scratch records and copied out last, so r may be pt. On y^2 = x^3 + 2x + 2
// mod 17, doubling (5, 1, 1) gives M = 9, S = 3 and the point (7, 7, 2), which is (6, 3) in affine
// form. A point with Y = 0 gets Z' = 0, the point at infinity, without a test of its own.
int EcpDouble(const EcpGroup* grp, EcpPoint* r, const EcpPoint* pt, const EcpWork& w) {
    if (ecp::IsInfinity(*pt)) return EcpPointSetZero(r);
    const CryScratch& s = w.areas;
    CRY_MPI one;
    MpiSetInt(&one, 1);
    CRY_MPI* m = &s.a[0];
    CRY_MPI* sv = &s.a[1];
    CRY_MPI* t = &s.a[2];
    CRY_MPI* u = &s.a[3];
    CRY_MPI* yy = &s.a[4];
    CRY_MPI* z3 = &s.a[5];
    const CRY_MPI* z = ZOf(*pt, one);
    // M = 3 X^2 + A Z^4
    int rc = MulMod(grp, t, &pt->x, &pt->x, s);
    if (rc == 0) rc = MulSmall(grp, m, t, 3, s);
    if (rc == 0) rc = MulMod(grp, t, z, z, s);
    if (rc == 0) rc = MulMod(grp, t, t, t, s);
    if (rc == 0) rc = MulMod(grp, t, t, &grp->a, s);
    if (rc == 0) rc = AddMod(grp, m, m, t);
    // S = 4 X Y^2
    if (rc == 0) rc = MulMod(grp, yy, &pt->y, &pt->y, s);
    if (rc == 0) rc = MulMod(grp, t, &pt->x, yy, s);
    if (rc == 0) rc = MulSmall(grp, sv, t, 4, s);
    // Z' = 2 Y Z, before Y is overwritten when r is pt
    if (rc == 0) rc = MulMod(grp, t, &pt->y, z, s);
    if (rc == 0) rc = MulSmall(grp, z3, t, 2, s);
    // X' = M^2 - 2 S
    if (rc == 0) rc = MulMod(grp, t, m, m, s);
    if (rc == 0) rc = SubMod(grp, t, t, sv);
    // S is subtracted twice instead of forming 2 S, which saves a temporary.
    if (rc == 0) rc = SubMod(grp, t, t, sv);
    // Y' = M (S - X') - 8 Y^4
    if (rc == 0) rc = SubMod(grp, u, sv, t);
    if (rc == 0) rc = MulMod(grp, u, u, m, s);
    if (rc == 0) rc = MulMod(grp, yy, yy, yy, s);
    if (rc == 0) rc = MulSmall(grp, yy, yy, 8, s);
    if (rc == 0) rc = SubMod(grp, u, u, yy);
    // From here r is overwritten; pt is no longer read.
    if (rc == 0) rc = MpiCopy(&r->x, t);
    if (rc == 0) rc = MpiCopy(&r->y, u);
    if (rc == 0) rc = MpiCopy(&r->z, z3);
    return rc;
}

// Works for r equal to p, since the sum stays in scratch until the end. On the curve mod 17 above,
// (7, 7, 2) plus (5, 1) gives T1 = 13, T2 = 1 and (11, 5, 9), which is (10, 6) in affine form.
int EcpAddMixed(const EcpGroup* grp, EcpPoint* r, const EcpPoint* p, const EcpPoint* q, const EcpWork& w) {
    if (ecp::IsInfinity(*p)) {
        if (int rc = EcpPointCopy(r, q)) return rc;
        // A table point has no Z value, so the copy needs an explicit 1 to be a full Jacobian
        // point.
        return q->z.hasValue ? 0 : MpiSetInt(&r->z, 1);
    }
    if (ecp::IsInfinity(*q)) return EcpPointCopy(r, p);
    // The formulas leave out Z2 altogether, so they hold only when it is 1.
    if (q->z.hasValue && MpiCmpInt(&q->z, 1) != 0) return ECP_ERR_BAD_INPUT;
    const CryScratch& s = w.areas;
    CRY_MPI one;
    MpiSetInt(&one, 1);
    const CRY_MPI* z1 = ZOf(*p, one);
    CRY_MPI* t1 = &s.a[0];
    CRY_MPI* t2 = &s.a[1];
    CRY_MPI* t3 = &s.a[2];
    CRY_MPI* t4 = &s.a[3];
    CRY_MPI* x3 = &s.a[4];
    CRY_MPI* y3 = &s.a[5];
    CRY_MPI* z3 = &s.a[6];
    // T1 = Z1^2 X2 - X1, T2 = Z1^3 Y2 - Y1
    int rc = MulMod(grp, t3, z1, z1, s);
    // Z1^3 must be formed while T3 still holds Z1^2; the next step overwrites it.
    if (rc == 0) rc = MulMod(grp, t4, t3, z1, s);
    if (rc == 0) rc = MulMod(grp, t3, t3, &q->x, s);
    if (rc == 0) rc = MulMod(grp, t4, t4, &q->y, s);
    if (rc == 0) rc = SubMod(grp, t1, t3, &p->x);
    if (rc == 0) rc = SubMod(grp, t2, t4, &p->y);
    // T1 = 0 means equal affine x. The general formulas would then give Z3 = 0 even for equal
    // points, so those go to EcpDouble, while points with differing y are opposites and sum to
    // infinity.
    if (rc == 0 && mpi::IsZero(*t1)) {
        const bool same = mpi::IsZero(*t2);
        return same ? EcpDouble(grp, r, p, w) : EcpPointSetZero(r);
    }
    // Z3 = Z1 T1; X3 = T2^2 - T1^3 - 2 X1 T1^2; Y3 = T2 (X1 T1^2 - X3) - Y1 T1^3
    if (rc == 0) rc = MulMod(grp, z3, z1, t1, s);
    if (rc == 0) rc = MulMod(grp, t3, t1, t1, s);
    if (rc == 0) rc = MulMod(grp, t4, t3, t1, s);
    if (rc == 0) rc = MulMod(grp, t3, t3, &p->x, s);
    if (rc == 0) rc = MulMod(grp, x3, t2, t2, s);
    if (rc == 0) rc = SubMod(grp, x3, x3, t4);
    if (rc == 0) rc = SubMod(grp, x3, x3, t3);
    if (rc == 0) rc = SubMod(grp, x3, x3, t3);
    // T3 held X1 T1^2 and now becomes the bracket X1 T1^2 - X3 of the Y3 formula.
    if (rc == 0) rc = SubMod(grp, t3, t3, x3);
    if (rc == 0) rc = MulMod(grp, t3, t3, t2, s);
    if (rc == 0) rc = MulMod(grp, y3, t4, &p->y, s);
    if (rc == 0) rc = SubMod(grp, y3, t3, y3);
    if (rc == 0) rc = MpiCopy(&r->x, x3);
    if (rc == 0) rc = MpiCopy(&r->y, y3);
    if (rc == 0) rc = MpiCopy(&r->z, z3);
    return rc;
}

// Normalising costs a field inversion, so loops of additions call EcpAddMixed directly and
// normalise once at the end.
int EcpAdd(const EcpGroup* grp, EcpPoint* r, const EcpPoint* p, const EcpPoint* q, const EcpWork& w) {
    if (int rc = EcpAddMixed(grp, r, p, q, w)) return rc;
    return EcpNormalize(grp, r, w);
}

// Adds the negative of Q, (x, P - y), built in a copy so that q keeps its value.
int EcpSub(const EcpGroup* grp, EcpPoint* r, const EcpPoint* p, const EcpPoint* q, const EcpWork& w) {
    EcpPoint negated;
    EcpPointInit(&negated);
    int rc = EcpPointCopy(&negated, q);
    // For y = 0 the subtraction would give P itself, which is outside [0, P).
    if (rc == 0 && !mpi::IsZero(negated.y)) rc = MpiSubMpi(&negated.y, &grp->p, &negated.y);
    if (rc == 0) rc = EcpAdd(grp, r, p, &negated, w);
    EcpPointFree(&negated);
    return rc;
}

}  // namespace cry
