#pragma once

#include <CommandRoad.h>
#include <ExceptionNotify.h>
#include <GlobalCtrl.h>
#include <SimDevice.h>
#include <UserCtrl.h>
#include <UserLogin.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

// The SDK is started once for the whole program; every test logs out what it logged in.
class UsersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static const bool started = GetGlobalCtrl()->Init() == 0;
        ASSERT_TRUE(started);
    }
    void SetUp() override {
        GetGlobalCtrl()->EnableRelogon(1);
        GetUserCtrl()->SetKeepAlivePeriod(120000);
    }
    void TearDown() override {
        for (std::int32_t id : ids) GetUserCtrl()->RemoveUser(id);
        RegisterExceptionSink(nullptr);
        EXPECT_EQ(GetUserCtrl()->GetUserCount(), 0u);
    }

    bool Start(simdev::SimFamily family = simdev::SimFamily::kIPv4) { return device.Start(family); }
    std::string Host(simdev::SimFamily family = simdev::SimFamily::kIPv4) const {
        return family == simdev::SimFamily::kIPv4 ? "127.0.0.1" : "::1";
    }
    std::int32_t Login(DUZ_AZU_DEVICEINFO_V30* info = nullptr, const char* user = "admin",
                       const char* password = "12345", simdev::SimFamily family = simdev::SimFamily::kIPv4) {
        const std::int32_t id = LoginUser(Host(family).c_str(), device.Port(), user, password, info);
        if (id >= 0) ids.push_back(id);
        return id;
    }
    void Forget(std::int32_t id) { std::erase(ids, id); }
    std::vector<simdev::SimRequest> Commands(std::uint32_t command) const {
        std::vector<simdev::SimRequest> out;
        for (auto& r : device.Requests())
            if (r.command == command) out.push_back(r);
        return out;
    }

    simdev::SimDevice device;
    std::vector<std::int32_t> ids;
};

inline int SimpleCommandToDvrForTest(std::int32_t id, void* reply, std::uint32_t size, std::uint32_t* n) {
    return SimpleCommandToDvr(id, 0x20000, nullptr, 0, 0, reply, size, n);
}

// Collects exceptions reported through NotifyException.
struct ExceptionLog {
    struct Entry {
        std::uint32_t type;
        std::int32_t user;
    };
    static inline std::mutex lock;
    static inline std::condition_variable changed;
    static inline std::vector<Entry> entries;

    static void Sink(std::uint32_t type, std::int32_t user, std::int32_t) {
        std::lock_guard<std::mutex> g(lock);
        entries.push_back({type, user});
        changed.notify_all();
    }
    static void Install() {
        std::lock_guard<std::mutex> g(lock);
        entries.clear();
        RegisterExceptionSink(&Sink);
    }
    static bool WaitFor(std::size_t n, std::chrono::milliseconds timeout) {
        std::unique_lock<std::mutex> g(lock);
        return changed.wait_for(g, timeout, [&] { return entries.size() >= n; });
    }
    static std::vector<Entry> Copy() {
        std::lock_guard<std::mutex> g(lock);
        return entries;
    }
};
