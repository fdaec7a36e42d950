#include <qorcrypt/HashDescriptor.h>
#include <qorcrypt/Hmac.h>

#include <gtest/gtest.h>

#include <string>

#include "CryPaths.h"
#include "TestHex.h"

namespace {

// Digest of text through a descriptor, in one call or one byte at a time.
std::string DigestHex(std::uint32_t id, const std::string& text, bool bytewise) {
    alignas(16) std::uint8_t context[kHashContextMaxBytes];
    HashDescriptor d{context, 0, nullptr, nullptr, nullptr};
    EXPECT_TRUE(HashDescribe(id, &d));
    d.init(d.context);
    if (bytewise) {
        for (char c : text) d.update(d.context, &c, 1);
    } else {
        d.update(d.context, text.data(), text.size());
    }
    std::uint8_t out[64];
    d.final(d.context, out);
    return ToHex(out, d.digestLength);
}

struct Vector {
    std::uint32_t id;
    std::string text;
    const char* digest;
};

const std::string k56 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
const std::string k112 =
    "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
    "nopqrstu";

const Vector kVectors[] = {
    {CRY_HASH_MD5, "", "d41d8cd98f00b204e9800998ecf8427e"},
    {CRY_HASH_MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
    {CRY_HASH_MD5, "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
    {CRY_HASH_SHA1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {CRY_HASH_SHA1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {CRY_HASH_SHA224, "", "d14a028c2a3a2bc9476102bb288234c415a2b01f828ea62ac5b3e42f"},
    {CRY_HASH_SHA224, "abc", "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"},
    {CRY_HASH_SHA256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {CRY_HASH_SHA256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {CRY_HASH_SHA256, k56, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {CRY_HASH_SHA384, "",
     "38b060a751ac96384cd9327eb1b1e36a21fdb71114be07434c0cc7bf63f6e1da274edebfe76f65fbd51ad2f14898b95b"},
    {CRY_HASH_SHA384, "abc",
     "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
    {CRY_HASH_SHA512, "",
     "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b931b"
     "d"
     "47417a81a538327af927da3e"},
    {CRY_HASH_SHA512, "abc",
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d442"
     "3"
     "643ce80e2a9ac94fa54ca49f"},
    {CRY_HASH_SHA512, k112,
     "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99dec4b5433ac7d329e"
     "e"
     "b6dd26545e96e55b874be909"},
    {CRY_HASH_SM3, "", "1ab21d8355cfa17f8e61194831e81a8f22bec8c728fefb747ed035eb5082aa2b"},
    {CRY_HASH_SM3, "abc", "66c7f0f462eeedd9d1f2d46bdc10e4e24167c4875cf2f7a2297da02b8f4ba8e0"},
    {CRY_HASH_SM3, "abcdabcdabcdabcdabcdabcdabcdabcdabcdabcdabcdabcdabcdabcdabcdabcd",
     "debe9ff92275b8a138604889c18e5a4d6fdb70e5387e5765293dcba39c0c5732"},
};

using HashPaths = BothCryptoPaths;

TEST_P(HashPaths, PublishedVectorsWholeAndBytewise) {
    for (const auto& v : kVectors) {
        SCOPED_TRACE(testing::Message() << "id " << v.id << " length " << v.text.size());
        EXPECT_EQ(DigestHex(v.id, v.text, false), v.digest);
        EXPECT_EQ(DigestHex(v.id, v.text, true), v.digest);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, HashPaths, ::testing::Bool(), CryptoPathName);

TEST(Hash, UnknownIdLeavesDescriptorAlone) {
    int marker = 0;
    HashDescriptor d{&marker, 99, nullptr, nullptr, nullptr};
    EXPECT_FALSE(HashDescribe(7, &d));
    EXPECT_EQ(d.digestLength, 99u);
    EXPECT_EQ(d.init, nullptr);
    EXPECT_TRUE(HashDescribe(CRY_HASH_SHA384, &d));
    EXPECT_EQ(d.context, &marker);
    EXPECT_EQ(d.digestLength, 48u);
}

TEST(Hash, Sha256HexText) {
    char text[65];
    Sha256ToHex("", 0, text);
    EXPECT_STREQ(text, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    Sha256ToHex("abc", 3, text);
    EXPECT_STREQ(text, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// RFC 2104 appendix and RFC 2202 cases for HMAC-MD5.
TEST(Hash, HmacMd5Rfc2202) {
    struct Case {
        std::vector<std::uint8_t> key;
        std::string data;
        const char* mac;
    };
    const Case cases[] = {
        {std::vector<std::uint8_t>(16, 0x0b), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
        {{'J', 'e', 'f', 'e'}, "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
        {std::vector<std::uint8_t>(80, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First",
         "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
    };
    for (const auto& c : cases) {
        std::uint8_t mac[16];
        HmacCompute<Md5Digest>(c.data.data(), c.data.size(), c.key.data(), c.key.size(), 0x36, 0x5c, mac);
        EXPECT_EQ(ToHex(mac, 16), c.mac);
    }
}

}  // namespace
