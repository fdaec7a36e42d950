// One live view: its device link, its command thread and its stream data.
//
// The session is made by the preview engine, which keeps it in a slot of its table. It owns its
// two device links (PreviewLinks.h), its player (PreviewPlayer.h), its save file
// (PreviewSaveFile.h) and its stream delivery (PreviewDelivery.h), which holds the program-stream
// converter of a standard stream (PreviewDataConvert.h) and is handed the callback lock and the
// fields that lock guards.
#pragma once

#include "PreviewDelivery.h"
#include "PreviewKeyFrame.h"
#include "PreviewLinks.h"
#include "PreviewPara.h"
#include "PreviewPlayer.h"
#include "PreviewSaveFile.h"
#include "PreviewStartRequest.h"
#include "PreviewUserFacts.h"

#include <BaseEngine.h>
#include <LinkTypes.h>
#include <PlayerInterface.h>
#include <zrt/ZrtFile.h>
#include <zrt/ZrtMutex.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

#include <atomic>
#include <cstdint>
#include <memory>

// The command thread's clock: one turn, and the keep-alive every so many turns. Tests shorten it.
struct PreviewTiming {
    std::uint32_t turnMs = 100;
    std::uint32_t keepAliveTurns = 50;
};
void SetPreviewTiming(const PreviewTiming& timing);
PreviewTiming GetPreviewTiming();

class CNetPreviewSession : public CBaseSession,
                           public CPooled<CNetPreviewSession, 16, 512>,
                           private IPreviewPlayerSource,
                           private IPreviewSaveSource {
public:
    CNetPreviewSession() = default;
    ~CNetPreviewSession() override;
    CNetPreviewSession(const CNetPreviewSession&) = delete;
    CNetPreviewSession& operator=(const CNetPreviewSession&) = delete;

    std::int32_t GetUserID() override { return m_para.userId; }
    int Stop() override { return PreviewStop(); }
    int FiniSession() override { return 0; }

    // On the caller's thread: the road, the link for a blocking start, the command thread.
    int PreviewStart(std::int32_t handle, const PreviewPara& para, const PreviewDeviceFacts& facts);
    // The engine has published the handle: the command thread may deliver.
    void Go() { m_go.Post(); }
    int PreviewStop();

    int SetRealDataCallBack(DUZ_AZU_REALDATACALLBACK callback, void* user) {
        return m_delivery.SetRealDataCallBack(callback, user);
    }
    int SetStandardDataCallBack(DUZ_AZU_REALDATACALLBACK callback, void* user) {
        return m_delivery.SetStandardDataCallBack(callback, user);
    }
    int SaveRealData(const char* fileName, std::uint32_t saveType);
    int StopSaveRealData();
    void GetUserAndChannel(std::int32_t* userId, std::int32_t* channel) const;
    int SendLinkCommand(std::uint32_t command, const std::uint8_t* body, std::uint32_t length);

    // The device's video effect of the channel (a command of its own, not the player's).
    int ClientGetVideoEffect(VideoEffect& out);
    int ClientSetVideoEffect(const VideoEffect& in);

    // The player and its operations.
    CPreviewPlayer& LivePlayer() { return m_livePlayer; }

private:
    // The link (PreviewSession.cpp).
    int RefreshFacts();
    int LinkToDvr();
    int SendStart(std::int32_t link, std::uint32_t command, std::uint8_t* reply, std::uint32_t* received,
                  std::uint32_t& status);
    int TakeStartReply(const std::uint8_t* reply, std::uint32_t length);
    int SecondaryLink();
    int MainPreview();
    LinkParam MainLinkParam(std::uint32_t command) const;
    static std::uint32_t CommandThreadMain(void* self);
    void CommandThread();
    bool RunDataLink();
    int PreviewReconnect();
    void Report(std::uint32_t type);
    void KeyFrameRequest();

    int QueryRtspPort(std::uint16_t* port);
    int BuildStartRequest(std::uint8_t* buffer, std::uint32_t* length);
    void ParseStreamHead(const std::uint8_t* reply, std::uint32_t length);

    // The link's data and its health, on the receive thread.
    static int PreviewLinkCallback(void* context, std::uint8_t* buffer, std::uint32_t length,
                                   std::uint32_t status);

    // What the player reads.
    std::int32_t PlayerHandle() const override { return m_handle; }
    bool CopyPlayerHead(std::uint8_t* out) override;
    bool StopPosted() override;
    bool Reconnecting() const override { return m_reconnecting; }

    // What the save file reads when it opens.
    std::int32_t SaveHandle() const override { return m_handle; }
    bool StandardStream() const override { return m_delivery.Standard(); }
    const std::uint8_t* PrivateHead(std::uint32_t* length) const override;
    void CopyStandardHead(std::uint8_t* out) override;

    std::int32_t m_handle = -1;
    PreviewPara m_para;
    PreviewDeviceFacts m_facts;
    StreamMode m_mode;
    bool m_factsCurrent = false;  // m_facts and m_mode are those of the start, not yet linked on
    CPreviewLinks m_links;
    std::uint16_t m_streamFormat = 0;
    StartReply m_reply;
    std::uint16_t m_rtspPort = 0;
    std::atomic<bool> m_unregisterOnStop{false};

    CZrtThread m_thread;
    bool m_threadStarted = false;
    CZrtSem m_stopSem{0, ZRT_SEM_MAX_COUNT};
    CZrtSem m_go{0, ZRT_SEM_MAX_COUNT};
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_reconnecting{false};
    std::atomic<bool> m_fatal{false};
    std::atomic<std::uint32_t> m_recvTimeouts{0};
    std::uint32_t m_recvTimeoutLimit = 0;
    std::atomic<std::uint64_t> m_lastDataMs{0};  // when the link last delivered data
    CZrtSem m_linkEvent{0, ZRT_SEM_MAX_COUNT};   // wakes the command thread: link lost, or the stop
    bool m_linkCounted = false;

    // Guards the stream mode, the device facts and the delivery's heads.
    CZrtMutex m_callbackLock;

    CPreviewPlayer m_livePlayer{*this};

    CPreviewDelivery m_delivery{PreviewDeliveryContext{m_callbackLock, m_handle, m_para, m_mode, m_facts,
                                                       m_streamFormat, m_stopping, m_livePlayer, m_save,
                                                       m_links}};

    CPreviewSaveFile m_save{*this};
};
