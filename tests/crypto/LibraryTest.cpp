// The crypto library's interface: sizes, creation, parameter and operation checks, digests.
#include <gtest/gtest.h>

#include "CryInstanceFixture.h"
#include "TestHex.h"

namespace {

QORCRY_MEM_TAB MemTab(void* base, std::uint32_t size) {
    return QORCRY_MEM_TAB{base, size, 16, {}};
}

TEST(Library, SizesAndCreation) {
    QORCRY_PARAM param{CRY_ALG_MD5, {}};
    QORCRY_MEM_TAB tabs[2] = {};
    ASSERT_EQ(QORCRY_GetMemSize(&param, tabs), CRY_OK);
    EXPECT_EQ(tabs[0].alignment, 16u);
    EXPECT_EQ(tabs[1].size, 0u);
    if (sizeof(void*) == 4) {
        EXPECT_EQ(tabs[0].size, 36u + 20u + 88u);
    }

    AlignedBlock block(tabs[0].size + 16);
    void* handle = nullptr;
    QORCRY_MEM_TAB shortTabs[2] = {MemTab(block.Base(), tabs[0].size - 1), MemTab(nullptr, 0)};
    EXPECT_EQ(QORCRY_Create(&param, shortTabs, &handle), CRY_ERR_MEM_TOO_SMALL);
    QORCRY_MEM_TAB misaligned[2] = {MemTab(block.Base() + 8, tabs[0].size), MemTab(nullptr, 0)};
    EXPECT_EQ(QORCRY_Create(&param, misaligned, &handle), CRY_ERR_MEM_ALIGN);
    QORCRY_MEM_TAB exact[2] = {MemTab(block.Base(), tabs[0].size), MemTab(nullptr, 0)};
    EXPECT_EQ(QORCRY_Create(&param, exact, nullptr), CRY_ERR_NULL_POINTER);
    ASSERT_EQ(QORCRY_Create(&param, exact, &handle), CRY_OK);
    EXPECT_EQ(handle, block.Base());

    param.flags = 0x80;
    EXPECT_EQ(QORCRY_GetMemSize(&param, tabs), CRY_ERR_ALG_DISABLED);
    EXPECT_EQ(QORCRY_Create(&param, exact, &handle), CRY_ERR_ALG_DISABLED);
    EXPECT_EQ(QORCRY_GetMemSize(nullptr, tabs), CRY_ERR_NULL_POINTER);
}

TEST(Library, KindAndOperationChecks) {
    CryTestInstance cry(CRY_ALG_SHA);
    EXPECT_EQ(cry.Set(15), CRY_ERR_PARAM_KIND);
    EXPECT_EQ(cry.Set(CRY_SET_CFG_AES_ENC_KEY), CRY_ERR_NULL_POINTER);  // before the missing flag
    EXPECT_EQ(cry.Set(CRY_SET_CFG_AES_ENC_KEY, std::vector<std::uint8_t>(16)), CRY_ERR_ALG_DISABLED);
    EXPECT_EQ(QORCRY_SetParam(nullptr, 0, nullptr, 0), CRY_ERR_NULL_POINTER);

    QORCRY_PROC_IN in{};
    QORCRY_PROC_OUT out{};
    EXPECT_EQ(cry.Run(21, in, out), CRY_ERR_PROC_TYPE);
    EXPECT_EQ(cry.Run(CRY_PROC_AES_ENCRYPT, in, out), CRY_ERR_ALG_DISABLED);
    // Update and final before any digest was selected.
    EXPECT_EQ(cry.Run(CRY_PROC_HASH_UPDATE, in, out), CRY_ERR_FAIL);
    EXPECT_EQ(cry.Run(CRY_PROC_HASH_FINAL, in, out), CRY_ERR_FAIL);
    in.hashIdOrBits = 7;
    EXPECT_EQ(cry.Run(CRY_PROC_HASH_INIT, in, out), CRY_ERR_PARAM_VALUE);
    in.hashIdOrBits = CRY_HASH_MD5;
    EXPECT_EQ(cry.Run(CRY_PROC_HASH_INIT, in, out), CRY_ERR_ALG_DISABLED);
    in.hashIdOrBits = CRY_HASH_SM3;
    EXPECT_EQ(cry.Run(CRY_PROC_HASH_INIT, in, out), CRY_ERR_ALG_DISABLED);

    std::uint32_t version = 0;
    EXPECT_EQ(QORCRY_GetParam(cry.Handle(), CRY_GET_VERSION, &version, 3), CRY_ERR_PARAM_VALUE);
    EXPECT_EQ(QORCRY_GetParam(cry.Handle(), 1, &version, 4), CRY_ERR_PARAM_KIND);
    EXPECT_EQ(QORCRY_GetParam(cry.Handle(), CRY_GET_VERSION, &version, 4), CRY_OK);
    EXPECT_EQ(version, CRY_LIBRARY_VERSION);
}

TEST(Library, RsaBringsShaButNotMd5) {
    CryTestInstance cry(CRY_ALG_RSA);
    QORCRY_PROC_IN in{};
    QORCRY_PROC_OUT out{};
    in.hashIdOrBits = CRY_HASH_MD5;
    EXPECT_EQ(cry.Run(CRY_PROC_HASH_INIT, in, out), CRY_ERR_ALG_DISABLED);
    in.hashIdOrBits = CRY_HASH_SHA256;
    EXPECT_EQ(cry.Run(CRY_PROC_HASH_INIT, in, out), CRY_OK);
    EXPECT_EQ(cry.Run(CRY_PROC_SM4_ENCRYPT, in, out), CRY_ERR_ALG_DISABLED);
}

TEST(Library, DigestOperations) {
    CryTestInstance cry(CRY_ALG_SHA | CRY_ALG_MD5 | CRY_ALG_SM3);
    const std::string text = "abc";
    QORCRY_PROC_IN in{
        reinterpret_cast<const std::uint8_t*>(text.data()), 3, nullptr, 0, nullptr, 0, CRY_HASH_SHA256};
    std::uint8_t digest[64] = {};
    QORCRY_PROC_OUT out{};
    out.out = digest;
    out.outCapacity = 31;
    ASSERT_EQ(cry.Run(CRY_PROC_HASH_INIT, in, out), CRY_OK);
    ASSERT_EQ(cry.Run(CRY_PROC_HASH_UPDATE, in, out), CRY_OK);
    in.dataLength = -1;
    EXPECT_EQ(cry.Run(CRY_PROC_HASH_UPDATE, in, out), CRY_ERR_DATA_LENGTH);
    EXPECT_EQ(cry.Run(CRY_PROC_HASH_FINAL, in, out), CRY_ERR_OUT_BUFFER);
    EXPECT_EQ(ToHex(digest, 64), std::string(128, '0'));
    out.outCapacity = 64;
    ASSERT_EQ(cry.Run(CRY_PROC_HASH_FINAL, in, out), CRY_OK);
    EXPECT_EQ(out.outLength, 32u);
    EXPECT_EQ(ToHex(digest, 32), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    in.dataLength = 3;
    in.hashIdOrBits = CRY_HASH_SM3;
    ASSERT_EQ(cry.Run(CRY_PROC_HASH_INIT, in, out), CRY_OK);
    ASSERT_EQ(cry.Run(CRY_PROC_HASH_UPDATE, in, out), CRY_OK);
    ASSERT_EQ(cry.Run(CRY_PROC_HASH_FINAL, in, out), CRY_OK);
    EXPECT_EQ(ToHex(digest, 32), "66c7f0f462eeedd9d1f2d46bdc10e4e24167c4875cf2f7a2297da02b8f4ba8e0");
}

}  // namespace

namespace {

// SM2 through the interface: it brings SM3, and its kinds and operations reach their routines.
TEST(Library, Sm2ThroughTheInterface) {
    QORCRY_PARAM param{CRY_ALG_SM2, {}};
    QORCRY_MEM_TAB tabs[2] = {};
    ASSERT_EQ(QORCRY_GetMemSize(&param, tabs), CRY_OK);
    EXPECT_GT(tabs[1].size, 0u);
    CryTestInstance cry(CRY_ALG_SM2);
    QORCRY_PROC_IN in{};
    QORCRY_PROC_OUT out{};
    in.hashIdOrBits = CRY_HASH_SM3;
    EXPECT_EQ(cry.Run(CRY_PROC_HASH_INIT, in, out), CRY_OK);
    EXPECT_EQ(cry.Run(CRY_PROC_RSA_KEY_PAIR, in, out), CRY_ERR_ALG_DISABLED);

    std::vector<std::uint8_t> priv(35), pub(67);
    out.privateKey = priv.data();
    out.privateKeyCapacity = 35;
    out.publicKey = pub.data();
    out.publicKeyCapacity = 67;
    ASSERT_EQ(QORCRY_Process(cry.Handle(), CRY_PROC_SM2_KEY_PAIR, nullptr, 0, &out, sizeof out), CRY_OK);
    priv.resize(out.privateKeyLength);
    ASSERT_EQ(cry.Set(CRY_SET_CFG_SM2_PRIVATE_KEY, priv), CRY_OK);
    ASSERT_EQ(cry.Set(CRY_SET_CFG_SM2_PUBLIC_KEY, pub), CRY_OK);
    EXPECT_EQ(cry.Set(CRY_SET_CFG_SM2_USER_ID), CRY_ERR_NULL_POINTER);
    ASSERT_EQ(cry.Set(CRY_SET_CFG_SM2_USER_ID, std::vector<std::uint8_t>{'i', 'd'}), CRY_OK);

    const std::vector<std::uint8_t> message = {1, 2, 3, 4, 5};
    std::vector<std::uint8_t> cipher(200), plain(200), signature(72);
    in = QORCRY_PROC_IN{message.data(), 5, nullptr, 0, nullptr, 0, 0};
    out = QORCRY_PROC_OUT{};
    out.out = cipher.data();
    out.outCapacity = 200;
    ASSERT_EQ(cry.Run(CRY_PROC_SM2_ENCRYPT, in, out), CRY_OK);
    in = QORCRY_PROC_IN{cipher.data(), static_cast<std::int32_t>(out.outLength), nullptr, 0, nullptr, 0, 0};
    out.out = plain.data();
    ASSERT_EQ(cry.Run(CRY_PROC_SM2_DECRYPT, in, out), CRY_OK);
    EXPECT_EQ(std::vector<std::uint8_t>(plain.begin(), plain.begin() + out.outLength), message);

    in = QORCRY_PROC_IN{message.data(), 5, nullptr, 0, nullptr, 0, 0};
    out.out = signature.data();
    out.outCapacity = 72;
    ASSERT_EQ(cry.Run(CRY_PROC_SM2_SIGN, in, out), CRY_OK);
    in = QORCRY_PROC_IN{
        signature.data(), static_cast<std::int32_t>(out.outLength), nullptr, 0, message.data(), 5, 0};
    out.verifyResult = 7;
    ASSERT_EQ(cry.Run(CRY_PROC_SM2_VERIFY, in, out), CRY_OK);
    EXPECT_EQ(out.verifyResult, 0u);
    in.messageLength = 4;
    ASSERT_EQ(cry.Run(CRY_PROC_SM2_VERIFY, in, out), CRY_OK);
    EXPECT_EQ(out.verifyResult, 1u);
}

}  // namespace
