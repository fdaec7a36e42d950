#include "SimSearch.h"

#include "SimConnection.h"
#include "SimDevice.h"
#include "SimProtocol.h"

#include <algorithm>

namespace simdev {

namespace {
constexpr std::uint32_t kFlowPause = 25;
constexpr std::uint32_t kFlowResume = 27;
constexpr auto kFlowWait = std::chrono::milliseconds(5000);
constexpr auto kSlice = std::chrono::milliseconds(20);

// Device commands that answer with result frames.
constexpr std::uint32_t kSearchCommands[] = {0x30100,  0x111040, 0x121029, 0x90410,  0x30d06,  0x90413,
                                             0x1110c1, 0x1110f0, 0x111148, 0x111158, 0x12101e, 0x30e00,
                                             0x111000, 0x111001, 0x111002, 0x121019, 0x12103a};
}  // namespace

bool IsSearchCommand(std::uint32_t command) {
    return std::find(std::begin(kSearchCommands), std::end(kSearchCommands), command) !=
           std::end(kSearchCommands);
}

bool IsFlowControlled(std::uint32_t command) {
    return command == kCmdMetaSearch;
}

Bytes SearchFrame(std::uint32_t type) {
    Bytes f;
    PutBe32(f, 8);
    PutBe32(f, type);
    return f;
}

Bytes SearchDataFrame(std::uint32_t count, const Bytes& records) {
    Bytes f;
    PutBe32(f, static_cast<std::uint32_t>(12 + records.size()));
    PutBe32(f, kSearchData);
    PutBe32(f, count);
    f.insert(f.end(), records.begin(), records.end());
    return f;
}

std::vector<Bytes> SearchFrames(const std::vector<Bytes>& records, std::size_t perFrame) {
    std::vector<Bytes> frames;
    for (std::size_t i = 0; i < records.size(); i += perFrame) {
        const std::size_t n = std::min(perFrame, records.size() - i);
        Bytes body;
        for (std::size_t k = 0; k < n; ++k)
            body.insert(body.end(), records[i + k].begin(), records[i + k].end());
        frames.push_back(SearchDataFrame(static_cast<std::uint32_t>(n), body));
    }
    frames.push_back(SearchFrame(kSearchEnd));
    return frames;
}

void SimDevice::SearchLoop(Connection& c, std::vector<Bytes> pieces, bool flowControlled) {
    for (const Bytes& piece : pieces) {
        const std::uint32_t seen = c.flowMessages.load();
        {
            std::lock_guard<std::mutex> write(c.writeLock);
            if (!WriteAll(c.socket, c.halt, piece.data(), piece.size())) return;
        }
        const bool data = piece.size() >= 8 && GetBe32(piece, 4) == kSearchData;
        if (!flowControlled || !data) continue;
        // The client answers every data frame with a pause or a resume; a pause holds the rest.
        const auto deadline = std::chrono::steady_clock::now() + kFlowWait;
        std::unique_lock<std::mutex> guard(lock_);
        while (!stopping_ && !c.halt && (c.flowMessages.load() == seen || c.paused) &&
               std::chrono::steady_clock::now() < deadline)
            changed_.wait_for(guard, kSlice);
        if (stopping_ || c.halt) return;
    }
}

bool SimDevice::HandleFlowMessage(Connection& c, const std::uint8_t* head) {
    SimRequest r;
    r.kind = SimRequestKind::kFlow;
    r.connection = c.id;
    r.raw.assign(head, head + 12);
    const std::uint32_t code = GetBe32(r.raw, 4);
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (code == kFlowPause) c.paused = true;
        if (code == kFlowResume) c.paused = false;
        c.flowMessages.fetch_add(1);
    }
    changed_.notify_all();
    Record(std::move(r));
    return true;
}

}  // namespace simdev
