#include "SimDevice.h"

#include "SimCipher.h"
#include "SimConnection.h"
#include "SimProtocol.h"
#include "SimSearch.h"

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtSocket.h>

#include <algorithm>
#include <cstring>

namespace simdev {

namespace {

constexpr std::uint32_t kAcceptPollMs = 100;
constexpr std::uint32_t kMaxPacket = 16u << 20;  // anything longer is junk to this device
constexpr std::uint32_t kMaxContent = 64u << 20;
constexpr std::uint32_t kPausedWindow = 64 * 1024;
constexpr std::size_t kOuterHeader = 12;
constexpr std::size_t kResolveMin = 21;
constexpr std::size_t kResolveMax = 4096;
constexpr std::size_t kHttpHeadMax = 8192;

bool MakeLoopback(SimFamily family, std::uint16_t port, ZRT_ADDR_T* addr) {
    if (family == SimFamily::kIPv4Second)
        return ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.2", port, addr) == 0;
    return family == SimFamily::kIPv4 ? ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", port, addr) == 0
                                      : ZRT_MakeAddrByString(ZRT_AF_INET6, "::1", port, addr) == 0;
}

std::uint16_t FamilyOf(SimFamily family) {
    return family == SimFamily::kIPv6 ? ZRT_AF_INET6 : ZRT_AF_INET;
}

}  // namespace

SimDevice::SimDevice() {
    stream_.mediaHeader = DefaultMediaHeader();
    for (int i = 0; i < 4; ++i) stream_.pieces.push_back(PatternPiece(static_cast<std::uint8_t>(i), 1000));
    httpReply_ = DefaultHttpReply();
    resolveReply_ = DefaultResolveReply();
}

SimDevice::~SimDevice() {
    Stop();
}

bool SimDevice::Start(SimFamily family, std::uint16_t port) {
    if (listenSocket_ != -1) return false;
    if (ZRT_Init() != 0) return false;
    ZRT_ADDR_T addr{};
    if (MakeLoopback(family, port, &addr))
        listenSocket_ = ZRT_CreateSocket(FamilyOf(family), ZRT_SOCK_STREAM, 0);
    if (listenSocket_ == -1) {
        ZRT_Fini();
        return false;
    }
    ZRT_SetReuseAddr(listenSocket_, 1);
    ZRT_ADDR_T bound{};
    if (ZRT_Bind(listenSocket_, &addr) != 0 || ZRT_Listen(listenSocket_, 64) != 0 ||
        ZRT_GetSockAddr(listenSocket_, &bound, nullptr) != 0) {
        ZRT_CloseSocket(listenSocket_, 0);
        listenSocket_ = -1;
        ZRT_Fini();
        return false;
    }
    port_ = ZRT_GetAddrPort(&bound);
    udpSocket_ = ZRT_CreateSocket(FamilyOf(family), ZRT_SOCK_DGRAM, 0);
    // Room for bursts of datagrams (a passive decoding buffer is 150 of them).
    if (udpSocket_ != -1) ZRT_SetBuffSize(udpSocket_, 0, 4 * 1024 * 1024);
    ZRT_SetAddrPort(&addr, port_);
    if (udpSocket_ != -1 && ZRT_Bind(udpSocket_, &addr) != 0) {
        ZRT_CloseSocket(udpSocket_, 0);
        udpSocket_ = -1;
    }
    {
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = false;
    }
    acceptThread_ = std::thread([this] { AcceptLoop(); });
    if (udpSocket_ != -1) udpThread_ = std::thread([this] { UdpLoop(); });
    return true;
}

void SimDevice::Stop() {
    if (listenSocket_ == -1) return;
    std::vector<std::shared_ptr<Connection>> connections;
    {
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = true;
        connections = connections_;
    }
    changed_.notify_all();
    // Wakes the accept wait where the platform lets a shut-down listener do so; elsewhere the
    // wait ends at its next poll.
    ZRT_ShutDown(listenSocket_, ZRT_SHUT_BOTH);
    acceptThread_.join();
    if (udpThread_.joinable()) {
        // A datagram to itself wakes the blocking receive on every platform.
        ZRT_ADDR_T self{};
        ZRT_GetSockAddr(udpSocket_, &self, nullptr);
        int waker = ZRT_CreateSocket(self.wFamily, ZRT_SOCK_DGRAM, 0);
        std::uint8_t nothing = 0;
        ZRT_SendTo(waker, &nothing, 1, &self);
        udpThread_.join();
        ZRT_CloseSocket(waker, 0);
    }
    for (auto& c : connections) {
        c->halt = true;
        ZRT_ShutDown(c->socket, ZRT_SHUT_BOTH);
    }
    for (auto& c : connections) Join(*c);
    {
        std::lock_guard<std::mutex> guard(lock_);
        connections_.clear();
    }
    if (udpSocket_ != -1) ZRT_CloseSocket(udpSocket_, 0);
    ZRT_CloseSocket(listenSocket_, 0);
    udpSocket_ = listenSocket_ = -1;
    ZRT_Fini();
}

void SimDevice::AcceptLoop() {
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (stopping_) return;
        }
        ReapFinished();
        ZRT_ADDR_T peer{};
        int s = ZRT_Accept(listenSocket_, &peer, kAcceptPollMs);
        if (s == -1) continue;
        ZRT_SetNoDelay(s, 1);
        auto c = std::make_shared<Connection>();
        c->socket = s;
        std::lock_guard<std::mutex> guard(lock_);
        if (stopping_) {
            ZRT_CloseSocket(s, 0);
            return;
        }
        c->id = ++nextConnection_;
        connections_.push_back(c);
        c->thread = std::thread([this, c] { Serve(c); });
    }
}

void SimDevice::ReapFinished() {
    std::vector<std::shared_ptr<Connection>> finished;
    {
        std::lock_guard<std::mutex> guard(lock_);
        auto done = std::stable_partition(connections_.begin(), connections_.end(),
                                          [](const auto& c) { return !c->done.load(); });
        finished.assign(done, connections_.end());
        connections_.erase(done, connections_.end());
    }
    for (auto& c : finished) Join(*c);
}

void SimDevice::Join(Connection& c) {
    if (c.thread.joinable()) c.thread.join();
    if (c.streamer.joinable()) c.streamer.join();
    // A push or a cut may still hold the connection from a snapshot: the socket closes under the
    // write lock and is marked gone, so that none of them reaches the number once it is reused.
    std::lock_guard<std::mutex> write(c.writeLock);
    ZRT_CloseSocket(c.socket, 0);
    c.socket = -1;
}

void SimDevice::Serve(const std::shared_ptr<Connection>& c) {
    std::uint8_t head[kOuterHeader];
    for (;;) {
        if (c->voice) {
            if (!ReadVoice(*c)) break;
            continue;
        }
        if (!ReadExact(c->socket, c->halt, head, sizeof head) || !HandlePacket(*c, head)) break;
    }
    ZRT_ShutDown(c->socket, ZRT_SHUT_BOTH);
    {
        std::lock_guard<std::mutex> guard(lock_);
        c->armed = false;
        c->streaming = false;
    }
    changed_.notify_all();
    // The streamer may still be writing; the reaper joins both threads.
    c->done = true;
}

void SimDevice::RepeatLoop(Connection& c, const std::function<Bytes(std::size_t)>& next,
                           std::chrono::milliseconds period) {
    for (std::size_t i = 0;; ++i) {
        {
            std::unique_lock<std::mutex> guard(lock_);
            if (changed_.wait_for(guard, period, [&] { return stopping_ || !(c.streaming || c.armed); }))
                return;
        }
        std::lock_guard<std::mutex> write(c.writeLock);
        const Bytes piece = next(i);
        if (!WriteAll(c.socket, c.halt, piece.data(), piece.size())) return;
    }
}

bool SimDevice::CipherExpected() const {
    return (login_.capability & kCapabilityCipher) && !sessionKey_.empty();
}

bool SimDevice::HandlePacket(Connection& c, const std::uint8_t* head) {
    std::span<const std::uint8_t> h(head, kOuterHeader);
    if (std::memcmp(head, "POST", 4) == 0) return HandleHttp(c, head);
    const std::uint32_t total = GetBe32(h, 0);
    if (head[4] == kVersionOld || head[4] == kVersionNew) {
        if (total < kOuterHeader || total > kMaxPacket) return false;
        Bytes packet(head, head + kOuterHeader);
        packet.resize(total);
        if (!ReadExact(c.socket, c.halt, packet.data() + kOuterHeader, total - kOuterHeader)) return false;
        return HandleRequest(c, std::move(packet), false, 0);
    }
    bool cipher;
    std::uint32_t deviceUser;
    {
        std::lock_guard<std::mutex> guard(lock_);
        cipher = CipherExpected();
        deviceUser = login_.deviceUserId;
    }
    if (cipher && GetBe32(h, 4) == deviceUser && total > kOuterHeader && total <= kMaxPacket &&
        (total - kOuterHeader) % 16 == 0) {
        Bytes payload(total - kOuterHeader);
        if (!ReadExact(c.socket, c.halt, payload.data(), payload.size())) return false;
        const std::uint16_t linkValue = GetBe16(h, 8);
        std::optional<Bytes> plain;
        {
            std::lock_guard<std::mutex> guard(lock_);
            plain = AesDecrypt(SessionKey(linkValue), payload);
        }
        if (!plain) return false;
        std::uint32_t inner =
            std::min<std::uint32_t>(GetBe32(*plain, 0), static_cast<std::uint32_t>(plain->size()));
        plain->resize(inner);
        return HandleRequest(c, std::move(*plain), true, linkValue);
    }
    const std::uint32_t rawLength = GetLe32(h, 0);
    if (rawLength >= kResolveMin && rawLength <= kResolveMax &&
        std::all_of(head + 4, head + kOuterHeader, [](std::uint8_t b) { return b == 0; }))
        return HandleResolve(c, head);
    if (c.searching && total == kOuterHeader) return HandleFlowMessage(c, head);
    SimRequest junk;
    junk.connection = c.id;
    junk.raw.assign(head, head + kOuterHeader);
    Record(std::move(junk));
    return false;
}

bool SimDevice::HandleRequest(Connection& c, Bytes packet, bool encrypted, std::uint16_t linkValue) {
    SimRequest r;
    r.connection = c.id;
    r.encrypted = encrypted;
    r.linkValue = linkValue;
    if (!DecodeRequest(packet, r)) {
        r.raw = std::move(packet);
        Record(std::move(r));
        return false;
    }
    if (c.playback) return PlaybackControl(c, std::move(r));
    if (TakesPlayback(r)) return ServePlayback(c, std::move(r));
    SimScript script;
    bool scripted = false;
    Answer answer;
    {
        std::lock_guard<std::mutex> guard(lock_);
        auto it = scripts_.find(r.command);
        if (it != scripts_.end()) {
            scripted = true;
            script = it->second;
            if (!it->second.once.empty()) it->second.once.pop_front();
            if (it->second.faultOnce) it->second.fault = SimFault{};
        }
    }
    if (script.expectContent && !ReadContent(c, r, encrypted, linkValue)) return false;
    {
        std::lock_guard<std::mutex> guard(lock_);
        c.encrypted = encrypted;
        c.linkValue = linkValue;
        answer = IsLoginCommand(r.command) ? LoginAnswer(c, r) : BuiltInAnswer(c, r);
        if (scripted) {
            SimReply reply = script.once.empty() ? script.reply : script.once.front();
            if (reply.body.empty() && reply.status == kStatusOk)
                reply.body = std::move(answer.reply.body);
            else
                answer.arm = answer.stream = false;
            if (reply.status != kStatusOk) answer.arm = answer.stream = false;
            answer.reply = std::move(reply);
        }
        if (dropStatus_ && !IsLoginCommand(r.command)) {
            answer.reply = SimReply{dropStatus_, {}, 0, 0};
            answer.arm = answer.stream = false;
        }
    }
    if (script.delay.count() > 0 && !WaitStopping(script.delay)) return false;
    if (script.fault.stall) {
        Record(std::move(r));
        return true;
    }
    if (script.fault.cutBeforeReply) {
        Record(std::move(r));
        return false;
    }
    Bytes wire = script.raw.empty() ? BuildReply(answer.reply) : script.raw;
    if (encrypted && script.raw.empty()) {
        std::lock_guard<std::mutex> guard(lock_);
        wire = script.plainInOuter ? WrapPlain(linkValue, wire)
                                   : WrapCipher(SessionKey(linkValue), login_.deviceUserId, linkValue, wire);
    }
    ApplyFault(wire, script.fault);
    std::vector<Bytes> pieces;
    std::chrono::milliseconds repeat{0};
    if (answer.stream) {
        std::lock_guard<std::mutex> guard(lock_);
        pieces = script.stream.empty() && !answer.voice ? stream_.pieces : script.stream;
        repeat = stream_.repeat;
    }
    if (answer.silent && !scripted) {
        Record(std::move(r));
        return true;
    }
    {
        std::lock_guard<std::mutex> write(c.writeLock);
        c.cipherLink = encrypted;
        c.armed = answer.arm;
        c.streaming = answer.stream || script.holdLink;
        c.voice = (answer.stream && answer.voice) || script.holdLink;
        c.searching = answer.search;
        // A refused start (a lost login, say) leaves no task link behind.
        c.taskLink = script.holdLink && answer.reply.status == kStatusOk;
        c.ackFrame = script.ackFrame;
        c.ackAfterBytes = script.ackAfterBytes;
        c.heldBytes = 0;
        c.plainFrames = script.plainFrames;
        c.readPause = script.readPause;
        // A small window, so that a client that sends ahead fills it while the device pauses.
        if (script.readPause.count() > 0) ZRT_SetBuffSize(c.socket, 0, kPausedWindow);
        const std::uint32_t command = r.command;
        Record(std::move(r));
        if (!WriteWithFault(c.socket, c.halt, wire, script.fault)) return false;
        if (answer.search) {
            if (!c.streamer.joinable())
                c.streamer = std::thread(
                    [this, &c, pieces, command] { SearchLoop(c, pieces, IsFlowControlled(command)); });
            return true;
        }
        for (const auto& piece : pieces)
            if (!WriteAll(c.socket, c.halt, piece.data(), piece.size())) return false;
    }
    if (script.holdLink && script.ackBurst > 0) {
        const Bytes ack = c.plainFrames ? script.ackFrame : AlarmWire(c, script.ackFrame);
        std::lock_guard<std::mutex> write(c.writeLock);
        for (std::size_t i = 0; i < script.ackBurst; ++i)
            if (!WriteAll(c.socket, c.halt, ack.data(), ack.size())) return false;
    }
    if (c.streamer.joinable()) return true;
    if (repeat.count() > 0 && !pieces.empty()) {
        c.streamer = std::thread([this, &c, pieces, repeat] {
            RepeatLoop(
                c, [&](std::size_t i) { return pieces[i % pieces.size()]; }, repeat);
        });
    } else if (answer.arm && answer.exchange.count() > 0) {
        c.streamer = std::thread([this, &c, period = answer.exchange] {
            RepeatLoop(
                c, [&](std::size_t) { return AlarmWire(c, AlarmMessage(kAlarmExchange, {})); }, period);
        });
    }
    return true;
}

bool SimDevice::ReadContent(Connection& c, SimRequest& r, bool encrypted, std::uint16_t linkValue) {
    const std::uint32_t length = GetBe32(r.body, 0);
    if (length > kMaxContent) return false;
    if (!encrypted) {
        r.content.resize(length);
        return ReadExact(c.socket, c.halt, r.content.data(), length);
    }
    std::uint8_t prefix[4];
    if (!ReadExact(c.socket, c.halt, prefix, 4)) return false;
    const std::uint32_t wire = GetBe32(std::span<const std::uint8_t>(prefix, 4), 0);
    if (wire < 4 || wire - 4 > kMaxContent) return false;
    Bytes cipher(wire - 4);
    if (!ReadExact(c.socket, c.halt, cipher.data(), cipher.size())) return false;
    std::optional<Bytes> plain;
    {
        std::lock_guard<std::mutex> guard(lock_);
        plain = AesDecrypt(SessionKey(linkValue), cipher);
    }
    if (!plain) return false;
    plain->resize(std::min<std::size_t>(plain->size(), length));
    r.content = std::move(*plain);
    return true;
}

bool SimDevice::HandleResolve(Connection& c, const std::uint8_t* head) {
    const std::uint32_t length = GetLe32(std::span<const std::uint8_t>(head, kOuterHeader), 0);
    SimRequest r;
    r.kind = SimRequestKind::kResolve;
    r.connection = c.id;
    r.raw.assign(head, head + kOuterHeader);
    r.raw.resize(length);
    if (!ReadExact(c.socket, c.halt, r.raw.data() + kOuterHeader, length - kOuterHeader)) return false;
    Bytes reply;
    {
        std::lock_guard<std::mutex> guard(lock_);
        reply = resolveReply_;
    }
    Record(std::move(r));
    WriteAll(c.socket, c.halt, reply.data(), reply.size());
    return true;
}

bool SimDevice::HandleHttp(Connection& c, const std::uint8_t* head) {
    SimRequest r;
    r.kind = SimRequestKind::kHttp;
    r.connection = c.id;
    r.raw.assign(head, head + kOuterHeader);
    static const char kEnd[] = "\r\n\r\n";
    while (std::search(r.raw.begin(), r.raw.end(), kEnd, kEnd + 4) == r.raw.end()) {
        if (r.raw.size() > kHttpHeadMax) return false;
        std::uint8_t b;
        if (!ReadExact(c.socket, c.halt, &b, 1)) return false;
        r.raw.push_back(b);
    }
    const std::size_t bodyLength = HttpContentLength(r.raw);
    if (bodyLength > kHttpHeadMax) return false;
    const std::size_t headLength = r.raw.size();
    r.raw.resize(headLength + bodyLength);
    if (!ReadExact(c.socket, c.halt, r.raw.data() + headLength, bodyLength)) return false;
    std::string reply;
    {
        std::lock_guard<std::mutex> guard(lock_);
        reply = httpReply_;
    }
    Record(std::move(r));
    WriteAll(c.socket, c.halt, reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size());
    return false;
}

void SimDevice::UdpLoop() {
    Bytes buffer(65536);
    for (;;) {
        ZRT_ADDR_T from{};
        int n = ZRT_RecvFrom(udpSocket_, buffer.data(), static_cast<int>(buffer.size()), &from);
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (stopping_) return;
        }
        if (n <= 0) continue;
        SimRequest r;
        Bytes packet(buffer.begin(), buffer.begin() + n);
        bool request = DecodeRequest(packet, r) && GetBe32(packet, 0) == packet.size();
        r.kind = SimRequestKind::kUdp;
        r.raw = std::move(packet);
        SimReply reply;
        {
            std::lock_guard<std::mutex> guard(lock_);
            auto it = scripts_.find(r.command);
            if (it != scripts_.end())
                reply = it->second.once.empty() ? it->second.reply : it->second.once.front();
        }
        Record(std::move(r));
        if (!request) continue;
        Bytes wire = BuildReply(reply);
        ZRT_SendTo(udpSocket_, wire.data(), static_cast<int>(wire.size()), &from);
    }
}

bool SimDevice::WaitStopping(std::chrono::milliseconds delay) {
    std::unique_lock<std::mutex> guard(lock_);
    return !changed_.wait_for(guard, delay, [this] { return stopping_; });
}

}  // namespace simdev
