// The command thread of a playback: it starts the stream once the handle is published, sends
// the heartbeat, repositions the stream when asked and reports an abnormal end.
#include "NetVODEngine.h"
#include "NetVODSession.h"
#include "VodCommands.h"

#include <CommandConnections.h>
#include <ExceptionNotify.h>
#include <GlobalCtrl.h>
#include <LinkOpener.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKAlarm.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtTime.h>

#include <algorithm>
#include <atomic>

namespace {

// Times in milliseconds, shared by all playbacks. They are atomic because SetVodTiming can run
// while command threads read them.
std::atomic<std::uint32_t> g_heartbeatMs{5000};
std::atomic<std::uint32_t> g_convertReplyMs{3000};
std::atomic<std::uint32_t> g_playerRetryMs{10};

}  // namespace

void SetVodTiming(const VodTiming& timing) {
    // At least 1: with a period of 0 the command loop would never sleep and would send a heartbeat
    // on each pass.
    g_heartbeatMs = std::max<std::uint32_t>(timing.heartbeatMs, 1);
    g_convertReplyMs = timing.convertReplyMs;
    g_playerRetryMs = std::max<std::uint32_t>(timing.playerRetryMs, 1);
}

VodTiming GetVodTiming() {
    return VodTiming{g_heartbeatMs.load(), g_convertReplyMs.load(), g_playerRetryMs.load()};
}

std::uint32_t CNetVODSession::CommandThreadMain(void* self) {
    static_cast<CNetVODSession*>(self)->CommandThread();
    return 0;
}

void CNetVODSession::CommandThread() {
    {
        std::unique_lock<std::mutex> guard(m_state.eventLock);
        // An exit posted before the start also ends this wait; the loop below then breaks on its
        // first pass and the link is closed.
        m_state.event.wait(guard, [&] { return m_state.go || m_state.exitPosted; });
    }
    // From here a failure clears this flag, and the code after the loop reads it to tell an
    // abnormal end from a requested one.
    m_state.normalExit = true;
    const LinkTimeouts timeouts = LinkTimeoutsByEnvironment();
    m_state.timeoutLimit = timeouts.limit;
    const std::int32_t handle = m_link.Handle();
    SetLinkRecvTimeOut(handle, timeouts.receiveMs);
    // Receiving is let go after the time-out and its limit are set, so the first data already
    // falls under them.
    PauseResumeRecv(handle, 1);
    std::uint64_t last = ZRT_GetTimeTickMs();
    for (;;) {
        bool setPos = false;
        {
            // Wake for an exit, a new position, or the next heartbeat; nothing else.
            const std::uint64_t now = ZRT_GetTimeTickMs();
            const std::uint32_t period = g_heartbeatMs.load();
            // The due time counts from the last heartbeat, so other wakes do not delay it: with
            // last 10000, period 5000 and a wake at 12000, the next wait is 3000 ms.
            const std::uint64_t due = last + period;
            std::unique_lock<std::mutex> guard(m_state.eventLock);
            m_state.event.wait_for(guard, std::chrono::milliseconds(due > now ? due - now : 0),
                                   [&] { return m_state.exitPosted || m_state.setPosPosted; });
            if (m_state.exitPosted) break;
            setPos = m_state.setPosPosted;
            // Cleared under the lock, so several requests before one wake become a single move to
            // the latest position.
            m_state.setPosPosted = false;
        }
        // A request is dropped if another control has changed the play state since it was posted.
        if (setPos && m_state.playState == kVodStateNewPos && !Reposition()) break;
        const std::uint64_t now = ZRT_GetTimeTickMs();
        if (now - last >= g_heartbeatMs.load()) {
            m_link.SendWord(kCmdVodHeartbeat, 0);
            last = now;
        }
    }
    if (!m_state.normalExit && m_state.running) {
        if (m_state.Indexed()) {
            // The callback is skipped when the scope cannot be entered.
            const CCallbackScope scope = CNetVODEngine::CallbackScope(m_state.index);
            if (scope.Entered()) CallSyncDownloadCBFunc(false);
        }
        if (m_state.finished) {
            SDK_LOG_INF("[%d] CommandThread vod finish uid[%d]", m_state.index, m_state.start.lUserID);
        } else {
            SDK_LOG_ERR("[%d] vod EXCEPTION_PLAYBACK uid[%d]", m_state.index, m_state.start.lUserID);
            // The application may stop this playback from its exception callback.
            const CCallbackScope scope = CNetVODEngine::CallbackScope(m_state.index);
            if (scope.Entered())
                NotifyException(DUZ_AZU_EXCEPTION_PLAYBACK, m_state.start.lUserID, m_state.index);
        }
    }
    VODCloseLink();
}

bool CNetVODSession::Reposition() {
    const std::int32_t handle = m_link.Handle();
    PauseResumeRecv(handle, 0);
    m_link.SendWord(kCmdVodPause, 0);
    // Bytes already received belong to the old position and must go before the new one is sent.
    if (AbandonRecvData(handle) != 0) {
        PauseResumeRecv(handle, 1);
        SDK_LOG_ERR("[%d] CommandAbandonDataInSocketBuffer failed", m_state.index);
        m_state.normalExit = false;
        return false;
    }
    const std::uint32_t pos = m_state.currentPos;
    SDK_LOG_DBG("[%d] vod set new pos[%d]", m_state.index, pos);
    // VODCtrlSetPos stored the mirrored value for reverse play, so this mirrors it back: a request
    // for 30 is kept as 70 and sent as 30.
    m_link.SendWord(kCmdVodSetPos, m_state.direction == kDirectionReverse ? 100 - pos : pos);
    m_link.SendWord(kCmdVodResume, 0);
    // VODCtrlGetPos adds the data received to the current position, so the count restarts with
    // each move.
    m_state.nowDataLen = 0;
    m_binding.ResetPlayedTime();
    PauseResumeRecv(handle, 1);
    return true;
}
