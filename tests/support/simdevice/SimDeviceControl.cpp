// The device's controls: scripts and settings, the request record, and the pushes on open links.
#include "SimConnection.h"
#include "SimDevice.h"
#include "SimProtocol.h"

#include <zrt/ZrtSocket.h>

#include <algorithm>
#include <array>

namespace simdev {

// Settings and queries hold lock_ just long enough to change or copy one part of the device's
// state, and the waits sleep on changed_, which Record and ReadVoice signal after adding data. The
// pushes copy the connection list through Snapshot, let lock_ go, and write under the link's own
// writeLock, so a slow peer does not hold up the device's state. PushAlarm takes lock_ (inside
// AlarmWire) while it holds a writeLock, so code that holds lock_ must not take a writeLock, or
// the two can deadlock.
Bytes SimDevice::AlarmWire(Connection& c, const Bytes& message) {
    if (!c.cipherLink) return message;
    std::lock_guard<std::mutex> guard(lock_);
    return WrapPiece(SessionKey(c.linkValue), message);
}

// The notification comes after the lock is released, so a thread woken in WaitForRequests can take
// lock_ at once.
void SimDevice::Record(SimRequest r) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        requests_.push_back(std::move(r));
    }
    changed_.notify_all();
}

void SimDevice::SetScript(std::uint32_t command, SimScript script) {
    std::lock_guard<std::mutex> guard(lock_);
    scripts_[command] = std::move(script);
}

void SimDevice::ClearScript(std::uint32_t command) {
    std::lock_guard<std::mutex> guard(lock_);
    scripts_.erase(command);
}

// The callback runs with lock_ held: calling a method of this device that locks, such as GetLogin,
// from inside it would deadlock.
void SimDevice::EditLogin(const std::function<void(SimLogin&)>& edit) {
    std::lock_guard<std::mutex> guard(lock_);
    edit(login_);
}

SimLogin SimDevice::GetLogin() const {
    std::lock_guard<std::mutex> guard(lock_);
    return login_;
}

void SimDevice::EditStream(const std::function<void(SimStream&)>& edit) {
    std::lock_guard<std::mutex> guard(lock_);
    edit(stream_);
}

SimStream SimDevice::GetStream() const {
    std::lock_guard<std::mutex> guard(lock_);
    return stream_;
}

void SimDevice::SetAlarmExchange(std::chrono::milliseconds period) {
    std::lock_guard<std::mutex> guard(lock_);
    alarmExchange_ = period;
}

void SimDevice::DropSession(std::uint32_t status) {
    std::lock_guard<std::mutex> guard(lock_);
    dropStatus_ = status;
}

void SimDevice::SetResolveReply(Bytes reply) {
    std::lock_guard<std::mutex> guard(lock_);
    resolveReply_ = std::move(reply);
}

void SimDevice::SetHttpReply(std::string text) {
    std::lock_guard<std::mutex> guard(lock_);
    httpReply_ = std::move(text);
}

// The record lives under its get command, and the set command maps to that key. Storing again
// under the same get command replaces the record but leaves an earlier set command mapped to it.
void SimDevice::StoreRecord(std::uint32_t getCommand, std::uint32_t setCommand, Bytes record) {
    std::lock_guard<std::mutex> guard(lock_);
    records_[getCommand] = std::move(record);
    recordSets_[setCommand] = getCommand;
}

// An unknown command and a stored empty record both give an empty result.
Bytes SimDevice::StoredRecord(std::uint32_t getCommand) const {
    std::lock_guard<std::mutex> guard(lock_);
    const auto it = records_.find(getCommand);
    return it == records_.end() ? Bytes{} : it->second;
}

std::vector<SimRequest> SimDevice::Requests() const {
    std::lock_guard<std::mutex> guard(lock_);
    return requests_;
}

// The count is of the requests held now, so ClearRequests starts it again from zero. Returns at
// once when enough are there, and false when the time runs out.
bool SimDevice::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> guard(lock_);
    return changed_.wait_for(guard, timeout, [&] { return requests_.size() >= count; });
}

void SimDevice::ClearRequests() {
    std::lock_guard<std::mutex> guard(lock_);
    requests_.clear();
}

std::string SimDevice::ActivatedPassword() const {
    std::lock_guard<std::mutex> guard(lock_);
    return activated_;
}

int SimDevice::ArmedLinks() const {
    std::lock_guard<std::mutex> guard(lock_);
    return static_cast<int>(std::count_if(connections_.begin(), connections_.end(),
                                          [](const auto& c) { return c->armed.load(); }));
}

// The copied pointers keep the connections alive while the caller walks them without lock_, even
// if the device drops one meanwhile.
std::vector<std::shared_ptr<SimDevice::Connection>> SimDevice::Snapshot() const {
    std::lock_guard<std::mutex> guard(lock_);
    return connections_;
}

int SimDevice::PushAlarm(const Bytes& message, const SimFault& fault) {
    int sent = 0;
    for (auto& c : Snapshot()) {
        std::lock_guard<std::mutex> write(c->writeLock);
        if (!c->armed) continue;
        Bytes wire = AlarmWire(*c, message);
        // The fault is applied after enciphering and on this link's own copy, so it damages the
        // bytes on the wire and leaves the other links' alarms whole.
        ApplyFault(wire, fault);
        if (WriteWithFault(c->socket, c->halt, wire, fault)) ++sent;
    }
    return sent;
}

// The exchange on halt lets one caller claim a link, so a link already halted or done is not
// counted again.
int SimDevice::CutLinks() {
    int cut = 0;
    for (auto& c : Snapshot())
        if (!c->done && !c->halt.exchange(true)) {
            // A push on the link gives up once halt is set; the socket is read under its lock.
            std::lock_guard<std::mutex> write(c->writeLock);
            if (c->socket != -1) ZRT_ShutDown(c->socket, ZRT_SHUT_BOTH);
            ++cut;
        }
    return cut;
}

Bytes SimDevice::VoiceBytes() const {
    std::lock_guard<std::mutex> guard(lock_);
    return voice_;
}

// Bytes of all links count together. With a sink set ReadVoice stores nothing, so the total does
// not grow.
bool SimDevice::WaitVoiceBytes(std::size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> guard(lock_);
    return changed_.wait_for(guard, timeout, [&] { return voice_.size() >= n; });
}

// Both stores go under one lock so that they stay in step. A link still open gets a new entry with
// its next bytes.
void SimDevice::ClearVoiceBytes() {
    std::lock_guard<std::mutex> guard(lock_);
    voice_.clear();
    voiceByLink_.clear();
}

void SimDevice::SetVoiceSink(VoiceSink sink) {
    std::lock_guard<std::mutex> guard(lock_);
    voiceSink_ = std::move(sink);
}

bool SimDevice::AnswerOn(Connection& link, const std::uint8_t* data, std::size_t n) {
    std::lock_guard<std::mutex> write(link.writeLock);
    return WriteAll(link.socket, link.halt, data, n);
}

std::vector<Bytes> SimDevice::VoiceBytesByLink() const {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<Bytes> links;
    for (const auto& [id, bytes] : voiceByLink_) links.push_back(bytes);
    return links;
}

// The link count is set before the early returns, so the caller has it even when no bytes come
// back.
Bytes SimDevice::NewestVoiceLink(std::size_t from, std::size_t n, std::size_t* links) const {
    std::lock_guard<std::mutex> guard(lock_);
    *links = voiceByLink_.size();
    if (voiceByLink_.empty()) return {};
    const Bytes& newest = voiceByLink_.rbegin()->second;
    if (from >= newest.size()) return {};
    // The check above keeps the subtraction from wrapping: with 120 bytes held, from 100 and n 50
    // give 20.
    const std::size_t take = std::min(n, newest.size() - from);
    return Bytes(newest.begin() + static_cast<std::ptrdiff_t>(from),
                 newest.begin() + static_cast<std::ptrdiff_t>(from + take));
}

// Pass the count that NewestVoiceLink gave: a link started since then ends the wait at once,
// instead of leaving the caller waiting on the older link's bytes.
bool SimDevice::WaitNewestVoiceLink(std::size_t n, std::size_t links,
                                    std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> guard(lock_);
    return changed_.wait_for(guard, timeout, [&] {
        return voiceByLink_.size() != links ||
               (!voiceByLink_.empty() && voiceByLink_.rbegin()->second.size() >= n);
    });
}

int SimDevice::VoiceLinks() const {
    const auto all = Snapshot();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [](const auto& c) { return c->voice && !c->done; }));
}

// One turn of reading a voice or task link: at most one read, then the sink or the stores, then
// the acknowledgement. False means that the device is stopping, the read gave nothing or the write
// failed.
bool SimDevice::ReadVoice(Connection& c) {
    if (c.readPause.count() > 0) {
        const auto pause = c.readPause;
        // Cleared before the wait, so the pause happens once per link.
        c.readPause = std::chrono::milliseconds{0};
        if (!WaitStopping(pause)) return false;
    }
    VoiceSink sink;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // The sink is copied so that it runs without lock_ and may call the device or AnswerOn.
        sink = voiceSink_;
    }
    if (sink) {
        static thread_local std::array<std::uint8_t, 1 << 16> piece;
        const int n = ReadSome(c.socket, c.halt, piece.data(), piece.size());
        if (n <= 0) return false;
        sink(c, piece.data(), static_cast<std::size_t>(n));
        return true;
    }
    std::uint8_t chunk[4096];
    const int n = ReadSome(c.socket, c.halt, chunk, sizeof chunk);
    if (n <= 0) return false;
    {
        std::lock_guard<std::mutex> guard(lock_);
        voice_.insert(voice_.end(), chunk, chunk + n);
        Bytes& link = voiceByLink_[c.id];
        link.insert(link.end(), chunk, chunk + n);
    }
    changed_.notify_all();
    const std::size_t before = c.heldBytes;
    c.heldBytes += static_cast<std::size_t>(n);
    // With ackAfterBytes 100, a read of 30 bytes after 90 crosses the mark and is acknowledged;
    // the next one starts at 120 and is not. With 0 every read qualifies.
    const bool whole = c.ackAfterBytes == 0 || (before < c.ackAfterBytes && c.heldBytes >= c.ackAfterBytes);
    if (c.taskLink && !c.ackFrame.empty() && whole) {
        const Bytes wire = c.plainFrames ? c.ackFrame : AlarmWire(c, c.ackFrame);
        std::lock_guard<std::mutex> write(c.writeLock);
        if (!WriteAll(c.socket, c.halt, wire.data(), wire.size())) return false;
    }
    return true;
}

int SimDevice::PushFrame(const Bytes& frame, const SimFault& fault) {
    int sent = 0;
    for (auto& c : Snapshot()) {
        if (!c->taskLink) continue;
        // A frame that is neither wrapped nor altered goes out as it is: a copy of every frame
        // would slow the device below the link that reads it.
        const bool asItIs = (c->plainFrames || !c->cipherLink) && fault.lengthDelta == 0 && !fault.corruptAt;
        // Left empty when the frame goes as it is; the write below then sends frame itself, still
        // with the fault's piece size and cut.
        Bytes wire = asItIs ? Bytes() : c->plainFrames ? frame : AlarmWire(*c, frame);
        ApplyFault(wire, fault);
        std::lock_guard<std::mutex> write(c->writeLock);
        if (WriteWithFault(c->socket, c->halt, asItIs ? frame : wire, fault)) ++sent;
    }
    return sent;
}

// The piece goes out in the clear whatever the link's cipher, under writeLock so that it does not
// mix with another push.
int SimDevice::PushStream(const Bytes& piece) {
    int sent = 0;
    for (auto& c : Snapshot()) {
        std::lock_guard<std::mutex> write(c->writeLock);
        if (c->streaming && WriteAll(c->socket, c->halt, piece.data(), piece.size())) ++sent;
    }
    return sent;
}

}  // namespace simdev
