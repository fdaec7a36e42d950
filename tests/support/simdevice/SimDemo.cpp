// The example programs' device: media, records and pushers (see SimDemo.h).
#include "SimDemo.h"

#include "SimProtocol.h"
#include "SimSearch.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>

namespace simdev::demo {

namespace {

constexpr std::uint32_t kCmdFileSearch = 0x111040;
constexpr std::uint32_t kCmdNetGet = 0x020100;
constexpr std::uint32_t kCmdNetSet = 0x020101;
constexpr std::uint32_t kCmdDiskList = 0x1110e5;
constexpr std::uint32_t kCmdUpgrade = 0x30B00;
constexpr std::uint32_t kCmdFormat = 0x30C00;
constexpr std::uint32_t kAlarmRecord = 20;   // the alarm-information record
constexpr std::uint8_t kListenAlarm = 2;     // a listen message of alarm-information units
constexpr std::uint32_t kFrameHeader = 19;   // playback frames: the media header
constexpr std::uint32_t kFrameData = 20;     //   stream data
constexpr std::uint32_t kFrameEnd = 21;      //   every file sent
constexpr std::uint32_t kTaskDone = 1;       // task frames: an upgrade's success
constexpr std::uint32_t kTaskProgress = 24;  //   an upgrade's step and percent
constexpr std::uint32_t kFormatProgress = 28;
constexpr std::uint32_t kFormatDone = 29;
constexpr std::size_t kRecordBytes = 264;
constexpr std::size_t kDiskItemBytes = 52;
constexpr std::size_t kChunk = 4096;
constexpr std::uint32_t kRecordingAge = 600;  // seconds before the start
constexpr std::uint32_t kRecordingLength = 300;
constexpr auto kPoll = std::chrono::milliseconds(50);
constexpr auto kStep = std::chrono::milliseconds(100);
constexpr auto kFileWait = std::chrono::seconds(30);
constexpr int kListenTries = 40;  // a listen server that is not up yet is tried again, 50 ms apart
constexpr std::uint32_t kListenHoldMs = 200;

std::uint32_t Be32At(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
           b[at + 3];
}

bool StartCode(const Bytes& b, std::size_t at, std::uint8_t id) {
    return at + 4 <= b.size() && b[at] == 0 && b[at + 1] == 0 && b[at + 2] == 1 && b[at + 3] == id;
}

// The media cut before each access unit delimiter of its H.264 stream (00 00 01 09), so that each
// piece carries one picture; a stream without them goes in fixed chunks.
std::vector<Bytes> Pictures(const Bytes& media) {
    constexpr std::uint8_t kDelimiter = 0x09;
    std::vector<std::size_t> cuts;
    for (std::size_t at = 0; at + 4 <= media.size(); ++at)
        if (StartCode(media, at, kDelimiter)) cuts.push_back(at);
    if (cuts.size() < 2) {
        cuts.clear();
        for (std::size_t at = 0; at < media.size(); at += kChunk) cuts.push_back(at);
    }
    cuts.front() = 0;
    std::vector<Bytes> pieces;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const std::size_t end = i + 1 < cuts.size() ? cuts[i + 1] : media.size();
        pieces.emplace_back(media.begin() + static_cast<std::ptrdiff_t>(cuts[i]),
                            media.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return pieces;
}

Bytes Words(std::initializer_list<std::uint32_t> words) {
    Bytes b;
    for (std::uint32_t w : words) PutBe32(b, w);
    return b;
}

Bytes TaskFrame(std::uint32_t code, const Bytes& rest = {}) {
    Bytes b;
    PutBe32(b, static_cast<std::uint32_t>(8 + rest.size()));
    PutBe32(b, code);
    PutBytes(b, rest);
    return b;
}

void PutLe32(Bytes& b, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A listen message of one alarm: the sender's address as a little-endian number (127.0.0.1),
// then the alarm's six words in the same order as on an armed link, little-endian.
Bytes ListenAlarm(const std::array<std::uint32_t, 6>& words) {
    Bytes payload;
    PutLe32(payload, 0x7F000001);
    for (std::uint32_t w : words) PutLe32(payload, w);
    return ListenMessage(0, kListenAlarm, payload);
}

Bytes UpgradeProgress(std::uint8_t step, std::uint8_t sub, std::uint32_t percent) {
    Bytes rest{step, sub, 0, 0};
    PutBe32(rest, percent);
    return TaskFrame(kTaskProgress, rest);
}

}  // namespace

bool LoadMedia(const std::string& path, Bytes& media) {
    std::ifstream in(path, std::ios::binary);
    media.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || (in.eof() && !media.empty());
}

void ServeMedia(SimDevice& device, const Bytes& media, std::chrono::milliseconds period) {
    std::vector<Bytes> pictures = Pictures(media);
    device.EditStream([&](SimStream& s) {
        s.pieces = pictures;
        s.repeat = period;
    });
    const auto header = device.GetStream().mediaHeader;

    // The playback start reply: the length in two words, four words, the header's length; then
    // the header frame, the data and the end.
    SimPlayback playback;
    playback.startReply = Words(
        {static_cast<std::uint32_t>(media.size()), 0, 0, 0, 0, 0, static_cast<std::uint32_t>(header.size())});
    Bytes headerPayload = Words({0, kRecordingLength, 15000, static_cast<std::uint32_t>(header.size())});
    PutBytes(headerPayload, header);
    playback.frames.push_back(PlaybackFrame(kFrameHeader, headerPayload));
    for (const Bytes& picture : pictures) playback.frames.push_back(PlaybackFrame(kFrameData, picture));
    playback.frames.push_back(PlaybackFrame(kFrameEnd, {}));
    playback.framePeriod = period / 4;  // a recording streams faster than live
    device.SetPlayback(std::move(playback));

    // One file, recorded from ten to five minutes ago.
    const auto start = static_cast<std::uint32_t>(std::time(nullptr)) - kRecordingAge;
    Bytes record;
    PutField(record, kRecordingName, 32);
    PutBe32(record, start);
    PutBe32(record, start + kRecordingLength);
    PutBe32(record, static_cast<std::uint32_t>(media.size() + header.size()));
    PutZeros(record, 36);
    SimScript search;
    search.stream = SearchFrames({record}, 1);
    device.SetScript(kCmdFileSearch, search);
}

void ServeRecords(SimDevice& device) {
    // Addresses travel last byte first: 10.0.0.64 is 64 0 0 10.
    Bytes record;
    PutBe32(record, kRecordBytes);
    PutBytes(record, Bytes{64, 0, 0, 10});      // first interface: its address,
    PutBytes(record, Bytes{0, 255, 255, 255});  // mask,
    PutBe32(record, 1);                         // a word, a half-word
    PutBytes(record, Bytes{0x05, 0xDC, 0, 0});
    PutBytes(record, Bytes{0x02, 0x11, 0x22, 0x33, 0x44, 0x55, 0, 0});  // and six hardware bytes
    PutZeros(record, 24);                                               // the second interface
    PutBytes(record, Bytes{1, 0, 0, 10});                               // an address at 52,
    PutBytes(record, Bytes{0x1F, 0x40, 0x00, 0x50});                    // two half-words at 56
    PutZeros(record, kRecordBytes - record.size());
    device.StoreRecord(kCmdNetGet, kCmdNetSet, record);

    Bytes disks = Words({2});
    for (std::uint32_t disk = 1; disk <= 2; ++disk) {
        PutBe32(disks, disk);
        PutField(disks, "HDD " + std::to_string(disk), 32);
        PutBe32(disks, 1000 * disk);
        PutZeros(disks, kDiskItemBytes - 40);
    }
    SimScript list;
    list.reply.body = disks;
    device.SetScript(kCmdDiskList, list);
}

Pushers::~Pushers() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

bool Pushers::Pause(std::chrono::milliseconds period) {
    std::unique_lock<std::mutex> guard(lock_);
    return !wake_.wait_for(guard, period, [this] { return stopping_; });
}

void Pushers::Alarms(int count, std::chrono::milliseconds period, std::uint16_t listenPort) {
    threads_.emplace_back([this, count, period, listenPort] {
        while (device_.ArmedLinks() == 0)
            if (!Pause(kPoll)) return;
        for (int i = 0; i < count; ++i) {
            if (!Pause(period)) return;
            const auto kind = static_cast<std::uint32_t>(i % 3);
            const auto channel = static_cast<std::uint32_t>(i % 16);
            const std::array<std::uint32_t, 6> words{kind, 1, 0, 1u << channel, 0, 0};
            Bytes record;
            for (std::uint32_t w : words) PutBe32(record, w);
            const int links = device_.PushAlarm(AlarmMessage(kAlarmRecord, record));
            std::printf("alarm pushed: kind %u channel %u on %d armed link(s)\n", kind, channel + 1, links);
            int sent = 0;
            for (int tries = 0; listenPort && !sent && tries < kListenTries; ++tries) {
                sent = PushToListener(SimFamily::kIPv4, listenPort, {ListenAlarm(words)}, {}, kListenHoldMs);
                if (!sent && !Pause(kPoll)) return;
            }
            if (listenPort)
                std::printf("alarm pushed: kind %u channel %u to the listen server%s\n", kind, channel + 1,
                            sent ? "" : ": not reached");
            std::fflush(stdout);
        }
    });
}

void Pushers::Tasks() {
    SimScript held;
    held.holdLink = true;
    held.plainFrames = true;
    SimScript upgrade = held;
    upgrade.ackFrame = UpgradeProgress(1, 0, 0);
    device_.SetScript(kCmdUpgrade, upgrade);
    device_.SetScript(kCmdFormat, held);
    threads_.emplace_back([this] { UpgradeLoop(); });
    threads_.emplace_back([this] { FormatLoop(); });
}

// The file comes behind a word giving its length (the word counted); once it is all in, the
// device writes it in ten steps and reports success.
void Pushers::UpgradeLoop() {
    while (Pause(std::chrono::milliseconds(0))) {
        if (!device_.WaitVoiceBytes(4, kStep)) continue;
        const std::uint32_t total = Be32At(device_.VoiceBytes(), 0);
        if (!device_.WaitVoiceBytes(total, kFileWait)) {
            std::printf("upgrade: the file stopped at %zu of %u bytes\n", device_.VoiceBytes().size(), total);
            device_.ClearVoiceBytes();
            continue;
        }
        std::printf("upgrade: received %u bytes of firmware\n", total - 4);
        for (std::uint32_t percent = 10; percent <= 100; percent += 10) {
            if (!Pause(kStep)) return;
            device_.PushFrame(UpgradeProgress(2, static_cast<std::uint8_t>(percent), percent));
        }
        device_.PushFrame(TaskFrame(kTaskDone));
        std::printf("upgrade: done\n");
        std::fflush(stdout);
        device_.ClearVoiceBytes();
    }
}

void Pushers::FormatLoop() {
    std::size_t seen = 0;
    while (Pause(kPoll)) {
        std::vector<std::uint32_t> disks;
        for (const SimRequest& r : device_.Requests())
            if (r.command == kCmdFormat && r.body.size() >= 4) disks.push_back(Be32At(r.body, 0));
        for (; seen < disks.size(); ++seen) {
            for (std::uint32_t position = 10; position <= 100; position += 10) {
                if (!Pause(kStep)) return;
                device_.PushFrame(TaskFrame(kFormatProgress, Words({disks[seen], position})));
            }
            device_.PushFrame(TaskFrame(kFormatDone));
            std::printf("format: disk %u done\n", disks[seen]);
            std::fflush(stdout);
        }
    }
}

}  // namespace simdev::demo
