// One live view: its device link, its command thread and its stream data.
//
// The session is made by the preview engine, which keeps it in a slot of its table. The link
// and the command thread are in PreviewSession.cpp, the stream data and the save file in
// PreviewData.cpp.
#pragma once

#include "PreviewPara.h"
#include "PreviewStartRequest.h"
#include "PreviewUserFacts.h"

#include <BaseEngine.h>
#include <LinkTypes.h>
#include <zrt/ZrtFile.h>
#include <zrt/ZrtMutex.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

#include <atomic>
#include <cstdint>

// The command thread's clock: one turn, and the keep-alive every so many turns. Tests shorten it.
struct PreviewTiming {
    std::uint32_t turnMs = 100;
    std::uint32_t keepAliveTurns = 50;
};
void SetPreviewTiming(const PreviewTiming& timing);
PreviewTiming GetPreviewTiming();

constexpr std::size_t kSaveNameMax = 256;

class CNetPreviewSession : public CBaseSession, public CPooled<CNetPreviewSession, 16, 512> {
public:
    CNetPreviewSession() = default;
    ~CNetPreviewSession() override;
    CNetPreviewSession(const CNetPreviewSession&) = delete;
    CNetPreviewSession& operator=(const CNetPreviewSession&) = delete;

    std::int32_t GetUserID() override { return m_para.userId; }
    int Stop() override { return PreviewStop(); }
    int FiniSession() override { return 0; }

    // On the caller's thread: the road, the link for a blocking start, the command thread.
    int PreviewStart(std::int32_t handle, const PreviewPara& para);
    // The engine has published the handle: the command thread may deliver.
    void Go() { m_go.Post(); }
    int PreviewStop();

    int SetRealDataCallBack(DUZ_AZU_REALDATACALLBACK callback, void* user);
    int SaveRealData(const char* fileName, std::uint32_t saveType);
    int StopSaveRealData();
    void GetUserAndChannel(std::int32_t* userId, std::int32_t* channel) const;
    int SendLinkCommand(std::uint32_t command, const std::uint8_t* body, std::uint32_t length);

private:
    // The link (PreviewSession.cpp).
    int LinkToDvr();
    int SecondaryLink();
    int MainPreview();
    void CloseLinks();
    void StopLinks();
    LinkParam MainLinkParam(std::uint32_t command) const;
    static std::uint32_t CommandThreadMain(void* self);
    void CommandThread();
    bool RunDataLink();
    int PreviewReconnect();
    void Report(std::uint32_t type);
    void KeyFrameRequest();

    // The stream (PreviewData.cpp).
    static int PreviewLinkCallback(void* context, std::uint8_t* buffer, std::uint32_t length,
                                   std::uint32_t status);
    void OnLinkData(std::uint8_t* buffer, std::uint32_t length);
    void DeliverRealData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length);
    void DeliverToData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length);
    void DeliverHeadsOnStart();
    int SaveRealDataWrite(const std::uint8_t* buffer, std::uint32_t length);
    void OpenSaveFile();
    void CloseSaveFile();

    std::int32_t m_handle = -1;
    PreviewPara m_para;
    PreviewDeviceFacts m_facts;
    StreamMode m_mode;
    // Written by the thread that links; read by a stop on another thread.
    std::atomic<std::int32_t> m_mainLink{-1};
    std::atomic<std::int32_t> m_secondaryLink{-1};
    std::uint16_t m_streamFormat = 0;
    StartReply m_reply;

    CZrtThread m_thread;
    bool m_threadStarted = false;
    CZrtSem m_stopSem{0, ZRT_SEM_MAX_COUNT};
    CZrtSem m_go{0, ZRT_SEM_MAX_COUNT};
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_reconnecting{false};
    std::atomic<bool> m_fatal{false};
    std::atomic<std::uint32_t> m_recvTimeouts{0};
    std::uint32_t m_recvTimeoutLimit = 0;
    std::atomic<std::uint32_t> m_idleTicks{0};
    bool m_linkCounted = false;

    // Guarded by m_callbackLock.
    CZrtMutex m_callbackLock;
    std::uint8_t m_privateHead[kMediaHeaderSize] = {};
    std::uint32_t m_privateHeadLength = 0;
    bool m_headPending = false;

    // Guarded by m_saveLock.
    CZrtMutex m_saveLock;
    char m_saveName[kSaveNameMax + 1] = {};
    bool m_saveOpenPending = false;
    ZRT_FILE_T m_saveFile = ZRT_INVALID_FILE;
    std::uint32_t m_saveError = 0;
};
