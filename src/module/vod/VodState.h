// What the objects of one playback share: the start, the device facts taken at the start, the
// counts the stream reports, the play state and the events that wake the command thread and the
// held feed. The session owns it; its link, player binding and controls read and write it.
#pragma once

#include "VodStartParam.h"
#include "VodStartRequest.h"

#include <zentnetsdk/ZentNetSDKPlayback.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// The command thread's heartbeat period and how long a conversion setting waits for the
// device. Tests shorten them.
struct VodTiming {
    std::uint32_t heartbeatMs = 5000;
    std::uint32_t convertReplyMs = 3000;
    std::uint32_t playerRetryMs = 10;
};
void SetVodTiming(const VodTiming& timing);
VodTiming GetVodTiming();

enum VodPlayState : std::uint32_t {
    kVodStateNone = 0,
    kVodStatePlaying = 1,
    kVodStateStopped = 2,
    kVodStatePaused = 4,
    kVodStateFast = 5,
    kVodStateSlow = 6,
    kVodStateNewPos = 7,
    kVodStateFrame = 8,
    kVodStateResumed = 9,
};

constexpr std::uint32_t kChanBlockSize = 800;
constexpr std::uint32_t kConvertSettingSize = 21;

struct VodState {
    VODStartParam start;
    std::int32_t index = -1;
    std::uint32_t deviceVersion = 0;
    std::uint8_t deviceFlags = 0;  // bit 0: the device downloads by channel index
    std::uint8_t firstChannel = 0;

    // The media header and the channel tables, under fileLock.
    std::recursive_mutex fileLock;
    std::uint8_t mediaHeader[kMaxMediaHeader] = {};
    std::uint32_t headerLen = 0;
    std::uint8_t mltOffsetFlag = 0;
    std::uint8_t chanOffsets[kChanBlockSize] = {};
    std::uint8_t chanOffsetsSaved[kChanBlockSize] = {};
    DUZ_AZU_SYNC_DOWNLOAD_INFO syncRecord{};

    std::atomic<std::uint32_t> currentPos{0};
    std::atomic<std::uint64_t> nowDataLen{0};
    std::atomic<std::uint32_t> totalLen{0};
    std::atomic<std::uint32_t> totalLenHigh{0};
    std::atomic<std::uint32_t> totalTime{0};
    std::atomic<std::uint32_t> totalFrames{0};
    std::atomic<std::int64_t> rangeBegin{0};
    std::atomic<std::int64_t> rangeEnd{0};
    std::atomic<bool> startOffset{false};
    std::atomic<std::uint64_t> timeTotalLen{0};
    std::atomic<std::uint64_t> timePlayLen{0};

    std::atomic<std::uint32_t> playState{kVodStateNone};
    std::atomic<bool> fileEnd{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> seeking{false};
    std::atomic<std::uint32_t> timeoutCount{0};
    std::atomic<std::uint32_t> timeoutLimit{0};
    std::atomic<bool> normalExit{true};
    std::atomic<bool> running{true};
    std::atomic<bool> switching{false};
    std::atomic<std::uint32_t> direction{1};
    std::atomic<bool> convertReplied{false};
    std::atomic<std::uint32_t> convertStatus{1};

    // Events: what the semaphores of the session announce, waited on without polling.
    std::mutex eventLock;
    std::condition_variable event;
    bool exitPosted = false;
    bool setPosPosted = false;
    bool go = false;

    void PostExit();
    void PostSetPos();
    bool ExitPosted();
    void SetPlayState(std::uint32_t state);
    void Notify();
    // The stream ends as a failure: the command thread reports it.
    void EndAbnormally();

    // The device downloads by channel index.
    bool Capable() const;
    // This is a download by channel index.
    bool Indexed() const;
    void LogChannelTable();
};
