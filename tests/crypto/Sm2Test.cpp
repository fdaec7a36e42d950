// SM2 kinds and operations: key forms, the user digest, round trips, capacities, tampering,
// missing state and a failing random source; the point at infinity in the curve arithmetic.
#include "Sm2TestSupport.h"
#include "TestHex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A public key of the wrong length has its own code, kErrShortKey; one of the right length with a
// bad header or point gives kErrPublicKey. kErrKeyPair covers both too little room and a failing
// random source.
constexpr std::uint32_t kErrShortKey = 0xFFFFFF94u;
constexpr std::uint32_t kErrPublicKey = 0xFFFFB180u;
constexpr std::uint32_t kErrPrivateKey = 0xFFFFB200u;
constexpr std::uint32_t kErrUserId = 0xFFFFB280u;
constexpr std::uint32_t kErrKeyPair = 0xFFFFB100u;

int FailingRandom(void*, std::uint8_t*, std::size_t) {
    return -1;
}

// The pair is generated once by a temporary fixture and kept as bytes. Each test then loads it
// into a new context, so tests may replace keys or the user digest freely.
class Sm2Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Sm2Fixture f;
        ASSERT_EQ(f.Generate(&priv, &pub), CRY_OK);
    }
    void SetUp() override { ASSERT_TRUE(sm2.Load(priv, pub)); }

    static Bytes priv, pub;
    Sm2Fixture sm2;
};
Bytes Sm2Test::priv, Sm2Test::pub;

// Offsets of C3 and C2 in a ciphertext, read by hand.
struct CipherLayout {
    std::size_t c3, c2, c2Length;
};
// Walks the DER form SEQUENCE { INTEGER x1, INTEGER y1, OCTET STRING C3, OCTET STRING C2 }. It
// does no bounds checks, so pass it only a complete ciphertext from a successful encryption.
CipherLayout Layout(const Bytes& c) {
    // Reads a DER length and moves the index past it. Below 0x80 the byte is the length itself;
    // otherwise its low bits count the bytes that follow, so 82 01 00 gives 1 * 256 + 0 = 256.
    auto skipLength = [&](std::size_t& at) -> std::size_t {
        std::size_t n = c[at++];
        if (n & 0x80) {
            std::size_t count = n & 0x7F;
            n = 0;
            while (count--) n = n * 256 + c[at++];
        }
        return n;
    };
    std::size_t at = 1;
    skipLength(at);
    for (int i = 0; i < 2; ++i) {
        ++at;  // INTEGER
        // C++17 evaluates the right side first, so the length is added to an index that already
        // stands behind the length bytes.
        at += skipLength(at);
    }
    at += 2;  // 04 20
    CipherLayout l{at, 0, 0};
    // Steps over the 32 bytes of C3 and the tag of C2.
    at += 32 + 1;
    l.c2Length = skipLength(at);
    l.c2 = at;
    return l;
}

TEST_F(Sm2Test, PublicKeyFormIsCheckedBeforeThePoint) {
    Bytes offCurve = pub;
    // The 67 bytes are 03 41 04, then x at 3 to 34 and y at 35 to 66, so this changes the last
    // byte of y.
    offCurve[66] ^= 1;
    Bytes wrongTag = pub;
    wrongTag[0] = 0x04;
    Bytes wrongLength = pub;
    wrongLength[1] = 0x40;
    Bytes xTooLarge = pub;
    // 32 bytes of FF exceed p, which begins FFFFFFFE, so the coordinate is out of range.
    std::fill(xTooLarge.begin() + 3, xTooLarge.begin() + 35, 0xFF);
    Bytes third = pub;
    third[2] = 0x02;  // the third byte is not examined
    const struct {
        const char* name;
        Bytes data;
        std::uint32_t result;
    } cases[] = {
        {"66 bytes", Bytes(pub.begin(), pub.end() - 1), kErrShortKey},
        {"first byte 04", wrongTag, kErrPublicKey},
        {"second byte 40", wrongLength, kErrPublicKey},
        {"not on the curve", offCurve, kErrPublicKey},
        {"x not below p", xTooLarge, kErrPublicKey},
        {"third byte ignored", third, CRY_OK},
        {"generated", pub, CRY_OK},
    };
    // All cases run on one context, so the two accepted keys at the end also show that a refused
    // key does not block a later load.
    for (const auto& c : cases) EXPECT_EQ(sm2.Set(CRY_SET_CFG_SM2_PUBLIC_KEY, c.data), c.result) << c.name;
}

TEST_F(Sm2Test, PrivateKeyMustBeADerInteger) {
    EXPECT_EQ(sm2.Set(CRY_SET_CFG_SM2_PRIVATE_KEY, FromHex("0401 05")), kErrPrivateKey);
    EXPECT_EQ(sm2.Set(CRY_SET_CFG_SM2_PRIVATE_KEY, FromHex("0205 0102")),
              kErrPrivateKey);  // runs past the data
    // A tag with no length byte after it.
    EXPECT_EQ(sm2.Set(CRY_SET_CFG_SM2_PRIVATE_KEY, Bytes{0x02}), kErrPrivateKey);
    EXPECT_EQ(sm2.Set(CRY_SET_CFG_SM2_PRIVATE_KEY, priv), CRY_OK);
    // Called directly because the size of a Bytes value cannot be negative.
    EXPECT_EQ(cry::Sm2SetParam(&sm2.ctx, CRY_SET_CFG_SM2_PRIVATE_KEY, priv.data(), -1), CRY_ERR_DATA_LENGTH);
}

// Z = SM3(ENTL, ID, a, b, xG, yG, xA, yA), assembled here from the published curve values.
TEST_F(Sm2Test, UserDigestCoversIdentityCurveAndKey) {
    auto expectedZ = [&](const std::string& id) {
        const std::size_t bits = id.size() * 8;
        // The identity length goes in as bits, high byte first: 16 characters are 128 bits, 00 80,
        // and 31 are 248 bits, 00 F8.
        Bytes m = {static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
        m.insert(m.end(), id.begin(), id.end());
        for (const char* hex : {"FFFFFFFEFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00000000FFFFFFFFFFFFFFFC",
                                "28E9FA9E9D9F5E344D5A9E4BCF6509A7F39789F515AB8F92DDBCBD414D940E93",
                                "32C4AE2C1F1981195F9904466A39C9948FE30BBFF2660BE1715A4589334C74C7",
                                "BC3736A2F4F6779C59BDCEE36B692153D0A9877CC62A474002DF32E52139F0A0"}) {
            Bytes v = FromHex(hex);
            m.insert(m.end(), v.begin(), v.end());
        }
        // Skips the three header bytes, leaving x and y of the public key.
        m.insert(m.end(), pub.begin() + 3, pub.end());
        Sm3Context c;
        Sm3Init(&c);
        Sm3Update(&c, m.data(), m.size());
        Bytes z(32);
        Sm3Final(&c, z.data());
        return ToHex(z);
    };
    auto storedZ = [&] {
        Bytes z(32);
        // The digest is held as a number, so it is written out at a fixed 32 bytes to keep any
        // leading zeros for the comparison.
        MpiWriteBinary(&sm2.ctx.userDigest, z.data(), z.size());
        return ToHex(z);
    };
    EXPECT_EQ(storedZ(), expectedZ("1234567812345678"));  // length 0 took the default identity

    const std::string longest(31, 'q');
    ASSERT_EQ(sm2.Set(CRY_SET_CFG_SM2_USER_ID, Bytes(longest.begin(), longest.end())), CRY_OK);
    EXPECT_EQ(storedZ(), expectedZ(longest));

    // The refusal also prints a message to standard output, and the capture lets the test compare
    // its exact text.
    testing::internal::CaptureStdout();
    EXPECT_EQ(sm2.Set(CRY_SET_CFG_SM2_USER_ID, Bytes(32, 'q')), kErrUserId);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ID length is too long!\n");
    // A refused identity also drops the digest set just before, so later signatures cannot go on
    // using the old identity.
    EXPECT_FALSE(sm2.ctx.userDigest.hasValue);

    Sm2Fixture fresh;  // no public key yet: Z has nothing to bind
    EXPECT_EQ(fresh.Set(CRY_SET_CFG_SM2_USER_ID, Bytes(4, 'q')), kErrPublicKey);
}

TEST_F(Sm2Test, CiphertextsRoundTripAndRefuseTampering) {
    // 31, 32 and 33 surround one 32-byte SM3 output, the unit in which the key stream is made. 256
    // and 1000 need DER lengths of more than one byte.
    for (std::size_t length : {1u, 31u, 32u, 33u, 256u, 1000u}) {
        Bytes message(length);
        for (std::size_t i = 0; i < length; ++i) message[i] = static_cast<std::uint8_t>(i * 7 + length);
        Bytes cipher, plain;
        ASSERT_EQ(sm2.Encrypt(message, &cipher), CRY_OK) << length;
        EXPECT_EQ(cipher[0], 0x30);
        const CipherLayout l = Layout(cipher);
        ASSERT_EQ(l.c2Length, length);
        ASSERT_EQ(l.c2 + length, cipher.size());
        // This can hold for the one-byte message because SM2 draws again when the key stream is
        // all zero.
        EXPECT_NE(Bytes(cipher.begin() + static_cast<long>(l.c2), cipher.end()), message);
        ASSERT_EQ(sm2.Decrypt(cipher, &plain), CRY_OK) << length;
        EXPECT_EQ(plain, message);

        // Changes the first byte of C3 and the last byte of C2. Either one breaks the match
        // between the digest and the decrypted message, and the room given is ample, so the
        // failure cannot be a capacity error.
        for (std::size_t at : {l.c3, l.c2 + length - 1}) {
            Bytes altered = cipher;
            altered[at] ^= 0x40;
            Bytes out;
            ASSERT_EQ(sm2.Run(CRY_PROC_SM2_DECRYPT, altered, &out, static_cast<std::int32_t>(cipher.size())),
                      CRY_ERR_FAIL)
                << length << " at " << at;
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint8_t b) { return b == 0; }))
                << "unauthenticated plaintext left behind";
        }
    }
}

TEST_F(Sm2Test, EncryptionCapacityAndLengths) {
    Bytes out;
    // The rule asks for more than the data can need: 16 message bytes encode to at most 2 + 35 +
    // 35 + 34 + 18 = 124, yet 139 is refused.
    EXPECT_EQ(sm2.Run(CRY_PROC_SM2_ENCRYPT, Bytes(16, 1), &out, 139), CRY_ERR_OUT_BUFFER);
    EXPECT_EQ(sm2.Run(CRY_PROC_SM2_ENCRYPT, Bytes(16, 1), &out, 140), CRY_OK);
    EXPECT_EQ(sm2.Run(CRY_PROC_SM2_ENCRYPT, Bytes{}, &out, 200), CRY_ERR_DATA_LENGTH);

    // A 32-byte message passes the stated rule with 140 bytes, but needs 141 when both C1
    // coordinates have their top bit set: that is refused, never written past the room.
    int fitted = 0, refused = 0;
    // A coordinate takes 35 bytes with its top bit set and normally 34 without; C3 and C2 take 34
    // each. The worst case is 3 + 35 + 35 + 34 + 34 = 141, and one short coordinate brings it to
    // 140.
    for (int i = 0; i < 60; ++i) {
        // The buffer has 20 bytes beyond the claimed capacity, and their fill value shows whether
        // anything was written there.
        Bytes room(160, 0xEE);
        QORCRY_PROC_IN in{};
        const Bytes message(32, 0x5A);
        in.data = message.data();
        in.dataLength = 32;
        QORCRY_PROC_OUT o{};
        o.out = room.data();
        o.outCapacity = 140;
        const std::uint32_t rc = cry::Sm2Process(&sm2.ctx, CRY_PROC_SM2_ENCRYPT, in, o);
        ASSERT_TRUE(rc == CRY_OK || rc == CRY_ERR_OUT_BUFFER) << std::hex << rc;
        if (rc == CRY_OK) {
            ++fitted;
            EXPECT_LE(o.outLength, 140u);
        } else {
            ++refused;
        }
        EXPECT_TRUE(std::all_of(room.begin() + 140, room.end(), [](std::uint8_t b) { return b == 0xEE; }));
    }
    // About one encryption in four needs 141 bytes, so the chance that 60 draws include no refusal
    // is roughly 0.75 to the power 60, or 3 in 100 million.
    EXPECT_GT(fitted, 0);
    EXPECT_GT(refused, 0);

    QORCRY_PROC_IN in{};
    // Both pointers are still null here, yet the length error is expected, so the length is
    // checked before the pointers.
    in.dataLength = -16;
    QORCRY_PROC_OUT o{};
    EXPECT_EQ(cry::Sm2Process(&sm2.ctx, CRY_PROC_SM2_ENCRYPT, in, o), CRY_ERR_DATA_LENGTH);
    in.dataLength = 16;
    o.outCapacity = 200;
    EXPECT_EQ(cry::Sm2Process(&sm2.ctx, CRY_PROC_SM2_ENCRYPT, in, o), CRY_ERR_NULL_POINTER);
}

TEST_F(Sm2Test, DecryptionNeverWritesPastTheRoom) {
    // The stated rule asks (length - 77) / 32 * 32 bytes, which is 32 for a 33-byte message
    // whose C1 coordinates do not both need a leading zero.
    Bytes cipher;
    // Each try draws a new C1. A 33-byte message normally gives 140 to 142 bytes, and the test
    // needs 140 or less: (140 - 77) / 32 * 32 is 32, while 141 already gives 64.
    for (int i = 0; i < 50 && (cipher.empty() || cipher.size() > 140); ++i)
        ASSERT_EQ(sm2.Encrypt(Bytes(33, 0x21), &cipher), CRY_OK);
    ASSERT_LE(cipher.size(), 140u);
    Bytes room(64, 0xEE);
    QORCRY_PROC_IN in{};
    in.data = cipher.data();
    in.dataLength = static_cast<std::int32_t>(cipher.size());
    QORCRY_PROC_OUT o{};
    o.out = room.data();
    // 32 satisfies the rule but is one byte less than the message, so the refusal must come from
    // the real length found while decoding.
    o.outCapacity = 32;
    EXPECT_EQ(cry::Sm2Process(&sm2.ctx, CRY_PROC_SM2_DECRYPT, in, o), CRY_ERR_OUT_BUFFER);
    EXPECT_TRUE(std::all_of(room.begin() + 32, room.end(), [](std::uint8_t b) { return b == 0xEE; }));
    o.outCapacity = 64;
    EXPECT_EQ(cry::Sm2Process(&sm2.ctx, CRY_PROC_SM2_DECRYPT, in, o), CRY_OK);
    EXPECT_EQ(o.outLength, 33u);

    // Broken envelopes fail without reading past the data.
    Bytes out;
    // The cuts leave the outer tag alone, end inside the second INTEGER, and drop the last byte of
    // C2.
    for (std::size_t cut : {std::size_t{1}, std::size_t{40}, cipher.size() - 1}) {
        EXPECT_EQ(sm2.Run(CRY_PROC_SM2_DECRYPT,
                          Bytes(cipher.begin(), cipher.begin() + static_cast<long>(cut)), &out, 64),
                  CRY_ERR_FAIL)
            << cut;
    }
    Bytes notSequence = cipher;
    notSequence[0] = 0x31;
    EXPECT_EQ(sm2.Run(CRY_PROC_SM2_DECRYPT, notSequence, &out, 64), CRY_ERR_FAIL);
    Bytes offCurve = cipher;
    offCurve[Layout(cipher).c3 - 3] ^= 1;  // last byte of y1
    EXPECT_EQ(sm2.Run(CRY_PROC_SM2_DECRYPT, offCurve, &out, 64), CRY_ERR_FAIL);
    in.dataLength = -1;
    EXPECT_EQ(cry::Sm2Process(&sm2.ctx, CRY_PROC_SM2_DECRYPT, in, o), CRY_ERR_DATA_LENGTH);
}

TEST_F(Sm2Test, SignaturesVerifyOnlyTheirMessage) {
    const Bytes message = {'m', 'e', 's', 's', 'a', 'g', 'e'};
    Bytes signature;
    ASSERT_EQ(sm2.Sign(message, &signature), CRY_OK);
    // The longest form is a 2-byte header and two INTEGERs of 2 + 33 bytes each: 2 + 35 + 35 = 72.
    ASSERT_LE(signature.size(), 72u);
    EXPECT_EQ(signature[0], 0x30);
    EXPECT_EQ(sm2.Verify(signature, message), 0u);
    EXPECT_EQ(sm2.Verify(signature, Bytes{'m'}), 1u);
    Bytes empty;
    ASSERT_EQ(sm2.Sign(Bytes{}, &empty), CRY_OK);
    EXPECT_EQ(sm2.Verify(empty, Bytes{}), 0u);

    Bytes notSequence = signature;
    notSequence[0] = 0x31;
    // Well-formed DER with r = 0 and s = 1; SM2 requires both to lie between 1 and n - 1.
    Bytes zeroR = FromHex("3006 020100 020101");
    const Bytes bad[] = {notSequence, Bytes(signature.begin(), signature.end() - 1), zeroR, Bytes{0x30}};
    // Malformed signatures count as not valid, result 1, and not as a failed call.
    for (const Bytes& b : bad) EXPECT_EQ(sm2.Verify(b, message), 1u) << ToHex(b);

    Bytes out;
    // Signing asks for the full 72 bytes even though many signatures are shorter.
    EXPECT_EQ(sm2.Run(CRY_PROC_SM2_SIGN, message, &out, 71), CRY_ERR_OUT_BUFFER);
}

TEST(Sm2State, OperationsWithoutTheirKeysFail) {
    Sm2Fixture f;
    Bytes out;
    EXPECT_EQ(f.Run(CRY_PROC_SM2_ENCRYPT, Bytes(8, 1), &out, 200), CRY_ERR_FAIL);
    EXPECT_EQ(f.Run(CRY_PROC_SM2_DECRYPT, Bytes(120, 1), &out, 200), CRY_ERR_FAIL);
    EXPECT_EQ(f.Run(CRY_PROC_SM2_SIGN, Bytes(8, 1), &out, 72), CRY_ERR_FAIL);
    // The missing key takes precedence over the malformed signature: the call fails with an error
    // and does not answer 1.
    EXPECT_EQ(f.Verify(Bytes(8, 0x30), Bytes(8, 1)), CRY_ERR_FAIL);

    Bytes priv, pub;
    ASSERT_EQ(f.Generate(&priv, &pub), CRY_OK);
    ASSERT_EQ(f.Set(CRY_SET_CFG_SM2_PRIVATE_KEY, priv), CRY_OK);
    EXPECT_EQ(f.Run(CRY_PROC_SM2_SIGN, Bytes(8, 1), &out, 72), CRY_ERR_FAIL);  // no user digest yet
}

TEST(Sm2Random, FailingSourceFailsEveryCallThatDraws) {
    Sm2Fixture good;
    Bytes priv, pub;
    ASSERT_EQ(good.Generate(&priv, &pub), CRY_OK);

    Sm2Fixture f(FailingRandom);
    Bytes p2, q2;
    EXPECT_EQ(f.Generate(&p2, &q2), kErrKeyPair);
    // The pair comes from the working fixture, and loading it must succeed although f has no
    // usable random source. The two calls below fail because encryption and signing each need a
    // fresh random number.
    ASSERT_TRUE(f.Load(priv, pub));
    Bytes out;
    EXPECT_EQ(f.Run(CRY_PROC_SM2_ENCRYPT, Bytes(8, 1), &out, 200), CRY_ERR_FAIL);
    EXPECT_EQ(f.Run(CRY_PROC_SM2_SIGN, Bytes(8, 1), &out, 72), CRY_ERR_FAIL);
}

TEST(Sm2KeyPair, RoomIsCheckedFirst) {
    Sm2Fixture f;
    // Exactly the least room: a private INTEGER of 2 + 33 bytes, and a public key of 3 header
    // bytes with two 32-byte coordinates.
    Bytes priv(35), pub(67);
    QORCRY_PROC_IN in{};
    QORCRY_PROC_OUT out{};
    out.privateKey = priv.data();
    out.privateKeyCapacity = 35;
    out.publicKey = pub.data();
    out.publicKeyCapacity = 66;
    // Too little room is reported as kErrKeyPair here, not as CRY_ERR_OUT_BUFFER as in encryption
    // and signing.
    EXPECT_EQ(cry::Sm2Process(&f.ctx, CRY_PROC_SM2_KEY_PAIR, in, out), kErrKeyPair);
    out.publicKeyCapacity = 67;
    out.privateKeyCapacity = 34;
    EXPECT_EQ(cry::Sm2Process(&f.ctx, CRY_PROC_SM2_KEY_PAIR, in, out), kErrKeyPair);
    out.privateKeyCapacity = 35;
    ASSERT_EQ(cry::Sm2Process(&f.ctx, CRY_PROC_SM2_KEY_PAIR, in, out), CRY_OK);
    EXPECT_EQ(out.publicKeyLength, 67u);
    EXPECT_EQ(ToHex(pub.data(), 3), "034104");
    EXPECT_EQ(priv[0], 0x02);
    // The private form varies in length, so it is checked against its own length byte: 33 content
    // bytes make 35 in all.
    EXPECT_EQ(out.privateKeyLength, priv[1] + 2u);
}

// The curve arithmetic around the point at infinity and the key check.
TEST(Ecp, InfinityAndKeyCheck) {
    Sm2Fixture f;
    // The curve must be loaded first, because the group used in the rest of the test lives inside
    // the context.
    ASSERT_EQ(cry::Sm2LoadCurve(&f.ctx), 0);
    cry::EcpGroup& c = f.ctx.curve;
    const cry::EcpWork w = cry::Sm2Work(&f.ctx);

    // z = 0 marks infinity whatever x and y hold. Normalising would divide by z, so it has to
    // leave such a point alone, and 5 and 7 show that it did.
    cry::EcpPoint inf;
    cry::EcpPointInit(&inf);
    MpiSetInt(&inf.x, 5);
    MpiSetInt(&inf.y, 7);
    MpiSetInt(&inf.z, 0);
    ASSERT_EQ(cry::EcpNormalize(&c, &inf, w), 0);
    EXPECT_EQ(MpiCmpInt(&inf.x, 5), 0);
    EXPECT_EQ(MpiCmpInt(&inf.y, 7), 0);
    EXPECT_TRUE(cry::EcpPointIsZero(&inf));

    cry::EcpPoint r;
    cry::EcpPointInit(&r);
    CRY_MPI zero;
    MpiSetInt(&zero, 0);
    // The multiplier may run from 0 to n inclusive: both ends give infinity, and n + 1 is refused
    // as bad input.
    ASSERT_EQ(cry::EcpMul(&c, &r, &zero, &c.g, w), 0);
    EXPECT_TRUE(cry::EcpPointIsZero(&r));
    ASSERT_EQ(cry::EcpMul(&c, &r, &c.n, &c.g, w), 0);
    EXPECT_TRUE(cry::EcpPointIsZero(&r));
    CRY_MPI beyond;
    MpiAddInt(&beyond, &c.n, 1);
    EXPECT_EQ(cry::EcpMul(&c, &r, &beyond, &c.g, w), cry::ECP_ERR_BAD_INPUT);

    // G + (-G) is infinity; G + G equals 2 G.
    cry::EcpPoint sum, twice;
    cry::EcpPointInit(&sum);
    cry::EcpPointInit(&twice);
    ASSERT_EQ(cry::EcpSub(&c, &sum, &c.g, &c.g, w), 0);
    EXPECT_TRUE(cry::EcpPointIsZero(&sum));
    // Adding a point to itself needs the doubling formula, since the general addition divides by a
    // difference of x values that is zero here.
    ASSERT_EQ(cry::EcpAdd(&c, &sum, &c.g, &c.g, w), 0);
    CRY_MPI two;
    MpiSetInt(&two, 2);
    ASSERT_EQ(cry::EcpMul(&c, &twice, &two, &c.g, w), 0);
    // One point has many x, y, z triples, so comparing x and y directly relies on both results
    // being normalised.
    EXPECT_EQ(MpiCmpMpi(&sum.x, &twice.x), 0);
    EXPECT_EQ(MpiCmpMpi(&sum.y, &twice.y), 0);

    EXPECT_EQ(cry::EcpCheckPublicKey(&c, &c.g, w), 0);
    EXPECT_EQ(cry::EcpCheckPublicKey(&c, &twice, w), 0);
    cry::EcpPoint bad;
    cry::EcpPointInit(&bad);
    cry::EcpPointCopy(&bad, &c.g);
    MpiAddInt(&bad.y, &bad.y, 1);
    EXPECT_EQ(cry::EcpCheckPublicKey(&c, &bad, w), cry::ECP_ERR_INVALID_KEY);
    cry::EcpPointCopy(&bad, &c.g);
    // x and y are those of G again, so z alone makes the key invalid: a public key must have z =
    // 1.
    MpiSetInt(&bad.z, 2);
    EXPECT_EQ(cry::EcpCheckPublicKey(&c, &bad, w), cry::ECP_ERR_INVALID_KEY);
    EXPECT_EQ(cry::EcpMul(&c, &r, &two, &bad, w), cry::ECP_ERR_BAD_INPUT);  // not affine
    EXPECT_EQ(cry::EcpCheckPublicKey(&c, &inf, w), cry::ECP_ERR_INVALID_KEY);
}

}  // namespace
