// A playback test: the SDK started, a simulated recorder on loopback, one user logged in to it,
// and the exceptions the SDK reported.
#pragma once

#include <SimDevice.h>
#include <zentnetsdk/ZentNetSDK.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

using simdev::Bytes;

constexpr auto kWait = std::chrono::seconds(10);
constexpr std::uint32_t kStatusHeader = 19;
constexpr std::uint32_t kStatusData = 20;
constexpr std::uint32_t kStatusAllFilesEnd = 21;
constexpr std::uint32_t kStatusNoResource = 32;

// Big-endian words, built here and not by the library.
void Be32(Bytes& out, std::uint32_t v);
Bytes Pattern(std::uint8_t seed, std::size_t n);
Bytes MediaHeader();
// The start reply of a by-name start: length, time, frames, header length, header.
Bytes ByNameReply(std::uint32_t fileLength, const Bytes& header);
// The start reply of a by-time start: length low, high, two words, two words, header length.
Bytes ByTimeReply(std::uint64_t length, std::uint32_t headerLength);
Bytes HeaderFramePayload(const Bytes& header);
Bytes ReadFile(const std::string& path);
DUZ_AZU_TIME Time(DWORD y, DWORD mo, DWORD d, DWORD h, DWORD mi, DWORD s);

class VodTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs before the device starts and the user logs in.
    virtual void EditDevice() {}

    // The recording the device plays: frames of data after the start reply, then the end.
    void Serve(const Bytes& startReply, std::vector<Bytes> frames,
               std::size_t cutAfter = static_cast<std::size_t>(-1));
    bool WaitException(DWORD type, std::chrono::milliseconds timeout = kWait);
    std::vector<DWORD> Exceptions();
    std::vector<simdev::SimRequest> RequestsOf(std::uint32_t command) const;
    // Waits until the position is 100 or 200 and returns it.
    int WaitEnd(LONG handle);
    std::string TempName(const char* stem) const;
    // Removes the file at the end of the test.
    void Forget(const std::string& name) { files_.push_back(name); }

    simdev::SimDevice device;
    LONG user = -1;
    std::vector<std::string> files_;
};
