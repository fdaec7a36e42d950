// The player-library exports as an application sees them, over the stand-in player library.
#include <RendoStandIn.h>

#include <zentnetsdk/ZentNetSDK.h>
#include <zrt/ZrtDynLib.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class PlayerApiTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DUZ_AZU_Init());
        m_module = ZRT_DynLib_Load(RENDO_STANDIN);
        ASSERT_NE(m_module, nullptr);
        auto state =
            reinterpret_cast<RendoStandInStateFn>(ZRT_DynLib_GetSymbol(m_module, "RendoStandIn_State"));
        ASSERT_NE(state, nullptr);
        m_rendo = state();
        *m_rendo = RendoStandInState{};
        ASSERT_TRUE(DUZ_AZU_LoadAdditionalLib(0, RENDO_STANDIN));
    }
    void TearDown() override {
        EXPECT_FALSE(DUZ_AZU_ReleaseDDrawDevice()) << "a test left a device-list initialisation behind";
        EXPECT_TRUE(DUZ_AZU_Cleanup());
        if (m_module) ZRT_DynLib_Unload(m_module);
    }
    RendoStandInState& Rendo() { return *m_rendo; }

private:
    void* m_module = nullptr;
    RendoStandInState* m_rendo = nullptr;
};

}  // namespace

TEST(PlayerApiBeforeInit, EveryExportFailsWith3) {
    EXPECT_EQ(DUZ_AZU_IsSupport(), -1);
    EXPECT_FALSE(DUZ_AZU_InitDDrawDevice());
    EXPECT_FALSE(DUZ_AZU_ReleaseDDrawDevice());
    EXPECT_EQ(DUZ_AZU_GetDDrawDeviceTotalNums(), -1);
    EXPECT_FALSE(DUZ_AZU_SetDDrawDevice(0, 0));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 3u);
}

TEST_F(PlayerApiTest, WithoutAHolderTheLibraryIsNotLoadedAndEachCallSays12) {
    EXPECT_EQ(DUZ_AZU_IsSupport(), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    EXPECT_EQ(DUZ_AZU_GetDDrawDeviceTotalNums(), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    EXPECT_FALSE(DUZ_AZU_SetDDrawDevice(3, 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    EXPECT_EQ(Rendo().calls, 0);
}

TEST_F(PlayerApiTest, DeviceListHoldsTheLibraryUntilItsOwnRelease) {
    Rendo().deviceCount = 3;
    Rendo().caps = 0x2F;
    ASSERT_TRUE(DUZ_AZU_InitDDrawDevice());
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    EXPECT_EQ(std::string(Rendo().lastCall), "Rendo_InitDDrawDevice");
    EXPECT_EQ(DUZ_AZU_GetDDrawDeviceTotalNums(), 3);
    EXPECT_EQ(DUZ_AZU_IsSupport(), 0x2F);
    Rendo().caps = 0;
    EXPECT_EQ(DUZ_AZU_IsSupport(), 511) << "a mask of 0 means everything";

    EXPECT_TRUE(DUZ_AZU_SetDDrawDevice(-7, 2)) << "any port passes through";
    EXPECT_EQ(Rendo().lastPort, -7);
    EXPECT_EQ(Rendo().lastArgs[0], 2u);
    Rendo().result = 0;
    EXPECT_FALSE(DUZ_AZU_SetDDrawDevice(4, 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 51u);

    EXPECT_TRUE(DUZ_AZU_ReleaseDDrawDevice());
    EXPECT_EQ(std::string(Rendo().lastCall), "Rendo_ReleaseDDrawDevice");
    EXPECT_EQ(DUZ_AZU_IsSupport(), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u) << "the last holder unloaded the library";
}

TEST_F(PlayerApiTest, ARefusedInitialisationStillHoldsItsReference) {
    Rendo().result = 0;
    EXPECT_FALSE(DUZ_AZU_InitDDrawDevice());
    EXPECT_EQ(DUZ_AZU_GetLastError(), 51u);
    EXPECT_NE(DUZ_AZU_IsSupport(), -1) << "the library stays loaded";
    EXPECT_TRUE(DUZ_AZU_ReleaseDDrawDevice());
}

TEST_F(PlayerApiTest, UnmatchedReleasesAreRefused) {
    ASSERT_TRUE(DUZ_AZU_InitDDrawDevice());
    ASSERT_TRUE(DUZ_AZU_InitDDrawDevice());
    EXPECT_TRUE(DUZ_AZU_ReleaseDDrawDevice());
    EXPECT_NE(DUZ_AZU_IsSupport(), -1) << "one initialisation is still outstanding";
    EXPECT_TRUE(DUZ_AZU_ReleaseDDrawDevice());
    EXPECT_FALSE(DUZ_AZU_ReleaseDDrawDevice());
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
}

TEST_F(PlayerApiTest, AnAbsentLibraryGives64) {
    ASSERT_TRUE(DUZ_AZU_LoadAdditionalLib(0, "/nonexistent/folder/libRendoKit.so"));
    EXPECT_FALSE(DUZ_AZU_InitDDrawDevice());
    EXPECT_EQ(DUZ_AZU_GetLastError(), 64u);
}
