// The decode-card device exports over the stand-in card library.
#include <HdcStandIn.h>

#include <zentnetsdk/ZentNetSDK.h>
#include <zrt/ZrtDynLib.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class CardApiTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DUZ_AZU_Init());
        m_module = ZRT_DynLib_Load(HDC_STANDIN);
        ASSERT_NE(m_module, nullptr);
        auto state = reinterpret_cast<HdcStandInStateFn>(ZRT_DynLib_GetSymbol(m_module, "HdcStandIn_State"));
        ASSERT_NE(state, nullptr);
        m_hdc = state();
        *m_hdc = HdcStandInState{};
        ASSERT_TRUE(DUZ_AZU_LoadAdditionalLib(1, HDC_STANDIN));
    }
    void TearDown() override {
        EXPECT_FALSE(DUZ_AZU_ReleaseDevice_Card()) << "a test left the device initialised";
        EXPECT_FALSE(DUZ_AZU_RefreshSurface_Card()) << "a test left the card library loaded";
        EXPECT_TRUE(DUZ_AZU_Cleanup());
        if (m_module) ZRT_DynLib_Unload(m_module);
    }
    HdcStandInState& Hdc() { return *m_hdc; }

private:
    void* m_module = nullptr;
    HdcStandInState* m_hdc = nullptr;
};

}  // namespace

TEST_F(CardApiTest, InitialisationOpensEveryChannelOnceAndReleaseClosesThem) {
    LONG channels = 0;
    ASSERT_TRUE(DUZ_AZU_InitDevice_Card(&channels));
    EXPECT_EQ(channels, 3);
    EXPECT_EQ(Hdc().opened, 3);
    channels = 0;
    EXPECT_TRUE(DUZ_AZU_InitDevice_Card(&channels));
    EXPECT_EQ(channels, 3);
    EXPECT_EQ(Hdc().opened, 3) << "a second initialisation opens nothing";

    EXPECT_TRUE(DUZ_AZU_RefreshSurface_Card());
    EXPECT_FALSE(DUZ_AZU_ClearSurface_Card()) << "the stand-in has no clear entry";
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    Hdc().result = 0x77;
    EXPECT_FALSE(DUZ_AZU_RefreshSurface_Card());
    EXPECT_EQ(DUZ_AZU_GetLastError(), 68u);
    EXPECT_EQ(DUZ_AZU_GetCardLastError_Card(), 0x77);
    Hdc().result = 0;

    DWORD serial = 0;
    EXPECT_TRUE(DUZ_AZU_GetSerialNum_Card(2, &serial));
    EXPECT_EQ(serial, 0xC0FFEE00u + kHdcHandleBase + 2) << "asked with the channel's own handle";
    EXPECT_FALSE(DUZ_AZU_GetSerialNum_Card(3, &serial));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_FALSE(DUZ_AZU_GetSerialNum_Card(0, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);

    EXPECT_TRUE(DUZ_AZU_ResetDSP_Card(1));
    EXPECT_TRUE(DUZ_AZU_ResetDSP_Card(1));
    EXPECT_EQ(Hdc().resets, 2);
    EXPECT_EQ(Hdc().closed, 1) << "channel 1 is closed once";
    EXPECT_FALSE(DUZ_AZU_ResetDSP_Card(-1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);

    EXPECT_TRUE(DUZ_AZU_ReleaseDevice_Card());
    EXPECT_EQ(Hdc().closed, 3) << "the reset channel is not closed again";
    EXPECT_EQ(std::string(Hdc().lastCall), "HW_ReleaseDecDevice");
}

TEST_F(CardApiTest, AFailedChannelOpenUndoesEverything) {
    Hdc().channels = 4;
    Hdc().failOpenAt = 2;
    LONG channels = -1;
    EXPECT_FALSE(DUZ_AZU_InitDevice_Card(&channels));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 68u);
    EXPECT_EQ(Hdc().opened, 2);
    EXPECT_EQ(Hdc().closed, 2);
    EXPECT_EQ(DUZ_AZU_GetCardLastError_Card(), 0x55);
}

TEST_F(CardApiTest, ARefusedDeviceInitialisationIs68AndHoldsNothing) {
    Hdc().initResult = 9;
    EXPECT_FALSE(DUZ_AZU_InitDevice_Card(nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 68u);
    EXPECT_EQ(Hdc().opened, 0);
}

TEST_F(CardApiTest, DirectDrawBeforeTheDeviceIsAppliedByItsInitialisation) {
    int parent = 0;
    ASSERT_TRUE(DUZ_AZU_InitDDraw_Card(&parent, 0x10));
    EXPECT_EQ(Hdc().calls, 0) << "the card is not touched yet";
    ASSERT_TRUE(DUZ_AZU_InitDevice_Card(nullptr));
    EXPECT_EQ(Hdc().ddrawInits, 1);
    EXPECT_EQ(std::string(Hdc().lastCall), "HW_InitDirectDraw");
    EXPECT_EQ(Hdc().lastArgs[0], reinterpret_cast<std::uintptr_t>(&parent));
    EXPECT_EQ(Hdc().lastArgs[1], 0x10u);

    EXPECT_TRUE(DUZ_AZU_ReleaseDevice_Card());
    EXPECT_TRUE(DUZ_AZU_RefreshSurface_Card()) << "the applied output still holds the library";
    EXPECT_TRUE(DUZ_AZU_ReleaseDDraw_Card());
    EXPECT_FALSE(DUZ_AZU_ReleaseDDraw_Card());
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
}

TEST_F(CardApiTest, ReleasesWithoutInitialisationAreRefused) {
    EXPECT_FALSE(DUZ_AZU_ReleaseDevice_Card());
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    EXPECT_FALSE(DUZ_AZU_ReleaseDDraw_Card());
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    ASSERT_TRUE(DUZ_AZU_LoadAdditionalLib(1, "/nonexistent/folder/libHdcKit.so"));
    EXPECT_FALSE(DUZ_AZU_InitDevice_Card(nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 66u);
}
