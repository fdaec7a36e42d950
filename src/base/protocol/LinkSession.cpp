#include "LinkSession.h"

#include <CommandConnections.h>
#include <GlobalCtrl.h>
#include <LinkOpener.h>
#include <Logonoff.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>

bool SplitTaskFrame(const std::uint8_t* buffer, std::uint32_t length, TaskFrame& out) {
    if (!buffer || length < kTaskFrameHead) return false;
    out.length = zrt::LoadU32Be(buffer);
    out.code = zrt::LoadU32Be(buffer + 4);
    out.payload = zrt::ByteSpan(buffer + kTaskFrameHead, length - kTaskFrameHead);
    return true;
}

CLinkSession::~CLinkSession() {
    CloseLink();
    Uncount();
}

int CLinkSession::OpenTaskLink(std::uint32_t command, zrt::ByteSpan body, TaskStartReply* reply,
                               std::uint32_t requestCommand) {
    if (m_link.load() != -1) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (reply) *reply = TaskStartReply{};
    const LinkTimeouts timeouts = LinkTimeoutsByEnvironment();
    LinkOpen open;
    if (!MakeUserLink(m_userId, command, open.link)) return -1;
    open.body = body;
    open.recvTimeoutMs = timeouts.receiveMs;
    open.receive = &LinkCallback;
    open.context = this;
    if (reply || requestCommand != 0) {
        const std::uint32_t startCommand = requestCommand != 0 ? requestCommand : command;
        open.exchange = [body, reply, startCommand](std::int32_t handle, std::uint32_t& status) {
            SendDesc send;
            send.buffer = body.empty() ? nullptr : body.data();
            send.length = static_cast<std::uint32_t>(body.size());
            RecvDesc recv;
            const int result = SendCommandWithRecv(handle, startCommand, &send, &recv);
            status = recv.status;
            if (reply) {
                reply->status = recv.status;
                const std::size_t n = recv.buffer ? std::min(recv.bodyLength, recv.bufferSize) : 0;
                reply->body.assign(recv.buffer, recv.buffer + n);
            }
            return result;
        };
    }
    m_timeoutLimit = timeouts.limit;
    LinkOpened opened;
    if (OpenDeviceLink(open, opened) != 0) return -1;
    m_timeouts = 0;
    m_link = opened.handle;
    return 0;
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
