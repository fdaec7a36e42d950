// A live-view test: the SDK started, a simulated device on loopback, and the user check and the
// live view's user-store hooks describing that device as user 0.
#pragma once

#include <PreviewUserFacts.h>
#include <SimDevice.h>
#include <zentnetsdk/ZentNetSDK.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// What a data callback saw, in order.
struct Received {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::pair<DWORD, simdev::Bytes>> pieces;
    std::size_t dataBytes = 0;

    void Add(DWORD type, const unsigned char* data, DWORD length);
    bool WaitDataBytes(std::size_t count, std::chrono::milliseconds timeout);
    bool WaitHeads(std::size_t count, std::chrono::milliseconds timeout);
    simdev::Bytes Data();
    std::size_t Heads();
};

void ZENT_CALL RecordData(LONG handle, DWORD type, unsigned char* buffer, DWORD length, void* user);

class PreviewTest : public testing::Test {
protected:
    static constexpr LONG kUser = 0;

    void SetUp() override;
    void TearDown() override;

    // The stream the device sends after the start reply.
    void SetStream(std::vector<simdev::Bytes> pieces, std::chrono::milliseconds repeat = {});
    simdev::Bytes Head() const;
    simdev::Bytes StreamBytes() const;
    DUZ_AZU_PREVIEWINFO Request(bool blocking) const;
    // Waits until an exception of that type has been reported.
    bool WaitException(DWORD type, std::chrono::milliseconds timeout);
    std::vector<DWORD> Exceptions();
    std::vector<simdev::SimRequest> RequestsOf(std::uint32_t command) const;

    // Times the user store was asked for a user's view (its device facts) since the test began;
    // a bare check that the user is still logged in is not counted.
    static int UserViews();
    // Times a live view logged its user in again.
    static int Relogons();
    // Changes what the user's device is said to be from the next view of the user on.
    static void EditFacts(const std::function<void(PreviewDeviceFacts&)>& edit);

    // Pushes piece on every live-view link of the device each period until StopPushing.
    void StartPushing(simdev::Bytes piece, std::chrono::milliseconds period);
    void StopPushing();

    simdev::SimDevice device;
    std::vector<simdev::Bytes> pieces_;
    std::thread pusher_;
    std::atomic<bool> pushing_{false};
};
