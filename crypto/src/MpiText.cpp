// Big numbers as text in radix 2 to 16.
#include "Mpi.h"

#include "MpiLimbs.h"

#include <cstring>

namespace {

constexpr int kMinRadix = 2;
constexpr int kMaxRadix = 16;
constexpr char kDigits[] = "0123456789ABCDEF";

int DigitValue(char c, int radix, std::uint32_t* value) {
    std::uint32_t d;
    if (c >= '0' && c <= '9') {
        d = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
        d = static_cast<std::uint32_t>(c - 'A' + 10);
    } else if (c >= 'a' && c <= 'f') {
        d = static_cast<std::uint32_t>(c - 'a' + 10);
    } else {
        return MPI_ERR_INVALID_CHARACTER;
    }
    if (d >= static_cast<std::uint32_t>(radix)) return MPI_ERR_INVALID_CHARACTER;
    *value = d;
    return 0;
}

int ReadHex(CRY_MPI* x, const char* text, std::size_t length) {
    std::size_t limbs = (length * 4 + 31) / 32;
    if (limbs > kMpiMaxLimbs) return MPI_ERR_CAPACITY;
    MpiInit(x);
    x->used = limbs ? static_cast<std::uint32_t>(limbs) : 1;
    x->hasValue = 1;
    int sign = 1;
    for (std::size_t i = 0; i < length; ++i) {
        std::size_t pos = length - 1 - i;
        if (pos == 0 && text[pos] == '-') {
            sign = -1;
            break;
        }
        std::uint32_t d;
        if (int rc = DigitValue(text[pos], 16, &d)) return rc;
        x->limbs[i / 8] |= d << (4 * (i % 8));
    }
    mpi::SetSign(*x, sign);
    return 0;
}

}  // namespace

int MpiReadString(CRY_MPI* x, int radix, const char* text) {
    if (radix < kMinRadix || radix > kMaxRadix) return MPI_ERR_BAD_INPUT;
    std::size_t length = std::strlen(text);
    if (radix == 16) return ReadHex(x, text, length);
    MpiSetInt(x, 0);
    int sign = 1;
    for (std::size_t i = 0; i < length; ++i) {
        if (i == 0 && text[i] == '-') {
            sign = -1;
            continue;
        }
        std::uint32_t d;
        if (int rc = DigitValue(text[i], radix, &d)) return rc;
        if (int rc = MpiMulInt(x, x, static_cast<std::uint32_t>(radix))) return rc;
        if (int rc = MpiAddInt(x, x, static_cast<std::int32_t>(d))) return rc;
    }
    mpi::SetSign(*x, sign);
    return 0;
}

int MpiWriteString(const CRY_MPI* x, int radix, char* buffer, std::size_t* length) {
    if (radix < kMinRadix || radix > kMaxRadix) return MPI_ERR_BAD_INPUT;
    bool negative = mpi::SignOf(*x) < 0 && !mpi::IsZero(*x);
    std::size_t room = MpiBitLength(x);
    if (radix >= 4) room >>= 1;
    if (radix >= 16) room >>= 1;
    room += 3 + (negative ? 1 : 0);
    if (*length < room) {
        *length = room;
        return MPI_ERR_BUFFER_TOO_SMALL;
    }
    char* p = buffer;
    if (negative) *p++ = '-';
    if (radix == 16) {
        std::size_t bytes = MpiByteLength(x);
        if (bytes == 0) bytes = 1;
        for (std::size_t i = bytes; i-- > 0;) {
            unsigned byte = (x->limbs[i / 4] >> (8 * (i % 4))) & 0xFFu;
            *p++ = kDigits[byte >> 4];
            *p++ = kDigits[byte & 0xF];
        }
    } else {
        // Digits come out least significant first; they are reversed in place afterwards.
        CRY_MPI t;
        MpiCopy(&t, x);
        t.sign = 1;
        char* first = p;
        do {
            std::uint32_t r = 0;
            std::uint64_t rem = 0;
            for (std::uint32_t i = mpi::Significant(t); i-- > 0;) {
                rem = (rem << 32) | t.limbs[i];
                t.limbs[i] = static_cast<std::uint32_t>(rem / static_cast<std::uint32_t>(radix));
                rem %= static_cast<std::uint32_t>(radix);
            }
            r = static_cast<std::uint32_t>(rem);
            *p++ = kDigits[r];
        } while (!mpi::IsZero(t));
        for (char *l = first, *h = p - 1; l < h; ++l, --h) {
            char c = *l;
            *l = *h;
            *h = c;
        }
    }
    *p++ = '\0';
    *length = static_cast<std::size_t>(p - buffer);
    return 0;
}
