// A simulated device with a logged-in user, and byte builders, for the device-control tests.
#pragma once

#include <zentnetsdk/ZentNetSDK.h>

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace controltest {

using simdev::Bytes;
using namespace std::chrono_literals;

inline Bytes Be32(std::initializer_list<std::uint32_t> words) {
    Bytes b;
    for (std::uint32_t v : words)
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
    return b;
}
inline Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
inline void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    const Bytes w = Be32({v});
    std::copy(w.begin(), w.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

class ControlTest : public testing::Test {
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
    void Login(std::uint32_t version = 0x0300209C) {
        device.EditLogin([&](simdev::SimLogin& l) { l.deviceVersion = version; });
        ASSERT_TRUE(DUZ_AZU_Init());
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
        device.ClearRequests();
    }
    void Reply(std::uint32_t command, Bytes body, std::uint32_t status = 1,
               std::chrono::milliseconds delay = 0ms) {
        simdev::SimScript s;
        s.reply.status = status;
        s.reply.body = std::move(body);
        s.delay = delay;
        device.SetScript(command, s);
    }
    // The commands the device received since the login, keep-alives left out.
    std::vector<simdev::SimRequest> Sent() const {
        std::vector<simdev::SimRequest> out;
        for (const auto& r : device.Requests())
            if (r.kind == simdev::SimRequestKind::kCommand && r.command != 0x10200) out.push_back(r);
        return out;
    }
    // The last of them; command 0 when there was none.
    simdev::SimRequest Last() const {
        const auto sent = Sent();
        return sent.empty() ? simdev::SimRequest{} : sent.back();
    }
    // A directory of this test alone, removed with it.
    std::filesystem::path Dir() {
        if (!dir_.empty()) return dir_;
        std::random_device seed;
        for (;;) {
            const auto candidate = std::filesystem::path(testing::TempDir()) /
                                   ("zent_control_" + std::to_string((std::uint64_t{seed()} << 32) | seed()));
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error)) return dir_ = candidate;
            if (error) return {};
        }
    }
    static DWORD Error() { return DUZ_AZU_GetLastError(); }

    simdev::SimDevice device;
    LONG user = -1;

private:
    std::filesystem::path dir_;
};

// The same with the user logged in before each test.
class LoggedInTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        Login();
    }
};

}  // namespace controltest
