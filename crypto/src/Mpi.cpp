// Records, bits, byte and text forms, comparison, addition and multiplication.
#include "Mpi.h"

#include "MpiLimbs.h"

#include <cstring>
#include <utility>

using mpi::Significant;
using mpi::SignOf;

void MpiInit(CRY_MPI* x) {
    std::memset(x, 0, sizeof *x);
    x->sign = 1;
}

void MpiFree(CRY_MPI* x) {
    CryWipe(x, sizeof *x);
    x->sign = 1;
}

int MpiGrow(CRY_MPI* x, std::uint32_t limbs) {
    if (limbs > kMpiMaxLimbs) return MPI_ERR_CAPACITY;
    if (x->used < limbs) {
        std::memset(x->limbs + x->used, 0, (limbs - x->used) * sizeof(std::uint32_t));
        x->used = limbs;
        x->hasValue = 1;
    }
    return 0;
}

int MpiShrink(CRY_MPI* x, std::uint32_t limbs) {
    if (x->used < limbs) return MpiGrow(x, limbs);
    std::uint32_t keep = Significant(*x);
    x->used = keep > limbs ? keep : limbs;
    return 0;
}

int MpiCopy(CRY_MPI* x, const CRY_MPI* y) {
    if (x == y) return 0;
    if (!y->hasValue) {
        MpiFree(x);
        return 0;
    }
    std::uint32_t n = Significant(*y);
    std::memset(x->limbs, 0, sizeof x->limbs);
    std::memcpy(x->limbs, y->limbs, n * sizeof(std::uint32_t));
    x->used = n ? n : 1;
    x->hasValue = 1;
    x->sign = SignOf(*y);
    return 0;
}

void MpiSwap(CRY_MPI* x, CRY_MPI* y) {
    CRY_MPI t;
    std::memcpy(&t, x, sizeof t);
    std::memcpy(x, y, sizeof t);
    std::memcpy(y, &t, sizeof t);
}

namespace {

// 0 or 1 from any flag without a branch.
std::uint32_t Bit(std::uint32_t flag) {
    return ((flag | (0u - flag)) >> 31) & 1u;
}

}  // namespace

int MpiSafeCondAssign(CRY_MPI* x, const CRY_MPI* y, std::uint32_t flag) {
    if (int rc = MpiGrow(x, y->used)) return rc;
    std::uint32_t f = Bit(flag);
    std::uint32_t mask = 0u - f;
    x->sign = x->sign * static_cast<std::int32_t>(1 - f) + SignOf(*y) * static_cast<std::int32_t>(f);
    for (std::uint32_t i = 0; i < y->used; ++i) x->limbs[i] = (x->limbs[i] & ~mask) | (y->limbs[i] & mask);
    for (std::uint32_t i = y->used; i < x->used; ++i) x->limbs[i] &= ~mask;
    return 0;
}

int MpiSafeCondSwap(CRY_MPI* x, CRY_MPI* y, std::uint32_t flag) {
    if (x == y) return 0;
    if (int rc = MpiGrow(x, y->used)) return rc;
    if (int rc = MpiGrow(y, x->used)) return rc;
    std::uint32_t f = Bit(flag);
    std::uint32_t mask = 0u - f;
    std::int32_t sx = SignOf(*x), sy = SignOf(*y);
    x->sign = sx * static_cast<std::int32_t>(1 - f) + sy * static_cast<std::int32_t>(f);
    y->sign = sy * static_cast<std::int32_t>(1 - f) + sx * static_cast<std::int32_t>(f);
    for (std::uint32_t i = 0; i < x->used; ++i) {
        std::uint32_t d = (x->limbs[i] ^ y->limbs[i]) & mask;
        x->limbs[i] ^= d;
        y->limbs[i] ^= d;
    }
    return 0;
}

int MpiSetInt(CRY_MPI* x, std::int32_t z) {
    mpi::FromInt(*x, z);
    return 0;
}

int MpiGetBit(const CRY_MPI* x, std::size_t index) {
    if (index >= std::size_t{32} * x->used) return 0;
    return static_cast<int>((x->limbs[index / 32] >> (index % 32)) & 1u);
}

int MpiSetBit(CRY_MPI* x, std::size_t index, std::uint8_t value) {
    if (value > 1) return MPI_ERR_BAD_INPUT;
    std::size_t limb = index / 32;
    if (limb >= x->used) {
        if (value == 0) return 0;
        if (limb >= kMpiMaxLimbs) return MPI_ERR_CAPACITY;
        if (int rc = MpiGrow(x, static_cast<std::uint32_t>(limb + 1))) return rc;
    }
    std::uint32_t mask = 1u << (index % 32);
    x->limbs[limb] = value ? (x->limbs[limb] | mask) : (x->limbs[limb] & ~mask);
    x->hasValue = 1;
    return 0;
}

std::size_t MpiLowestSetBit(const CRY_MPI* x) {
    for (std::uint32_t i = 0; i < x->used; ++i) {
        if (x->limbs[i] == 0) continue;
        std::size_t bit = 0;
        while (((x->limbs[i] >> bit) & 1u) == 0) ++bit;
        return std::size_t{32} * i + bit;
    }
    return 0;
}

std::size_t MpiBitLength(const CRY_MPI* x) {
    std::uint32_t n = Significant(*x);
    if (n == 0) return 0;
    std::uint32_t top = x->limbs[n - 1];
    std::size_t bits = 0;
    while (top) {
        ++bits;
        top >>= 1;
    }
    return std::size_t{32} * (n - 1) + bits;
}

std::size_t MpiByteLength(const CRY_MPI* x) {
    return (MpiBitLength(x) + 7) / 8;
}

int MpiReadBinary(CRY_MPI* x, const std::uint8_t* bytes, std::size_t count) {
    while (count > 0 && *bytes == 0) {
        ++bytes;
        --count;
    }
    std::size_t limbs = (count + 3) / 4;
    if (limbs > kMpiMaxLimbs) return MPI_ERR_CAPACITY;
    MpiInit(x);
    x->used = limbs ? static_cast<std::uint32_t>(limbs) : 1;
    x->hasValue = 1;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t pos = count - 1 - i;  // byte i from the least significant end
        x->limbs[i / 4] |= std::uint32_t{bytes[pos]} << (8 * (i % 4));
    }
    return 0;
}

int MpiWriteBinary(const CRY_MPI* x, std::uint8_t* buffer, std::size_t count) {
    std::size_t length = MpiByteLength(x);
    if (count < length) return MPI_ERR_BUFFER_TOO_SMALL;
    std::memset(buffer, 0, count - length);
    for (std::size_t i = 0; i < length; ++i)
        buffer[count - 1 - i] = static_cast<std::uint8_t>(x->limbs[i / 4] >> (8 * (i % 4)));
    return 0;
}

int MpiShiftL(CRY_MPI* x, std::size_t bits) {
    std::size_t limbShift = bits / 32;
    unsigned bitShift = static_cast<unsigned>(bits % 32);
    std::size_t need = (MpiBitLength(x) + bits + 31) / 32;
    if (need > kMpiMaxLimbs) return MPI_ERR_CAPACITY;
    if (need > x->used) {
        if (int rc = MpiGrow(x, static_cast<std::uint32_t>(need))) return rc;
    }
    if (limbShift > 0) {
        for (std::size_t i = x->used; i-- > limbShift;) x->limbs[i] = x->limbs[i - limbShift];
        for (std::size_t i = 0; i < limbShift && i < x->used; ++i) x->limbs[i] = 0;
    }
    if (bitShift > 0) {
        std::uint32_t carry = 0;
        for (std::size_t i = limbShift; i < x->used; ++i) {
            std::uint32_t next = x->limbs[i] >> (32 - bitShift);
            x->limbs[i] = (x->limbs[i] << bitShift) | carry;
            carry = next;
        }
    }
    return 0;
}

int MpiShiftR(CRY_MPI* x, std::size_t bits) {
    std::size_t limbShift = bits / 32;
    unsigned bitShift = static_cast<unsigned>(bits % 32);
    if (limbShift >= x->used) {
        std::memset(x->limbs, 0, sizeof x->limbs);
        x->sign = 1;
        return 0;
    }
    if (limbShift > 0) {
        for (std::size_t i = 0; i < x->used - limbShift; ++i) x->limbs[i] = x->limbs[i + limbShift];
        for (std::size_t i = x->used - limbShift; i < x->used; ++i) x->limbs[i] = 0;
    }
    if (bitShift > 0) {
        std::uint32_t carry = 0;
        for (std::size_t i = x->used; i-- > 0;) {
            std::uint32_t next = x->limbs[i] << (32 - bitShift);
            x->limbs[i] = (x->limbs[i] >> bitShift) | carry;
            carry = next;
        }
    }
    mpi::SetSign(*x, x->sign);
    return 0;
}

int MpiCmpAbs(const CRY_MPI* x, const CRY_MPI* y) {
    std::uint32_t nx = Significant(*x), ny = Significant(*y);
    if (nx != ny) return nx > ny ? 1 : -1;
    for (std::uint32_t i = nx; i-- > 0;) {
        if (x->limbs[i] != y->limbs[i]) return x->limbs[i] > y->limbs[i] ? 1 : -1;
    }
    return 0;
}

int MpiCmpMpi(const CRY_MPI* x, const CRY_MPI* y) {
    bool zx = mpi::IsZero(*x), zy = mpi::IsZero(*y);
    if (zx && zy) return 0;
    int sx = zx ? 0 : SignOf(*x), sy = zy ? 0 : SignOf(*y);
    if (sx != sy) return sx > sy ? 1 : -1;
    int c = MpiCmpAbs(x, y);
    return sx >= 0 ? c : -c;
}

int MpiCmpInt(const CRY_MPI* x, std::int32_t z) {
    CRY_MPI y;
    mpi::FromInt(y, z);
    return MpiCmpMpi(x, &y);
}

int MpiAddAbs(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* b) {
    if (x == b) std::swap(a, b);  // addition commutes, so the output can always start from a
    if (int rc = MpiCopy(x, a)) return rc;
    std::uint32_t nb = Significant(*b);
    if (int rc = MpiGrow(x, nb)) return rc;
    std::uint64_t carry = 0;
    std::uint32_t i = 0;
    for (; i < nb; ++i) {
        carry += std::uint64_t{x->limbs[i]} + b->limbs[i];
        x->limbs[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    for (; carry; ++i) {
        if (i >= x->used) {
            if (int rc = MpiGrow(x, i + 1)) return rc;
        }
        carry += x->limbs[i];
        x->limbs[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    x->sign = 1;
    x->hasValue = 1;
    return 0;
}

int MpiSubAbs(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* b) {
    if (MpiCmpAbs(a, b) < 0) return MPI_ERR_NEGATIVE_VALUE;
    CRY_MPI copy;
    if (x == b) {
        MpiCopy(&copy, b);
        b = &copy;
    }
    if (int rc = MpiCopy(x, a)) return rc;
    std::uint32_t nb = Significant(*b);
    std::uint32_t borrow = 0;
    for (std::uint32_t i = 0; i < x->used; ++i) {
        std::uint64_t sub = std::uint64_t{i < nb ? b->limbs[i] : 0u} + borrow;
        borrow = x->limbs[i] < sub ? 1u : 0u;
        x->limbs[i] = static_cast<std::uint32_t>(x->limbs[i] - sub);
        if (i >= nb && !borrow) break;
    }
    x->sign = 1;
    x->hasValue = 1;
    return 0;
}

namespace {

// Signed sum of a and the value b with its sign replaced by signB.
int AddSigned(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* b, int signB) {
    int signA = SignOf(*a);
    int rc;
    int sign;
    if (signA * signB < 0) {
        if (MpiCmpAbs(a, b) >= 0) {
            rc = MpiSubAbs(x, a, b);
            sign = signA;
        } else {
            rc = MpiSubAbs(x, b, a);
            sign = signB;
        }
    } else {
        rc = MpiAddAbs(x, a, b);
        sign = signA;
    }
    if (rc == 0) mpi::SetSign(*x, sign);
    return rc;
}

}  // namespace

int MpiAddMpi(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* b) {
    return AddSigned(x, a, b, SignOf(*b));
}
int MpiSubMpi(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* b) {
    return AddSigned(x, a, b, -SignOf(*b));
}

int MpiAddInt(CRY_MPI* x, const CRY_MPI* a, std::int32_t z) {
    CRY_MPI b;
    mpi::FromInt(b, z);
    return MpiAddMpi(x, a, &b);
}

int MpiSubInt(CRY_MPI* x, const CRY_MPI* a, std::int32_t z) {
    CRY_MPI b;
    mpi::FromInt(b, z);
    return MpiSubMpi(x, a, &b);
}

namespace {

// out[0..n] += a[0..n) x m; returns the carry out of out[n - 1] already added into out[n].
void MulAdd(std::uint32_t* out, const std::uint32_t* a, std::uint32_t n, std::uint32_t m) {
    std::uint64_t carry = 0;
    std::uint32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        for (std::uint32_t j = 0; j < 8; ++j) {
            carry += std::uint64_t{a[i + j]} * m + out[i + j];
            out[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
    }
    for (; i < n; ++i) {
        carry += std::uint64_t{a[i]} * m + out[i];
        out[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    for (std::uint32_t* p = out + n; carry; ++p) {
        carry += *p;
        *p = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
}

}  // namespace

int MpiMulMpi(CRY_MPI* x, const CRY_MPI* a, const CRY_MPI* b) {
    CRY_MPI ca, cb;
    if (x == a) {
        MpiCopy(&ca, a);
        a = &ca;
    }
    if (x == b) {
        MpiCopy(&cb, b);
        b = &cb;
    }
    std::uint32_t na = Significant(*a), nb = Significant(*b);
    std::uint32_t total = na + nb;
    if (total > kMpiMaxLimbs) return MPI_ERR_CAPACITY;
    int sign = SignOf(*a) * SignOf(*b);
    std::memset(x->limbs, 0, sizeof x->limbs);
    x->used = total ? total : 1;
    x->hasValue = 1;
    // The carry of each row stops inside the product's limbs, which the product can never pass.
    for (std::uint32_t i = nb; i-- > 0;) MulAdd(x->limbs + i, a->limbs, na, b->limbs[i]);
    mpi::SetSign(*x, sign);
    return 0;
}

int MpiMulInt(CRY_MPI* x, const CRY_MPI* a, std::uint32_t b) {
    CRY_MPI m;
    mpi::FromInt(m, 0);
    m.limbs[0] = b;
    return MpiMulMpi(x, a, &m);
}
