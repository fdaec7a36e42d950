// AES and SM4 of the crypto library: published vectors, the order of checks, and streaming.
#include <gtest/gtest.h>

#include "CryInstanceFixture.h"
#include "CryPaths.h"
#include "TestHex.h"

namespace {

using AesPaths = BothCryptoPaths;

// Nine copies of the block: a run of blocks in flight and single blocks after it.
TEST_P(AesPaths, Fips197Examples) {
    std::vector<std::uint8_t> plain;
    for (int i = 0; i < 9; ++i) {
        auto block = FromHex("00112233445566778899aabbccddeeff");
        plain.insert(plain.end(), block.begin(), block.end());
    }
    struct Case {
        const char* key;
        const char* cipher;
    } cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "8ea2b7ca516745bfeafc49904b496089"},
    };
    for (const auto& c : cases) {
        CryTestInstance cry(CRY_ALG_AES);
        std::vector<std::uint8_t> out, back;
        std::string expected;
        for (int i = 0; i < 9; ++i) expected += c.cipher;
        ASSERT_EQ(cry.Set(CRY_SET_CFG_AES_ENC_KEY, FromHex(c.key)), CRY_OK);
        ASSERT_EQ(cry.Cipher(CRY_PROC_AES_ENCRYPT, plain, out), CRY_OK);
        EXPECT_EQ(ToHex(out), expected);
        ASSERT_EQ(cry.Set(CRY_SET_CFG_AES_DEC_KEY, FromHex(c.key)), CRY_OK);
        ASSERT_EQ(cry.Cipher(CRY_PROC_AES_DECRYPT, out, back), CRY_OK);
        EXPECT_EQ(back, plain);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, AesPaths, ::testing::Bool(), CryptoPathName);

TEST(BlockCipher, Sm4StandardExample) {
    const auto key = FromHex("0123456789abcdeffedcba9876543210");
    CryTestInstance cry(CRY_ALG_SM4);
    ASSERT_EQ(cry.Set(CRY_SET_CFG_SM4_ECB), CRY_OK);
    ASSERT_EQ(cry.Set(CRY_SET_CFG_SM4_ENC_KEY, key), CRY_OK);
    std::vector<std::uint8_t> out;
    ASSERT_EQ(cry.Cipher(CRY_PROC_SM4_ENCRYPT, key, out), CRY_OK);
    EXPECT_EQ(ToHex(out), "681edf34d206965e86b3e94f536e4246");

    // The second example: the same block encrypted one million times, in place.
    std::vector<std::uint8_t> block = key;
    QORCRY_PROC_IN in{block.data(), 16, nullptr, 0, nullptr, 0, 0};
    QORCRY_PROC_OUT o{};
    o.out = block.data();
    o.outCapacity = 16;
    for (int i = 0; i < 1000000; ++i) ASSERT_EQ(cry.Run(CRY_PROC_SM4_ENCRYPT, in, o), CRY_OK);
    EXPECT_EQ(ToHex(block), "595298c7c6fd271f0402f804c33d3f66");
}

TEST(BlockCipher, ChecksComeInOrder) {
    CryTestInstance cry(CRY_ALG_AES | CRY_ALG_SM4);
    std::vector<std::uint8_t> out;
    std::uint8_t iv[16] = {};
    // SM4 before any mode: the context holds none of the three.
    ASSERT_EQ(cry.Set(CRY_SET_CFG_SM4_ENC_KEY, std::vector<std::uint8_t>(16, 1)), CRY_OK);
    EXPECT_EQ(cry.Cipher(CRY_PROC_SM4_ENCRYPT, std::vector<std::uint8_t>(16), out), CRY_ERR_FAIL);
    // AES with no key yet.
    EXPECT_EQ(cry.Cipher(CRY_PROC_AES_ENCRYPT, std::vector<std::uint8_t>(16), out), CRY_ERR_FAIL);
    EXPECT_EQ(cry.Set(CRY_SET_CFG_AES_ENC_KEY, std::vector<std::uint8_t>(20)), CRY_ERR_KEY_LENGTH);
    EXPECT_EQ(cry.Set(CRY_SET_CFG_SM4_ENC_KEY, std::vector<std::uint8_t>(24)), CRY_ERR_KEY_LENGTH);

    ASSERT_EQ(cry.Set(CRY_SET_CFG_AES_CBC), CRY_OK);
    ASSERT_EQ(cry.Set(CRY_SET_CFG_AES_ENC_KEY, std::vector<std::uint8_t>(16, 7)), CRY_OK);
    EXPECT_EQ(cry.Cipher(CRY_PROC_AES_ENCRYPT, std::vector<std::uint8_t>(16), out, iv, 15),
              CRY_ERR_DATA_LENGTH);
    EXPECT_EQ(cry.Cipher(CRY_PROC_AES_ENCRYPT, std::vector<std::uint8_t>(16), out, nullptr),
              CRY_ERR_NULL_POINTER);
    EXPECT_EQ(cry.Cipher(CRY_PROC_AES_ENCRYPT, std::vector<std::uint8_t>(17), out, iv), CRY_ERR_DATA_LENGTH);
    EXPECT_EQ(cry.Cipher(CRY_PROC_AES_ENCRYPT, {}, out, iv), CRY_OK);

    // A negative length has its low four bits clear and still must not pass.
    QORCRY_PROC_IN in{iv, -16, iv, 16, nullptr, 0, 0};
    QORCRY_PROC_OUT o{};
    o.out = iv;
    o.outCapacity = 16;
    EXPECT_EQ(cry.Run(CRY_PROC_AES_ENCRYPT, in, o), CRY_ERR_DATA_LENGTH);
    in.dataLength = 32;  // capacity 16
    EXPECT_EQ(cry.Run(CRY_PROC_AES_ENCRYPT, in, o), CRY_ERR_OUT_BUFFER);
    EXPECT_EQ(QORCRY_Process(cry.Handle(), CRY_PROC_AES_ENCRYPT, nullptr, 0, &o, sizeof(o)),
              CRY_ERR_NULL_POINTER);

    // SM4 CBC does not look at the IV length.
    ASSERT_EQ(cry.Set(CRY_SET_CFG_SM4_CBC), CRY_OK);
    EXPECT_EQ(cry.Cipher(CRY_PROC_SM4_ENCRYPT, std::vector<std::uint8_t>(16), out, iv, 15), CRY_OK);
}

TEST(BlockCipher, ChainedCallsContinueOneStream) {
    const std::vector<std::uint8_t> plain =
        FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    struct Mode {
        std::uint32_t aesKind, sm4Kind;
    } modes[] = {{CRY_SET_CFG_AES_CBC, CRY_SET_CFG_SM4_CBC}, {CRY_SET_CFG_AES_OFB, CRY_SET_CFG_SM4_OFB}};
    for (const auto& m : modes) {
        for (bool sm4 : {false, true}) {
            CryTestInstance cry(CRY_ALG_AES | CRY_ALG_SM4);
            std::uint32_t op = sm4 ? CRY_PROC_SM4_ENCRYPT : CRY_PROC_AES_ENCRYPT;
            ASSERT_EQ(cry.Set(sm4 ? m.sm4Kind : m.aesKind), CRY_OK);
            ASSERT_EQ(cry.Set(sm4 ? CRY_SET_CFG_SM4_ENC_KEY : CRY_SET_CFG_AES_ENC_KEY, key), CRY_OK);
            std::uint8_t ivWhole[16] = {9}, ivPieces[16] = {9};
            std::vector<std::uint8_t> whole, first, second;
            ASSERT_EQ(cry.Cipher(op, plain, whole, ivWhole), CRY_OK);
            ASSERT_EQ(cry.Cipher(op, {plain.begin(), plain.begin() + 16}, first, ivPieces), CRY_OK);
            ASSERT_EQ(cry.Cipher(op, {plain.begin() + 16, plain.end()}, second, ivPieces), CRY_OK);
            first.insert(first.end(), second.begin(), second.end());
            EXPECT_EQ(first, whole);
            EXPECT_EQ(std::vector<std::uint8_t>(ivWhole, ivWhole + 16),
                      std::vector<std::uint8_t>(ivPieces, ivPieces + 16));

            // Decryption kinds set up the inverse; OFB keeps the forward schedule.
            ASSERT_EQ(cry.Set(sm4 ? CRY_SET_CFG_SM4_DEC_KEY : CRY_SET_CFG_AES_DEC_KEY, key), CRY_OK);
            std::uint8_t iv[16] = {9};
            std::vector<std::uint8_t> back;
            ASSERT_EQ(cry.Cipher(op + 1, whole, back, iv), CRY_OK);
            EXPECT_EQ(back, plain);
        }
    }
}

}  // namespace
