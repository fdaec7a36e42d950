// A logged-in simulated device, frame builders and an exception recorder for the task tests.
#pragma once

#include <zentnetsdk/ZentNetSDK.h>

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace tasktest {

using simdev::Bytes;
using namespace std::chrono_literals;

inline void PutBe(Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A device frame: u32 length (counting itself), u32 code, then the rest.
inline Bytes Frame(std::uint32_t code, const Bytes& rest = {}) {
    Bytes b;
    PutBe(b, static_cast<std::uint32_t>(8 + rest.size()));
    PutBe(b, code);
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

inline Bytes Words(std::initializer_list<std::uint32_t> words) {
    Bytes b;
    for (std::uint32_t w : words) PutBe(b, w);
    return b;
}

// Polls until done() or the time is up.
inline bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return done();
}

struct Exceptions {
    std::atomic<int> count{0};
    std::atomic<DWORD> type{0};
    std::atomic<LONG> handle{-1};
    static void ZENT_CALL Record(DWORD type, LONG, LONG handle, void* user) {
        auto* e = static_cast<Exceptions*>(user);
        e->type = type;
        e->handle = handle;
        ++e->count;
    }
};

class TaskTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4)); }
    void TearDown() override {
        DUZ_AZU_Cleanup();
        device.Stop();
    }
    void Login(std::uint8_t capability = 0) {
        device.EditLogin([&](simdev::SimLogin& l) { l.capability = capability; });
        ASSERT_TRUE(DUZ_AZU_Init());
        // The environment outlives a clean-up; every test starts on a local network.
        ASSERT_TRUE(DUZ_AZU_SetNetworkEnvironment(0));
        ASSERT_TRUE(DUZ_AZU_SetExceptionCallBack_V30(0, nullptr, &Exceptions::Record, &exceptions));
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
    }
    // The command's link stays open after its reply; frames are pushed by the test.
    void HoldLink(std::uint32_t command, Bytes ack = {}, bool plainFrames = false) {
        simdev::SimScript s;
        s.holdLink = true;
        s.ackFrame = std::move(ack);
        s.plainFrames = plainFrames;
        device.SetScript(command, s);
    }
    std::vector<simdev::SimRequest> RequestsOf(std::uint32_t command) const {
        std::vector<simdev::SimRequest> out;
        for (const auto& r : device.Requests())
            if (r.command == command) out.push_back(r);
        return out;
    }

    simdev::SimDevice device;
    Exceptions exceptions;
    LONG user = -1;
};

}  // namespace tasktest
