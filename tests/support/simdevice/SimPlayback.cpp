// Playback links of the simulated device: the start reply, the recording's frames behind it, and
// the controls that steer them.
#include "SimConnection.h"
#include "SimDevice.h"
#include "SimProtocol.h"

#include <zrt/ZrtSocket.h>

namespace simdev {

namespace {

constexpr std::uint32_t kCmdPause = 0x30107;
constexpr std::uint32_t kCmdResume = 0x30108;
constexpr std::chrono::milliseconds kWaitSlice{50};

bool IsPlayStart(std::uint32_t c) {
    return c == 0x30103 || c == 0x511100 || c == 0x511101 || c == 0x3010A;
}

bool IsPlaybackStart(std::uint32_t c) {
    return c == 0x30101 || c == 0x30102 || c == 0x3010C || c == 0x30123 || c == 0x30124 || c == 0x11610A ||
           c == 0x11601A || c == 0x12101F;
}

}  // namespace

Bytes PlaybackFrame(std::uint32_t status, const Bytes& payload) {
    Bytes frame;
    PutBe32(frame, static_cast<std::uint32_t>(payload.size() + 8));
    PutBe32(frame, status);
    PutBytes(frame, payload);
    return frame;
}

void SimDevice::SetPlayback(SimPlayback playback) {
    std::lock_guard<std::mutex> guard(lock_);
    playback_ = std::move(playback);
}

std::size_t SimDevice::PlaybackFramesSent() const {
    std::lock_guard<std::mutex> guard(lock_);
    return playbackFrames_;
}

bool SimDevice::TakesPlayback(const SimRequest& r) const {
    if (!IsPlaybackStart(r.command)) return false;
    std::lock_guard<std::mutex> guard(lock_);
    if (dropStatus_) return false;
    const auto it = scripts_.find(r.command);
    return it == scripts_.end() || it->second.once.empty();
}

bool SimDevice::ServePlayback(Connection& c, SimRequest r) {
    SimPlayback playback;
    {
        std::lock_guard<std::mutex> guard(lock_);
        playback = playback_;
    }
    const Bytes wire = BuildReply(SimReply{kStatusOk, playback.startReply, 0, 0});
    {
        std::lock_guard<std::mutex> write(c.writeLock);
        c.playback = true;
        Record(std::move(r));
        if (!WriteAll(c.socket, c.halt, wire.data(), wire.size())) return false;
    }
    if (c.streamer.joinable()) return true;
    c.streamer = std::thread([this, &c, playback = std::move(playback)] { PlaybackLoop(c, playback); });
    return true;
}

bool SimDevice::PlaybackControl(Connection& c, SimRequest r) {
    if (r.command == kCmdPause) c.playbackPaused = true;
    if (r.command == kCmdResume) c.playbackPaused = false;
    if (IsPlayStart(r.command)) c.playbackStarted = true;
    Record(std::move(r));
    changed_.notify_all();
    return true;
}

void SimDevice::PlaybackLoop(Connection& c, SimPlayback playback) {
    for (std::size_t i = 0;; ++i) {
        if (i == playback.cutAfterFrames) {
            ZRT_ShutDown(c.socket, ZRT_SHUT_BOTH);
            return;
        }
        Bytes frame;
        if (playback.next)
            frame = playback.next(i);
        else if (i < playback.frames.size())
            frame = playback.frames[i];
        if (frame.empty()) return;
        {
            std::unique_lock<std::mutex> guard(lock_);
            const auto ready = [&] {
                return stopping_ || c.halt || c.done ||
                       (!c.playbackPaused && (!playback.awaitPlayStart || c.playbackStarted));
            };
            while (!ready()) changed_.wait_for(guard, kWaitSlice);
            if (playback.framePeriod.count() > 0)
                changed_.wait_for(guard, playback.framePeriod, [&] { return stopping_ || c.halt.load(); });
            if (stopping_ || c.halt || c.done) return;
        }
        std::lock_guard<std::mutex> write(c.writeLock);
        if (!WriteAll(c.socket, c.halt, frame.data(), frame.size())) return;
        std::lock_guard<std::mutex> guard(lock_);
        ++playbackFrames_;
    }
}

}  // namespace simdev
