#include "LinkSession.h"

#include <CommandConnections.h>
#include <DeviceExchange.h>
#include <GlobalCtrl.h>
#include <Logonoff.h>
#include <PrivatePacket.h>
#include <StatusConvertErrorCode.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace {
constexpr std::uint32_t kWideAreaWait = 90000;
constexpr std::uint32_t kWideAreaReceiveMs = 15000;

bool SessionLost(std::uint32_t status) {
    return status == kStatusSessionLost || status == kStatusCommunication;
}
}  // namespace

bool SplitTaskFrame(const std::uint8_t* buffer, std::uint32_t length, TaskFrame& out) {
    if (!buffer || length < kTaskFrameHead) return false;
    out.length = zrt::LoadU32Be(buffer);
    out.code = zrt::LoadU32Be(buffer + 4);
    out.payload = zrt::ByteSpan(buffer + kTaskFrameHead, length - kTaskFrameHead);
    return true;
}

TaskTimeouts TaskTimeoutsByEnvironment() {
    TaskTimeouts t;
    if (GetGlobalCtrl()->GetWaitTimeByEnvironment() == kWideAreaWait) {
        t.receiveMs = kWideAreaReceiveMs;
        t.limit = kWideAreaWait / kWideAreaReceiveMs;
    } else {
        GetGlobalCtrl()->GetRecvTimeOutEx(&t.receiveMs, &t.limit);
    }
    return t;
}

CLinkSession::~CLinkSession() {
    CloseLink();
    Uncount();
}

int CLinkSession::OpenTaskLink(std::uint32_t command, zrt::ByteSpan body) {
    if (m_link.load() != -1) {
        SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
        return -1;
    }
    const TaskTimeouts timeouts = TaskTimeoutsByEnvironment();
    m_timeoutLimit = timeouts.limit;
    for (std::uint32_t resends = 0;; ++resends) {
        LinkParam param;
        if (!MakeUserLink(m_userId, command, param)) return -1;
        std::int32_t handle = -1;
        // The receive thread comes once the reply is in, so that it cannot take the reply.
        if (OpenCommandConnection(&param, nullptr, nullptr, &handle) != 0) return -1;
        SetLinkRecvTimeOut(handle, timeouts.receiveMs);
        SendDesc send;
        send.buffer = body.data();
        send.length = static_cast<std::uint32_t>(body.size());
        RecvDesc recv;
        if (SendCommandWithRecv(handle, command, body.empty() ? nullptr : &send, &recv) == 0 &&
            AttachRecvCallBack(handle, &LinkCallback, this) == 0) {
            m_timeouts = 0;
            m_link = handle;
            return 0;
        }
        const std::uint32_t error = SdkGetLastError();
        CloseCommandConnection(handle, true);
        SdkSetLastError(error);
        if (!SessionLost(recv.status) || resends == kMaxResends) return -1;
        if (ReLogonDevice(m_userId) != 0) return -1;
    }
}

void CLinkSession::StartDelivery(bool countLink, LinkKind kind) {
    if (countLink && !m_counted.exchange(true)) {
        m_kind = kind;
        GetUserCtrl()->IncLink(m_userId, kind);
    }
    const std::int32_t link = m_link.load();
    if (link != -1) PauseResumeRecv(link, 1);
}

void CLinkSession::StopDelivery() {
    const std::int32_t link = m_link.load();
    if (link != -1) EnableRecvCallBack(link, 0);
}

void CLinkSession::CloseLink() {
    const std::int32_t link = m_link.exchange(-1);
    if (link != -1) CloseCommandConnection(link, true);
}

void CLinkSession::Uncount() {
    if (m_counted.exchange(false)) GetUserCtrl()->DecLink(m_userId, m_kind);
}

int CLinkSession::LinkCallback(void* context, std::uint8_t* buffer, std::uint32_t length,
                               std::uint32_t status) {
    return static_cast<CLinkSession*>(context)->OnLinkData(buffer, length, status);
}
