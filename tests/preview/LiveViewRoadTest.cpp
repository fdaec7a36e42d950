// The whole road an application takes, through the product library against the simulated
// device: log in, watch and save a live view, log out.
#include <zentnetsdk/ZentNetSDK.h>

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

namespace {

constexpr auto kWait = std::chrono::seconds(5);
using Bytes = std::vector<std::uint8_t>;

struct Received {
    std::mutex lock;
    std::condition_variable changed;
    Bytes head;
    Bytes data;

    bool WaitForData(std::size_t n) {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, kWait, [&] { return data.size() >= n; });
    }
};

void ZENT_CALL OnData(LONG, DWORD type, unsigned char* buffer, DWORD size, void* user) {
    auto* r = static_cast<Received*>(user);
    {
        std::lock_guard<std::mutex> guard(r->lock);
        Bytes& into = type == DUZ_AZU_SYSHEAD ? r->head : r->data;
        into.insert(into.end(), buffer, buffer + size);
    }
    r->changed.notify_all();
}

Bytes ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(LiveViewRoad, LoginLiveViewSaveAndLogoutThroughTheProductLibrary) {
    simdev::SimDevice device;
    Bytes header(40);
    for (std::size_t i = 0; i < header.size(); ++i) header[i] = static_cast<std::uint8_t>(0xA0 + i);
    const std::vector<Bytes> pieces = {Bytes(700, 0x11), Bytes(300, 0x22)};
    device.EditStream([&](simdev::SimStream& s) {
        std::copy(header.begin(), header.end(), s.mediaHeader.begin());
        s.pieces = pieces;
    });
    ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
    ASSERT_TRUE(DUZ_AZU_Init());
    const LONG user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();

    DUZ_AZU_PREVIEWINFO request{};
    request.lChannel = 1;
    request.bBlocked = 1;
    Received received;
    const LONG live = DUZ_AZU_RealPlay_V40(user, &request, OnData, &received);
    ASSERT_GE(live, 0) << DUZ_AZU_GetLastError();
    Bytes expected;
    for (const auto& p : pieces) expected.insert(expected.end(), p.begin(), p.end());
    ASSERT_TRUE(received.WaitForData(expected.size()));
    {
        std::lock_guard<std::mutex> guard(received.lock);
        EXPECT_EQ(received.head, header);
        EXPECT_EQ(received.data, expected);
    }
    // A save that gets no more data is cancelled: the file holds nothing of this live view.
    char path[] = "liveview-road.bin";
    std::remove(path);
    ASSERT_TRUE(DUZ_AZU_SaveRealData(live, path));
    EXPECT_TRUE(DUZ_AZU_StopSaveRealData(live));
    EXPECT_TRUE(ReadFile(path).empty());
    std::remove(path);

    EXPECT_TRUE(DUZ_AZU_StopRealPlay(live));
    EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
    // Once the user has gone, live view no longer knows the device.
    EXPECT_EQ(DUZ_AZU_RealPlay_V40(user, &request, OnData, &received), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_USER_NOT_FOUND));
    EXPECT_TRUE(DUZ_AZU_Cleanup());
    device.Stop();
}
