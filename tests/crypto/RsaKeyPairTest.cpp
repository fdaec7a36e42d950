/*
 * Generates RSA key records at several sizes and checks them by arithmetic instead of against
 * stored answers. A request of bit count and exponent flag goes in, and the fixed-width fields
 * that come back are read as numbers that must fit one another. The random pool that generation
 * draws from and a probable-prime routine are then tested on their own. A pool must be initialised
 * and then fully seeded before it gives any output.
 */
#include "MpiTestSupport.h"
#include "RsaKeyPairGen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Callers pass the whole field, 128 or 64 bytes, whatever the key size, so a shorter value such as
// a 508-bit modulus depends on the rest of the field being zero.
CRY_MPI FromField(const std::uint8_t* field, std::size_t size) {
    CRY_MPI x;
    MpiReadBinary(&x, field, size);
    return x;
}

TEST(RsaKeyPair, ModulusSizeLimits) {
    auto pub = std::make_unique<RsaPublicKeyRecord>();
    auto priv = std::make_unique<RsaPrivateKeyRecord>();
    // 507 and 1025 lie just outside the sizes 508 and 1024 that the next test generates.
    for (std::uint32_t bits : {507u, 1025u, 0u}) {
        RsaKeyRequest request{bits, 1};
        EXPECT_EQ(ENCRYPT_GenerateRsaKeyPair(pub.get(), priv.get(), &request), -1) << bits;
        RandomPool pool;
        RandomPoolInit(&pool);
        // Seeding first makes sure the inner call is refused for its size and not for an unseeded
        // pool. The outer entry point reports the same refusal as plain -1.
        ASSERT_EQ(RandomPoolSeedFromSystem(&pool), 0);
        EXPECT_EQ(RsaGenerateKeys(pub.get(), priv.get(), request, &pool), kRsaModulusSizeRefused);
    }
    RsaKeyRequest request{1024, 1};
    EXPECT_EQ(ENCRYPT_GenerateRsaKeyPair(nullptr, priv.get(), &request), -1);
}

TEST(RsaKeyPair, GeneratedKeysHoldTogether) {
    TestScratch scratch;
    const CryScratch s = scratch.View();
    struct {
        std::uint32_t bits;
        std::int32_t flag;
        const char* exponentTail;
    } cases[] = {{1024, 1, "010001"}, {1024, 0, "03"}, {508, 1, "010001"}, {777, 0, "03"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        auto pub = std::make_unique<RsaPublicKeyRecord>();
        auto priv = std::make_unique<RsaPrivateKeyRecord>();
        RsaKeyRequest request{c.bits, c.flag};
        ASSERT_EQ(ENCRYPT_GenerateRsaKeyPair(pub.get(), priv.get(), &request), 0);
        EXPECT_EQ(pub->bits, c.bits);
        CRY_MPI n = FromField(pub->modulus, 128), e = FromField(pub->exponent, 128);
        CRY_MPI d = FromField(priv->exponent, 128), p = FromField(priv->prime[0], 64),
                q = FromField(priv->prime[1], 64);
        EXPECT_EQ(MpiToHex(e), c.exponentTail);
        EXPECT_EQ(std::memcmp(pub->modulus, priv->modulus, 128), 0);
        EXPECT_EQ(MpiBitLength(&n), c.bits);
        EXPECT_GT(MpiCmpMpi(&p, &q), 0);
        // An odd size gives the extra bit to p: 777 bits split into 389 for p and 388 for q.
        EXPECT_EQ(MpiBitLength(&p), (c.bits + 1) / 2);
        EXPECT_EQ(MpiBitLength(&q), c.bits - (c.bits + 1) / 2);
        // With its two top bits set each prime is at least 3/4 of its power of two, so the product
        // is at least 9/16 of the full range and n cannot come out one bit short.
        EXPECT_EQ(MpiGetBit(&p, MpiBitLength(&p) - 2), 1);
        EXPECT_EQ(MpiGetBit(&q, MpiBitLength(&q) - 2), 1);
        CRY_MPI t, p1, q1, phi;
        MpiMulMpi(&t, &p, &q);
        EXPECT_EQ(MpiCmpMpi(&t, &n), 0);
        MpiSubInt(&p1, &p, 1);
        MpiSubInt(&q1, &q, 1);
        MpiMulMpi(&phi, &p1, &q1);
        MpiMulMpi(&t, &e, &d);
        MpiModMpi(&t, &t, &phi, s);
        EXPECT_EQ(MpiCmpInt(&t, 1), 0);
        EXPECT_EQ(MpiIsPrime(&p, SystemRandom, nullptr, s), 0);
        EXPECT_EQ(MpiIsPrime(&q, SystemRandom, nullptr, s), 0);
    }
}

TEST(RsaKeyPair, PoolNeedsItsSeedFirst) {
    RandomPool pool;
    RandomPoolInit(&pool);
    std::uint8_t out[40];
    EXPECT_EQ(RandomPoolGenerate(out, sizeof out, &pool), kRandomPoolNeedsSeed);
    const std::uint8_t block[64] = {1, 2, 3};
    // Three blocks are 192 bytes; the 64 still needed make a full seed of 256, which the fourth
    // block below completes.
    for (int i = 0; i < 3; ++i) RandomPoolUpdate(&pool, block, sizeof block);
    std::uint32_t needed = 0;
    RandomPoolBytesNeeded(&needed, &pool);
    EXPECT_EQ(needed, 64u);
    EXPECT_EQ(RandomPoolGenerate(out, sizeof out, &pool), kRandomPoolNeedsSeed);
    RandomPoolUpdate(&pool, block, sizeof block);
    ASSERT_EQ(RandomPoolGenerate(out, 10, &pool), 0);
    ASSERT_EQ(RandomPoolGenerate(out + 10, 30, &pool), 0);
    // The same seed gives the same stream whatever the pieces asked for.
    RandomPool again;
    RandomPoolInit(&again);
    for (int i = 0; i < 4; ++i) RandomPoolUpdate(&again, block, sizeof block);
    std::uint8_t whole[40];
    ASSERT_EQ(RandomPoolGenerate(whole, sizeof whole, &again), 0);
    EXPECT_EQ(std::memcmp(out, whole, sizeof whole), 0);
    RandomPoolFinal(&again);
    EXPECT_EQ(again.outputAvailable, 0u);
}

TEST(RsaKeyPair, ProbablePrimeTrialDivisionAndFermat) {
    TestScratch scratch;
    // 341 = 11 * 31 and 561 = 3 * 11 * 17 both pass a Fermat test to base 2, so trial division has
    // to find their small factors.
    struct {
        std::int32_t value;
        bool prime;
    } cases[] = {{3, true},    {8191, true}, {8209, true}, {8193, false},
                 {341, false}, {561, false}, {9, false}};
    for (const auto& c : cases) {
        CRY_MPI x;
        MpiSetInt(&x, c.value);
        EXPECT_EQ(RsaProbablePrime(&x, scratch.View()), c.prime) << c.value;
    }
}

}  // namespace
