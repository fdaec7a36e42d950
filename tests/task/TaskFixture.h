// A logged-in simulated device, frame builders and an exception recorder for the task tests.
#pragma once

#include <zentnetsdk/ZentNetSDK.h>

#include <SimCipher.h>
#include <SimDevice.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>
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

inline std::uint32_t Be32(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
           b[at + 3];
}

// Bytes of a fixed pseudo-random pattern.
inline Bytes Pattern(std::size_t n) {
    Bytes b(n);
    std::uint32_t x = 12345;
    for (auto& v : b) {
        x = x * 1103515245u + 12345u;
        v = static_cast<std::uint8_t>(x >> 16);
    }
    return b;
}

inline std::string Sha(const Bytes& b) {
    return simdev::Sha256Hex(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

// Writes a file of the test's own; its path, or empty when it could not be written.
inline std::string WriteFile(const std::filesystem::path& dir, const std::string& name, const Bytes& data) {
    if (dir.empty()) return {};
    const auto path = (dir / name).string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return {};
    if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
    return path;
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
    // The device's end of a running task: the frames pushed in order, then, when cut, the link
    // reset; the state must reach want and keep it, with at most one exception on the way.
    void PlayEnd(const std::vector<Bytes>& frames, bool cut, const std::function<LONG()>& state, LONG want) {
        const int before = exceptions.count.load();
        for (const Bytes& f : frames) device.PushFrame(f);
        if (cut) {
            if (!frames.empty()) {
                EXPECT_TRUE(Eventually([&] { return state() == want; }));
            }
            device.CutLinks();
        }
        EXPECT_TRUE(Eventually([&] { return state() == want; }));
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(state(), want);
        EXPECT_LE(exceptions.count.load() - before, 1);
    }
    // One way a running task ends, for PlayEnds.
    struct EndCase {
        const char* name;
        std::vector<Bytes> frames;  // pushed in order once the task's bytes arrived
        bool cut;                   // then the device resets the link
        LONG state;                 // the final state that must stand
    };
    // Each case on a task of its own: start() starts it, arrived is how many bytes the device
    // receives before the case plays, state() and stop() query and end the handle.
    void PlayEnds(std::span<const EndCase> cases, std::size_t arrived, const std::function<LONG()>& start,
                  const std::function<LONG(LONG)>& state, const std::function<BOOL(LONG)>& stop) {
        for (const EndCase& c : cases) {
            SCOPED_TRACE(c.name);
            device.ClearVoiceBytes();
            const LONG h = start();
            ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
            ASSERT_TRUE(device.WaitVoiceBytes(arrived, 5s));
            PlayEnd(
                c.frames, c.cut, [&] { return state(h); }, c.state);
            EXPECT_TRUE(stop(h));
        }
    }
    // The packets of an enciphered link whose last start was a command: each content message
    // (u32 length, then the enciphered packet) deciphered and cut to the length its own first
    // word gives, plus uncounted when that word does not count itself. Empty on any misfit.
    Bytes DecipherPackets(const Bytes& wire, std::uint32_t command, std::size_t uncounted) const {
        const auto requests = RequestsOf(command);
        if (requests.empty()) return {};
        const std::string challenge(device.GetLogin().challenge);
        simdev::Key16 k{};
        std::copy_n(challenge.begin(), 14, k.begin());
        k[14] = static_cast<std::uint8_t>(requests.back().linkValue & 0xFF);
        k[15] = static_cast<std::uint8_t>(requests.back().linkValue >> 8);
        Bytes plain;
        for (std::size_t at = 0; at + 4 <= wire.size();) {
            const std::uint32_t n = Be32(wire, at);
            if (n < 20 || at + n > wire.size()) return {};
            const auto part = simdev::AesDecrypt(k, std::span(wire).subspan(at + 4, n - 4));
            if (!part || part->size() < 4 || Be32(*part, 0) + uncounted > part->size()) return {};
            plain.insert(plain.end(), part->begin(), part->begin() + Be32(*part, 0) + uncounted);
            at += n;
        }
        return plain;
    }

    simdev::SimDevice device;
    Exceptions exceptions;
    LONG user = -1;

private:
    std::filesystem::path dir_;
};

}  // namespace tasktest
