// The serial port behind the simulated device's serial channel (Linux): a pseudo-terminal whose
// far end a `socat` process joins to `cat`, so that the line gives back what is written to it.
// The bridge cuts the channel's outgoing stream (the held link's bytes) at its length words,
// writes each packet's data to the terminal, and pushes what the terminal gives back to the
// library as serial data messages (code 20), in whatever pieces the line returns.
#pragma once

#include "SimDevice.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace simdev {

class SimSerialBridge {
public:
    explicit SimSerialBridge(SimDevice& device) : device_(device) {}
    SimSerialBridge(const SimSerialBridge&) = delete;
    SimSerialBridge& operator=(const SimSerialBridge&) = delete;
    ~SimSerialBridge() { Stop(); }

    // Starts the line in `folder` (a folder of the caller's own) and the bridge; false when
    // socat cannot be started or its terminal does not appear.
    bool Start(const std::string& folder);
    void Stop();
    // Packets written to the line so far, and the largest.
    std::size_t Packets() const { return packets_; }
    std::size_t LargestPacket() const { return largest_; }

private:
    void Loop();

    SimDevice& device_;
    std::thread thread_;
    std::atomic<bool> halt_{false};
    int line_ = -1;
    long socat_ = -1;
    std::atomic<std::size_t> packets_{0};
    std::atomic<std::size_t> largest_{0};
};

}  // namespace simdev
