#include "PreviewFixture.h"

#include <LinkUsers.h>

#include <atomic>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {
simdev::Bytes Pattern(std::size_t size, std::uint8_t seed) {
    simdev::Bytes b(size);
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 31 + (i >> 8));
    return b;
}
}  // namespace

class PreviewStartModes : public PreviewTest, public testing::WithParamInterface<bool> {};

TEST_P(PreviewStartModes, CallbackGetsTheHeadThenEveryByteTheDeviceSent) {
    SetStream({Pattern(1000, 1), Pattern(70000, 2), Pattern(3, 3)});
    Received got;
    DUZ_AZU_PREVIEWINFO request = Request(GetParam());
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &request, &RecordData, &got);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(got.WaitDataBytes(StreamBytes().size(), 5s));
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
    ASSERT_FALSE(got.pieces.empty());
    EXPECT_EQ(got.pieces.front().first, static_cast<DWORD>(DUZ_AZU_SYSHEAD));
    EXPECT_EQ(got.pieces.front().second, Head());
    EXPECT_EQ(got.Heads(), 1u);
    EXPECT_EQ(got.Data(), StreamBytes());

    // Channel 1, main stream, no request type, no record stream, no capability, TCP.
    const auto starts = RequestsOf(0x30000);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].body, (simdev::Bytes{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// The look-ups of a link's user facts, which user 0 is not known to.
std::atomic<int> g_linkLookUps{0};
bool CountLinkLookUp(std::int32_t, bool, LinkUserFacts*) {
    ++g_linkLookUps;
    return false;
}

// The export takes the user's view once; the start links and streams on it, and its link asks
// the store nothing more for a device whose links are not enciphered.
TEST_P(PreviewStartModes, AStartTakesTheUsersViewOnce) {
    g_linkLookUps = 0;
    RegisterLinkUserHooks({&CountLinkLookUp, nullptr});
    SetStream({Pattern(2000, 4)});
    Received got;
    DUZ_AZU_PREVIEWINFO request = Request(GetParam());
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &request, &RecordData, &got);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(got.WaitDataBytes(2000, 5s));
    EXPECT_EQ(UserViews(), 1);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
    EXPECT_EQ(UserViews(), 1);
    EXPECT_EQ(g_linkLookUps.load(), 0);
    RegisterLinkUserHooks({});
}

INSTANTIATE_TEST_SUITE_P(BlockingAndNot, PreviewStartModes, testing::Bool());

TEST_F(PreviewTest, OlderFormsPassTheSubStreamBitAndReachTheSameStart) {
    SetStream({Pattern(500, 9)});
    Received got;
    DUZ_AZU_CLIENTINFO info{};
    info.lChannel = 3;
    info.lLinkMode = 0x80000000u;
    const LONG handle = DUZ_AZU_RealPlay_V30(kUser, &info, &RecordData, &got, TRUE);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(got.WaitDataBytes(500, 5s));
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
    const auto starts = RequestsOf(0x30000);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].body, (simdev::Bytes{0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0}));

    const LONG plain = DUZ_AZU_RealPlay(kUser, &info);
    ASSERT_GE(plain, 0);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(plain));
}

TEST_F(PreviewTest, BadRequestsAndHandlesGetTheirErrors) {
    DUZ_AZU_PREVIEWINFO request = Request(true);
    request.byDecodeEngine = 2;
    EXPECT_EQ(DUZ_AZU_RealPlay_V40(kUser, &request, nullptr, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(DUZ_AZU_RealPlay_V40(kUser, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_EQ(DUZ_AZU_RealPlay_V30(kUser, nullptr, nullptr, nullptr, TRUE), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);

    // A private-only device refuses the standard link modes.
    request = Request(true);
    request.dwLinkMode = 4;
    EXPECT_EQ(DUZ_AZU_RealPlay_V40(kUser, &request, nullptr, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    request.dwLinkMode = 9;
    EXPECT_EQ(DUZ_AZU_RealPlay_V40(kUser, &request, nullptr, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);

    // No device behind the user.
    request = Request(true);
    EXPECT_EQ(DUZ_AZU_RealPlay_V40(7, &request, nullptr, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 47u);

    for (LONG bad : {-1, 512}) {
        EXPECT_FALSE(DUZ_AZU_StopRealPlay(bad));
        EXPECT_EQ(DUZ_AZU_GetLastError(), 17u) << bad;
        EXPECT_FALSE(DUZ_AZU_SaveRealData(bad, const_cast<char*>("x")));
        EXPECT_EQ(DUZ_AZU_GetLastError(), 17u) << bad;
    }
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &request, nullptr, nullptr);
    ASSERT_GE(handle, 0);
    EXPECT_FALSE(DUZ_AZU_StopSaveRealData(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    EXPECT_FALSE(DUZ_AZU_SaveRealData(handle, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    const std::string tooLong(257, 'a');
    EXPECT_FALSE(DUZ_AZU_SaveRealData(handle, const_cast<char*>(tooLong.c_str())));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
    EXPECT_FALSE(DUZ_AZU_SaveRealData(handle, const_cast<char*>("/no/such/folder/file.mp4")));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 34u);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
    EXPECT_FALSE(DUZ_AZU_StopRealPlay(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    EXPECT_FALSE(DUZ_AZU_SetRealDataCallBack(handle, nullptr, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
}

TEST_F(PreviewTest, ADeviceThatIsGoneFailsABlockingStartAndReportsANonBlockingOne) {
    device.Stop();
    DUZ_AZU_PREVIEWINFO request = Request(true);
    EXPECT_EQ(DUZ_AZU_RealPlay_V40(kUser, &request, nullptr, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 7u);

    request = Request(false);
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &request, nullptr, nullptr);
    ASSERT_GE(handle, 0);
    EXPECT_TRUE(WaitException(DUZ_AZU_EXCEPTION_PREVIEW, 20s));
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
}

TEST_F(PreviewTest, KeyFrameRequestsCarryTheChannel) {
    EXPECT_TRUE(DUZ_AZU_MakeKeyFrame(kUser, 5));
    EXPECT_TRUE(DUZ_AZU_MakeKeyFrameSub(kUser, 6));
    const auto main = RequestsOf(0x90100);
    const auto sub = RequestsOf(0x90101);
    ASSERT_EQ(main.size(), 1u);
    ASSERT_EQ(sub.size(), 1u);
    EXPECT_EQ(main[0].body, (simdev::Bytes{0, 0, 0, 5}));
    EXPECT_EQ(sub[0].body, (simdev::Bytes{0, 0, 0, 6}));
}

TEST_F(PreviewTest, ALostLoginIsRenewedAFewTimesAtMost) {
    SetStream({simdev::Bytes(10, 0x21)});
    auto status = [](std::uint32_t s) {
        simdev::SimReply reply;
        reply.status = s;
        return reply;
    };
    simdev::SimScript refuse;
    refuse.once = {status(30)};
    device.SetScript(0x30000, refuse);
    DUZ_AZU_PREVIEWINFO r = Request(true);
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &r, nullptr, nullptr);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(Relogons(), 1);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));

    refuse.once = {status(151), status(30), status(30), status(30)};
    device.SetScript(0x30000, refuse);
    EXPECT_EQ(DUZ_AZU_RealPlay_V40(kUser, &r, nullptr, nullptr), -1);
    EXPECT_EQ(Relogons(), 1 + 3) << "three renewals, then the device's refusal stands";
    EXPECT_EQ(RequestsOf(0x30000).size(), 2u + 4u);
}
