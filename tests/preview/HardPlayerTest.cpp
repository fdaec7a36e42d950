// The card player over the stand-in card library.
#include <HdcStandIn.h>

#include <CardDevice.h>
#include <GlobalCtrl.h>
#include <HardDecodePlayer.h>
#include <HardPlayerDLinker.h>
#include <SoftPlayerFactory.h>
#include <zrt/ZrtDynLib.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

class HardPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        m_module = ZRT_DynLib_Load(HDC_STANDIN);
        ASSERT_NE(m_module, nullptr);
        auto state = reinterpret_cast<HdcStandInStateFn>(ZRT_DynLib_GetSymbol(m_module, "HdcStandIn_State"));
        ASSERT_NE(state, nullptr);
        m_hdc = state();
        *m_hdc = HdcStandInState{};
        ASSERT_EQ(GetGlobalCtrl()->SetLibPath(kCardLib, HDC_STANDIN), 0);
        ASSERT_EQ(CardInitDevice(nullptr), 0);
    }
    void TearDown() override {
        EXPECT_EQ(CardReleaseDevice(), 0);
        EXPECT_EQ(CardBinder().References(), 0u);
        if (m_module) ZRT_DynLib_Unload(m_module);
    }
    HdcStandInState& Hdc() { return *m_hdc; }

private:
    void* m_module = nullptr;
    HdcStandInState* m_hdc = nullptr;
};

LONG PortOf(IPlayerInterface* p) {
    LONG port = -9;
    p->GetPort(&port);
    return port;
}

}  // namespace

TEST_F(HardPlayerTest, ChannelsAreTakenFirstFreeAndAGivenOneMayBeShared) {
    std::vector<IPlayerInterface*> players;
    for (int i = 0; i < 3; ++i) players.push_back(CreateHardPlayer(kFirstFreeCardChannel));
    for (int i = 0; i < 3; ++i) ASSERT_NE(players[i], nullptr);
    EXPECT_EQ(PortOf(players[2]), 2);
    const std::uint32_t held = CardBinder().References();
    EXPECT_EQ(CreateHardPlayer(kFirstFreeCardChannel), nullptr);
    EXPECT_EQ(SdkGetLastError(), 4u);
    EXPECT_EQ(CardBinder().References(), held);

    IPlayerInterface* shared = CreateHardPlayer(1);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(PortOf(shared), 1);
    EXPECT_EQ(CreateHardPlayer(3), nullptr) << "beyond the opened channels";
    EXPECT_EQ(SdkGetLastError(), 4u);

    EXPECT_EQ(DestroySoftPlayer(shared), -1) << "a card player is not a soft player";
    EXPECT_EQ(SdkGetLastError(), 17u);
    EXPECT_EQ(DestroyHardPlayer(shared), 0);
    for (IPlayerInterface* p : players) EXPECT_EQ(DestroyHardPlayer(p), 0);
    EXPECT_EQ(DestroyHardPlayer(nullptr), -1);
}

TEST_F(HardPlayerTest, CallsGoToTheChannelHandleWithTheCardsUnits) {
    IPlayerInterface* player = CreateHardPlayer(kFirstFreeCardChannel);
    ASSERT_NE(player, nullptr);
    std::uint32_t handle = 0;
    EXPECT_EQ(player->GetChanHandle(&handle), 0);
    EXPECT_EQ(handle, kHdcHandleBase);

    EXPECT_EQ(player->SetStreamOpenMode(1), 0);
    EXPECT_EQ(Hdc().lastArgs[0], 0u);
    EXPECT_EQ(player->SetStreamOpenMode(0), 0);
    EXPECT_EQ(Hdc().lastArgs[0], 3u);
    EXPECT_EQ(Hdc().lastPort, static_cast<LONG>(kHdcHandleBase));

    EXPECT_EQ(player->SetPlayPos(0.5f), 0);
    EXPECT_EQ(Hdc().lastArgs[0], 50u);
    Hdc().position = 37;
    EXPECT_FLOAT_EQ(player->GetPlayPos(), 0.37f);

    Hdc().taken = 1000;
    const std::uint8_t data[4000] = {};
    EXPECT_EQ(player->InputData(data, sizeof data), 1000);
    Hdc().taken = 0;
    EXPECT_EQ(player->InputData(data, sizeof data), -1);
    EXPECT_EQ(SdkGetLastError(), 68u);

    const PlayerWindowBlock block{0x51, {1, 2, 3, 4, 5}};
    EXPECT_EQ(player->Play(&block), 0);
    EXPECT_EQ(Hdc().lastCall[3], 'P') << "HW_Play follows the display set-up";

    Hdc().result = 0x31;
    EXPECT_EQ(player->Pause(), -1);
    EXPECT_EQ(SdkGetLastError(), 67u) << "the stand-in has no pause entry";
    EXPECT_EQ(player->SetStreamOpenMode(1), -1);
    EXPECT_EQ(SdkGetLastError(), 68u);
    EXPECT_EQ(player->GetLastError(), 0x31);
    EXPECT_EQ(player->SetSecretKey(1, "k", 128), -2);

    EXPECT_EQ(CardReleaseDevice(), 0);
    EXPECT_EQ(player->SetStreamOpenMode(1), -1) << "the player still calls its own handle";
    EXPECT_EQ(Hdc().lastPort, static_cast<LONG>(kHdcHandleBase));
    EXPECT_EQ(DestroyHardPlayer(player), 0);
    ASSERT_EQ(CardInitDevice(nullptr), 0);
}

TEST_F(HardPlayerTest, PlaySendsTheRecordReorderedAndSetDisplayParaPassesItAsItIs) {
    IPlayerInterface* player = CreateHardPlayer(kFirstFreeCardChannel);
    ASSERT_NE(player, nullptr);
    const PlayerWindowBlock block{0x51, {1, 2, 3, 4, 5}};
    EXPECT_EQ(player->Play(&block), 0);
    const std::uintptr_t expected[7] = {4, 5, 0x51, 1, 2, 3, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Hdc().displayPara[i], expected[i]) << i;

    HdcDisplayPara own{{9, 8, 7, 6, 5, 4, 3}};
    EXPECT_EQ(player->SetDisplayPara(&own), 0);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Hdc().displayPara[i], own.words[i]) << i;
    EXPECT_EQ(DestroyHardPlayer(player), 0);
}
