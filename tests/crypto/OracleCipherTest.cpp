// AES and SM4 in ECB, CBC and OFB against OpenSSL on random data given in random pieces.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <qorcrypt/ProtocolCiphers.h>

#include <random>

#include "CryInstanceFixture.h"
#include "CryPaths.h"
#include "TestHex.h"

namespace {

std::vector<std::uint8_t> Oracle(const EVP_CIPHER* cipher, const std::vector<std::uint8_t>& key,
                                 const std::uint8_t* iv, const std::vector<std::uint8_t>& data) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // One spare block is kept because OpenSSL may ask for more room than the input; the vector is
    // cut to the real length at the end.
    std::vector<std::uint8_t> out(data.size() + 16);
    int n = 0, tail = 0;
    EXPECT_EQ(EVP_EncryptInit_ex(ctx, cipher, nullptr, key.data(), iv), 1);
    // With padding left on, ECB and CBC would append a whole extra block and the lengths would no
    // longer agree. With it off, their data must be a multiple of 16 bytes or the final step
    // fails.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EXPECT_EQ(EVP_EncryptUpdate(ctx, out.data(), &n, data.data(), static_cast<int>(data.size())), 1);
    EXPECT_EQ(EVP_EncryptFinal_ex(ctx, out.data() + n, &tail), 1);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

// Each row ties an OpenSSL cipher to the mode setting that should match it. The three AES key
// sizes share a mode setting, so only the length of the key tells them apart.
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
        // The size may come out as 0, which sends an empty piece that must succeed and leaves the
        // position unchanged. The data is a multiple of 16 long, so cutting the last piece to what
        // is left still gives whole blocks.
        std::size_t piece = std::min<std::size_t>(data.size() - at, 16 * (rng() % 20));
        std::vector<std::uint8_t> part(data.begin() + at, data.begin() + at + piece), out;
        EXPECT_EQ(cry.Cipher(op, part, out, iv), CRY_OK);
        all.insert(all.end(), out.begin(), out.end());
        at += piece;
    }
    return all;
}

using OracleCipher = BothCryptoPaths;

TEST_P(OracleCipher, AllModesMatchOpenSsl) {
    // The fixed seed repeats the same keys, data and pieces in every run, so a failure can be
    // reproduced.
    std::mt19937 rng(7);
    for (const auto& s : kSuites) {
        SCOPED_TRACE(s.name);
        for (int round = 0; round < 20; ++round) {
            // From 0 to 39 blocks. With no data InPieces makes no call, and both sides compare as
            // empty.
            std::vector<std::uint8_t> key(s.keyBytes), data(16 * (rng() % 40));
            std::uint8_t iv[16], ivStart[16];
            for (auto& b : key) b = static_cast<std::uint8_t>(rng());
            for (auto& b : data) b = static_cast<std::uint8_t>(rng());
            for (auto& b : ivStart) b = static_cast<std::uint8_t>(rng());

            CryTestInstance cry(CRY_ALG_AES | CRY_ALG_SM4);
            std::uint32_t encrypt = s.sm4 ? CRY_PROC_SM4_ENCRYPT : CRY_PROC_AES_ENCRYPT;
            ASSERT_EQ(cry.Set(s.modeKind), CRY_OK);
            ASSERT_EQ(cry.Set(s.sm4 ? CRY_SET_CFG_SM4_ENC_KEY : CRY_SET_CFG_AES_ENC_KEY, key), CRY_OK);
            // InPieces changes the IV it is given, so ivStart is kept for OpenSSL and for the
            // decryption below.
            std::copy(ivStart, ivStart + 16, iv);
            auto ours = InPieces(cry, encrypt, data, iv, rng);
            ASSERT_EQ(ToHex(ours), ToHex(Oracle(s.oracle(), key, ivStart, data)));

            // The same instance goes on to decrypt. The mode set above is not set again, so it
            // must outlast the change of key.
            ASSERT_EQ(cry.Set(s.sm4 ? CRY_SET_CFG_SM4_DEC_KEY : CRY_SET_CFG_AES_DEC_KEY, key), CRY_OK);
            std::copy(ivStart, ivStart + 16, iv);
            // This relies on each decrypt operation being numbered directly after its encrypt
            // operation, for AES and SM4 alike. The pieces are cut anew, so they need not match
            // those used to encrypt.
            ASSERT_EQ(InPieces(cry, encrypt + 1, ours, iv, rng), data);
        }
    }
}

// The command-link cipher: AES-128 against OpenSSL, and every shortened round count the same
// on both paths, on random lengths (zero padding included).
TEST_P(OracleCipher, CommandLinkCipherMatchesOpenSslAndTheOtherPath) {
    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
        std::vector<std::uint8_t> key(16), data(rng() % 600);
        for (auto& b : key) b = static_cast<std::uint8_t>(rng());
        for (auto& b : data) b = static_cast<std::uint8_t>(rng());
        // The count runs from 1 to 10 and each value comes up four times in 40 rounds; 10 is the
        // full AES-128.
        const std::int32_t rounds = 1 + static_cast<std::int32_t>(round % 10);
        // Lengths round up to whole blocks: 1 and 16 give 16, 17 gives 32. Empty data still takes
        // one block.
        const std::size_t padded = data.empty() ? 16 : (data.size() + 15) / 16 * 16;
        SCOPED_TRACE(testing::Message() << "length " << data.size() << " rounds " << rounds);

        auto encrypt = [&](bool portable) {
            cry::CryForcePortable(portable);
            std::vector<std::uint8_t> buffer(data), out(padded);
            // The tail holds 0xCC, not zeros, so the result is right only if the routine clears
            // the padding itself.
            buffer.resize(padded, 0xCC);
            std::uint32_t outLength = 0;
            EXPECT_EQ(
                ENCRYPT_AesEcbEncryptRounds(buffer.data(), std::int32_t(padded), std::int32_t(data.size()),
                                            out.data(), std::int32_t(padded), &outLength, key.data(), rounds),
                0);
            EXPECT_EQ(outLength, padded);
            EXPECT_EQ(buffer, out);  // the buffer holds the ciphertext too
            return out;
        };
        // The other path goes first, so that the path under test is the one left selected for the
        // decryption below.
        const auto other = encrypt(!GetParam());
        const auto ours = encrypt(GetParam());
        ASSERT_EQ(ToHex(ours), ToHex(other));
        // OpenSSL has no shortened AES, so only the full count can be compared with it; lower
        // counts rest on the two paths agreeing and on the way back.
        if (rounds == 10) {
            std::vector<std::uint8_t> plain(data);
            plain.resize(padded, 0);
            ASSERT_EQ(ToHex(ours), ToHex(Oracle(EVP_aes_128_ecb(), key, nullptr, plain)));
        }

        std::vector<std::uint8_t> back(padded);
        std::uint32_t backLength = 0;
        ASSERT_EQ(ENCRYPT_AesEcbDecryptRounds(ours.data(), std::int32_t(padded), back.data(),
                                              std::int32_t(padded), &backLength, key.data(), rounds),
                  0);
        // Decryption returns whole blocks, so the zero padding is cut off before the comparison.
        back.resize(data.size());
        ASSERT_EQ(back, data);
    }
}

// Each test runs twice, once for each value of the path switch.
INSTANTIATE_TEST_SUITE_P(Paths, OracleCipher, ::testing::Bool(), CryptoPathName);

}  // namespace
