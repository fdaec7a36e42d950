/*
 * Cuts a stretch out of a saved recording into a new file, and finds a recording's begin and end
 * times. The cut asks a soft player to turn two times into file positions, then copies the media
 * header and the bytes between those positions through two CRecordFile handles. The time span
 * comes from CPacketAnalysis, fed by a forward scan for the first short metadata packet and then
 * by a backward scan for the last one. The two entry points share no state, and each call opens
 * and gives back its own player, files and analyser.
 */
#include "RecordCut.h"

#include "MetaBlock.h"
#include "PacketAnalysis.h"
#include "RecordFile.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <SoftPlayerFactory.h>
#include <packetprobe/PacketProbe.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint32_t kKeyFrameByTime = 2;
constexpr std::size_t kKeyFrameRecordWords = 7;
constexpr std::size_t kCopyChunk = 1048576;
constexpr std::size_t kScanChunk = 32768;
// Back-scan chunks overlap by more than the longest packet, so none is lost at a seam.
constexpr std::size_t kScanOverlap = 4096;
// The limit is tested per whole chunk: 52428800 bytes are 1600 chunks of 32768, and both
// comparisons admit one more, so with full reads either scan gives up after 1601 chunks.
constexpr std::uint64_t kScanReach = 52428800;
constexpr std::size_t kMetaTimeAt = 160;

// The player made for one cut, given back on every path.
class CutPlayer {
public:
    CutPlayer() : m_player(CreateSoftPlayer()) {}
    // Giving the player back keeps the last error of the cut.
    ~CutPlayer() {
        if (!m_player) return;
        const CKeepLastError keep;
        m_player->CloseFile();
        DestroySoftPlayer(m_player);
    }
    CutPlayer(const CutPlayer&) = delete;
    CutPlayer& operator=(const CutPlayer&) = delete;
    IPlayerInterface* operator->() const { return m_player; }
    explicit operator bool() const { return m_player != nullptr; }

private:
    IPlayerInterface* m_player;
};

// The player must answer 1 for success; on any other answer position is left as it was. Of the
// seven words only the first is used.
bool KeyFramePosition(CutPlayer& player, std::uint32_t timeMs, std::uint64_t& position) {
    std::uint32_t record[kKeyFrameRecordWords] = {};
    if (player->GetKeyFramePos(timeMs, kKeyFrameByTime, record) != 1) return false;
    position = record[0];
    return true;
}

// Reads six little-endian words at bytes 160 to 183, so the packet must hold at least 184 bytes.
// TakeMetaTime keeps to this by passing on packets of one fixed size.
DUZ_AZU_RECORD_TIME MetaTime(std::span<const std::uint8_t> packet) {
    const std::uint8_t* p = packet.data() + kMetaTimeAt;
    return {zrt::LoadU32Le(p),      zrt::LoadU32Le(p + 4),  zrt::LoadU32Le(p + 8),
            zrt::LoadU32Le(p + 12), zrt::LoadU32Le(p + 16), zrt::LoadU32Le(p + 20)};
}

// The time of the first (or last) short vehicle-metadata packet the analyser finds in what it holds.
bool TakeMetaTime(CPacketAnalysis& analysis, bool last, DUZ_AZU_RECORD_TIME& time) {
    std::span<const std::uint8_t> packet;
    bool found = false;
    // With last set, the loop drains the analyser and each match replaces the one before.
    // Otherwise it stops at the first match.
    while (analysis.NextVehicleMeta(packet)) {
        if (packet.size() != QORANA_VEHICLE_META_SHORT) continue;
        time = MetaTime(packet);
        found = true;
        if (!last) break;
    }
    return found;
}

}  // namespace

BOOL CutRecordFileByTime(const char* source, const char* destination, std::uint32_t startMs,
                         std::uint32_t endMs) {
    // Equal names are refused because opening the destination truncates it, which would empty the
    // source before the copy.
    if (!source || !destination || startMs > endMs || std::strcmp(source, destination) == 0)
        return Fail(DUZ_AZU_ERR_PARAMETER, 0);
    CutPlayer player;
    if (!player) {
        SDK_LOG_ERR("DUZ_AZU_CutRecordFileByTime create player failed!");
        return -1;
    }
    std::uint64_t p1 = 0, p2 = 0;
    if (player->OpenFile(source) != 0 || !KeyFramePosition(player, startMs, p1) ||
        !KeyFramePosition(player, endMs, p2))
        return 0;  // the player's error stands
    // Keeps the unsigned length p2 - p1 from wrapping. Equal positions pass and give a file with
    // the header alone.
    if (p2 < p1) return Fail(DUZ_AZU_ERR_PARAMETER, 0);
    CRecordFile in, out;
    if (!in.OpenRead(source) || !out.OpenWrite(destination, true, true, false)) {
        SdkSetLastError(DUZ_AZU_ERR_FILE_OPEN);
        SDK_LOG_ERR("[DUZ_AZU_CutRecordFileByTime] Open files error");
        return 0;
    }
    std::vector<std::uint8_t> buffer(kCopyChunk);
    // The header borrows the front of the copy buffer, so it must be written out before
    // CopyFileRange fills that buffer again.
    const std::span<std::uint8_t> header(buffer.data(), kMediaHeaderSize);
    if (!in.ReadAll(header)) return Fail(DUZ_AZU_ERR_NO_INDEX_DATA, 0);
    if (!out.WriteAll(header)) return Fail(DUZ_AZU_ERR_FILE_WRITE, 0);
    // The range starts with the key frame at p1 and stops just before the one at p2. With p1 =
    // 5000 and p2 = 9000, 4000 bytes follow the header.
    if (!in.SeekTo(p1)) return Fail(DUZ_AZU_ERR_NO_INDEX_DATA, 0);
    if (const std::uint32_t error =
            CopyFileRange(in, out, p2 - p1, buffer, [](std::span<const std::uint8_t>, std::uint64_t) {})) {
        return Fail(error, 0);
    }
    return 1;
}

BOOL GetTimeSegmentOfLocalFile(const char* fileName, DUZ_AZU_RECORD_TIME_SEGMENT* segment) {
    if (!fileName || !segment) return 0;
    CRecordFile file;
    if (!file.OpenRead(fileName)) {
        SdkSetLastError(DUZ_AZU_ERR_FILE_OPEN);
        SDK_LOG_ERR("DUZ_AZU_GetTimeSegmentOfLocalFile: ZRT_OpenFileEx failed!");
        return 0;
    }
    CPacketAnalysis analysis;
    if (!analysis.Open()) return 0;
    std::vector<std::uint8_t> buffer(kScanChunk + kScanOverlap);

    DUZ_AZU_RECORD_TIME begin{};
    bool haveBegin = false;
    // Consecutive chunks go into the same analyser without Clear, because they follow each other
    // in the file.
    for (std::uint64_t read = 0; !haveBegin && read <= kScanReach;) {
        const std::int64_t got = file.ReadSome(std::span<std::uint8_t>(buffer.data(), kScanChunk));
        if (got <= 0) break;
        read += static_cast<std::uint64_t>(got);
        if (!analysis.Input(std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(got))))
            break;
        haveBegin = TakeMetaTime(analysis, false, begin);
    }
    if (!haveBegin) return Fail(DUZ_AZU_ERR_NO_META_DATA, 0);
    segment->struBeginTime = begin;

    const std::int64_t size = file.Size();
    if (size < 0) return 0;
    const std::uint64_t end = static_cast<std::uint64_t>(size);
    // Chunks from the end backwards, each read with an overlap into the next one on, until a
    // packet is found, 50 MB are passed or the start is reached.
    for (std::uint64_t back = kScanChunk;; back += kScanChunk) {
        // For a file of 100000 bytes the first pass reads 67232 to 100000 and the second 34464 to
        // 71328, so they share 4096 bytes. The pass that would go below zero starts at 0 instead
        // and is the last.
        const std::uint64_t at = back >= end ? 0 : end - back;
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(end - at, buffer.size()));
        if (!file.SeekTo(at)) return 0;
        const std::int64_t got = file.ReadSome(std::span<std::uint8_t>(buffer.data(), want));
        if (got < 0) return 0;
        if (got == 0) break;
        // What the analyser still holds does not run on into this earlier chunk, so it is dropped
        // first.
        analysis.Clear();
        DUZ_AZU_RECORD_TIME last{};
        if (analysis.Input(std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(got))) &&
            TakeMetaTime(analysis, true, last)) {
            segment->struEndTime = last;
            return 1;
        }
        if (at == 0 || back > kScanReach) break;
    }
    return 0;
}
