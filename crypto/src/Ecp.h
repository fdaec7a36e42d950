// Elliptic-curve arithmetic over a prime field: points in Jacobian coordinates, mixed addition,
// doubling, batch normalisation and scalar multiplication by a signed comb with branch-free
// table selection. Every routine returns 0 or one of the negative codes below.
#pragma once

#include "Mpi.h"

#include <cstddef>
#include <cstdint>

namespace cry {

constexpr int ECP_ERR_BAD_INPUT = -0x4F80;
constexpr int ECP_ERR_INVALID_KEY = -0x4C80;

// Points of a comb table: 2^(w - 1) with w at most 5.
constexpr std::size_t kEcpCombMaxPoints = 16;
// Running products of a batch normalisation, the last one kept on the stack.
constexpr std::size_t kEcpProductRecords = kEcpCombMaxPoints - 1;

// The affine point is (X / Z^2, Y / Z^3). Z = 0 is the point at infinity; a Z without a value
// (table points only) counts as 1.
struct EcpPoint {
    CRY_MPI x;
    CRY_MPI y;
    CRY_MPI z;
};

// y^2 = x^3 + A x + B over the field of P, with the generator G of order N.
struct EcpGroup {
    CRY_MPI p;
    CRY_MPI a;
    CRY_MPI b;
    EcpPoint g;
    CRY_MPI n;
    std::uint32_t pBits;
    std::uint32_t nBits;
    EcpPoint comb[kEcpCombMaxPoints];  // comb table of the generator, built at each multiplication
    std::uint32_t combPoints;          // entries of comb in use
};

// What the arithmetic borrows: scratch area A of the instance for the temporaries of doubling
// and addition (inversion takes all of it), and room for the products of batch normalisation.
struct EcpWork {
    CryScratch areas;
    CRY_MPI* products;  // kEcpProductRecords records
};

void EcpPointInit(EcpPoint* pt);
void EcpPointFree(EcpPoint* pt);
int EcpPointCopy(EcpPoint* r, const EcpPoint* pt);
// (1, 1, 0).
int EcpPointSetZero(EcpPoint* pt);
bool EcpPointIsZero(const EcpPoint* pt);
// Affine point from two hexadecimal texts.
int EcpPointReadString(EcpPoint* pt, const char* x, const char* y);

void EcpGroupClear(EcpGroup* grp);
void EcpGroupFree(EcpGroup* grp);

int EcpReduce(const EcpGroup* grp, CRY_MPI* x, const CryScratch& s);

int EcpDouble(const EcpGroup* grp, EcpPoint* r, const EcpPoint* pt, const EcpWork& w);
// R = P + Q with Q affine.
int EcpAddMixed(const EcpGroup* grp, EcpPoint* r, const EcpPoint* p, const EcpPoint* q, const EcpWork& w);
// Both affine; the result is affine.
int EcpAdd(const EcpGroup* grp, EcpPoint* r, const EcpPoint* p, const EcpPoint* q, const EcpWork& w);
int EcpSub(const EcpGroup* grp, EcpPoint* r, const EcpPoint* p, const EcpPoint* q, const EcpWork& w);
// Makes the point affine; the point at infinity is left as it is.
int EcpNormalize(const EcpGroup* grp, EcpPoint* pt, const EcpWork& w);
// Makes up to kEcpCombMaxPoints points affine with one inversion; the point at infinity is refused.
int EcpNormalizeMany(const EcpGroup* grp, EcpPoint* const* points, std::size_t count, const EcpWork& w);
// Y = P - Y when flag is 1 and Y is not zero, in the same time either way.
int EcpSafeInvert(const EcpGroup* grp, EcpPoint* pt, std::uint32_t flag);

// R = m P for 0 <= m <= N and affine P. The comb table of the generator lives in the group,
// that of any other point on the stack.
int EcpMul(EcpGroup* grp, EcpPoint* r, const CRY_MPI* m, const EcpPoint* pt, const EcpWork& w);

// The point is affine, its coordinates in [0, P), on the curve, and of order N.
int EcpCheckPublicKey(EcpGroup* grp, const EcpPoint* pt, const EcpWork& w);

}  // namespace cry
