// The library initialised around each test, with callbacks that record what a session reports.
#pragma once

#include <zentnetsdk/MediaTapClient.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace rtsptest {

struct Recorded {
    std::mutex mutex;
    std::vector<long> messages;
    std::vector<std::pair<long, std::string>> data;
    int describeAnswer = 0;
    std::string sdpVideoControl;

    static Recorded& Get() {
        static Recorded recorded;
        return recorded;
    }
    void Reset() {
        std::lock_guard<std::mutex> lock(mutex);
        messages.clear();
        data.clear();
        describeAnswer = 0;
        sdpVideoControl.clear();
    }
    std::vector<long> Messages() {
        std::lock_guard<std::mutex> lock(mutex);
        return messages;
    }
    std::vector<std::pair<long, std::string>> Data() {
        std::lock_guard<std::mutex> lock(mutex);
        return data;
    }
    std::size_t DataCount() {
        std::lock_guard<std::mutex> lock(mutex);
        return data.size();
    }
    bool WaitData(std::size_t count, int ms = 5000) {
        for (int waited = 0; waited < ms; waited += 10) {
            if (DataCount() >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

// The library's log lines of the running test, shown when it fails.
inline std::vector<std::string>& LogLines() {
    static std::vector<std::string> lines;
    return lines;
}
inline std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}
inline void ZENT_CALL RecordLog(LONG, const char* text) {
    std::lock_guard<std::mutex> lock(LogMutex());
    if (LogLines().size() < 2000) LogLines().emplace_back(text);
}

inline int32_t ZENT_CALL RecordMessage(LONG, LONG type, void* p1, void*, void*, void*) {
    Recorded& r = Recorded::Get();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.messages.push_back(type);
    if (type == MEDIATAP_MSG_DESCRIBE && p1) {
        r.sdpVideoControl = static_cast<const MediaTapSdpInfo*>(p1)->szVideoControl;
        return r.describeAnswer;
    }
    return 0;
}

inline int32_t ZENT_CALL RecordData(LONG, void*, LONG type, void* data, LONG length) {
    Recorded& r = Recorded::Get();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.data.emplace_back(type, std::string(static_cast<const char*>(data), static_cast<std::size_t>(length)));
    return 0;
}

class MediaTapTest : public ::testing::Test {
protected:
    void SetUp() override {
        Recorded::Get().Reset();
        {
            std::lock_guard<std::mutex> lock(LogMutex());
            LogLines().clear();
        }
        MediaTapClient_SetRecvTimeout(1500);
        // UDP pool ports of this run's own, so that another run of these tests on the machine does
        // not hold them; below the systems' ranges for outgoing connections.
        static const std::uint16_t udpBase =
            static_cast<std::uint16_t>(12000 + 64 * (std::random_device{}() % 180));
        MediaTapClient_SetUDPPortRange(64, udpBase);
        ASSERT_EQ(MediaTapClient_InitLib(), 0);
        MediaTapClient_SetWriteLogFun(&RecordLog);
    }
    void TearDown() override {
        MediaTapClient_FiniLib();
        MediaTapClient_SetRecvTimeout(0);
        if (!HasFailure()) return;
        std::lock_guard<std::mutex> lock(LogMutex());
        for (const std::string& line : LogLines()) std::fprintf(stderr, "%s\n", line.c_str());
    }
    static LONG NewSession() { return MediaTapClient_CreateSession(&RecordMessage, &RecordData, nullptr); }
};

}  // namespace rtsptest
