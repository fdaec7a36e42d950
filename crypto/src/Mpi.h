// Signed multi-precision integers in fixed-size records that need no heap.
//
// Every operation returns 0 on success or one of the negative codes below. Results go to the
// first argument, which may be the same record as any input. The few operations with large
// temporaries take them from the scratch areas of the library instance, so they are not
// re-entrant on one instance.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::uint32_t kMpiMaxLimbs = 131;  // 4192 bits: room for the arithmetic of 2048-bit keys

constexpr int MPI_ERR_BAD_INPUT = -4;
constexpr int MPI_ERR_INVALID_CHARACTER = -6;
constexpr int MPI_ERR_BUFFER_TOO_SMALL = -8;
constexpr int MPI_ERR_NEGATIVE_VALUE = -10;
constexpr int MPI_ERR_DIVISION_BY_ZERO = -12;
constexpr int MPI_ERR_NOT_ACCEPTABLE = -14;
constexpr int MPI_ERR_CAPACITY = -16;

// Value = sign x limbs read as an unsigned number, least significant limb first. Limbs past the
// used count are zero. A record of zero bytes is an empty number, treated as zero.
struct CRY_MPI {
    std::int32_t sign;   // +1 or -1; zero is stored with +1
    std::uint32_t used;  // limbs in use; leading zero limbs are allowed
    std::uint32_t limbs[kMpiMaxLimbs];
    std::uint32_t hasValue;  // 0 until the record is first given limbs
};
static_assert(sizeof(CRY_MPI) == 536);

constexpr std::size_t kScratchARecords = 9;
constexpr std::size_t kScratchBRecords = 5;
constexpr std::size_t kScratchCRecords = 5;

// The three temporary areas of one library instance. A: inversion, exponentiation and point
// arithmetic; B: division; C: the primality test.
struct CryScratch {
    CRY_MPI* a;
    CRY_MPI* b;
    CRY_MPI* c;
};

// Fills length bytes from a secure source; any non-zero result is a failure and is passed on.
using MpiRandomFn = int (*)(void* context, std::uint8_t* buffer, std::size_t length);

constexpr std::size_t kMpiMaxRandomBytes = 1024;

void MpiInit(CRY_MPI* x);
void MpiFree(CRY_MPI* x);
int MpiGrow(CRY_MPI* x, std::uint32_t limbs);
int MpiShrink(CRY_MPI* x, std::uint32_t limbs);
int MpiCopy(CRY_MPI* x, const CRY_MPI* y);
void MpiSwap(CRY_MPI* x, CRY_MPI* y);
// Time independent of the flag (taken as 0 or 1).
int MpiSafeCondAssign(CRY_MPI* x, const CRY_MPI* y, std::uint32_t flag);
int MpiSafeCondSwap(CRY_MPI* x, CRY_MPI* y, std::uint32_t flag);
int MpiSetInt(CRY_MPI* x, std::int32_t z);
int MpiGetBit(const CRY_MPI* x, std::size_t index);
int MpiSetBit(CRY_MPI* x, std::size_t index, std::uint8_t value);
std::size_t MpiLowestSetBit(const CRY_MPI* x);
std::size_t MpiBitLength(const CRY_MPI* x);
std::size_t MpiByteLength(const CRY_MPI* x);

int MpiReadString(CRY_MPI* x, int radix, const char* text);
// length holds the room on entry and the characters written, with the terminating NUL, on exit;
// when the room is short it receives the room needed and the result is MPI_ERR_BUFFER_TOO_SMALL.
int MpiWriteString(const CRY_MPI* x, int radix, char* buffer, std::size_t* length);
int MpiReadBinary(CRY_MPI* x, const std::uint8_t* bytes, std::size_t count);
int MpiWriteBinary(const CRY_MPI* x, std::uint8_t* buffer, std::size_t count);

int MpiShiftL(CRY_MPI* x, std::size_t bits);
int MpiShiftR(CRY_MPI* x, std::size_t bits);

int MpiCmpAbs(const CRY_MPI* x, const CRY_MPI* y);
int MpiCmpMpi(const CRY_MPI* x, const CRY_MPI* y);
int MpiCmpInt(const CRY_MPI* x, std::int32_t z);

int MpiAddAbs(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* b);
int MpiSubAbs(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* b);
int MpiAddMpi(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* b);
int MpiSubMpi(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* b);
int MpiAddInt(CRY_MPI* x, const CRY_MPI* a, std::int32_t z);
int MpiSubInt(CRY_MPI* x, const CRY_MPI* a, std::int32_t z);
int MpiMulMpi(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* b);
int MpiMulInt(CRY_MPI* x, const CRY_MPI* a, std::uint32_t b);

// A = Q x B + R; q or r may be null. The remainder takes A's sign.
int MpiDivMpi(CRY_MPI* q, CRY_MPI* r, const CRY_MPI* a, const CRY_MPI* b, const CryScratch& s);
int MpiDivInt(CRY_MPI* q, CRY_MPI* r, const CRY_MPI* a, std::int32_t b, const CryScratch& s);
// R = A mod B in [0, B).
int MpiModMpi(CRY_MPI* r, const CRY_MPI* a, const CRY_MPI* b, const CryScratch& s);
int MpiModInt(std::uint32_t* r, const CRY_MPI* a, std::int32_t b);

// X = A^E mod N for odd positive N. rr caches the Montgomery constant of N: it is computed when
// it has no value and reused when it has one, so it must belong to this N only.
int MpiExpMod(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* e, const CRY_MPI* n, CRY_MPI* rr,
              const CryScratch& s);
int MpiGcd(CRY_MPI* g, const CRY_MPI* a, const CRY_MPI* b);
int MpiInvMod(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* n, const CryScratch& s);

int MpiFillRandom(CRY_MPI* x, std::size_t count, MpiRandomFn random, void* context, const CryScratch& s);
// 0 for a probable prime, MPI_ERR_NOT_ACCEPTABLE for a composite.
int MpiIsPrime(const CRY_MPI* x, MpiRandomFn random, void* context, const CryScratch& s);
int MpiGenPrime(CRY_MPI* x, std::size_t bits, bool safe, MpiRandomFn random, void* context,
                const CryScratch& s);
