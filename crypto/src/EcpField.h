// Field arithmetic modulo the curve prime, shared by the elliptic-curve source files.
#pragma once

#include "Ecp.h"
#include "MpiLimbs.h"

namespace cry::ecp {

// R = A x B mod P.
inline int MulMod(const EcpGroup* grp, CRY_MPI* r, const CRY_MPI* a, const CRY_MPI* b, const CryScratch& s) {
    if (int rc = MpiMulMpi(r, a, b)) return rc;
    return EcpReduce(grp, r, s);
}

// R = A - B mod P for A and B in [0, P).
inline int SubMod(const EcpGroup* grp, CRY_MPI* r, const CRY_MPI* a, const CRY_MPI* b) {
    if (int rc = MpiSubMpi(r, a, b)) return rc;
    while (MpiCmpInt(r, 0) < 0) {
        if (int rc = MpiAddMpi(r, r, &grp->p)) return rc;
    }
    return 0;
}

// R = A + B mod P for A and B in [0, P).
inline int AddMod(const EcpGroup* grp, CRY_MPI* r, const CRY_MPI* a, const CRY_MPI* b) {
    if (int rc = MpiAddMpi(r, a, b)) return rc;
    while (MpiCmpMpi(r, &grp->p) >= 0) {
        if (int rc = MpiSubMpi(r, r, &grp->p)) return rc;
    }
    return 0;
}

// R = A x k mod P for a small k.
inline int MulSmall(const EcpGroup* grp, CRY_MPI* r, const CRY_MPI* a, std::uint32_t k, const CryScratch& s) {
    if (int rc = MpiMulInt(r, a, k)) return rc;
    return EcpReduce(grp, r, s);
}

// A Z without a value stands for 1.
inline const CRY_MPI* ZOf(const EcpPoint& pt, const CRY_MPI& one) {
    return pt.z.hasValue ? &pt.z : &one;
}

inline bool IsInfinity(const EcpPoint& pt) {
    return pt.z.hasValue && mpi::IsZero(pt.z);
}

}  // namespace cry::ecp
