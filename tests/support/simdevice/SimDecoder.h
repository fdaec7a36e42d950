// The decoder role of the simulated device for passive decoding (0x40538): on the link the start
// holds, it reads each 20-byte announcement ([u32 20][u32 length]...), permits it (when
// permitting is on) with a 16-byte record written in pieces of SplitAt bytes, and collects the
// announced data from the link, or from the device's UDP end when the data come as datagrams.
#pragma once

#include "SimDevice.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

namespace simdev {

constexpr std::uint32_t kCmdPassiveStart = 0x40538;
constexpr std::uint32_t kCmdPassiveStop = 0x40539;

// The decoder's 16-byte record: the status word, then twelve bytes the library carries unread.
Bytes PassiveRecord(std::uint32_t status);

class SimDecoder {
public:
    explicit SimDecoder(SimDevice& device) : device_(device) {}
    SimDecoder(const SimDecoder&) = delete;
    SimDecoder& operator=(const SimDecoder&) = delete;
    ~SimDecoder() { Halt(); }

    // The data come as datagrams to the device's UDP end; the link carries announcements only.
    void Udp() { udp_ = true; }
    void Run();
    void Halt();
    void Permit(bool on) { permit_ = on; }
    void SplitAt(std::size_t n) { split_ = n; }
    // Writes a record on the stream links in pieces of SplitAt bytes.
    void Push(const Bytes& record);

    std::size_t Announcements() const { return announcements_; }
    // Announcements whose first word was not 20.
    std::size_t BadAnnouncements() const { return badAnnouncements_; }
    Bytes Data() const;
    std::size_t DataSize() const;
    bool WaitData(std::size_t n, std::chrono::milliseconds wait) const;

private:
    void Loop();

    SimDevice& device_;
    std::thread thread_;
    std::atomic<bool> halt_{false};
    std::atomic<bool> permit_{true};
    bool udp_ = false;
    std::atomic<std::size_t> split_{16};
    std::atomic<std::size_t> announcements_{0};
    std::atomic<std::size_t> badAnnouncements_{0};
    mutable std::mutex mutex_;
    Bytes data_;
};

}  // namespace simdev
