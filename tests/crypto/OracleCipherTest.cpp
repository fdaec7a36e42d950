// AES and SM4 in ECB, CBC and OFB against OpenSSL on random data given in random pieces.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>

#include "CryInstanceFixture.h"
#include "TestHex.h"

namespace {

std::vector<std::uint8_t> Oracle(const EVP_CIPHER* cipher, const std::vector<std::uint8_t>& key,
                                 const std::uint8_t* iv, const std::vector<std::uint8_t>& data) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::vector<std::uint8_t> out(data.size() + 16);
    int n = 0, tail = 0;
    EXPECT_EQ(EVP_EncryptInit_ex(ctx, cipher, nullptr, key.data(), iv), 1);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EXPECT_EQ(EVP_EncryptUpdate(ctx, out.data(), &n, data.data(), static_cast<int>(data.size())), 1);
    EXPECT_EQ(EVP_EncryptFinal_ex(ctx, out.data() + n, &tail), 1);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

struct Suite {
    const char* name;
    const EVP_CIPHER* (*oracle)();
    std::size_t keyBytes;
    bool sm4;
    std::uint32_t modeKind;
};

const Suite kSuites[] = {
    {"aes-128-ecb", EVP_aes_128_ecb, 16, false, CRY_SET_CFG_AES_ECB},
    {"aes-128-cbc", EVP_aes_128_cbc, 16, false, CRY_SET_CFG_AES_CBC},
    {"aes-128-ofb", EVP_aes_128_ofb, 16, false, CRY_SET_CFG_AES_OFB},
    {"aes-192-ecb", EVP_aes_192_ecb, 24, false, CRY_SET_CFG_AES_ECB},
    {"aes-192-cbc", EVP_aes_192_cbc, 24, false, CRY_SET_CFG_AES_CBC},
    {"aes-192-ofb", EVP_aes_192_ofb, 24, false, CRY_SET_CFG_AES_OFB},
    {"aes-256-ecb", EVP_aes_256_ecb, 32, false, CRY_SET_CFG_AES_ECB},
    {"aes-256-cbc", EVP_aes_256_cbc, 32, false, CRY_SET_CFG_AES_CBC},
    {"aes-256-ofb", EVP_aes_256_ofb, 32, false, CRY_SET_CFG_AES_OFB},
    {"sm4-ecb", EVP_sm4_ecb, 16, true, CRY_SET_CFG_SM4_ECB},
    {"sm4-cbc", EVP_sm4_cbc, 16, true, CRY_SET_CFG_SM4_CBC},
    {"sm4-ofb", EVP_sm4_ofb, 16, true, CRY_SET_CFG_SM4_OFB},
};

// Encrypts (or decrypts) data in pieces of random whole blocks, the IV carried across calls.
std::vector<std::uint8_t> InPieces(CryTestInstance& cry, std::uint32_t op,
                                   const std::vector<std::uint8_t>& data, std::uint8_t* iv,
                                   std::mt19937& rng) {
    std::vector<std::uint8_t> all;
    for (std::size_t at = 0; at < data.size();) {
        std::size_t piece = std::min<std::size_t>(data.size() - at, 16 * (rng() % 6));
        std::vector<std::uint8_t> part(data.begin() + at, data.begin() + at + piece), out;
        EXPECT_EQ(cry.Cipher(op, part, out, iv), CRY_OK);
        all.insert(all.end(), out.begin(), out.end());
        at += piece;
    }
    return all;
}

TEST(OracleCipher, AllModesMatchOpenSsl) {
    std::mt19937 rng(7);
    for (const auto& s : kSuites) {
        SCOPED_TRACE(s.name);
        for (int round = 0; round < 20; ++round) {
            std::vector<std::uint8_t> key(s.keyBytes), data(16 * (rng() % 40));
            std::uint8_t iv[16], ivStart[16];
            for (auto& b : key) b = static_cast<std::uint8_t>(rng());
            for (auto& b : data) b = static_cast<std::uint8_t>(rng());
            for (auto& b : ivStart) b = static_cast<std::uint8_t>(rng());

            CryTestInstance cry(CRY_ALG_AES | CRY_ALG_SM4);
            std::uint32_t encrypt = s.sm4 ? CRY_PROC_SM4_ENCRYPT : CRY_PROC_AES_ENCRYPT;
            ASSERT_EQ(cry.Set(s.modeKind), CRY_OK);
            ASSERT_EQ(cry.Set(s.sm4 ? CRY_SET_CFG_SM4_ENC_KEY : CRY_SET_CFG_AES_ENC_KEY, key), CRY_OK);
            std::copy(ivStart, ivStart + 16, iv);
            auto ours = InPieces(cry, encrypt, data, iv, rng);
            ASSERT_EQ(ToHex(ours), ToHex(Oracle(s.oracle(), key, ivStart, data)));

            ASSERT_EQ(cry.Set(s.sm4 ? CRY_SET_CFG_SM4_DEC_KEY : CRY_SET_CFG_AES_DEC_KEY, key), CRY_OK);
            std::copy(ivStart, ivStart + 16, iv);
            ASSERT_EQ(InPieces(cry, encrypt + 1, ours, iv, rng), data);
        }
    }
}

}  // namespace
