/*
 * Checks big-number routines against tables of precomputed answers and against small values that
 * can be worked by hand. Most tests parse text or set a small integer, run an operation that
 * returns 0 or an error code, and then compare the result as hex text or with a small integer.
 * Division, modular and prime tests share one scratch view owned by the fixture, so consecutive
 * calls run on areas the last call has used. Prime tests draw from the system's random source,
 * with two scripted sources to force a failure and a known starting point.
 */
#include "Mpi.h"

#include "MpiCases.h"
#include "MpiTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class MpiTest : public ::testing::Test {
protected:
    TestScratch scratch;
    // The view holds pointers into scratch, so it is good only while this fixture object lives.
    CryScratch s = scratch.View();
};

TEST_F(MpiTest, ArithmeticMatchesPythonIntegers) {
    for (const auto& c : kMpiArithCases) {
        SCOPED_TRACE(c.a);
        CRY_MPI a = MpiFromHex(c.a), b = MpiFromHex(c.b), x;
        // x is initialised once and reused, so each operation must fully replace what the one
        // before it left, even when the new value is shorter.
        MpiInit(&x);
        ASSERT_EQ(MpiAddMpi(&x, &a, &b), 0);
        EXPECT_EQ(MpiToHex(x), c.sum);
        ASSERT_EQ(MpiSubMpi(&x, &a, &b), 0);
        EXPECT_EQ(MpiToHex(x), c.diff);
        // A null product marks a pair whose product does not fit in a record; the call must then
        // report the capacity error.
        if (c.prod) {
            ASSERT_EQ(MpiMulMpi(&x, &a, &b), 0);
            EXPECT_EQ(MpiToHex(x), c.prod);
        } else {
            EXPECT_EQ(MpiMulMpi(&x, &a, &b), MPI_ERR_CAPACITY);
        }
        CRY_MPI q, r;
        MpiInit(&q);
        MpiInit(&r);
        ASSERT_EQ(MpiDivMpi(&q, &r, &a, &b, s), 0);
        EXPECT_EQ(MpiToHex(q), c.quot);
        EXPECT_EQ(MpiToHex(r), c.rem);
        // Outputs that alias the inputs.
        CRY_MPI y = a;
        ASSERT_EQ(MpiSubMpi(&y, &y, &b), 0);
        EXPECT_EQ(MpiToHex(y), c.diff);
        // Here both outputs lie over both inputs, the quotient on the dividend and the remainder
        // on the divisor. The copies keep a and b as they were read.
        CRY_MPI qa = a, rb = b;
        ASSERT_EQ(MpiDivMpi(&qa, &rb, &qa, &rb, s), 0);
        EXPECT_EQ(MpiToHex(qa), c.quot);
        EXPECT_EQ(MpiToHex(rb), c.rem);
    }
}

TEST_F(MpiTest, RemaindersAndDivisionErrors) {
    CRY_MPI a, b, r;
    MpiInit(&r);
    MpiSetInt(&a, -7);
    MpiSetInt(&b, 5);
    // -7 = -2 x 5 + 3, so the result is 3; a division that truncates towards zero would leave -2.
    ASSERT_EQ(MpiModMpi(&r, &a, &b, s), 0);
    EXPECT_EQ(MpiCmpInt(&r, 3), 0);
    MpiSetInt(&b, -5);
    // A negative modulus is refused, not made positive, and its code differs from the one for
    // zero.
    EXPECT_EQ(MpiModMpi(&r, &a, &b, s), MPI_ERR_NEGATIVE_VALUE);
    MpiSetInt(&b, 0);
    EXPECT_EQ(MpiModMpi(&r, &a, &b, s), MPI_ERR_DIVISION_BY_ZERO);
    EXPECT_EQ(MpiDivMpi(nullptr, &r, &a, &b, s), MPI_ERR_DIVISION_BY_ZERO);

    std::uint32_t small = 0;
    // The single-word form follows the same rule for negative values: -7 mod 5 is 3, and -7 = -4 x
    // 2 + 1 gives 1 below.
    EXPECT_EQ(MpiModInt(&small, &a, 5), 0);
    EXPECT_EQ(small, 3u);
    EXPECT_EQ(MpiModInt(&small, &a, 2), 0);
    EXPECT_EQ(small, 1u);
    EXPECT_EQ(MpiModInt(&small, &a, 0), MPI_ERR_DIVISION_BY_ZERO);
    EXPECT_EQ(MpiModInt(&small, &a, -3), MPI_ERR_NEGATIVE_VALUE);
    CRY_MPI big = MpiFromHex("0123456789ABCDEF0123456789ABCDEF");  // mod 997 = 885 (Python)
    EXPECT_EQ(MpiModInt(&small, &big, 997), 0);
    EXPECT_EQ(small, 885u);
}

TEST_F(MpiTest, ExponentiationMatchesPythonIntegers) {
    for (const auto& c : kMpiExpCases) {
        SCOPED_TRACE(c.n);
        CRY_MPI a = MpiFromHex(c.a), e = MpiFromHex(c.e), n = MpiFromHex(c.n), x, rr;
        MpiInit(&x);
        MpiInit(&rr);
        ASSERT_EQ(MpiExpMod(&x, &a, &e, &n, &rr, s), 0);
        EXPECT_EQ(MpiToHex(x), c.result);
        // The first run must have filled the cache, or the run below would not test its reuse.
        // That run also writes the result over its own base.
        ASSERT_EQ(rr.hasValue, 1u);
        // A second run reuses the cache; the result must not change.
        ASSERT_EQ(MpiExpMod(&a, &a, &e, &n, &rr, s), 0);
        EXPECT_EQ(MpiToHex(a), c.result);
    }
}

TEST_F(MpiTest, ExponentiationEdges) {
    CRY_MPI x, a, e, n;
    MpiInit(&x);
    MpiSetInt(&a, 5);
    MpiSetInt(&e, 0);
    MpiSetInt(&n, 8);
    // An even modulus is refused, and so is a negative one below. The null in place of the cache
    // is accepted, as the successful calls further down show.
    EXPECT_EQ(MpiExpMod(&x, &a, &e, &n, nullptr, s), MPI_ERR_BAD_INPUT);
    MpiSetInt(&n, -7);
    EXPECT_EQ(MpiExpMod(&x, &a, &e, &n, nullptr, s), MPI_ERR_BAD_INPUT);
    MpiSetInt(&n, 7);
    ASSERT_EQ(MpiExpMod(&x, &a, &e, &n, nullptr, s), 0);
    EXPECT_EQ(MpiCmpInt(&x, 1), 0);
    MpiSetInt(&n, 1);
    // Modulo 1 the only residue is 0, so even 5^0 must give 0 here and not 1.
    ASSERT_EQ(MpiExpMod(&x, &a, &e, &n, nullptr, s), 0);
    EXPECT_EQ(MpiCmpInt(&x, 0), 0);
    MpiSetInt(&e, -1);
    // The modulus goes back to a good value so that the negative exponent is the only thing left
    // to refuse.
    MpiSetInt(&n, 7);
    EXPECT_EQ(MpiExpMod(&x, &a, &e, &n, nullptr, s), MPI_ERR_BAD_INPUT);
    MpiSetInt(&a, -3);  // (-3)^3 mod 7 = 1
    MpiSetInt(&e, 3);
    // -27 = -4 x 7 + 1, so an odd power of a negative base still comes back in the range 0 to 6.
    ASSERT_EQ(MpiExpMod(&x, &a, &e, &n, nullptr, s), 0);
    EXPECT_EQ(MpiCmpInt(&x, 1), 0);
}

TEST_F(MpiTest, InverseAndGcdMatchPythonIntegers) {
    for (const auto& c : kMpiInvCases) {
        SCOPED_TRACE(c.n);
        CRY_MPI a = MpiFromHex(c.a), n = MpiFromHex(c.n), x;
        MpiInit(&x);
        ASSERT_EQ(MpiGcd(&x, &a, &n), 0);
        EXPECT_EQ(MpiToHex(x), c.gcd);
        // A null inverse marks a pair that has none.
        if (c.inverse) {
            ASSERT_EQ(MpiInvMod(&x, &a, &n, s), 0);
            EXPECT_EQ(MpiToHex(x), c.inverse);
        } else {
            EXPECT_EQ(MpiInvMod(&x, &a, &n, s), MPI_ERR_NOT_ACCEPTABLE);
        }
    }
    CRY_MPI a, n, x;
    MpiInit(&x);
    MpiSetInt(&a, 6);
    MpiSetInt(&n, 9);
    // gcd(6, 9) = 3, so no multiple of 6 leaves 1 modulo 9.
    EXPECT_EQ(MpiInvMod(&x, &a, &n, s), MPI_ERR_NOT_ACCEPTABLE);
    MpiSetInt(&a, 3);
    MpiSetInt(&n, 7);
    // 3 x 5 = 15 = 2 x 7 + 1, so the inverse is 5.
    ASSERT_EQ(MpiInvMod(&x, &a, &n, s), 0);
    EXPECT_EQ(MpiCmpInt(&x, 5), 0);
    MpiSetInt(&n, 0);
    // A zero modulus counts as bad input, which is a different answer from a number without an
    // inverse.
    EXPECT_EQ(MpiInvMod(&x, &a, &n, s), MPI_ERR_BAD_INPUT);
}

TEST(MpiText, RadixConversionBothWays) {
    for (const auto& c : kMpiRadixCases) {
        SCOPED_TRACE(c.text);
        CRY_MPI x;
        MpiInit(&x);
        ASSERT_EQ(MpiReadString(&x, c.radix, c.text), 0);
        EXPECT_EQ(MpiToHex(x), c.hex);
        char text[1200];
        // The length goes in as the room in the buffer and comes back as the characters written,
        // terminator included. It is therefore set afresh for each case.
        std::size_t length = sizeof text;
        ASSERT_EQ(MpiWriteString(&x, c.radix, text, &length), 0);
        // The text must come back exactly, so table entries have to be spelled the way the writer
        // spells them, leading zeros included.
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(length, std::strlen(c.text) + 1);
    }
}

TEST(MpiText, ErrorsAndRoom) {
    CRY_MPI x;
    MpiInit(&x);
    EXPECT_EQ(MpiReadString(&x, 17, "1"), MPI_ERR_BAD_INPUT);
    EXPECT_EQ(MpiReadString(&x, 10, "12a"), MPI_ERR_INVALID_CHARACTER);
    // A minus sign counts only at the front; between digits it is an invalid character.
    EXPECT_EQ(MpiReadString(&x, 16, "1-2"), MPI_ERR_INVALID_CHARACTER);
    // Empty text is not an error and reads as zero.
    ASSERT_EQ(MpiReadString(&x, 16, ""), 0);
    EXPECT_EQ(MpiCmpInt(&x, 0), 0);
    ASSERT_EQ(MpiReadString(&x, 16, "-FF"), 0);
    EXPECT_EQ(MpiCmpInt(&x, -255), 0);

    char text[8];
    std::size_t length = sizeof text;
    MpiSetInt(&x, 255);
    ASSERT_EQ(MpiWriteString(&x, 16, text, &length), 0);
    EXPECT_STREQ(text, "FF");
    EXPECT_EQ(length, 3u);
    MpiSetInt(&x, 0);
    length = sizeof text;
    ASSERT_EQ(MpiWriteString(&x, 16, text, &length), 0);
    // Hex output comes in whole bytes of two digits, so zero is "00" and not "0".
    EXPECT_STREQ(text, "00");
    // -1 prints as "-01" and its NUL: four characters, the sign counted in the room.
    MpiSetInt(&x, -1);
    length = 3;
    EXPECT_EQ(MpiWriteString(&x, 16, text, &length), MPI_ERR_BUFFER_TOO_SMALL);
    EXPECT_EQ(length, 4u);
    // The failed call left the needed size in length, so the same variable serves for the retry.
    ASSERT_EQ(MpiWriteString(&x, 16, text, &length), 0);
    EXPECT_STREQ(text, "-01");
    EXPECT_EQ(MpiWriteString(&x, 1, text, &length), MPI_ERR_BAD_INPUT);
}

TEST(MpiRecord, BytesBitsShiftsAndCapacity) {
    CRY_MPI x;
    MpiInit(&x);
    const std::uint8_t in[] = {0, 0, 0x01, 0x02};
    ASSERT_EQ(MpiReadBinary(&x, in, sizeof in), 0);
    EXPECT_EQ(MpiCmpInt(&x, 0x0102), 0);
    std::uint8_t out[4];
    // The bytes are big-endian, and a buffer longer than the value is filled with leading zeros.
    // The value needs two bytes, so room for one is refused below.
    ASSERT_EQ(MpiWriteBinary(&x, out, 4), 0);
    EXPECT_EQ(std::memcmp(out, in, 4), 0);
    EXPECT_EQ(MpiWriteBinary(&x, out, 1), MPI_ERR_BUFFER_TOO_SMALL);
    // 0x0102 is 1 0000 0010 in binary: nine bits in two bytes, with the lowest set bit at index 1.
    EXPECT_EQ(MpiBitLength(&x), 9u);
    EXPECT_EQ(MpiByteLength(&x), 2u);
    EXPECT_EQ(MpiLowestSetBit(&x), 1u);

    ASSERT_EQ(MpiShiftL(&x, 100), 0);
    // 100 bits are 25 hex digits, so 102 is followed by 25 zeros. Shifting right by 99 then leaves
    // a net shift of one to the left, 0x0204.
    EXPECT_EQ(MpiToHex(x), "1020000000000000000000000000");
    ASSERT_EQ(MpiShiftR(&x, 99), 0);
    EXPECT_EQ(MpiCmpInt(&x, 0x0204), 0);
    // Shifting out more bits than the number has gives zero, not an error.
    ASSERT_EQ(MpiShiftR(&x, 5000), 0);
    EXPECT_EQ(MpiCmpInt(&x, 0), 0);

    EXPECT_EQ(MpiSetBit(&x, 3, 2), MPI_ERR_BAD_INPUT);
    ASSERT_EQ(MpiSetBit(&x, 200, 1), 0);
    // Bit 200 lies in limb 200 / 32 = 6, counted from 0, so seven limbs are in use. Reading a bit
    // far beyond them gives 0.
    EXPECT_EQ(x.used, 7u);
    EXPECT_EQ(MpiGetBit(&x, 200), 1);
    EXPECT_EQ(MpiGetBit(&x, 5000), 0);

    CRY_MPI g;
    MpiInit(&g);
    EXPECT_EQ(MpiGrow(&g, kMpiMaxLimbs), 0);
    EXPECT_EQ(MpiGrow(&g, kMpiMaxLimbs + 1), MPI_ERR_CAPACITY);
    // The refused call must leave the size set by the successful one.
    EXPECT_EQ(g.used, kMpiMaxLimbs);
    MpiSetInt(&g, 1);
    // Moving a single bit up by the full width of a record needs one limb more than the maximum.
    EXPECT_EQ(MpiShiftL(&g, 32 * kMpiMaxLimbs), MPI_ERR_CAPACITY);

    // A record of zero bytes reads as zero.
    CRY_MPI zero;
    std::memset(&zero, 0, sizeof zero);
    EXPECT_EQ(MpiCmpInt(&zero, 0), 0);
    EXPECT_EQ(MpiBitLength(&zero), 0u);
}

TEST(MpiRecord, ConditionalAssignAndSwap) {
    // The two values differ in sign and length, so both must travel with the limbs.
    CRY_MPI x = MpiFromHex("-0123456789ABCDEF0011"), y = MpiFromHex("77"), keep = x;
    ASSERT_EQ(MpiSafeCondAssign(&x, &y, 0), 0);
    EXPECT_EQ(MpiCmpMpi(&x, &keep), 0);
    // Any non-zero condition counts as true; 5 would expose a mask built from the raw value
    // instead of from 0 or 1.
    ASSERT_EQ(MpiSafeCondAssign(&x, &y, 5), 0);
    EXPECT_EQ(MpiCmpMpi(&x, &y), 0);
    x = keep;
    ASSERT_EQ(MpiSafeCondSwap(&x, &y, 1), 0);
    EXPECT_EQ(MpiToHex(x), "77");
    EXPECT_EQ(MpiToHex(y), "-0123456789ABCDEF0011");
    ASSERT_EQ(MpiSafeCondSwap(&x, &y, 0), 0);
    EXPECT_EQ(MpiToHex(x), "77");
}

int FailingRandom(void*, std::uint8_t*, std::size_t) {
    // The buffer stays untouched, and MpiGenPrime is expected to hand this exact code back to its
    // caller.
    return -0x44;
}

TEST_F(MpiTest, PrimalityAndGeneration) {
    struct {
        const char* hex;
        int expected;
    } cases[] = {
        {"03E5", 0},  // 997, found in the table of small primes
        {"01", MPI_ERR_NOT_ACCEPTABLE},
        {"02", 0},
        {"03E7", MPI_ERR_NOT_ACCEPTABLE},  // 999
        {"0231", MPI_ERR_NOT_ACCEPTABLE},  // 561, a Carmichael number
        {"0FF1", MPI_ERR_NOT_ACCEPTABLE},  // 4081 = 7 x 11 x 53
        {"1FFF", 0},                       // 8191
    };
    for (const auto& c : cases) {
        CRY_MPI x = MpiFromHex(c.hex);
        EXPECT_EQ(MpiIsPrime(&x, SystemRandom, nullptr, s), c.expected) << c.hex;
    }
    // 2^521 - 1 is prime; 2^521 + 1 is divisible by 3; (2^89 - 1)(2^107 - 1) has no small factor.
    CRY_MPI m;
    MpiSetInt(&m, 1);
    MpiShiftL(&m, 521);
    MpiSubInt(&m, &m, 1);
    EXPECT_EQ(MpiIsPrime(&m, SystemRandom, nullptr, s), 0);
    MpiAddInt(&m, &m, 2);
    EXPECT_EQ(MpiIsPrime(&m, SystemRandom, nullptr, s), MPI_ERR_NOT_ACCEPTABLE);
    CRY_MPI p, q;
    MpiSetInt(&p, 1);
    MpiShiftL(&p, 89);
    MpiSubInt(&p, &p, 1);
    MpiSetInt(&q, 1);
    MpiShiftL(&q, 107);
    MpiSubInt(&q, &q, 1);
    // Both factors are prime and far too large for a table of small primes to find.
    MpiMulMpi(&m, &p, &q);
    EXPECT_EQ(MpiIsPrime(&m, SystemRandom, nullptr, s), MPI_ERR_NOT_ACCEPTABLE);

    for (std::size_t bits : {3u, 10u, 64u, 257u, 512u}) {
        CRY_MPI x;
        MpiInit(&x);
        ASSERT_EQ(MpiGenPrime(&x, bits, false, SystemRandom, nullptr, s), 0);
        EXPECT_EQ(MpiBitLength(&x), bits);
        EXPECT_EQ(MpiIsPrime(&x, SystemRandom, nullptr, s), 0);
    }
    CRY_MPI x;
    MpiInit(&x);
    // With true, half of the prime must be prime as well. Shifting the odd p right by one drops
    // its low bit and gives (p - 1) / 2, which is tested next.
    ASSERT_EQ(MpiGenPrime(&x, 128, true, SystemRandom, nullptr, s), 0);
    MpiShiftR(&x, 1);
    EXPECT_EQ(MpiIsPrime(&x, SystemRandom, nullptr, s), 0);
    EXPECT_EQ(MpiGenPrime(&x, 2, false, SystemRandom, nullptr, s), MPI_ERR_BAD_INPUT);
    EXPECT_EQ(MpiGenPrime(&x, 8193, false, SystemRandom, nullptr, s), MPI_ERR_BAD_INPUT);
    EXPECT_EQ(MpiGenPrime(&x, 512, false, FailingRandom, nullptr, s), -0x44);
    EXPECT_EQ(MpiFillRandom(&x, 1025, SystemRandom, nullptr, s), MPI_ERR_BAD_INPUT);
    ASSERT_EQ(MpiFillRandom(&x, 512, SystemRandom, nullptr, s), 0);
    // The size here is in bytes, not bits. Random leading bytes may be zero, so the value can be
    // shorter than asked for.
    EXPECT_LE(MpiByteLength(&x), 512u);
}

}  // namespace

namespace {

// Random bytes whose first draw is all ones, so that the search starts at the top of its length;
// every later draw counts up.
int TopFirst(void* context, std::uint8_t* buffer, std::size_t length) {
    // The context must point to a 32-bit counter that the caller has set to zero.
    auto* draws = static_cast<std::uint32_t*>(context);
    for (std::size_t i = 0; i < length; ++i)
        buffer[i] = *draws == 0 ? 0xFF : static_cast<std::uint8_t>(*draws * 131u + i * 7u);
    // Counted once per call, after the loop, so that the whole first buffer is 0xFF whatever its
    // length.
    ++*draws;
    return 0;
}

}  // namespace

// From 1023 the next prime is 1031, one bit too long: the search starts again and the prime
// has the length asked for.
TEST_F(MpiTest, APrimePastTheLengthAskedForIsNotReturned) {
    std::uint32_t draws = 0;
    CRY_MPI x;
    MpiInit(&x);
    ASSERT_EQ(MpiGenPrime(&x, 10, false, TopFirst, &draws, s), 0);
    EXPECT_EQ(MpiBitLength(&x), 10u);
    EXPECT_EQ(MpiIsPrime(&x, SystemRandom, nullptr, s), 0);
    EXPECT_GT(draws, 1u) << "the first start was all ones";
}
