/*
 * Generates an RSA key pair and encodes its numbers into two fixed-size records. The exported
 * entry point seeds a random pool and hands it down; the generator draws two primes from it,
 * derives the other numbers from them and writes the records at the end. Candidates go through a
 * table of small primes built at compile time before the costly exponentiation. One Scratch on the
 * generator's stack is lent to the arithmetic through a CryScratch view, so those calls share
 * working memory and run one after another.
 */
#include "RsaKeyPairGen.h"

#include <qorcrypt/CryWipe.h>

#include <array>
#include <cstring>
#include <initializer_list>

namespace {

constexpr std::uint32_t kMinBits = 508;
constexpr std::uint32_t kMaxBits = 1024;
constexpr std::int32_t kLargeExponent = 65537;
constexpr std::int32_t kSmallExponent = 3;
constexpr std::uint32_t kPrimeStep = 2;
constexpr std::uint32_t kTrialLimit = 8191;

constexpr std::size_t CountOddPrimes() {
    std::size_t count = 0;
    for (std::uint32_t n = 3; n <= kTrialLimit; n += 2) {
        bool prime = true;
        for (std::uint32_t d = 3; d * d <= n; d += 2) prime = prime && n % d != 0;
        count += prime;
    }
    return count;
}
// The primes are counted in a first pass because std::array needs its size as a constant; 2 is
// left out, so candidates must already be odd.
constexpr std::size_t kTrialPrimeCount = CountOddPrimes();
static_assert(kTrialPrimeCount == 1027);

constexpr std::array<std::uint16_t, kTrialPrimeCount> MakeTrialPrimes() {
    std::array<std::uint16_t, kTrialPrimeCount> primes{};
    std::size_t at = 0;
    for (std::uint32_t n = 3; n <= kTrialLimit; n += 2) {
        bool prime = true;
        for (std::uint32_t d = 3; d * d <= n; d += 2) prime = prime && n % d != 0;
        if (prime) primes[at++] = static_cast<std::uint16_t>(n);
    }
    return primes;
}
constexpr auto kTrialPrimes = MakeTrialPrimes();

struct Scratch {
    CRY_MPI a[kScratchARecords];
    CRY_MPI b[kScratchBRecords];
    CRY_MPI c[kScratchCRecords];
    // The view refers to the arrays of this object, so the Scratch must outlive it.
    CryScratch View() { return CryScratch{a, b, c}; }
};

// A prime in [low, high] with a - 1 a multiple of step, searched upwards from a pool draw.
int GeneratePrime(CRY_MPI* a, const CRY_MPI& low, const CRY_MPI& high, std::uint32_t step, std::size_t digits,
                  RandomPool* pool, const CryScratch& s) {
    std::uint8_t bytes[4 * 33];
    if (int rc = RandomPoolGenerate(bytes, 4 * digits, pool)) return rc;
    MpiReadBinary(a, bytes, 4 * digits);
    CryWipe(bytes, sizeof bytes);
    CRY_MPI range, limit;
    MpiSubMpi(&range, &high, &low);
    // Adding 1 makes high itself reachable: with low 24 and high 31 the range is 8, so a draw of
    // 15 becomes 7 and then 31.
    MpiAddInt(&range, &range, 1);
    MpiModMpi(a, a, &range, s);
    MpiAddMpi(a, a, &low);
    std::uint32_t r;
    MpiModInt(&r, a, static_cast<std::int32_t>(step));
    // Rounds down to a multiple of step, then adds 1. With step 2, 26 becomes 27 and 27 stays 27;
    // the two comparisons below matter for larger steps, which can carry the value past a bound.
    MpiSubInt(a, a, static_cast<std::int32_t>(r));
    MpiAddInt(a, a, 1);
    if (MpiCmpMpi(a, &low) < 0) MpiAddInt(a, a, static_cast<std::int32_t>(step));
    if (MpiCmpMpi(a, &high) > 0) MpiSubInt(a, a, static_cast<std::int32_t>(step));
    MpiSubInt(&limit, &high, static_cast<std::int32_t>(step));
    while (!RsaProbablePrime(a, s)) {
        // Comparing with high - step before adding keeps a in range. With high 31 and step 2, 29
        // may still move to 31, but a rejected 31 ends the search.
        if (MpiCmpMpi(a, &limit) > 0) return kRsaPrimeSearchExhausted;
        MpiAddInt(a, a, static_cast<std::int32_t>(step));
    }
    return 0;
}

// p with bits bits, top two set, and gcd(p - 1, e) = 1.
int PrimeFor(CRY_MPI* p, std::size_t bits, const CRY_MPI& e, std::size_t digits, RandomPool* pool,
             const CryScratch& s) {
    CRY_MPI low, high, p1, g;
    MpiSetInt(&low, 3);
    // Each prime is at least three quarters of 2^bits, so the product of two is at least 9/16 of
    // the full power of two and has exactly the requested bit length.
    MpiShiftL(&low, bits - 2);
    MpiSetInt(&high, 1);
    MpiShiftL(&high, bits);
    MpiSubInt(&high, &high, 1);
    for (;;) {
        if (int rc = GeneratePrime(p, low, high, kPrimeStep, digits, pool, s)) return rc;
        MpiSubInt(&p1, p, 1);
        MpiGcd(&g, &p1, &e);
        // Without this the private exponent would not exist. With e = 3, the prime 7 is dropped
        // because gcd(6, 3) = 3, while 11 passes; a dropped prime leads to a fresh draw.
        if (MpiCmpInt(&g, 1) == 0) return 0;
    }
}

void Encode(const CRY_MPI& x, std::uint8_t* field, std::size_t size) {
    MpiWriteBinary(&x, field, size);
}

}  // namespace

bool RsaProbablePrime(const CRY_MPI* a, const CryScratch& s) {
    const bool oneDigit = MpiBitLength(a) <= 32;
    for (std::uint16_t p : kTrialPrimes) {
        // A small candidate can be in the table itself, where remainder 0 would mark it composite.
        // For 7 the loop stops at p = 7, and 2^7 mod 7 = 2 then accepts it.
        if (oneDigit && MpiCmpInt(a, p) == 0) break;
        std::uint32_t r;
        MpiModInt(&r, a, p);
        if (r == 0) return false;
    }
    CRY_MPI two, x, rr;
    MpiSetInt(&two, 2);
    MpiInit(&rr);
    if (MpiExpMod(&x, &two, a, a, &rr, s) != 0) return false;
    return MpiCmpInt(&x, 2) == 0;
}

int RsaGenerateKeys(RsaPublicKeyRecord* publicKey, RsaPrivateKeyRecord* privateKey,
                    const RsaKeyRequest& request, RandomPool* pool) {
    if (request.bits < kMinBits || request.bits > kMaxBits) return kRsaModulusSizeRefused;
    const std::size_t digits = (request.bits + 31) / 32;
    // Odd sizes give p the extra bit: 509 bits yield 16 digits, 8 digits per prime, pBits 255 and
    // qBits 254.
    const std::size_t primeDigits = (digits + 1) / 2;
    const std::size_t pBits = (request.bits + 1) / 2;
    const std::size_t qBits = request.bits - pBits;
    Scratch scratch;
    const CryScratch s = scratch.View();
    CRY_MPI e, p, q, n, d, dp, dq, qp, p1, q1, phi;
    MpiSetInt(&e, request.useFermat4 > 0 ? kLargeExponent : kSmallExponent);
    int rc = PrimeFor(&p, pBits, e, primeDigits, pool, s);
    if (rc == 0) rc = PrimeFor(&q, qBits, e, primeDigits, pool, s);
    if (rc == 0) {
        // From here on p is the larger prime. qp is the inverse of q modulo p, so the two must not
        // be exchanged afterwards.
        if (MpiCmpMpi(&p, &q) < 0) MpiSwap(&p, &q);
        MpiMulMpi(&n, &p, &q);
        MpiInvMod(&qp, &q, &p, s);
        MpiSubInt(&p1, &p, 1);
        MpiSubInt(&q1, &q, 1);
        MpiMulMpi(&phi, &p1, &q1);
        rc = MpiInvMod(&d, &e, &phi, s);
    }
    if (rc == 0) {
        // Small case: p = 11, q = 5, e = 3 give phi = 40, d = 27, dp = 27 mod 10 = 7, dq = 27 mod
        // 4 = 3 and qp = 9.
        MpiModMpi(&dp, &d, &p1, s);
        MpiModMpi(&dq, &d, &q1, s);
        publicKey->bits = static_cast<std::uint16_t>(request.bits);
        Encode(n, publicKey->modulus, sizeof publicKey->modulus);
        Encode(e, publicKey->exponent, sizeof publicKey->exponent);
        privateKey->bits = publicKey->bits;
        std::memcpy(privateKey->modulus, publicKey->modulus, sizeof privateKey->modulus);
        std::memcpy(privateKey->publicExponent, publicKey->exponent, sizeof privateKey->publicExponent);
        Encode(d, privateKey->exponent, sizeof privateKey->exponent);
        Encode(p, privateKey->prime[0], sizeof privateKey->prime[0]);
        Encode(q, privateKey->prime[1], sizeof privateKey->prime[1]);
        Encode(dp, privateKey->primeExponent[0], sizeof privateKey->primeExponent[0]);
        Encode(dq, privateKey->primeExponent[1], sizeof privateKey->primeExponent[1]);
        Encode(qp, privateKey->coefficient, sizeof privateKey->coefficient);
    }
    // Reached after a failed prime search as well, so the scratch memory is wiped on both
    // outcomes.
    for (CRY_MPI* x : {&e, &p, &q, &n, &d, &dp, &dq, &qp, &p1, &q1, &phi}) MpiFree(x);
    CryWipe(&scratch, sizeof scratch);
    return rc;
}

int ENCRYPT_GenerateRsaKeyPair(RsaPublicKeyRecord* publicKey, RsaPrivateKeyRecord* privateKey,
                               const RsaKeyRequest* request) {
    if (!publicKey || !privateKey || !request) return -1;
    RandomPool pool;
    RandomPoolInit(&pool);
    int rc = RandomPoolSeedFromSystem(&pool);
    if (rc == 0) rc = RsaGenerateKeys(publicKey, privateKey, *request, &pool);
    // The pool is finalised even when seeding failed, and each specific error code is reduced to
    // -1 for the caller.
    RandomPoolFinal(&pool);
    return rc == 0 ? 0 : -1;
}
