// What the simulated device serves for the example programs: a media file as its live view and
// its one recording, a kept network record and a disk list, alarms pushed once a channel is
// armed, and a firmware upgrade and a disk format that report progress and end.
#pragma once

#include "SimDevice.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace simdev::demo {

// The recording's name in search results.
inline constexpr const char* kRecordingName = "ch01_demo_recording";

// Reads the file (a program stream); false when it cannot be read or is empty.
bool LoadMedia(const std::string& path, Bytes& media);
// The live view sends the media a picture at a time, one piece each period; the recording
// (searched, downloaded and played back by time) is the device's media header and the media.
void ServeMedia(SimDevice& device, const Bytes& media, std::chrono::milliseconds period);
// The network record of SDK commands 102/103, kept between a set and the next get, and two disks.
void ServeRecords(SimDevice& device);

// Threads that push what a device pushes on its own: each prints what it sent on standard output.
class Pushers {
public:
    explicit Pushers(SimDevice& device) : device_(device) {}
    ~Pushers();
    Pushers(const Pushers&) = delete;
    Pushers& operator=(const Pushers&) = delete;

    // Once a link is armed, `count` alarms, one each period; each also goes to a listen server on
    // the loopback port listenPort, when not 0, over a connection of its own.
    void Alarms(int count, std::chrono::milliseconds period, std::uint16_t listenPort);
    // Accepts firmware upgrades and disk formats on held links and reports their progress.
    void Tasks();

private:
    bool Pause(std::chrono::milliseconds period);  // false once stopping
    void UpgradeLoop();
    void FormatLoop();

    SimDevice& device_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace simdev::demo
