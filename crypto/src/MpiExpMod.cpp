// Modular exponentiation in Montgomery form with a sliding window over the exponent.
//
// The Montgomery product runs on plain limb arrays of the widest word the compiler multiplies
// natively, so the 64-bit build does a quarter of the 32-bit build's limb products. R is
// 2^(word bits x words of N); the cached R squared therefore belongs to the build that made it.
#include "Mpi.h"

#include "MpiLimbs.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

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

struct Montgomery;
// r = a b / R mod N, or a a / R mod N for a null b.
using MontProductFn = void (*)(Word* r, const Word* a, const Word* b, const Montgomery& m);

struct Montgomery {
    Word n[kMaxWords];
    std::size_t k;  // words of N
    Word inverse;   // -N^-1 mod 2^kWordBits
    MontProductFn product;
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

// The Montgomery product scans columns (product scanning with the reduction folded in): each
// column's products go into a three-word accumulator held in registers, and the quotient word
// of a column is known once its low word is. The steps are written once over a word count that
// is either a compile-time constant (the 512- and 1024-bit moduli of key generation and
// RSA-1024/2048, which the compiler unrolls) or the run-time size of any other modulus.
template <std::size_t K>
using Fixed = std::integral_constant<std::size_t, K>;

struct Accumulator {
    Wide low = 0;   // the two lower words
    Word high = 0;  // the third

    void Add(Word x, Word y) {
        const Wide p = Wide{x} * y;
        low += p;
        high += static_cast<Word>(low < p);
    }
    // Adds twice the value of other.
    void AddTwice(const Accumulator& other) {
        const Wide doubled = other.low << 1;
        const Word doubledHigh = (other.high << 1) | static_cast<Word>(other.low >> (2 * kWordBits - 1));
        low += doubled;
        high += doubledHigh + static_cast<Word>(low < doubled);
    }
    // Takes the low word out and moves the others down.
    Word Shift() {
        const Word out = static_cast<Word>(low);
        low = (low >> kWordBits) | (Wide{high} << kWordBits);
        high = 0;
        return out;
    }
};

// Adds the products a[j] b[column - j] for j in [first, end).
inline void ProductColumn(Accumulator& acc, const Word* a, const Word* b, std::size_t column,
                          std::size_t first, std::size_t end) {
#pragma GCC unroll 16
    for (std::size_t j = first; j < end; ++j) acc.Add(a[j], b[column - j]);
}

// The same for b = a: each cross product once, doubled, and the square on the diagonal.
inline void SquareColumn(Accumulator& acc, const Word* a, std::size_t column, std::size_t first,
                         std::size_t end) {
    Accumulator cross;
    const std::size_t crossEnd = std::min(end, (column + 1) / 2);  // j < column - j
#pragma GCC unroll 16
    for (std::size_t j = first; j < crossEnd; ++j) cross.Add(a[j], a[column - j]);
    acc.AddTwice(cross);
    if (column % 2 == 0) acc.Add(a[column / 2], a[column / 2]);
}

// r = a b / R mod N for a, b < N (b null for a squared). r may alias a or b.
template <typename Count>
inline void MontProduct(Word* r, const Word* a, const Word* b, const Montgomery& m, Count count) {
    const std::size_t k = count;
    Word q[kMaxWords];
    Word t[kMaxWords];
    Accumulator acc;
#pragma GCC unroll 16
    for (std::size_t i = 0; i < k; ++i) {
        if (b) {
            ProductColumn(acc, a, b, i, 0, i + 1);
        } else {
            SquareColumn(acc, a, i, 0, i + 1);
        }
        ProductColumn(acc, q, m.n, i, 0, i);
        q[i] = static_cast<Word>(acc.low) * m.inverse;
        acc.Add(q[i], m.n[0]);
        acc.Shift();  // zero by the choice of q[i]
    }
#pragma GCC unroll 16
    for (std::size_t i = k; i < 2 * k - 1; ++i) {
        if (b) {
            ProductColumn(acc, a, b, i, i - k + 1, k);
        } else {
            SquareColumn(acc, a, i, i - k + 1, k);
        }
        ProductColumn(acc, q, m.n, i, i - k + 1, k);
        t[i - k] = acc.Shift();
    }
    t[k - 1] = acc.Shift();
    const Word extra = acc.Shift();  // t + extra R is below 2N

    // Subtract N once, keeping the difference when the carry or the subtraction says t >= N.
    // Time does not depend on which is kept.
    Word d[kMaxWords];
    Word borrow = 0;
#pragma GCC unroll 16
    for (std::size_t j = 0; j < k; ++j) {
        const Wide diff = Wide{t[j]} - m.n[j] - borrow;
        d[j] = static_cast<Word>(diff);
        borrow = static_cast<Word>(diff >> kWordBits) & 1u;
    }
    const Word keepDiff = 0 - static_cast<Word>((extra != 0) | (borrow == 0));
#pragma GCC unroll 16
    for (std::size_t j = 0; j < k; ++j) r[j] = (d[j] & keepDiff) | (t[j] & ~keepDiff);
}

template <std::size_t K>
void MontProductFixed(Word* r, const Word* a, const Word* b, const Montgomery& m) {
    MontProduct(r, a, b, m, Fixed<K>{});
}
void MontProductAny(Word* r, const Word* a, const Word* b, const Montgomery& m) {
    MontProduct(r, a, b, m, m.k);
}

constexpr std::size_t kWords512 = 512 / kWordBits;
constexpr std::size_t kWords1024 = 1024 / kWordBits;

// The unrolled steps for the sizes that have them.
MontProductFn ProductFor(std::size_t k) {
    if (k == kWords512) return MontProductFixed<kWords512>;
    if (k == kWords1024) return MontProductFixed<kWords1024>;
    return MontProductAny;
}

void MontMul(Word* r, const Word* a, const Word* b, const Montgomery& m) {
    m.product(r, a, b, m);
}
void MontSquare(Word* r, const Word* a, const Montgomery& m) {
    m.product(r, a, nullptr, m);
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
        MontSquare(square, base, m);
        for (std::size_t i = 1; i < (std::size_t{1} << (w - 1)); ++i)
            MontMul(table[i], table[i - 1], square, m);
    }
    bool accIsOne = true;
    std::size_t i = bits;
    while (i > 0) {
        std::size_t top = i - 1;
        if (!MpiGetBit(&e, top)) {
            if (!accIsOne) MontSquare(acc, acc, m);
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
            for (std::size_t s = low; s <= top; ++s) MontSquare(acc, acc, m);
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
    m.product = ProductFor(m.k);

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
