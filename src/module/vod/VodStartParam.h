// The start block of one playback or download: a start export fills it, the engine hands it to
// a new session, and the session keeps a copy for its whole life.
#pragma once

#include <ConvertTime.h>

#include <cstdint>

// dwStartType
enum VodStartType : std::uint32_t {
    kVodPlayByName = 1,
    kVodPlayByTime = 2,
    kVodDownloadByName = 3,
    kVodDownloadByTime = 4,
    kVodPlayByTimeExtended = 5,
    kVodPlayByStreamId = 6,
};

// Device commands that open a stream.
constexpr std::uint32_t kCmdPlayByName = 0x30101;
constexpr std::uint32_t kCmdPlayByTime = 0x30102;
constexpr std::uint32_t kCmdPlayByTimeExtended = 0x3010C;
constexpr std::uint32_t kCmdPlayReverseByName = 0x30123;
constexpr std::uint32_t kCmdPlayReverseByTime = 0x30124;
constexpr std::uint32_t kCmdPlayByNameIndexed = 0x11610A;
constexpr std::uint32_t kCmdPlayByStreamId = 0x11601A;
// A file of an archiving device, by its path: a by-name start with its own request.
constexpr std::uint32_t kCmdPlayArchiveFile = 0x12101F;

constexpr std::uint32_t kVodFileNameSize = 260;
constexpr std::uint32_t kVodSaveNameSize = 260;
constexpr std::uint32_t kStreamInfoSize = 72;

struct VODStartParam {
    std::uint32_t dwStartType = 0;
    std::uint32_t dwStartCommand = 0;
    std::int32_t lUserID = -1;
    char sFileName[kVodFileNameSize] = {};
    std::uint32_t dwChannel = 0;
    DateTime6 struBeginTime{};
    DateTime6 struEndTime{};
    std::uint32_t dwExtraParam1 = 0;  // also the archive file start's word
    std::uint32_t dwExtraParam2 = 0;
    std::uint8_t byRequestOption1 = 0;
    std::uint8_t byRequestRes1[2] = {};
    std::uint32_t dwRequestRes2 = 0;
    std::uint8_t byRequestOption2 = 0;
    std::uint8_t byRequestRes3 = 0;
    std::uint8_t byRequestFlag = 0;
    std::uint8_t byIndexedDownload = 0;
    std::uint32_t dwFirstFileNo = 0;
    std::uint32_t dwFileSizeMB = 0;
    std::uint8_t struStreamInfo[kStreamInfoSize] = {};
    // Type 6: the range, held in the block itself.
    DateTime6 struStreamBegin{};
    DateTime6 struStreamEnd{};
    std::uintptr_t hPlayWnd = 0;
    char sSaveFile[kVodSaveNameSize] = {};
    std::uint8_t byDecodeEngine = 0;
    std::uint32_t dwLinkType = 0;
};

inline bool IsByName(std::uint32_t type) {
    return type == kVodPlayByName || type == kVodDownloadByName;
}
inline bool IsDownload(std::uint32_t type) {
    return type == kVodDownloadByName || type == kVodDownloadByTime;
}
