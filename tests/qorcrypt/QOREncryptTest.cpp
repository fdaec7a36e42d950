/*
 * Exercises the key wrapper through its plain functions and directly through its class, along with
 * the aligned allocator. A key pair has to be generated before anything can be decrypted, and a
 * new one replaces the last. To produce ciphertext the tests drive the crypto library themselves,
 * with an instance separate from the wrapper's. The remaining cases cover refused arguments and
 * size limits.
 */
#include "AlignedBlock.h"
#include "QOREncrypt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Destroy {
    void operator()(NetSDK::CQorCryptInterface* p) const { Core_DestroyQOREncrypt(p); }
};
using Object = std::unique_ptr<NetSDK::CQorCryptInterface, Destroy>;

TEST(QOREncrypt, EachCallMakesANewKeyAndDecryptionUsesTheLast) {
    Object object(Core_CreateQOREncrypt());
    ASSERT_TRUE(object);
    std::uint8_t first[1024], second[1024];
    std::uint32_t firstLength = 0, secondLength = 0;
    ASSERT_EQ(Interim_GeneratePublicKey(object.get(), first, &firstLength), 1);
    ASSERT_EQ(Interim_GeneratePublicKey(object.get(), second, &secondLength), 1);
    ASSERT_EQ(firstLength, 140u);
    ASSERT_EQ(secondLength, 140u);
    EXPECT_NE(std::memcmp(first, second, 140), 0);

    // Encrypt to the second key with a plain library instance of its own.
    QORCRY_PARAM param{CRY_ALG_RSA, {}};
    // The library allocates nothing here itself: it reports two block sizes, and the caller
    // supplies both blocks before QORCRY_Create. The vectors must outlive every use of lib.
    QORCRY_MEM_TAB tabs[2] = {};
    ASSERT_EQ(QORCRY_GetMemSize(&param, tabs), CRY_OK);
    std::vector<std::uint8_t> persistent(tabs[0].size + 16), scratch(tabs[1].size + 16);
    // Rounds up to a multiple of 16. An address ending in 9 moves 7 bytes on; the move is 15 at
    // most, which the 16 spare bytes cover.
    auto align = [](std::vector<std::uint8_t>& v) {
        auto p = reinterpret_cast<std::uintptr_t>(v.data());
        return reinterpret_cast<void*>((p + 15) & ~std::uintptr_t{15});
    };
    tabs[0].base = align(persistent);
    tabs[1].base = align(scratch);
    void* lib = nullptr;
    ASSERT_EQ(QORCRY_Create(&param, tabs, &lib), CRY_OK);
    auto encryptTo = [&](const std::uint8_t* key, const char* text, std::uint8_t* cipher) {
        ASSERT_EQ(QORCRY_SetParam(lib, CRY_SET_CFG_RSA_PUBLIC_KEY, key, 140), CRY_OK);
        QORCRY_PROC_IN in{};
        in.data = reinterpret_cast<const std::uint8_t*>(text);
        in.dataLength = static_cast<std::int32_t>(std::strlen(text));
        QORCRY_PROC_OUT out{};
        out.out = cipher;
        out.outCapacity = 128;
        ASSERT_EQ(QORCRY_Process(lib, CRY_PROC_RSA_V15_ENCRYPT, &in, sizeof in, &out, sizeof out), CRY_OK);
    };
    std::uint8_t cipher[128];
    encryptTo(second, "challenge-0123456789", cipher);
    std::uint8_t plain[41] = {};
    std::uint32_t plainLength = 0;
    ASSERT_EQ(Interim_DecryptByPrivateKey(object.get(), 128, cipher, plain, sizeof plain, &plainLength), 1);
    EXPECT_EQ(plainLength, 20u);
    EXPECT_EQ(std::memcmp(plain, "challenge-0123456789", 20), 0);

    // The same text under the replaced key must fail, which proves that the object holds only its
    // latest private key.
    encryptTo(first, "challenge-0123456789", cipher);
    EXPECT_EQ(Interim_DecryptByPrivateKey(object.get(), 128, cipher, plain, sizeof plain, &plainLength), 0);
}

TEST(QOREncrypt, DecryptionRefusals) {
    Object object(Core_CreateQOREncrypt());
    // One byte longer than a valid block, so that the call with length 129 still names memory that
    // exists.
    std::uint8_t cipher[129] = {1}, plain[256];
    std::uint32_t length = 0;
    // No key pair yet: the private key cannot be loaded.
    EXPECT_EQ(Interim_DecryptByPrivateKey(object.get(), 128, cipher, plain, sizeof plain, &length), 0);
    std::uint8_t key[140];
    std::uint32_t keyLength = 0;
    // From here a valid key is loaded, so each refusal below comes from the one argument that is
    // wrong: only a length of exactly 128 is taken.
    ASSERT_EQ(Interim_GeneratePublicKey(object.get(), key, &keyLength), 1);
    EXPECT_EQ(Interim_DecryptByPrivateKey(object.get(), 127, cipher, plain, sizeof plain, &length), 0);
    EXPECT_EQ(Interim_DecryptByPrivateKey(object.get(), 129, cipher, plain, sizeof plain, &length), 0);
    EXPECT_EQ(Interim_DecryptByPrivateKey(nullptr, 128, cipher, plain, sizeof plain, &length), 0);
    EXPECT_EQ(Interim_DecryptByPrivateKey(object.get(), 128, nullptr, plain, sizeof plain, &length), 0);
    EXPECT_EQ(Interim_DecryptByPrivateKey(object.get(), 128, cipher, plain, sizeof plain, nullptr), 0);
    EXPECT_EQ(Interim_GeneratePublicKey(object.get(), nullptr, &keyLength), 0);
    EXPECT_EQ(Interim_GeneratePublicKey(nullptr, key, &keyLength), 0);
    Core_DestroyQOREncrypt(nullptr);
}

// Checks both sides of the limit: 1025 bytes are refused with 0, and 1024 are accepted and
// reported back.
TEST(QOREncrypt, SetPrivateKeyKeepsNothingAboveItsRoom) {
    NetSDK::CQOREncrypt object;
    std::vector<std::uint8_t> big(1025, 0x30);
    EXPECT_EQ(object.SetPrivateKey(big.data(), 1025), 0u);
    EXPECT_EQ(object.SetPrivateKey(big.data(), 1024), 1024u);
    std::uint8_t pub[1024], priv[1024];
    std::uint32_t pubLength = 0, privLength = 0;
    ASSERT_EQ(object.GenerateRSAKey(pub, &pubLength, priv, &privLength), 1);
    EXPECT_EQ(pubLength, 140u);
    EXPECT_GT(privLength, 600u);
    EXPECT_EQ(priv[0], 0x30);
}

TEST(QOREncrypt, AlignedBlocks) {
    for (std::size_t alignment : {4u, 16u, 64u}) {
        void* p = NetSDK::AlignMalloc(100, alignment);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignment, 0u);
        // The four bytes just before the block hold a distance. It is at least 4, leaving room for
        // this field, and alignment adds at most alignment - 1, so for 16 it lies between 4 and
        // 19.
        std::uint32_t distance;
        std::memcpy(&distance, static_cast<std::uint8_t*>(p) - 4, 4);
        EXPECT_GE(distance, 4u);
        EXPECT_LT(distance, 4u + alignment);
        std::memset(p, 0x5A, 100);
        NetSDK::AlignFree(p, 100);
    }
    // 3 is not a power of two, unlike the alignments tried above, and yields null.
    EXPECT_EQ(NetSDK::AlignMalloc(10, 3), nullptr);
}

}  // namespace
