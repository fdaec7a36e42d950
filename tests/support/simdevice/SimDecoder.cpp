#include "SimDecoder.h"

#include <algorithm>

namespace simdev {

namespace {

std::uint32_t U32(const Bytes& b, std::size_t at) {
    return (std::uint32_t{b.at(at)} << 24) | (std::uint32_t{b.at(at + 1)} << 16) |
           (std::uint32_t{b.at(at + 2)} << 8) | b.at(at + 3);
}

constexpr auto kPoll = std::chrono::milliseconds(1);

}  // namespace

Bytes PassiveRecord(std::uint32_t status) {
    Bytes r(16, 0xA5);
    r[0] = static_cast<std::uint8_t>(status >> 24);
    r[1] = static_cast<std::uint8_t>(status >> 16);
    r[2] = static_cast<std::uint8_t>(status >> 8);
    r[3] = static_cast<std::uint8_t>(status);
    return r;
}

void SimDecoder::Run() {
    halt_ = false;
    thread_ = std::thread([this] { Loop(); });
}

void SimDecoder::Halt() {
    halt_ = true;
    if (thread_.joinable()) thread_.join();
}

void SimDecoder::Push(const Bytes& record) {
    const std::size_t n = std::max<std::size_t>(1, split_.load());
    for (std::size_t at = 0; at < record.size(); at += n)
        device_.PushStream(
            Bytes(record.begin() + static_cast<std::ptrdiff_t>(at),
                  record.begin() + static_cast<std::ptrdiff_t>(std::min(at + n, record.size()))));
}

Bytes SimDecoder::Data() const {
    if (udp_) {
        Bytes all;
        for (const auto& r : device_.Requests())
            if (r.kind == SimRequestKind::kUdp) all.insert(all.end(), r.raw.begin(), r.raw.end());
        return all;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    return data_;
}

std::size_t SimDecoder::DataSize() const {
    if (udp_) return Data().size();
    const std::lock_guard<std::mutex> lock(mutex_);
    return data_.size();
}

bool SimDecoder::WaitData(std::size_t n, std::chrono::milliseconds wait) const {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < end) {
        if (DataSize() >= n) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return DataSize() >= n;
}

void SimDecoder::Loop() {
    std::size_t at = 0, linksSeen = 0;
    while (!halt_) {
        std::size_t links = 0;
        const Bytes head = device_.NewestVoiceLink(at, 20, &links);
        if (links != linksSeen) {  // a relink starts on a new link
            linksSeen = links;
            at = 0;
            continue;
        }
        if (head.size() < 20) {
            device_.WaitNewestVoiceLink(at + 20, links, kPoll);
            continue;
        }
        if (U32(head, 0) != 20) ++badAnnouncements_;
        const std::uint32_t length = U32(head, 4);
        ++announcements_;
        while (!permit_ && !halt_) std::this_thread::sleep_for(kPoll);
        if (halt_) return;
        Push(PassiveRecord(1));
        at += 20;
        if (udp_) continue;
        while (!halt_ && !device_.WaitNewestVoiceLink(at + length, links, kPoll)) {
        }
        std::size_t now = 0;
        const Bytes data = device_.NewestVoiceLink(at, length, &now);
        if (now != links) continue;  // a new link took over: the buffer went with the old one
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            data_.insert(data_.end(), data.begin(), data.end());
        }
        at += length;
    }
}

}  // namespace simdev
