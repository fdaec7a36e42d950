// A logged-in simulated device, frame builders and an exception recorder for the task tests.
#pragma once

#include <zentnetsdk/ZentNetSDK.h>

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <system_error>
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
        if (!dir_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(dir_, ignored);
        }
    }
    // A directory of this test alone, made on first use and removed with the test, so that two
    // runs at once never share a file.
    std::filesystem::path Dir() {
        if (!dir_.empty()) return dir_;
        std::random_device seed;
        std::mt19937_64 random(
            (std::uint64_t{seed()} << 32) ^ seed() ^
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        for (;;) {
            const std::filesystem::path candidate =
                std::filesystem::path(testing::TempDir()) / ("zent_task_" + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error)) return dir_ = candidate;
            if (error) return {};
        }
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

private:
    std::filesystem::path dir_;
};

}  // namespace tasktest
