// The per-channel download state of an indexed download and the record its synchronous-download
// callback receives. The device reports the state in frames; the session keeps the last copy a
// frame confirmed, so that an abnormal end reports where the download really stood.
//
// Channel state (800 bytes): 16 entries of 48 bytes (32 bytes the device fills, u32 current time,
// u32 start offset, 8 bytes), then the progress in percent at 768 and a device byte at 769.
// Callback record (1096 bytes): the 16 entries, byte 769 of the state, u32 file number at 800,
// the current file name at 804 (260 bytes), u8 progress at 1064, u8 state at 1065 (0 normal,
// 200 ended abnormally). Words are in host order.
#pragma once

#include <zentnetsdk/ZentNetSDKDefs.h>
#include <zrt/ZrtMutex.h>

#include <array>
#include <cstdint>
#include <span>

namespace syncdl {

inline constexpr std::size_t kChannels = 16;
inline constexpr std::size_t kEntrySize = 48;
inline constexpr std::size_t kEntriesSize = kChannels * kEntrySize;  // 768
inline constexpr std::size_t kCurTimeAt = 32;                        // within an entry
inline constexpr std::size_t kStartOffsetAt = 36;
inline constexpr std::size_t kStateSize = 800;
inline constexpr std::size_t kProgressAt = 768;
inline constexpr std::size_t kDeviceByteAt = 769;
inline constexpr std::size_t kRecordSize = 1096;
inline constexpr std::size_t kFileNoAt = 800;
inline constexpr std::size_t kFileNameAt = 804;
inline constexpr std::size_t kFileNameSize = 260;
inline constexpr std::size_t kRecordProgressAt = 1064;
inline constexpr std::size_t kRecordStateAt = 1065;
inline constexpr std::uint8_t kStateNormal = 0;
inline constexpr std::uint8_t kStateAbnormal = 200;

}  // namespace syncdl

using SyncDownloadCallBack = void(ZENT_CALL*)(LONG sessionIndex, void* record, void* user);

struct SyncDownloadProgress {
    std::uint64_t nowDataLen = 0;    // bytes counted since the start
    std::uint64_t timeTotalLen = 0;  // of the range, 0 when unknown
    std::uint32_t currentPos = 0;    // percent, when the total is unknown
    bool finished = false;
    std::uint32_t fileNo = 0;
};

class CSyncDownloadReport {
public:
    explicit CSyncDownloadReport(std::int32_t sessionIndex = -1) : m_sessionIndex(sessionIndex) {}

    void SetSessionIndex(std::int32_t index) { m_sessionIndex = index; }
    // Stores the callback of an indexed download: 0; a null callback or a download that is not
    // indexed clears it: -1.
    int SetCallBack(SyncDownloadCallBack callback, void* user, bool indexed,
                    const SyncDownloadProgress& progress);
    bool HasCallBack();

    // A state frame from the device, its two words per entry big-endian.
    void OnStateFrame(std::span<const std::uint8_t, syncdl::kStateSize> frame);
    // A start from several offsets: the block becomes the state, its confirmed copy and the head of
    // the record, and its byte 768 the record's progress.
    void StartByOffsets(std::span<const std::uint8_t, syncdl::kStateSize> block);
    // The state as it stands (host order).
    std::array<std::uint8_t, syncdl::kStateSize> State();

    // Reports to the callback; fromReceive confirms the current state first. Calls it only when some
    // channel has a start offset.
    void Report(bool fromReceive, bool normalExit, bool finished, std::uint32_t fileNo, const char* fileName);

private:
    CZrtMutex m_lock;
    std::int32_t m_sessionIndex;
    SyncDownloadCallBack m_callback = nullptr;
    void* m_user = nullptr;
    std::array<std::uint8_t, syncdl::kStateSize> m_state{};
    std::array<std::uint8_t, syncdl::kStateSize> m_confirmed{};
    std::array<std::uint8_t, syncdl::kRecordSize> m_record{};
};
