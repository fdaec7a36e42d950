// PTZ commands on a live view's own link: the live view's channel in each body, sent on the
// stream connection without waiting for an answer.
#include "PreviewFixture.h"

namespace {

using namespace std::chrono_literals;
using simdev::Bytes;

TEST_F(PreviewTest, PtzLinkFormsTravelOnTheLiveViewsConnection) {
    DUZ_AZU_PREVIEWINFO request = Request(true);
    request.lChannel = 6;
    const LONG view = DUZ_AZU_RealPlay_V40(kUser, &request, nullptr, nullptr);
    ASSERT_GE(view, 0) << DUZ_AZU_GetLastError();
    static char trans[] = {'\x01', '\x02'};
    ASSERT_TRUE(DUZ_AZU_PTZControl_EX(view, 21, 1)) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(DUZ_AZU_PTZControlWithSpeed_EX(view, 11, 0, 3)) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(DUZ_AZU_PTZPreset_EX(view, 8, 2)) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(DUZ_AZU_PTZTrack_EX(view, 37)) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(DUZ_AZU_TransPTZ_EX(view, trans, 2)) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(DUZ_AZU_PTZCruise_EX(view, 30, 1, 1, 5)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    ASSERT_TRUE(device.WaitForRequests(7, 3s));
    for (int i = 0; i < 100 && RequestsOf(0x30200).size() < 4; ++i) std::this_thread::sleep_for(10ms);

    const auto control = RequestsOf(0x30200);
    ASSERT_EQ(control.size(), 4u);
    EXPECT_EQ(control[0].body, (Bytes{0, 0, 0, 6, 0xFF, 0xFF, 0xFF, 0xEA}));
    EXPECT_EQ(control[1].body, (Bytes{0, 0, 0, 6, 0, 0, 0, 8, 0, 0, 0, 2}));
    EXPECT_EQ(control[2].body, (Bytes{0, 0, 0, 6, 0, 0, 0, 37}));
    // The cruise form asks the user store for the device's version; this user is not in it, so
    // the numbers go one lower as for an old device.
    EXPECT_EQ(control[3].body, (Bytes{0, 0, 0, 6, 0, 0, 0, 30, 0, 0, 0, 4}));
    const auto speed = RequestsOf(0x30203);
    ASSERT_EQ(speed.size(), 1u);
    EXPECT_EQ(speed[0].body, (Bytes{0, 0, 0, 6, 0, 0, 0, 11, 0, 0, 0, 3}));
    const auto transparent = RequestsOf(0x30601);
    ASSERT_EQ(transparent.size(), 1u);
    EXPECT_EQ(transparent[0].body, (Bytes{0, 0, 0, 2, 0, 0, 0, 6, 1, 2}));
    const auto start = RequestsOf(0x30000);
    ASSERT_EQ(start.size(), 1u);
    for (const auto& r : control) EXPECT_EQ(r.connection, start[0].connection);

    ASSERT_TRUE(DUZ_AZU_StopRealPlay(view));
    EXPECT_FALSE(DUZ_AZU_PTZControl_EX(view, 21, 0));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_FALSE(DUZ_AZU_PTZTrack(view, 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
}

}  // namespace
