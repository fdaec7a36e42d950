// PTZ exports through the product library against the simulated device: each body as the device
// receives it, written here by hand, on the three roads.
#include <zentnetsdk/ZentNetSDK.h>

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using simdev::Bytes;
using namespace std::chrono_literals;

class PtzApiTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
        ASSERT_TRUE(DUZ_AZU_Init());
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
        device.ClearRequests();
    }
    void TearDown() override {
        DUZ_AZU_Cleanup();
        device.Stop();
    }

    // The bodies of the requests of that command, in order.
    std::vector<Bytes> BodiesOf(std::uint32_t command, std::size_t atLeast = 1) {
        device.WaitForRequests(atLeast, 2000ms);
        std::vector<Bytes> out;
        for (auto deadline = std::chrono::steady_clock::now() + 2s;
             std::chrono::steady_clock::now() < deadline;) {
            out.clear();
            for (const auto& r : device.Requests())
                if (r.command == command) out.push_back(r.body);
            if (out.size() >= atLeast) break;
        }
        return out;
    }

    simdev::SimDevice device;
    LONG user = -1;
};

struct BodyCase {
    const char* name;
    std::function<BOOL(LONG user)> call;
    std::uint32_t command;
    Bytes body;
};

TEST_F(PtzApiTest, EveryOneShotBodyReachesTheDeviceAsWritten) {
    static char trans[] = {'\x81', '\x01', '\x06'};
    DUZ_AZU_POINT_FRAME frame{1, 2, 0x100, 0x200, -1};
    const BodyCase cases[] = {
        {"control start",
         [](LONG u) { return DUZ_AZU_PTZControl_Other(u, 3, 21, 0); },
         0x30200,
         {0, 0, 0, 3, 0, 0, 0, 21}},
        {"control stop is the complement",
         [](LONG u) { return DUZ_AZU_PTZControl_Other(u, 3, 21, 1); },
         0x30200,
         {0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xEA}},
        {"with speed",
         [](LONG u) { return DUZ_AZU_PTZControlWithSpeed_Other(u, 1, 11, 0, 7); },
         0x30203,
         {0, 0, 0, 1, 0, 0, 0, 11, 0, 0, 0, 7}},
        {"preset",
         [](LONG u) { return DUZ_AZU_PTZPreset_Other(u, 2, 39, 300); },
         0x30200,
         {0, 0, 0, 2, 0, 0, 0, 39, 0, 0, 1, 0x2C}},
        {"cruise, new device unchanged",
         [](LONG u) { return DUZ_AZU_PTZCruise_Other(u, 1, 30, 1, 1, 5); },
         0x30200,
         {0, 0, 0, 1, 0, 0, 0, 30, 1, 1, 0, 5}},
        {"track",
         [](LONG u) { return DUZ_AZU_PTZTrack_Other(u, 4, 37); },
         0x30200,
         {0, 0, 0, 4, 0, 0, 0, 37}},
        {"transparent",
         [](LONG u) { return DUZ_AZU_TransPTZ_Other(u, 1, trans, 3); },
         0x30601,
         {0, 0, 0, 2, 0, 0, 0, 1, 0x81, 0x01, 0x06}},
        {"transparent empty",
         [](LONG u) { return DUZ_AZU_TransPTZ_Other(u, 5, trans, 0); },
         0x30601,
         {0, 0, 0, 2, 0, 0, 0, 5}},
        {"control right", [](LONG u) { return DUZ_AZU_GetPTZCtrl_Other(u, 9); }, 0x30201, {0, 0, 0, 9}},
        {"zoom in",
         [&](LONG u) { return DUZ_AZU_PTZSelZoomIn_EX(u, 1, &frame); },
         0x30290,
         {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 1, 0, 0, 0, 2, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        device.ClearRequests();
        ASSERT_TRUE(c.call(user)) << DUZ_AZU_GetLastError();
        EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
        const auto bodies = BodiesOf(c.command);
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0], c.body);
    }
}

TEST_F(PtzApiTest, OldDevicesGetCruiseNumbersOneLowerWithWrap) {
    DUZ_AZU_Logout_V30(user);
    device.EditLogin([](simdev::SimLogin& l) { l.deviceVersion = 0x0300209B; });
    user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    ASSERT_GE(user, 0);
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_PTZCruise_Other(user, 1, 30, 1, 1, 5));
    ASSERT_TRUE(DUZ_AZU_PTZCruise_Other(user, 1, 31, 1, 1, 5));
    ASSERT_TRUE(DUZ_AZU_PTZCruise_Other(user, 1, 30, 0, 0, 0));
    const auto bodies = BodiesOf(0x30200, 3);
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0], (Bytes{0, 0, 0, 1, 0, 0, 0, 30, 0, 0, 0, 4}));
    EXPECT_EQ(bodies[1], (Bytes{0, 0, 0, 1, 0, 0, 0, 31, 0, 0, 0, 5}));
    EXPECT_EQ(bodies[2], (Bytes{0, 0, 0, 1, 0, 0, 0, 30, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(PtzApiTest, BadArgumentsAreRefusedBeforeAnythingIsSent) {
    DUZ_AZU_POINT_FRAME* noFrame = nullptr;
    const std::function<BOOL()> calls[] = {
        [&] { return DUZ_AZU_PTZControl_Other(user, 1, 21, 2); },
        [&] { return DUZ_AZU_PTZControl_Other(user, 1, 0xFFFFFFFFu, 0); },
        [&] { return DUZ_AZU_PTZControlWithSpeed_Other(user, 1, 21, 5, 1); },
        [&] { return DUZ_AZU_PTZPreset_Other(user, 1, 0xFFFFFFFFu, 1); },
        [&] { return DUZ_AZU_PTZCruise_Other(user, 1, 0xFFFFFFFFu, 1, 1, 1); },
        [&] { return DUZ_AZU_PTZTrack_Other(user, 1, 0xFFFFFFFFu); },
        [&] { return DUZ_AZU_TransPTZ_Other(user, 1, nullptr, 4); },
        [&] { return DUZ_AZU_PTZSelZoomIn_EX(user, 1, noFrame); },
        [&] { return DUZ_AZU_GetPTZCruise(user, 1, 1, nullptr); },
        [&] { return DUZ_AZU_GetPTZProtocol(user, nullptr); },
        [&] { return DUZ_AZU_PTZControl_EX(3, 21, 2); },
        [&] { return DUZ_AZU_TransPTZ_EX(3, nullptr, 1); },
    };
    for (const auto& call : calls) {
        EXPECT_FALSE(call());
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    }
    EXPECT_FALSE(DUZ_AZU_PTZControl_Other(user + 1, 1, 21, 0));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_USER_NOT_FOUND));
    // No live view in the slot.
    EXPECT_FALSE(DUZ_AZU_PTZControl(5, 21, 0));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    for (const auto& r : device.Requests())
        EXPECT_NE(r.command & 0xFFF00u, 0x30200u) << std::hex << r.command;
}

TEST_F(PtzApiTest, ProtocolListFromTheDeviceOrBuiltIn) {
    Bytes reply(4008, 0);
    reply[2] = 0x0F;
    reply[3] = 0xA8;  // 4008
    reply[4 + 20 + 3] = 77;
    std::memcpy(reply.data() + 4 + 20 + 4, "SIMPROTO", 8);
    reply[4004] = 0;
    reply[4005] = 0;
    reply[4006] = 1;
    reply[4007] = 0;  // 256 rows claimed: clamped to 200
    simdev::SimScript script;
    script.reply.body = reply;
    device.SetScript(0x111080, script);
    DUZ_AZU_PTZCFG list;
    std::memset(&list, 0xCC, sizeof list);
    ASSERT_TRUE(DUZ_AZU_GetPTZProtocol(user, &list)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(list.dwSize, 4016u);
    EXPECT_EQ(list.dwPtzNum, 200u);
    EXPECT_EQ(list.struPtzProtocol[1].dwType, 77u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(list.struPtzProtocol[1].byDescribe), 8), "SIMPROTO");
    EXPECT_EQ(list.byRes[0], 0xCC);

    // The wrong length is refused and leaves the list alone.
    script.reply.body.resize(4000);
    device.SetScript(0x111080, script);
    std::memset(&list, 0xCC, sizeof list);
    EXPECT_FALSE(DUZ_AZU_GetPTZProtocol(user, &list));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(list.dwSize, 0xCCCCCCCCu);

    // A device that does not know the query (status 13, error 23) gets the built-in list.
    simdev::SimScript unknown;
    unknown.reply.status = 13;
    device.SetScript(0x111080, unknown);
    ASSERT_TRUE(DUZ_AZU_GetPTZProtocol(user, &list)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    EXPECT_EQ(list.dwPtzNum, 103u);
    EXPECT_EQ(list.struPtzProtocol[8].dwType, 8u);
    EXPECT_STREQ(reinterpret_cast<char*>(list.struPtzProtocol[8].byDescribe), "PELCO_D");
    EXPECT_STREQ(reinterpret_cast<char*>(list.struPtzProtocol[102].byDescribe), "I3_Z2200");
    EXPECT_EQ(list.struPtzProtocol[103].dwType, 0xCCCCCCCCu);

    // Any other failure leaves it untouched.
    unknown.reply.status = 2;
    device.SetScript(0x111080, unknown);
    std::memset(&list, 0xCC, sizeof list);
    EXPECT_FALSE(DUZ_AZU_GetPTZProtocol(user, &list));
    EXPECT_EQ(list.dwSize, 0xCCCCCCCCu);
}

TEST_F(PtzApiTest, CruiseReplyIsCopiedAsSentUpToItsLimit) {
    simdev::SimScript script;
    script.reply.body.assign(200, 0x5A);
    device.SetScript(0x30210, script);
    unsigned char out[256];
    std::memset(out, 0, sizeof out);
    ASSERT_TRUE(DUZ_AZU_GetPTZCruise(user, 2, 3, out)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(out[127], 0x5A);
    EXPECT_EQ(out[128], 0);
    const auto bodies = BodiesOf(0x30210);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], (Bytes{0, 0, 0, 2, 0, 0, 0, 3}));
}

TEST(PtzApiUninitialised, EveryFormNeedsTheSdk) {
    EXPECT_FALSE(DUZ_AZU_PTZControl_Other(0, 1, 21, 0));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_INITIALISED));
    EXPECT_FALSE(DUZ_AZU_PTZControl_EX(0, 21, 0));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_INITIALISED));
}

}  // namespace
