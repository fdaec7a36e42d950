// An alarm-channel test: the SDK started, a simulated device on loopback, one user logged in,
// and recorders behind the alarm-message and exception callbacks.
#pragma once

#include <SimDevice.h>
#include <zentnetsdk/ZentNetSDK.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

struct DeliveredAlarm {
    LONG command = 0;
    DUZ_AZU_ALARMER alarmer{};
    simdev::Bytes data;
};

// What the callbacks saw, in order. A hook, when set, runs inside the message callback.
class Recorder {
public:
    void AddAlarm(LONG command, const DUZ_AZU_ALARMER* alarmer, const char* data, DWORD length);
    void AddException(DWORD type);

    bool WaitAlarms(std::size_t count, std::chrono::milliseconds timeout);
    bool WaitException(DWORD type, std::size_t count, std::chrono::milliseconds timeout);
    std::vector<DeliveredAlarm> Alarms();
    std::vector<DWORD> Exceptions();
    std::size_t CountOf(DWORD type);
    void Clear();

    // Runs in the callback before the alarm is recorded.
    std::function<void(LONG command, const char* data, DWORD length)> hook;

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<DeliveredAlarm> alarms_;
    std::vector<DWORD> exceptions_;
};

class AlarmChanTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Logs in to the device (after EditLogin); -1 on failure.
    LONG Login();
    std::vector<simdev::SimRequest> RequestsOf(std::uint32_t command) const;
    // Waits until the device holds count armed links.
    bool WaitArmed(int count, std::chrono::milliseconds timeout);
    // Waits until the device holds no armed link.
    bool WaitDisarmed(std::chrono::milliseconds timeout);

    simdev::SimDevice device;
    Recorder recorder;
    LONG user = -1;
};

void PutBe32(simdev::Bytes& b, std::uint32_t v);
