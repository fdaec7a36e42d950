/*
 * Runs the RSA operations through a fixture that fills their input and output structures, and
 * checks result codes, lengths and recovered data. One 1024-bit pair is generated for the whole
 * suite and kept in DER form, and each suite test loads the private form into a context of its
 * own. Where an operation hides its padding, the tests call RsaPublic directly to build or open a
 * block. The last tests start from a context without a key or with a random source that fails.
 */
#include "RsaTestSupport.h"
#include "TestHex.h"

#include <qorcrypt/CryHash.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using cry::RsaPublic;

// Key generation is slow, so it runs once per suite. The generating context stays alive in shared
// for tests that need a context which never loaded a key, while rsa is rebuilt for each test, so a
// change such as setting ctx.length does not carry over.
class RsaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        shared = new RsaFixture;
        ASSERT_EQ(shared->Generate(1024, &publicKey, &privateKey), CRY_OK);
    }
    static void TearDownTestSuite() {
        delete shared;
        shared = nullptr;
    }
    void SetUp() override {
        rsa = std::make_unique<RsaFixture>();
        ASSERT_EQ(cry::RsaSetParam(&rsa->ctx, CRY_SET_CFG_RSA_PRIVATE_KEY, privateKey.data(),
                                   static_cast<std::int32_t>(privateKey.size())),
                  CRY_OK);
    }

    static RsaFixture* shared;
    static std::vector<std::uint8_t> publicKey, privateKey;
    std::unique_ptr<RsaFixture> rsa;
};
RsaFixture* RsaTest::shared = nullptr;
std::vector<std::uint8_t> RsaTest::publicKey, RsaTest::privateKey;

TEST_F(RsaTest, GeneratedKeyHasTheFixedPublicForm) {
    // 140 = 3 bytes of SEQUENCE header, 3 of INTEGER header, 129 of modulus and 5 of exponent. The
    // modulus takes 129 because its top bit is set and DER then needs a leading 00. The content
    // length 0x89 is 137 = 3 + 129 + 5, and the exponent starts at 135.
    ASSERT_EQ(publicKey.size(), 140u);
    EXPECT_EQ(ToHex(publicKey.data(), 7), "30818902818100");
    EXPECT_EQ(ToHex(publicKey.data() + 135, 5), "0203010001");
    EXPECT_EQ(MpiBitLength(&shared->ctx.n), 1024u);
    EXPECT_GT(MpiCmpMpi(&shared->ctx.p, &shared->ctx.q), 0);
    EXPECT_EQ(cry::RsaCheckPrivateKey(&shared->ctx), 0);
    EXPECT_EQ(rsa->ctx.version, 0u);
}

// The least room for a 1024-bit pair is 150 bytes for the public and 620 for the private form;
// each capacity is tried one byte short while the other is sufficient.
TEST_F(RsaTest, KeyPairChecksSizeAndRoomFirst) {
    RsaFixture f;
    std::vector<std::uint8_t> pub(149), priv(620);
    QORCRY_PROC_IN in{};
    in.hashIdOrBits = 1024;
    QORCRY_PROC_OUT out{};
    out.publicKey = pub.data();
    out.publicKeyCapacity = 149;
    out.privateKey = priv.data();
    out.privateKeyCapacity = 620;
    EXPECT_EQ(f.Process(CRY_PROC_RSA_KEY_PAIR, in, out), CRY_ERR_OUT_BUFFER);
    // From here on the claimed 150 is one more than pub holds, so these calls must be refused
    // before anything is written.
    out.publicKeyCapacity = 150;
    out.privateKeyCapacity = 619;
    EXPECT_EQ(f.Process(CRY_PROC_RSA_KEY_PAIR, in, out), CRY_ERR_OUT_BUFFER);
    // The private room is still 619 here, yet the length error comes back: the key size is checked
    // before the room.
    in.hashIdOrBits = 4096;
    EXPECT_EQ(f.Process(CRY_PROC_RSA_KEY_PAIR, in, out), CRY_ERR_DATA_LENGTH);
    in.hashIdOrBits = 1024;
    out.privateKeyCapacity = 620;
    out.publicKey = nullptr;
    EXPECT_EQ(f.Process(CRY_PROC_RSA_KEY_PAIR, in, out), CRY_ERR_NULL_POINTER);
}

TEST_F(RsaTest, GeneratedPairEncryptsAndDecryptsWithoutLoading) {
    const std::vector<std::uint8_t> message = FromHex("00112233445566778899");
    std::vector<std::uint8_t> cipher, plain;
    // shared has only generated its key and never loaded one, so generation itself must leave the
    // context ready for both directions.
    ASSERT_EQ(shared->Encrypt(CRY_PROC_RSA_V15_ENCRYPT, 0, message, &cipher), CRY_OK);
    ASSERT_EQ(shared->Decrypt(CRY_PROC_RSA_V15_DECRYPT, 0, cipher, &plain), CRY_OK);
    EXPECT_EQ(plain, message);
}

TEST_F(RsaTest, PaddingsRoundTripWithEveryUsableDigest) {
    // The longest message is the 128-byte modulus less the padding overhead: 11 bytes for v1.5,
    // giving 117, and twice the digest size plus 2 for OAEP, which is 42 for SHA-1 and 66 for a
    // 32-byte digest.
    struct {
        std::uint32_t encrypt, decrypt, hashId;
        std::size_t maxMessage;
    } cases[] = {
        {CRY_PROC_RSA_V15_ENCRYPT, CRY_PROC_RSA_V15_DECRYPT, 0, 117},
        {CRY_PROC_RSA_OAEP_ENCRYPT, CRY_PROC_RSA_OAEP_DECRYPT, CRY_HASH_SHA1, 128 - 42},
        {CRY_PROC_RSA_OAEP_ENCRYPT, CRY_PROC_RSA_OAEP_DECRYPT, CRY_HASH_SHA256, 128 - 66},
        {CRY_PROC_RSA_OAEP_ENCRYPT, CRY_PROC_RSA_OAEP_DECRYPT, CRY_HASH_SM3, 128 - 66},
    };
    for (const auto& c : cases) {
        for (std::size_t length : {std::size_t{0}, std::size_t{1}, c.maxMessage}) {
            SCOPED_TRACE(testing::Message() << c.encrypt << " " << c.hashId << " " << length);
            std::vector<std::uint8_t> message(length, 0xA5), cipher, plain;
            ASSERT_EQ(rsa->Encrypt(c.encrypt, c.hashId, message, &cipher), CRY_OK);
            ASSERT_EQ(rsa->Decrypt(c.decrypt, c.hashId, cipher, &plain), CRY_OK);
            EXPECT_EQ(plain, message);
        }
        // One byte over the limit is an operation failure, not a length error.
        std::vector<std::uint8_t> tooLong(c.maxMessage + 1), cipher;
        EXPECT_EQ(rsa->Encrypt(c.encrypt, c.hashId, tooLong, &cipher), CRY_ERR_FAIL);
    }
    const std::vector<std::uint8_t> message = FromHex("616263");
    for (auto [sign, verify] : {std::pair{CRY_PROC_RSA_V15_SIGN, CRY_PROC_RSA_V15_VERIFY},
                                std::pair{CRY_PROC_RSA_PSS_SIGN, CRY_PROC_RSA_PSS_VERIFY}}) {
        for (std::uint32_t id :
             {CRY_HASH_MD5, CRY_HASH_SHA1, CRY_HASH_SHA256, CRY_HASH_SHA384, CRY_HASH_SM3}) {
            SCOPED_TRACE(testing::Message() << sign << " " << id);
            std::vector<std::uint8_t> signature;
            ASSERT_EQ(rsa->Sign(sign, id, message, &signature), CRY_OK);
            EXPECT_EQ(rsa->Verify(verify, id, message, signature), std::pair(CRY_OK, 0u));
            // A signature that does not match is a successful call with result 1, so callers must
            // look at both values of the pair.
            EXPECT_EQ(rsa->Verify(verify, id, FromHex("616264"), signature), std::pair(CRY_OK, 1u));
            // Byte 40 is changed because the leading bytes then stay as they were, and the altered
            // number still compares with the modulus as before in all but freak cases.
            signature[40] ^= 0x01;
            EXPECT_EQ(rsa->Verify(verify, id, message, signature), std::pair(CRY_OK, 1u));
        }
    }
}

TEST_F(RsaTest, DecryptionLengthsAndRoom) {
    std::vector<std::uint8_t> cipher, plain;
    ASSERT_EQ(rsa->Encrypt(CRY_PROC_RSA_V15_ENCRYPT, 0, FromHex("01020304"), &cipher), CRY_OK);
    std::vector<std::uint8_t> shortInput(cipher.begin(), cipher.end() - 1);
    EXPECT_EQ(rsa->Decrypt(CRY_PROC_RSA_V15_DECRYPT, 0, shortInput, &plain), CRY_ERR_DATA_LENGTH);
    // The input must be exactly as long as the modulus; even an extra zero byte at the end is
    // refused.
    std::vector<std::uint8_t> longInput = cipher;
    longInput.push_back(0);
    EXPECT_EQ(rsa->Decrypt(CRY_PROC_RSA_V15_DECRYPT, 0, longInput, &plain), CRY_ERR_DATA_LENGTH);
    // Room is judged by the longest message the padding allows, 117 bytes, and not by the 4 bytes
    // actually recovered, so 116 is too little.
    EXPECT_EQ(rsa->Decrypt(CRY_PROC_RSA_V15_DECRYPT, 0, cipher, &plain, 128 - 12), CRY_ERR_OUT_BUFFER);
    ASSERT_EQ(rsa->Decrypt(CRY_PROC_RSA_V15_DECRYPT, 0, cipher, &plain, 128 - 11), CRY_OK);
    EXPECT_EQ(ToHex(plain), "01020304");
}

// A type-2 block built by hand with a chosen number of padding bytes.
std::vector<std::uint8_t> HandBlock(std::size_t padding) {
    std::vector<std::uint8_t> block(128, 0x33);
    // The zero first byte also keeps the block, read as a number, below the 1024-bit modulus.
    block[0] = 0x00;
    block[1] = 0x02;
    // The separator ends the padding and what follows is the message. With 8 padding bytes it sits
    // at index 10 and leaves 117 bytes; with 7 it sits at index 9 and leaves 118.
    block[2 + padding] = 0x00;
    return block;
}

TEST_F(RsaTest, ShortPaddingIsRefused) {
    std::vector<std::uint8_t> cipher(128), plain;
    // RsaPublic is called here before any operation has run on this context, so the test sets the
    // length itself.
    rsa->ctx.length = 128;
    ASSERT_EQ(RsaPublic(&rsa->ctx, HandBlock(7).data(), cipher.data()), 0);
    EXPECT_EQ(rsa->Decrypt(CRY_PROC_RSA_V15_DECRYPT, 0, cipher, &plain), CRY_ERR_FAIL);
    // Eight padding bytes are the fewest accepted, one more than in the refused block above.
    ASSERT_EQ(RsaPublic(&rsa->ctx, HandBlock(8).data(), cipher.data()), 0);
    ASSERT_EQ(rsa->Decrypt(CRY_PROC_RSA_V15_DECRYPT, 0, cipher, &plain), CRY_OK);
    EXPECT_EQ(plain.size(), 128u - 11);
    std::vector<std::uint8_t> type1 = HandBlock(20);
    // Twenty padding bytes are plenty, so only the block type can cause this refusal: type 1
    // belongs to signatures.
    type1[1] = 0x01;
    ASSERT_EQ(RsaPublic(&rsa->ctx, type1.data(), cipher.data()), 0);
    EXPECT_EQ(rsa->Decrypt(CRY_PROC_RSA_V15_DECRYPT, 0, cipher, &plain), CRY_ERR_FAIL);
}

TEST_F(RsaTest, DigestInfoFollowsTheDigestSize) {
    const std::vector<std::uint8_t> message = FromHex("616263");
    std::vector<std::uint8_t> signature;
    EXPECT_EQ(rsa->Sign(CRY_PROC_RSA_V15_SIGN, CRY_HASH_SHA224, message, &signature), CRY_ERR_FAIL);
    ASSERT_EQ(rsa->Sign(CRY_PROC_RSA_V15_SIGN, CRY_HASH_SM3, message, &signature), CRY_OK);
    std::vector<std::uint8_t> block(128);
    // The public operation undoes the signature and shows the padded block: 00 01, a run of FF,
    // 00, then 51 bytes made of a 19-byte prefix and the 32-byte digest, starting at 128 - 51 =
    // 77.
    ASSERT_EQ(RsaPublic(&rsa->ctx, signature.data(), block.data()), 0);
    // SM3("abc") from the standard's own example, under the SHA-256 identifier.
    EXPECT_EQ(ToHex(block.data() + 128 - 51, 51),
              "3031300d060960864801650304020105000420"
              "66c7f0f462eeedd9d1f2d46bdc10e4e24167c4875cf2f7a2297da02b8f4ba8e0");
    EXPECT_EQ(ToHex(block.data(), 3), "0001ff");
}

TEST_F(RsaTest, VerificationInputChecks) {
    const std::vector<std::uint8_t> message = FromHex("616263");
    std::vector<std::uint8_t> signature;
    ASSERT_EQ(rsa->Sign(CRY_PROC_RSA_V15_SIGN, CRY_HASH_SHA256, message, &signature), CRY_OK);
    // A 127-byte signature is a call error, unlike a full-length one that merely does not match.
    signature.pop_back();
    EXPECT_EQ(rsa->Verify(CRY_PROC_RSA_V15_VERIFY, CRY_HASH_SHA256, message, signature).first,
              CRY_ERR_DATA_LENGTH);

    // A public key alone verifies; it cannot sign or decrypt.
    RsaFixture pub;
    ASSERT_EQ(cry::RsaSetParam(&pub.ctx, CRY_SET_CFG_RSA_PUBLIC_KEY, publicKey.data(),
                               static_cast<std::int32_t>(publicKey.size())),
              CRY_OK);
    ASSERT_EQ(rsa->Sign(CRY_PROC_RSA_PSS_SIGN, CRY_HASH_SHA256, message, &signature), CRY_OK);
    EXPECT_EQ(pub.Verify(CRY_PROC_RSA_PSS_VERIFY, CRY_HASH_SHA256, message, signature),
              std::pair(CRY_OK, 0u));
    EXPECT_EQ(pub.Sign(CRY_PROC_RSA_PSS_SIGN, CRY_HASH_SHA256, message, &signature), CRY_ERR_FAIL);
}

TEST(RsaKeys, LoadingRefusesBrokenData) {
    RsaFixture f;
    // A lone INTEGER, tag 02, stands where both key forms need an outer SEQUENCE, tag 30.
    const std::vector<std::uint8_t> notSequence = FromHex("0203010001");
    EXPECT_EQ(cry::RsaSetParam(&f.ctx, CRY_SET_CFG_RSA_PRIVATE_KEY, notSequence.data(), 5), CRY_ERR_FAIL);
    EXPECT_EQ(cry::RsaSetParam(&f.ctx, CRY_SET_CFG_RSA_PUBLIC_KEY, notSequence.data(), 5), CRY_ERR_FAIL);
    // The SEQUENCE claims 10 content bytes but 7 follow, and the second INTEGER claims 5 but has
    // 2.
    const std::vector<std::uint8_t> truncated = FromHex("300A 0201 00 0205 0102");
    EXPECT_EQ(cry::RsaSetParam(&f.ctx, CRY_SET_CFG_RSA_PRIVATE_KEY, truncated.data(), 9), CRY_ERR_FAIL);
    EXPECT_EQ(cry::RsaSetParam(&f.ctx, CRY_SET_CFG_RSA_PRIVATE_KEY, nullptr, 9), CRY_ERR_NULL_POINTER);
    EXPECT_EQ(cry::RsaSetParam(&f.ctx, CRY_SET_CFG_RSA_PRIVATE_KEY, truncated.data(), -1),
              CRY_ERR_DATA_LENGTH);
    // No key at all: nothing is read from uninitialised numbers.
    std::uint8_t block[256] = {};
    const std::uint8_t one = 1;
    QORCRY_PROC_IN in{&one, 1, nullptr, 0, nullptr, 0, 0};
    QORCRY_PROC_OUT out{};
    out.out = block;
    out.outCapacity = sizeof block;
    EXPECT_EQ(f.Process(CRY_PROC_RSA_V15_ENCRYPT, in, out), CRY_ERR_FAIL);
    in.data = block;
    in.dataLength = 0;  // the length of a modulus that is not there
    EXPECT_EQ(f.Process(CRY_PROC_RSA_V15_DECRYPT, in, out), CRY_ERR_FAIL);
    // The missing modulus counts as length 0, so 128 fails the length comparison, while the 0
    // above matches it and has to be stopped by the check for a key.
    in.dataLength = 128;
    EXPECT_EQ(f.Process(CRY_PROC_RSA_V15_DECRYPT, in, out), CRY_ERR_DATA_LENGTH);
}

int FailingRandom(void*, std::uint8_t*, std::size_t) {
    return -1;
}

TEST(RsaKeys, AFailingRandomSourceFailsEveryUser) {
    RsaFixture f(FailingRandom);
    std::vector<std::uint8_t> pub, priv;
    EXPECT_EQ(f.Generate(512, &pub, &priv), CRY_ERR_FAIL);
    // The failing context cannot make a key, so a working one supplies it. Loading that key into f
    // must still succeed, which shows that loading does not depend on the random source.
    RsaFixture good;
    ASSERT_EQ(good.Generate(512, &pub, &priv), CRY_OK);
    ASSERT_EQ(cry::RsaSetParam(&f.ctx, CRY_SET_CFG_RSA_PRIVATE_KEY, priv.data(),
                               static_cast<std::int32_t>(priv.size())),
              CRY_OK);
    std::vector<std::uint8_t> cipher, plain;
    // The v1.5 encryption padding is made of random bytes, so it cannot be built without the
    // source.
    EXPECT_EQ(f.Encrypt(CRY_PROC_RSA_V15_ENCRYPT, 0, FromHex("01"), &cipher), CRY_ERR_FAIL);
    ASSERT_EQ(good.Encrypt(CRY_PROC_RSA_V15_ENCRYPT, 0, FromHex("01"), &cipher), CRY_OK);
    EXPECT_EQ(f.Decrypt(CRY_PROC_RSA_V15_DECRYPT, 0, cipher, &plain), CRY_ERR_FAIL);  // blinding needs random
}

}  // namespace
