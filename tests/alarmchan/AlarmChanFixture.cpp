#include "AlarmChanFixture.h"

#include <thread>

using namespace std::chrono_literals;

namespace {

BOOL ZENT_CALL OnMessage(LONG command, DUZ_AZU_ALARMER* alarmer, char* data, DWORD length, void* user) {
    static_cast<Recorder*>(user)->AddAlarm(command, alarmer, data, length);
    return TRUE;
}

void ZENT_CALL OnException(DWORD type, LONG, LONG, void* user) {
    static_cast<Recorder*>(user)->AddException(type);
}

}  // namespace

void Recorder::AddAlarm(LONG command, const DUZ_AZU_ALARMER* alarmer, const char* data, DWORD length) {
    if (hook) hook(command, data, length);
    DeliveredAlarm a;
    a.command = command;
    if (alarmer) a.alarmer = *alarmer;
    if (data) a.data.assign(data, data + length);
    {
        std::lock_guard<std::mutex> guard(lock_);
        alarms_.push_back(std::move(a));
    }
    changed_.notify_all();
}

void Recorder::AddException(DWORD type) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        exceptions_.push_back(type);
    }
    changed_.notify_all();
}

bool Recorder::WaitAlarms(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> guard(lock_);
    return changed_.wait_for(guard, timeout, [&] { return alarms_.size() >= count; });
}

bool Recorder::WaitException(DWORD type, std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> guard(lock_);
    return changed_.wait_for(guard, timeout, [&] {
        std::size_t n = 0;
        for (DWORD e : exceptions_) n += e == type;
        return n >= count;
    });
}

std::vector<DeliveredAlarm> Recorder::Alarms() {
    std::lock_guard<std::mutex> guard(lock_);
    return alarms_;
}

std::vector<DWORD> Recorder::Exceptions() {
    std::lock_guard<std::mutex> guard(lock_);
    return exceptions_;
}

std::size_t Recorder::CountOf(DWORD type) {
    std::lock_guard<std::mutex> guard(lock_);
    std::size_t n = 0;
    for (DWORD e : exceptions_) n += e == type;
    return n;
}

void Recorder::Clear() {
    std::lock_guard<std::mutex> guard(lock_);
    alarms_.clear();
    exceptions_.clear();
}

void AlarmChanTest::SetUp() {
    ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
    ASSERT_TRUE(DUZ_AZU_Init());
    ASSERT_TRUE(DUZ_AZU_SetDVRMessageCallBack_V30(&OnMessage, &recorder));
    ASSERT_TRUE(DUZ_AZU_SetExceptionCallBack_V30(0, nullptr, &OnException, &recorder));
    ASSERT_TRUE(DUZ_AZU_SetReconnect(100, TRUE));
    // Settings outlive a clean-up: every test begins with the defaults.
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(5000, 6));
}

void AlarmChanTest::TearDown() {
    // The callbacks' hooks may name what the test owns: the final clean-up closes every channel
    // before the recorder goes.
    DUZ_AZU_Cleanup();
    recorder.hook = nullptr;
    device.Stop();
}

LONG AlarmChanTest::Login() {
    user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    return user;
}

std::vector<simdev::SimRequest> AlarmChanTest::RequestsOf(std::uint32_t command) const {
    std::vector<simdev::SimRequest> out;
    for (const auto& r : device.Requests())
        if (r.kind == simdev::SimRequestKind::kCommand && r.command == command) out.push_back(r);
    return out;
}

bool AlarmChanTest::WaitArmed(int count, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (device.ArmedLinks() < count) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

bool AlarmChanTest::WaitDisarmed(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (device.ArmedLinks() != 0) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

void PutBe32(simdev::Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}
