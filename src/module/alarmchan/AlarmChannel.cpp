#include "AlarmChannel.h"

#include <CommandConnections.h>
#include <ExceptionNotify.h>
#include <GlobalCtrl.h>
#include <HookRegistry.h>
#include <LinkOpener.h>
#include <Logonoff.h>
#include <SdkLog.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>

#include <mutex>

namespace {

constexpr std::uint32_t kReconnectThreadStack = 0x40000;
}  // namespace

CAlarmChannel::~CAlarmChannel() {
    // A session the engine discards may still hold its link; the failure stays the last error.
    const std::int32_t handle = m_handle.exchange(-1);
    if (handle != -1) CloseCommandConnection(handle, true);
}

void CAlarmChannel::Bind(std::int32_t slot, std::int32_t userId, std::uint32_t command) {
    m_slot = slot;
    m_userId = userId;
    m_command = command;
}

void CAlarmChannel::Go() {
    m_published = true;
    const std::int32_t handle = m_handle.load();
    if (handle != -1) PauseResumeRecv(handle, 1);
}

int CAlarmChannel::StartChannel() {
    const LinkTimeouts timeouts = LinkTimeoutsByEnvironment();
    m_recvTimeoutMs = timeouts.receiveMs;
    m_timeoutLimit = timeouts.limit;
    if (Connect() != 0) return -1;
    GetUserCtrl()->IncLink(m_userId, LinkKind::kAlarm);
    m_linkCounted = true;
    return 0;
}

int CAlarmChannel::Connect() {
    if (m_handle.load() != -1) {
        SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
        return -1;
    }
    if (m_stop) {
        m_timeouts = 0;
        return 0;
    }
    LinkOpen open;
    if (!MakeUserLink(m_userId, m_command, open.link)) return -1;
    open.openError = DUZ_AZU_ERR_CONNECT;
    // A stop cuts a set-up that waits for its reply.
    open.publish = &m_handle;
    open.exchange = [this](std::int32_t handle, std::uint32_t& status) {
        // The body is built for each try: a login again may change what the device takes.
        const std::vector<std::uint8_t> body = SetupBody();
        SendDesc send;
        send.buffer = body.empty() ? nullptr : body.data();
        send.length = static_cast<std::uint32_t>(body.size());
        RecvDesc recv;
        const int result = SendCommandWithRecv(handle, m_command, &send, &recv);
        status = recv.status;
        return result;
    };
    // A new link has the SDK's time-out; the channel's own goes on every link, before its
    // receive thread begins its first wait.
    open.replied = [this](std::int32_t handle) { return SetLinkRecvTimeOut(handle, m_recvTimeoutMs); };
    open.receive = &RecvCallback;
    open.context = this;
    open.cancelled = [this] { return m_stop.load(); };
    open.resending = [this](std::uint32_t status, std::uint32_t resend) {
        SDK_LOG_INF("[%d] channel set-up [%#x] got status[%u]: logging in again, resend %u", m_slot,
                    m_command, status, resend);
    };
    LinkOpened opened;
    if (OpenDeviceLink(open, opened) != 0) return -1;
    m_timeouts = 0;
    if (opened.handle != -1 && m_published) PauseResumeRecv(opened.handle, 1);
    return 0;
}

int CAlarmChannel::CloseLink() {
    const std::int32_t handle = m_handle.exchange(-1);
    if (handle == -1) {
        SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
        return -1;
    }
    CloseCommandConnection(handle, true);
    return 0;
}

int CAlarmChannel::StopChannel() {
    m_stop = true;
    {
        // A notice being queued now finishes first; every later one sees the flag.
        std::lock_guard<CZrtMutex> reports(m_reportLock);
    }
    {
        std::lock_guard<CZrtMutex> guard(m_lock);
        if (m_threadKept) {
            // Cuts a set-up that waits for its reply.
            const std::int32_t handle = m_handle.load();
            if (handle != -1) CloseCommandConnection(handle, false);
            m_wake.Post();
            m_thread.Join();
            m_threadKept = false;
        }
    }
    {
        const CKeepLastError keep;
        CloseLink();
    }
    if (m_linkCounted) {
        GetUserCtrl()->DecLink(m_userId, LinkKind::kAlarm);
        m_linkCounted = false;
    }
    return 0;
}

int CAlarmChannel::RecvCallback(void* context, std::uint8_t* buffer, std::uint32_t length,
                                std::uint32_t status) {
    auto* c = static_cast<CAlarmChannel*>(context);
    if (c->m_stop) return -1;
    if (status == kLinkStatusData) {
        c->m_timeouts = 0;
        c->OnMessage(buffer, length);
        return 0;
    }
    if (status == kLinkStatusTimeout) {
        const std::uint32_t count = ++c->m_timeouts;
        SDK_LOG_DBG("%s [%d] recv timeout[%d]!", c->m_kind.lineName, c->m_slot, count);
        if (count >= c->m_timeoutLimit && !c->m_reconnecting && !c->m_stop) {
            c->m_timeouts = 0;
            c->StartReconnect();
        }
        return 0;
    }
    if (c->m_kind.errorLineHasStatus)
        SDK_LOG_DBG("%s [%d] recv error, nStatus[%d]!", c->m_kind.lineName, c->m_slot, status);
    else
        SDK_LOG_DBG("%s [%d] recv error!", c->m_kind.lineName, c->m_slot);
    if (!c->m_reconnecting && !c->m_stop) c->StartReconnect();
    return 0;
}

void CAlarmChannel::OnMessage(const std::uint8_t* buffer, std::uint32_t length) {
    // The message's own length must lie inside what the link delivered.
    const std::uint32_t total = length >= kChannelMessageHead ? zrt::LoadU32Be(buffer) : 0;
    if (total < kChannelMessageHead || total > length) {
        SDK_LOG_ERR("[%d] alarm message length[%u] of [%u] bytes received", m_slot, total, length);
        SdkSetLastError(DUZ_AZU_ERR_BAD_DATA);
        return;
    }
    const CCallbackScope scope = EnterCallback();
    if (!scope.Entered()) return;
    Dispatch(zrt::LoadU32Be(buffer + 4),
             zrt::ByteSpan(buffer + kChannelMessageHead, total - kChannelMessageHead));
}

int CAlarmChannel::StartReconnect() {
    if (m_reconnecting) return 0;
    std::lock_guard<CZrtMutex> guard(m_lock);
    if (m_threadKept) {
        // The last reconnection has ended or is about to: it cleared the flag before its exit.
        m_thread.Join();
        m_threadKept = false;
    }
    if (m_stop) return 0;
    m_reconnecting = true;
    m_stopSignalled = false;
    if (m_thread.Create(&ReconnectMain, this, kReconnectThreadStack) != 0) {
        SDK_LOG_ERR("[%d] %s create ReConnectThread failed[syserr: %d]", m_slot, m_kind.threadName,
                    ZRT_GetSysError());
        m_reconnecting = false;
        m_stopSignalled = false;
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return -1;
    }
    m_threadKept = true;
    return 0;
}

std::uint32_t CAlarmChannel::ReconnectMain(void* self) {
    static_cast<CAlarmChannel*>(self)->Reconnect();
    return 0;
}

void CAlarmChannel::Reconnect() {
    SDK_LOG_DBG("%s [%d] reconnect thread start!", m_kind.lineName, m_slot);
    CloseLink();
    std::uint32_t enable = 0;
    std::uint32_t interval = 0;
    GetGlobalCtrl()->GetReconnect(&enable, &interval);
    if (!m_stop) {
        // A plain logout leaves the channel open with no user to reconnect for: it is lost.
        if (!enable || CheckUser(m_userId) != 0) {
            Report(m_kind.lost);
        } else {
            Report(m_kind.reconnecting);
            bool connected = false;
            bool userGone = false;
            while (!m_stop) {
                if (Connect() == 0) {
                    connected = true;
                    break;
                }
                // A user who has logged out has no device to come back to.
                if (CheckUser(m_userId) != 0) {
                    userGone = true;
                    break;
                }
                if (m_wake.TimedWait(interval) == ZRT_OK) {
                    m_stopSignalled = true;
                    break;
                }
                if (m_stop) break;
                Report(m_kind.reconnecting);
            }
            if (m_stopSignalled || m_stop) {
                // Ended by the stop: nothing more to tell.
            } else if (userGone) {
                Report(m_kind.lost);
            } else if (connected) {
                Report(m_kind.reconnected);
            }
        }
    }
    m_reconnecting = false;
    SDK_LOG_DBG("%s [%d] reconnect thread Exit!", m_kind.lineName, m_slot);
}

void CAlarmChannel::Report(std::uint32_t type) {
    std::lock_guard<CZrtMutex> guard(m_reportLock);
    if (!m_stop) NotifyException(type, m_userId, m_slot);
}
