// One playback or download of a device recording: its link, its command thread, its player and
// its save file.
//
// The playback engine makes the session in a slot of its table and calls every operation under
// the session's operation lock, holding a counted reference. The session owns its stream
// connection (CVodLink, VodLink.cpp), the application's callbacks (CVodCallbacks) and its save
// file (CRecordSaveFile). The start and the receive callback are in NetVODSession.cpp, the
// command thread in NetVODCommandThread.cpp, the control operations in NetVODControls.cpp, the
// player in NetVODPlayer.cpp (the calls that need only the open player in CVodPlayer,
// VodPlayer.cpp) and the save file's binding in NetVODSaveFile.cpp.
#pragma once

#include "VodCallbacks.h"
#include "VodLink.h"
#include "VodPlayer.h"
#include "VodStartParam.h"
#include "VodStartRequest.h"

#include <BaseEngine.h>
#include <PlayerInterface.h>
#include <RecordSaveFile.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKPlayback.h>
#include <zrt/ZrtThread.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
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

// m_nPlayState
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

class CNetVODSession : public CBaseSession, public CPooled<CNetVODSession, 4, 512>, private ISaveFileOwner {
public:
    CNetVODSession() = default;
    ~CNetVODSession() override;
    CNetVODSession(const CNetVODSession&) = delete;
    CNetVODSession& operator=(const CNetVODSession&) = delete;

    std::int32_t GetUserID() override { return m_struStartParam.lUserID; }
    int Stop() override { return VODStop(); }
    int FiniSession() override { return 0; }

    // Every operation of the engine runs under this lock. A callback that the operation makes may
    // call the next operation on its own thread.
    std::recursive_mutex& OperationLock() { return m_opLock; }

    int VODStart(std::int32_t index, const VODStartParam& block, const UserView& user);
    // The engine has published the handle: the command thread may start the stream.
    void Go();
    int VODStop();

    // Controls (NetVODControls.cpp).
    int VODCtrlStart(std::uint32_t offset, std::uint32_t* totalLen);
    int VODCtrlStartWith64(const std::uint32_t* offset, std::uint32_t* out);
    int VODCtrlStartByMltOffset(const std::uint8_t* block);
    int VODCtrlStartByTime(const DateTime6* time);
    int VODCtrlStop();
    int VODCtrlPause();
    int VODCtrlResume();
    int VODCtrlSetPos(std::uint32_t percent);
    int VODCtrlGetPos(std::uint32_t* out);
    int VODCtrlGetPosByTime(std::uint32_t* out);
    int VODCtrlFast();
    int VODCtrlSlow();
    int VODCtrlOneByOne();
    int VODCtrlNormal();
    int VODCtrlPlaySound();
    int VODCtrlStopSound();
    int VODCtrlPlaySoundShare();
    int VODCtrlStopSoundShare();
    int VODCtrlSetVolume(std::uint16_t volume);
    int VODCtrlGetPlayedTime(std::uint32_t* out);
    int VODCtrlGetPlayedFrames(std::uint32_t* out);
    int VODCtrlGetTotalTime(std::uint32_t* out);
    int VODCtrlGetTotalFrames(std::uint32_t* out);
    int VODCtrlGetTotalLen(std::uint32_t* out);
    int VODCtrlGetTimeTotalLen(std::uint32_t* out);
    int VODCtrlThrowBFrame(std::uint32_t count);
    int VODCtrlSetPlayParam(std::uint32_t value);
    int VODCtrlResetPlayedTime();
    int VODCtrlSetTime(const DateTime6* time);
    int VODCtrlSwitchDirection(std::uint32_t mode, const DateTime6* time);
    int VODCtrlSetConvertType(const std::uint32_t* typeAndWord);
    int VODCtrlPlayConvert(const std::uint8_t* setting);
    int VODInsertRecordLabel(const DUZ_AZU_RECORD_LABEL* label, DUZ_AZU_LABEL_IDENTIFY* out);

    // Player and callbacks (NetVODPlayer.cpp).
    int VODSetPlayDataCallBack(DUZ_AZU_PLAYDATACALLBACK callback, void* user);
    int VODSetRunTimeInfoCallBack(DUZ_AZU_RUNTIMEINFOCALLBACK callback, void* user);
    int VODRegisterDrawFun(DUZ_AZU_PLAYDRAWCALLBACK callback, void* user);
    int VODCaptureFile(const char* name);
    int VODSetDecodeFrameType(std::uint32_t value);

    // Save file (NetVODSaveFile.cpp).
    int VODSetSyncDownloadCallBack(DUZ_AZU_SYNCDOWNLOADCALLBACK callback, void* user);
    int VODFuncStartWriteFile(const char* name);
    int VODFuncStopWriteFile();

    // The calls that need only the open player.
    CVodPlayer& Player() { return m_player; }

    // Draw callback of a player whose port is in the port table.
    void OnDraw(void* dc);

    // The save file's converted output.
    void OnConvertedData(std::uint32_t dataType, std::span<const std::uint8_t> data) override;

private:
    // Link and receive (NetVODSession.cpp).
    int VODOpenLink();
    void VODCloseLink();
    static int VODRecvCallBack(void* context, std::uint8_t* buffer, std::uint32_t length,
                               std::uint32_t error);
    int OnFrame(std::uint8_t* buffer, std::uint32_t length, std::uint32_t error);
    void OnHeaderFrame(zrt::ByteSpan payload);
    void OnStreamData(std::uint8_t* data, std::uint32_t length);
    void EndAbnormally();
    bool Capable() const;

    // Command thread (NetVODControls.cpp).
    static std::uint32_t CommandThreadMain(void* self);
    void CommandThread();
    bool Reposition();
    void ResumeFirstIfPaused();
    void LogChannelTable();

    // Events: what the semaphores of the session announce, waited on without polling.
    void PostExit();
    void PostSetPos();
    bool ExitPosted();
    void SetPlayState(std::uint32_t state);
    void Notify();

    // Player (NetVODPlayer.cpp).
    int VODCreatePlayer();
    void ApplyPendingSettings();
    int VODClosePlayer();
    void VODInputToPlayer(const std::uint8_t* buffer, std::uint32_t length);
    void VODInputEnd();
    bool FeedHoldEnds();
    void UpdateTimeRange();
    void DeliverData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length);
    int NeedPlayer() const;
    // One of the player's counts into out; -2 without a player.
    int PlayerCount(std::uint32_t* out, std::int32_t (IPlayerInterface::*count)());
    bool PlayerOpen() const { return m_bPlayerOpen.load(); }

    // Save file (NetVODSaveFile.cpp).
    int StartSaveFile();
    bool Indexed() const;
    // The synchronous-download report; from the receive thread the state is confirmed first.
    void CallSyncDownloadCBFunc(bool fromReceive);

    std::recursive_mutex m_opLock;

    CVodLink m_link;
    VODStartParam m_struStartParam;
    std::int32_t m_nSessionIndex = -1;
    std::uint8_t m_byMediaHeader[kMaxMediaHeader] = {};
    std::uint32_t m_dwHeaderLen = 0;
    std::uint32_t m_dwPlayerTrack = 0;
    std::uint32_t m_deviceVersion = 0;
    std::uint8_t m_devInfo110 = 0;
    std::uint8_t m_devInfo91 = 0;

    std::atomic<std::uint32_t> m_nCurrentPos{0};
    std::atomic<std::uint64_t> m_nNowDataLen{0};
    std::atomic<std::uint32_t> m_dwTotalLen{0};
    std::atomic<std::uint32_t> m_dwTotalLenHigh{0};
    std::atomic<std::uint32_t> m_dwTotalTime{0};
    std::atomic<std::uint32_t> m_dwTotalFrames{0};
    std::atomic<std::int64_t> m_tRangeBegin{0};
    std::atomic<std::int64_t> m_tRangeEnd{0};
    std::atomic<bool> m_bStartOffset{false};
    std::atomic<std::uint64_t> m_nTimeTotalLen{0};
    std::atomic<std::uint64_t> m_nTimePlayLen{0};

    // Callbacks: set on the application's thread, read on the receive and player threads.
    CVodCallbacks m_callbacks;

    // Player: made and closed under m_playerLock, which every call on it takes.
    std::recursive_mutex m_playerLock;
    IPlayerInterface* m_pPlayer = nullptr;
    std::atomic<bool> m_bPlayerOpen{false};
    // The calls that need only the open player.
    CVodPlayer m_player{m_playerLock, m_pPlayer, m_bPlayerOpen, m_nSessionIndex};
    bool m_bPlayerPlayFailed = false;
    std::atomic<std::int32_t> m_playerPort{-1};
    std::int32_t m_nPendingThrowB = 0;
    std::int32_t m_nSpeedStep = 0;
    bool m_bPendingOneByOne = false;
    bool m_bPendingPlaySound = false;
    bool m_bPendingStopSound = false;
    bool m_bPendingPlaySoundShare = false;
    bool m_bPendingStopSoundShare = false;
    bool m_bPendingRunTimeInfo = false;
    bool m_bPendingDecodeFrameType = false;
    std::uint32_t m_dwPendingDecodeFrameType = 0;
    bool m_bPendingVolume = false;
    std::uint16_t m_wVolume = 0;

    CZrtThread m_hCommandThread;
    bool m_threadStarted = false;
    bool m_linkCounted = false;

    // Events and the flags they guard.
    std::mutex m_eventLock;
    std::condition_variable m_event;
    bool m_exitPosted = false;
    bool m_setPosPosted = false;
    bool m_go = false;

    std::atomic<std::uint32_t> m_nPlayState{kVodStateNone};
    std::atomic<bool> m_bFileEnd{false};
    std::atomic<bool> m_bFinished{false};
    std::atomic<bool> m_bSeeking{false};
    std::atomic<std::uint32_t> m_nTimeoutCount{0};
    std::atomic<std::uint32_t> m_nTimeoutLimit{0};
    std::atomic<bool> m_bNormalExit{true};
    std::atomic<bool> m_bRunning{true};
    std::atomic<bool> m_bSwitching{false};
    std::atomic<std::uint32_t> m_nDirection{1};
    std::atomic<bool> m_bConvertReplied{false};
    std::atomic<std::uint32_t> m_dwConvertStatus{1};
    std::uint8_t m_byMltOffsetFlag = 0;
    std::uint8_t m_struChanOffsets[kChanBlockSize] = {};
    std::uint8_t m_struChanOffsetsSaved[kChanBlockSize] = {};

    // The media header and the channel table, under m_lockFile; the save file locks itself.
    std::recursive_mutex m_lockFile;
    CRecordSaveFile m_save{this};
    DUZ_AZU_SYNCDOWNLOADCALLBACK m_fSyncDownload = nullptr;  // under m_lockFile
    void* m_pSyncDownloadUser = nullptr;
    DUZ_AZU_SYNC_DOWNLOAD_INFO m_struSyncRecord{};
};
