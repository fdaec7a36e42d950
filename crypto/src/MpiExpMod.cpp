// Modular exponentiation in Montgomery form with a sliding window over the exponent.
//
// The Montgomery loop runs on plain limb arrays of the widest word the compiler multiplies
// natively, so the 64-bit build does a quarter of the 32-bit build's limb products. R is
// 2^(word bits x words of N); the cached R squared therefore belongs to the build that made it.
#include "Mpi.h"

#include "MpiLimbs.h"

#include <cstring>

namespace {

#if defined(__SIZEOF_INT128__)
using Word = std::uint64_t;
__extension__ using Wide = unsigned __int128;
#else
using Word = std::uint32_t;
using Wide = std::uint64_t;
#endif
constexpr unsigned kWordBits = sizeof(Word) * 8;
constexpr std::uint32_t kLimbsPerWord = sizeof(Word) / sizeof(std::uint32_t);
// (R mod N)^2 is formed as an ordinary product, so N may use at most half the record.
constexpr std::uint32_t kMaxModulusLimbs = kMpiMaxLimbs / 2;
constexpr std::uint32_t kMaxWords = (kMaxModulusLimbs + kLimbsPerWord - 1) / kLimbsPerWord;
constexpr unsigned kMaxWindow = 5;
constexpr std::size_t kTableSize = std::size_t{1} << (kMaxWindow - 1);

struct Montgomery {
    Word n[kMaxWords];
    std::size_t k;  // words of N
    Word inverse;   // -N^-1 mod 2^kWordBits
};

void ToWords(Word* out, const CRY_MPI& x, std::size_t k) {
    std::memset(out, 0, k * sizeof(Word));
    std::uint32_t used = mpi::Significant(x);
    for (std::uint32_t i = 0; i < used && i < k * kLimbsPerWord; ++i)
        out[i / kLimbsPerWord] |= Word{x.limbs[i]} << (32 * (i % kLimbsPerWord));
}

void FromWords(CRY_MPI* x, const Word* in, std::size_t k) {
    MpiInit(x);
    std::uint32_t limbs = static_cast<std::uint32_t>(k * kLimbsPerWord);
    for (std::uint32_t i = 0; i < limbs; ++i)
        x->limbs[i] = static_cast<std::uint32_t>(in[i / kLimbsPerWord] >> (32 * (i % kLimbsPerWord)));
    x->used = limbs;
    x->hasValue = 1;
}

Word NegInverse(Word n0) {
    Word x = n0;  // right to three bits for any odd n0; each step doubles the correct bits
    for (int i = 0; i < 5; ++i) x *= 2 - n0 * x;
    return 0 - x;
}

// r = a b / R mod N for a, b < N. r may alias a or b.
void MontMul(Word* r, const Word* a, const Word* b, const Montgomery& m) {
    const std::size_t k = m.k;
    Word t[kMaxWords + 2] = {};
    for (std::size_t i = 0; i < k; ++i) {
        Wide c = 0;
        const Word ai = a[i];
        for (std::size_t j = 0; j < k; ++j) {
            c += Wide{ai} * b[j] + t[j];
            t[j] = static_cast<Word>(c);
            c >>= kWordBits;
        }
        c += t[k];
        t[k] = static_cast<Word>(c);
        t[k + 1] = static_cast<Word>(c >> kWordBits);

        const Word q = t[0] * m.inverse;
        c = Wide{q} * m.n[0] + t[0];
        c >>= kWordBits;
        for (std::size_t j = 1; j < k; ++j) {
            c += Wide{q} * m.n[j] + t[j];
            t[j - 1] = static_cast<Word>(c);
            c >>= kWordBits;
        }
        c += t[k];
        t[k - 1] = static_cast<Word>(c);
        t[k] = t[k + 1] + static_cast<Word>(c >> kWordBits);
    }
    // t < 2N: subtract N once, keeping the difference when t[k] or the subtraction says t >= N.
    Word d[kMaxWords];
    Word borrow = 0;
    for (std::size_t j = 0; j < k; ++j) {
        Wide diff = Wide{t[j]} - m.n[j] - borrow;
        d[j] = static_cast<Word>(diff);
        borrow = static_cast<Word>(diff >> kWordBits) & 1u;
    }
    Word keepDiff = 0 - static_cast<Word>((t[k] != 0) | (borrow == 0));
    for (std::size_t j = 0; j < k; ++j) r[j] = (d[j] & keepDiff) | (t[j] & ~keepDiff);
}

unsigned WindowFor(std::size_t exponentBits) {
    if (exponentBits > 239) return 5;
    if (exponentBits > 79) return 4;
    if (exponentBits > 23) return 3;
    if (exponentBits > 5) return 2;
    return 1;
}

// acc = base^E in Montgomery form; acc enters as R mod N.
void Power(Word* acc, const Word* base, const CRY_MPI& e, const Montgomery& m) {
    const std::size_t k = m.k;
    const std::size_t bits = MpiBitLength(&e);
    const unsigned w = WindowFor(bits);
    Word table[kTableSize][kMaxWords];  // odd powers base^1, base^3, ...
    std::memcpy(table[0], base, k * sizeof(Word));
    if (w > 1) {
        Word square[kMaxWords];
        MontMul(square, base, base, m);
        for (std::size_t i = 1; i < (std::size_t{1} << (w - 1)); ++i)
            MontMul(table[i], table[i - 1], square, m);
    }
    bool accIsOne = true;
    std::size_t i = bits;
    while (i > 0) {
        std::size_t top = i - 1;
        if (!MpiGetBit(&e, top)) {
            if (!accIsOne) MontMul(acc, acc, acc, m);
            i = top;
            continue;
        }
        std::size_t low = top + 1 >= w ? top + 1 - w : 0;
        while (!MpiGetBit(&e, low)) ++low;
        std::size_t value = 0;
        for (std::size_t b = top + 1; b-- > low;)
            value = (value << 1) | static_cast<std::size_t>(MpiGetBit(&e, b));
        if (accIsOne) {
            std::memcpy(acc, table[value >> 1], k * sizeof(Word));
            accIsOne = false;
        } else {
            for (std::size_t s = low; s <= top; ++s) MontMul(acc, acc, acc, m);
            MontMul(acc, acc, table[value >> 1], m);
        }
        i = low;
    }
    CryWipe(table, sizeof table);
}

// RR = (R mod N)^2 mod N.
int ComputeRR(CRY_MPI* rr, const CRY_MPI* n, std::size_t words, CRY_MPI* temp, const CryScratch& s) {
    MpiSetInt(temp, 1);
    if (int rc = MpiShiftL(temp, words * kWordBits)) return rc;
    if (int rc = MpiModMpi(temp, temp, n, s)) return rc;
    if (int rc = MpiMulMpi(temp, temp, temp)) return rc;
    return MpiModMpi(rr, temp, n, s);
}

}  // namespace

int MpiExpMod(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* e, const CRY_MPI* n, CRY_MPI* rr,
              const CryScratch& s) {
    if (mpi::SignOf(*n) < 0 || mpi::IsZero(*n) || (n->limbs[0] & 1u) == 0) return MPI_ERR_BAD_INPUT;
    if (mpi::SignOf(*e) < 0 && !mpi::IsZero(*e)) return MPI_ERR_BAD_INPUT;
    const std::uint32_t limbs = mpi::Significant(*n);
    if (limbs > kMaxModulusLimbs) return MPI_ERR_CAPACITY;

    CRY_MPI* temp = &s.a[0];
    CRY_MPI* base = &s.a[1];
    CRY_MPI* localRR = &s.a[2];
    for (int i = 0; i < 4; ++i) MpiInit(&s.a[i]);

    Montgomery m;
    m.k = (limbs + kLimbsPerWord - 1) / kLimbsPerWord;
    ToWords(m.n, *n, m.k);
    m.inverse = NegInverse(m.n[0]);

    const CRY_MPI* cached = rr;
    if (!rr || !rr->hasValue) {
        CRY_MPI* target = rr ? rr : localRR;
        if (int rc = ComputeRR(target, n, m.k, temp, s)) return rc;
        cached = target;
    }
    if (mpi::SignOf(*a) < 0 || MpiCmpAbs(a, n) >= 0) {
        if (int rc = MpiModMpi(base, a, n, s)) return rc;
    } else {
        MpiCopy(base, a);
    }

    Word rrWords[kMaxWords], baseWords[kMaxWords], acc[kMaxWords], one[kMaxWords] = {1};
    ToWords(rrWords, *cached, m.k);
    ToWords(baseWords, *base, m.k);
    MontMul(baseWords, baseWords, rrWords, m);
    MontMul(acc, rrWords, one, m);  // R mod N, the Montgomery form of 1
    Power(acc, baseWords, *e, m);
    MontMul(acc, acc, one, m);
    FromWords(x, acc, m.k);
    MpiShrink(x, 1);
    CryWipe(baseWords, sizeof baseWords);
    CryWipe(acc, sizeof acc);
    MpiFree(base);
    return 0;
}
