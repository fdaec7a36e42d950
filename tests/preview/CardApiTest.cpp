// The decode-card device exports over the stand-in card library.
#include <HdcStandIn.h>
#include <SimDevice.h>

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

// A live view decoded on a card channel: the card player gets the window block and the
// channel's handle; the card-only calls reach it, and soft-only ones are refused.
TEST_F(CardApiTest, ACardLiveViewPlaysOnItsChannel) {
    simdev::SimDevice device;
    device.EditStream([](simdev::SimStream& s) { s.pieces = {simdev::Bytes(100, 0x44)}; });
    ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
    const LONG user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
    LONG channels = 0;
    ASSERT_TRUE(DUZ_AZU_InitDevice_Card(&channels));
    Hdc().taken = -1;
    DUZ_AZU_CARDINFO info{};
    info.lChannel = 1;
    info.hPlayWnd = reinterpret_cast<DUZ_AZU_WND>(static_cast<std::uintptr_t>(0x55));
    info.dwDisplay1 = 11;
    info.dwDisplay2 = 12;
    info.dwDisplay3 = 13;
    info.dwDisplay4 = 14;
    info.dwDisplay5 = 15;
    EXPECT_EQ(DUZ_AZU_RealPlay_Card_V30(user, &info, channels, 0, TRUE, nullptr, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u) << "no such card channel";
    const LONG handle = DUZ_AZU_RealPlay_Card_V30(user, &info, 2, 0, TRUE, nullptr, nullptr);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(Hdc().streamsOpened, 1);
    EXPECT_EQ(Hdc().displayPara[0], 14u) << "the card's order: the last two words first";
    EXPECT_EQ(Hdc().displayPara[2], 0x55u);
    EXPECT_EQ(Hdc().displayPara[3], 11u);
    EXPECT_EQ(DUZ_AZU_GetChanHandle_Card(handle), static_cast<LONG>(kHdcHandleBase + 2));
    EXPECT_TRUE(DUZ_AZU_OpenSound_Card(handle));
    EXPECT_STREQ(Hdc().lastCall, "HW_PlaySound");
    EXPECT_FALSE(DUZ_AZU_RigisterDrawFun(handle, nullptr, nullptr)) << "soft players only";
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));

    info.dwDisplay3 = 0;
    const LONG noDisplay = DUZ_AZU_RealPlay_Card(user, &info, 0);
    ASSERT_GE(noDisplay, 0) << "without display words the card live view has no player";
    EXPECT_EQ(DUZ_AZU_GetChanHandle_Card(noDisplay), 0);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(noDisplay));
    EXPECT_TRUE(DUZ_AZU_ReleaseDevice_Card());
    EXPECT_TRUE(DUZ_AZU_Logout(user));
}
