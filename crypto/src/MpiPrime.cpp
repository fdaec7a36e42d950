// Random numbers, primality tests and prime generation.
#include "Mpi.h"

#include "MpiLimbs.h"

namespace {

constexpr int kNotDecided = 0;
constexpr int kSmallPrime = 1;

// The odd primes below 1000, ascending.
constexpr std::int32_t kSmallPrimes[] = {
    3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,  67,  71,  73,  79,
    83,  89,  97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157, 163, 167, 173, 179, 181, 191,
    193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251, 257, 263, 269, 271, 277, 281, 283, 293, 307, 311,
    313, 317, 331, 337, 347, 349, 353, 359, 367, 373, 379, 383, 389, 397, 401, 409, 419, 421, 431, 433, 439,
    443, 449, 457, 461, 463, 467, 479, 487, 491, 499, 503, 509, 521, 523, 541, 547, 557, 563, 569, 571, 577,
    587, 593, 599, 601, 607, 613, 617, 619, 631, 641, 643, 647, 653, 659, 661, 673, 677, 683, 691, 701, 709,
    719, 727, 733, 739, 743, 751, 757, 761, 769, 773, 787, 797, 809, 811, 821, 823, 827, 829, 839, 853, 857,
    859, 863, 877, 881, 883, 887, 907, 911, 919, 929, 937, 941, 947, 953, 967, 971, 977, 983, 991, 997};
constexpr std::size_t kSmallPrimeCount = sizeof kSmallPrimes / sizeof kSmallPrimes[0];
static_assert(kSmallPrimeCount == 167);
constexpr std::int32_t kLargestSmallPrime = 997;

// kSmallPrime when x is itself one of the small primes, MPI_ERR_NOT_ACCEPTABLE when one of them
// (or 2) divides it, kNotDecided otherwise.
int CheckSmallFactors(const CRY_MPI* x) {
    if (!MpiGetBit(x, 0)) return MPI_ERR_NOT_ACCEPTABLE;
    for (std::int32_t p : kSmallPrimes) {
        if (MpiCmpInt(x, p) <= 0) return kSmallPrime;
        std::uint32_t r;
        if (int rc = MpiModInt(&r, x, p)) return rc;
        if (r == 0) return MPI_ERR_NOT_ACCEPTABLE;
    }
    return kNotDecided;
}

int RoundsFor(std::size_t bits) {
    if (bits >= 1300) return 2;
    if (bits >= 850) return 3;
    if (bits >= 650) return 4;
    if (bits >= 350) return 8;
    if (bits >= 250) return 12;
    if (bits >= 150) return 18;
    return 27;
}

// Miller-Rabin with random witnesses; x is odd and above the small primes.
int MillerRabin(const CRY_MPI* x, MpiRandomFn random, void* context, const CryScratch& s) {
    CRY_MPI* w = &s.c[0];
    CRY_MPI* r = &s.c[1];
    CRY_MPI* square = &s.c[2];
    CRY_MPI* witness = &s.c[3];
    CRY_MPI* rr = &s.c[4];
    for (std::size_t i = 0; i < kScratchCRecords; ++i) MpiInit(&s.c[i]);
    if (int rc = MpiSubInt(w, x, 1)) return rc;
    const std::size_t twos = MpiLowestSetBit(w);
    MpiCopy(r, w);
    MpiShiftR(r, twos);
    const int rounds = RoundsFor(MpiBitLength(x));
    for (int round = 0; round < rounds; ++round) {
        if (int rc = MpiFillRandom(witness, std::size_t{4} * x->used, random, context, s)) return rc;
        if (MpiCmpMpi(witness, w) >= 0) MpiShiftR(witness, MpiBitLength(witness) - MpiBitLength(w) + 1);
        MpiSetBit(witness, 0, 1);
        MpiSetBit(witness, 1, 1);
        if (int rc = MpiExpMod(witness, witness, r, x, rr, s)) return rc;
        if (MpiCmpMpi(witness, w) == 0 || MpiCmpInt(witness, 1) == 0) continue;
        for (std::size_t j = 1; j < twos && MpiCmpMpi(witness, w) != 0; ++j) {
            if (int rc = MpiMulMpi(square, witness, witness)) return rc;
            if (int rc = MpiModMpi(witness, square, x, s)) return rc;
            if (MpiCmpInt(witness, 1) == 0) break;
        }
        if (MpiCmpMpi(witness, w) != 0) return MPI_ERR_NOT_ACCEPTABLE;
    }
    return 0;
}

// Full test of an odd candidate; 0 for a probable prime.
int TestCandidate(const CRY_MPI* x, MpiRandomFn random, void* context, const CryScratch& s) {
    int rc = CheckSmallFactors(x);
    if (rc == kSmallPrime) return 0;
    if (rc != kNotDecided) return rc;
    return MillerRabin(x, random, context, s);
}

// Candidate search by steps of 2 with the remainders by the small primes carried along, so that
// trial division costs one addition per prime and step. It decides exactly as TestCandidate for
// candidates above the largest small prime.
int SearchFrom(CRY_MPI* x, MpiRandomFn random, void* context, const CryScratch& s) {
    std::uint32_t residue[kSmallPrimeCount];
    for (std::size_t i = 0; i < kSmallPrimeCount; ++i) {
        if (int rc = MpiModInt(&residue[i], x, kSmallPrimes[i])) return rc;
    }
    for (;;) {
        bool divisible = false;
        for (std::size_t i = 0; i < kSmallPrimeCount; ++i) divisible |= residue[i] == 0;
        if (!divisible) {
            int rc = MillerRabin(x, random, context, s);
            if (rc != MPI_ERR_NOT_ACCEPTABLE) return rc;
        }
        if (int rc = MpiAddInt(x, x, 2)) return rc;
        for (std::size_t i = 0; i < kSmallPrimeCount; ++i) {
            std::uint32_t p = static_cast<std::uint32_t>(kSmallPrimes[i]);
            residue[i] = residue[i] + 2 >= p ? residue[i] + 2 - p : residue[i] + 2;
        }
    }
}

int SearchSafe(CRY_MPI* x, MpiRandomFn random, void* context, const CryScratch& s) {
    std::uint32_t r;
    if (int rc = MpiModInt(&r, x, 3)) return rc;
    if (r == 0) {
        if (int rc = MpiAddInt(x, x, 8)) return rc;
    } else if (r == 1) {
        if (int rc = MpiAddInt(x, x, 4)) return rc;
    }
    CRY_MPI y;
    MpiCopy(&y, x);
    MpiShiftR(&y, 1);
    int rc;
    for (;;) {
        rc = TestCandidate(x, random, context, s);
        if (rc == 0) rc = TestCandidate(&y, random, context, s);
        if (rc != MPI_ERR_NOT_ACCEPTABLE) break;
        if ((rc = MpiAddInt(x, x, 12)) != 0) break;
        if ((rc = MpiAddInt(&y, &y, 6)) != 0) break;
    }
    MpiFree(&y);
    return rc;
}

// One search for a prime of at least bits bits from a random start of exactly bits bits.
int GenPrimeFromRandom(CRY_MPI* x, std::size_t bits, bool safe, MpiRandomFn random, void* context,
                       const CryScratch& s) {
    if (int rc = MpiFillRandom(x, (bits + 31) / 32 * 4, random, context, s)) return rc;
    std::size_t length = MpiBitLength(x);
    if (length == 0) {
        if (int rc = MpiSetBit(x, bits - 1, 1)) return rc;
    } else if (length > bits) {
        MpiShiftR(x, length - bits);
    } else if (length < bits) {
        if (int rc = MpiShiftL(x, bits - length)) return rc;
    }
    MpiSetBit(x, 0, 1);
    MpiSetBit(x, 1, 1);
    if (safe) return SearchSafe(x, random, context, s);
    if (MpiCmpInt(x, kLargestSmallPrime) > 0) return SearchFrom(x, random, context, s);
    for (;;) {
        int rc = TestCandidate(x, random, context, s);
        if (rc != MPI_ERR_NOT_ACCEPTABLE) return rc;
        if ((rc = MpiAddInt(x, x, 2)) != 0) return rc;
    }
}

}  // namespace

int MpiFillRandom(CRY_MPI* x, std::size_t count, MpiRandomFn random, void* context, const CryScratch& /*s*/) {
    if (count > kMpiMaxRandomBytes) return MPI_ERR_BAD_INPUT;
    std::uint8_t bytes[kMpiMaxRandomBytes];
    int rc = random(context, bytes, count);
    if (rc == 0) rc = MpiReadBinary(x, bytes, count);
    CryWipe(bytes, count);
    return rc;
}

int MpiIsPrime(const CRY_MPI* x, MpiRandomFn random, void* context, const CryScratch& s) {
    CRY_MPI magnitude;
    MpiCopy(&magnitude, x);
    if (!magnitude.hasValue) MpiSetInt(&magnitude, 0);
    magnitude.sign = 1;
    int rc;
    if (MpiCmpInt(&magnitude, 2) < 0) {
        rc = MPI_ERR_NOT_ACCEPTABLE;
    } else if (MpiCmpInt(&magnitude, 2) == 0) {
        rc = 0;
    } else {
        rc = TestCandidate(&magnitude, random, context, s);
    }
    MpiFree(&magnitude);
    return rc;
}

int MpiGenPrime(CRY_MPI* x, std::size_t bits, bool safe, MpiRandomFn random, void* context,
                const CryScratch& s) {
    constexpr std::size_t kMinBits = 3;
    constexpr std::size_t kMaxBits = 8192;
    if (bits < kMinBits || bits > kMaxBits) return MPI_ERR_BAD_INPUT;
    // The search walks up from its random start and may pass the length asked for: a prime one
    // bit too long is thrown away and the search starts again from fresh random bits.
    for (;;) {
        if (int rc = GenPrimeFromRandom(x, bits, safe, random, context, s)) return rc;
        if (MpiBitLength(x) == bits) return 0;
    }
}
