// RSA keys, paddings and big numbers against OpenSSL.
#include "OpenSslPeer.h"
#include "RsaKeyPairGen.h"
#include "RsaTestSupport.h"
#include "TestHex.h"

#include <gtest/gtest.h>

namespace {

// Each size makes a fresh pair and hands both encodings to OpenSSL, so the writers of the private
// and public forms are tested along with the key itself. The size 1024 stands twice and gives two
// separate pairs.
TEST(OracleRsa, GeneratedKeysPassThePeersCheck) {
    for (std::uint32_t bits : {512u, 1024u, 1024u, 2048u}) {
        RsaFixture ours;
        std::vector<std::uint8_t> pub, priv;
        ASSERT_EQ(ours.Generate(bits, &pub, &priv), CRY_OK);
        Pkey key = PeerPrivateKey(priv);
        ASSERT_TRUE(key) << bits;
        EXPECT_TRUE(PeerCheckKey(key.get())) << bits;
        // The modulus must have exactly the requested bit length; a product of primes that came
        // out one bit short, such as 1023 bits, would fail here.
        EXPECT_EQ(EVP_PKEY_get_bits(key.get()), static_cast<int>(bits));
        Pkey publicOnly = PeerPublicKey(pub);
        ASSERT_TRUE(publicOnly);
        // EVP_PKEY_eq also returns 0 or negative values for a mismatch or an unsupported
        // comparison, so the test asks for exactly 1. It ties the public encoding to the private
        // one, which the check of the private key alone cannot do.
        EXPECT_EQ(EVP_PKEY_eq(key.get(), publicOnly.get()), 1);
    }
}

// One row of either table below. The encryption rows leave sign and verify at 0 and the signature
// rows leave encrypt and decrypt at 0; each loop reads only its own pair. hashId and md must name
// the same digest, one for our side and one for the peer.
struct PaddingCase {
    std::uint32_t encrypt, decrypt, sign, verify, hashId;
    int peerPadding;
    const EVP_MD* (*md)();
};

// Fills the md column for PKCS #1 v1.5 encryption, which has no digest, so that the loop can call
// c.md() on every row without testing for a null function pointer.
const EVP_MD* NoDigest() {
    return nullptr;
}

// The parameter is the modulus size in bits, and it also decides which side generates the key.
class OracleRsaExchange : public ::testing::TestWithParam<unsigned> {};

TEST_P(OracleRsaExchange, EncryptionAndSignaturesCrossBothWays) {
    const unsigned bits = GetParam();
    RsaFixture ours;
    std::vector<std::uint8_t> pub, priv;
    Pkey peer;
    if (bits == 1024) {
        ASSERT_EQ(ours.Generate(bits, &pub, &priv), CRY_OK);
        peer = PeerPrivateKey(priv);
    } else {  // a key the peer made, loaded into ours
        // Here pub stays empty and only the private key is loaded, so our encrypt and verify calls
        // below have to work from the public half contained in it.
        peer = PeerGenerate(bits);
        priv = PeerPrivateDer(peer.get());
        ASSERT_EQ(cry::RsaSetParam(&ours.ctx, CRY_SET_CFG_RSA_PRIVATE_KEY, priv.data(),
                                   static_cast<std::int32_t>(priv.size())),
                  CRY_OK);
    }
    ASSERT_TRUE(peer);
    const PaddingCase encryptions[] = {
        {CRY_PROC_RSA_V15_ENCRYPT, CRY_PROC_RSA_V15_DECRYPT, 0, 0, 0, RSA_PKCS1_PADDING, NoDigest},
        {CRY_PROC_RSA_OAEP_ENCRYPT, CRY_PROC_RSA_OAEP_DECRYPT, 0, 0, CRY_HASH_SHA1, RSA_PKCS1_OAEP_PADDING,
         EVP_sha1},
        {CRY_PROC_RSA_OAEP_ENCRYPT, CRY_PROC_RSA_OAEP_DECRYPT, 0, 0, CRY_HASH_SHA256, RSA_PKCS1_OAEP_PADDING,
         EVP_sha256},
    };
    for (const auto& c : encryptions) {
        SCOPED_TRACE(testing::Message() << "encrypt " << c.encrypt << " digest " << c.hashId);
        // 62 bytes is the most that OAEP with SHA-256 can carry under a 1024-bit key: 128 - 2 x 32
        // - 2 = 62. The other rows allow more, so one list of lengths serves them all; a longer
        // entry would break the 1024-bit run.
        for (std::size_t length : {1u, 16u, 41u, 62u}) {
            std::vector<std::uint8_t> message(length), cipher, plain;
            // The pattern depends on the length: for 16 bytes it starts 16, 23, 30. Sums above 255
            // wrap in the cast.
            for (std::size_t i = 0; i < length; ++i) message[i] = static_cast<std::uint8_t>(i * 7 + length);
            cipher = PeerEncrypt(peer.get(), c.peerPadding, c.md(), message);
            ASSERT_FALSE(cipher.empty());
            ASSERT_EQ(ours.Decrypt(c.decrypt, c.hashId, cipher, &plain), CRY_OK);
            EXPECT_EQ(plain, message);
            // The padding is random, so the two ciphertexts cannot be compared with each other;
            // each side has to decrypt what the other made.
            ASSERT_EQ(ours.Encrypt(c.encrypt, c.hashId, message, &cipher), CRY_OK);
            ASSERT_TRUE(PeerDecrypt(peer.get(), c.peerPadding, c.md(), cipher, &plain));
            EXPECT_EQ(plain, message);
        }
    }
    const PaddingCase signatures[] = {
        {0, 0, CRY_PROC_RSA_V15_SIGN, CRY_PROC_RSA_V15_VERIFY, CRY_HASH_SHA1, RSA_PKCS1_PADDING, EVP_sha1},
        {0, 0, CRY_PROC_RSA_V15_SIGN, CRY_PROC_RSA_V15_VERIFY, CRY_HASH_SHA256, RSA_PKCS1_PADDING,
         EVP_sha256},
        {0, 0, CRY_PROC_RSA_V15_SIGN, CRY_PROC_RSA_V15_VERIFY, CRY_HASH_MD5, RSA_PKCS1_PADDING, EVP_md5},
        {0, 0, CRY_PROC_RSA_PSS_SIGN, CRY_PROC_RSA_PSS_VERIFY, CRY_HASH_SHA1, RSA_PKCS1_PSS_PADDING,
         EVP_sha1},
        {0, 0, CRY_PROC_RSA_PSS_SIGN, CRY_PROC_RSA_PSS_VERIFY, CRY_HASH_SHA256, RSA_PKCS1_PSS_PADDING,
         EVP_sha256},
    };
    const std::vector<std::uint8_t> message = FromHex("54686520717569636b2062726f776e20666f78");
    for (const auto& c : signatures) {
        SCOPED_TRACE(testing::Message() << "sign " << c.sign << " digest " << c.hashId);
        std::vector<std::uint8_t> signature;
        ASSERT_EQ(ours.Sign(c.sign, c.hashId, message, &signature), CRY_OK);
        EXPECT_TRUE(PeerVerify(peer.get(), c.peerPadding, c.md(), message, signature));
        signature = PeerSign(peer.get(), c.peerPadding, c.md(), message);
        ASSERT_FALSE(signature.empty());
        // Verify yields a status and a result, and both must be right: the call has to succeed and
        // the result has to be 0 for a match.
        EXPECT_EQ(ours.Verify(c.verify, c.hashId, message, signature), std::pair(CRY_OK, 0u));
    }
}

INSTANTIATE_TEST_SUITE_P(KeySizes, OracleRsaExchange, ::testing::Values(1024u, 2048u));

TEST(OracleMpi, GeneratedPrimesPassThePeersTest) {
    TestScratch scratch;
    for (std::size_t bits : {256u, 512u, 1024u}) {
        CRY_MPI x;
        MpiInit(&x);
        // The assertion asks for a 0 return before x is used, since a failed generation would
        // leave nothing meaningful to test.
        ASSERT_EQ(MpiGenPrime(&x, bits, false, SystemRandom, nullptr, scratch.View()), 0);
        std::vector<std::uint8_t> bytes(MpiByteLength(&x));
        MpiWriteBinary(&x, bytes.data(), bytes.size());
        BIGNUM* bn = BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr);
        BN_CTX* ctx = BN_CTX_new();
        EXPECT_EQ(BN_check_prime(bn, ctx, nullptr), 1) << bits;
        // The top bit must be set: a 256-bit prime has to lie between 2^255 and 2^256.
        EXPECT_EQ(BN_num_bits(bn), static_cast<int>(bits));
        BN_CTX_free(ctx);
        BN_free(bn);
    }
}

// Random operands at the sizes with their own Montgomery steps (512 and 1024 bits) and beside
// them, and moduli whose top words are all ones so that every carry of the product is taken.
TEST(OracleMpi, ExponentiationMatchesThePeer) {
    TestScratch scratch;
    BN_CTX* ctx = BN_CTX_new();
    BIGNUM *n = BN_new(), *a = BN_new(), *e = BN_new(), *expected = BN_new();
    // Carries a value across as big-endian bytes. Zero has no bytes in OpenSSL's count, so it
    // arrives as a read of size 0.
    auto toMpi = [](const BIGNUM* bn) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(BN_num_bytes(bn)));
        BN_bn2bin(bn, bytes.data());
        CRY_MPI x;
        MpiInit(&x);
        MpiReadBinary(&x, bytes.data(), bytes.size());
        return x;
    };
    for (int bits : {480, 512, 544, 1000, 1024, 1056, 2048}) {
        for (int round = 0; round < 24; ++round) {
            SCOPED_TRACE(testing::Message() << bits << " bits, round " << round);
            // The top bit fixes the exact length, so each size really reaches its own code path,
            // and the low bit keeps the modulus odd, as Montgomery reduction requires.
            ASSERT_EQ(BN_rand(n, bits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ODD), 1);
            if (round % 4 == 0) {  // 2^bits - 1 - 2 x (a 64-bit value)
                BN_one(n);
                BN_lshift(n, n, bits);
                // An odd amount is taken from an even power of two, so n stays odd. Round 0
                // subtracts 1 and gives 2^bits - 1, all ones.
                BN_sub_word(n, 1 + 2 * (static_cast<BN_ULONG>(round) * 0x9E3779B9u));
            }
            // Drawn after n has its final value, because the base must lie below the modulus
            // actually used.
            ASSERT_EQ(BN_rand_range(a, n), 1);
            // N - 1 is -1 modulo N, so the result is 1 for an even exponent and N - 1 for an odd
            // one, the two ends of the range.
            if (round % 4 == 1) BN_sub(a, n, BN_value_one());  // N - 1
            ASSERT_EQ(BN_rand(e, bits, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY), 1);
            ASSERT_EQ(BN_mod_exp(expected, a, e, n, ctx), 1);
            CRY_MPI x, rr, ma = toMpi(a), me = toMpi(e), mn = toMpi(n), want = toMpi(expected);
            MpiInit(&x);
            MpiInit(&rr);
            ASSERT_EQ(MpiExpMod(&x, &ma, &me, &mn, &rr, scratch.View()), 0);
            EXPECT_EQ(MpiCmpMpi(&x, &want), 0);
        }
    }
    for (BIGNUM* bn : {n, a, e, expected}) BN_free(bn);
    BN_CTX_free(ctx);
}

// A hand-made RSAPrivateKey from the record's fields, independent of the library's writers.
void PutLength(std::vector<std::uint8_t>& out, std::size_t n) {
    // DER wants the shortest form of a length: below 128 the byte is the length itself.
    if (n < 0x80) {
        out.push_back(static_cast<std::uint8_t>(n));
    } else if (n < 0x100) {
        out.insert(out.end(), {0x81, static_cast<std::uint8_t>(n)});
    } else {
        // Two length bytes reach 65535, far above the body of a 1024-bit key. A length of 608 is
        // 0x260 and is written 82 02 60.
        out.insert(out.end(), {0x82, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
    }
}

// Writes a fixed-width big-endian field as a minimal DER INTEGER. Leading zeros go, but the last
// byte always stays, so a zero field becomes 02 01 00. The field needs at least one byte.
void PutInteger(std::vector<std::uint8_t>& out, const std::uint8_t* field, std::size_t size) {
    std::size_t skip = 0;
    while (skip + 1 < size && field[skip] == 0) ++skip;
    std::vector<std::uint8_t> body;
    // DER integers are signed, so a set top bit needs a zero byte before it. A 128-byte modulus
    // starting with 0xC5 gets a 129-byte body and the header 02 81 81.
    if (field[skip] & 0x80) body.push_back(0);
    body.insert(body.end(), field + skip, field + size);
    out.push_back(0x02);
    PutLength(out, body.size());
    out.insert(out.end(), body.begin(), body.end());
}

TEST(OracleRsa, KeyPairRecordsPassThePeersCheck) {
    for (std::int32_t flag : {1, 0}) {
        auto pub = std::make_unique<RsaPublicKeyRecord>();
        auto priv = std::make_unique<RsaPrivateKeyRecord>();
        RsaKeyRequest request{1024, flag};
        ASSERT_EQ(ENCRYPT_GenerateRsaKeyPair(pub.get(), priv.get(), &request), 0);
        std::vector<std::uint8_t> body;
        const std::uint8_t zero = 0;
        // Version 0 marks a key with two primes. The fields after it must keep the order of
        // RSAPrivateKey: modulus, public exponent, private exponent, both primes, both prime
        // exponents, coefficient.
        PutInteger(body, &zero, 1);
        PutInteger(body, priv->modulus, 128);
        PutInteger(body, priv->publicExponent, 128);
        PutInteger(body, priv->exponent, 128);
        PutInteger(body, priv->prime[0], 64);
        PutInteger(body, priv->prime[1], 64);
        PutInteger(body, priv->primeExponent[0], 64);
        PutInteger(body, priv->primeExponent[1], 64);
        PutInteger(body, priv->coefficient, 64);
        // The SEQUENCE header goes into a second vector because its length is known only when the
        // body is complete.
        std::vector<std::uint8_t> der = {0x30};
        PutLength(der, body.size());
        der.insert(der.end(), body.begin(), body.end());
        Pkey key = PeerPrivateKey(der);
        ASSERT_TRUE(key) << flag;
        EXPECT_TRUE(PeerCheckKey(key.get())) << flag;
    }
}

}  // namespace
