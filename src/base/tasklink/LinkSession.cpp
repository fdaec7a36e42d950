#include "LinkSession.h"

#include <CommandConnections.h>
#include <GlobalCtrl.h>
#include <LinkOpener.h>
#include <Logonoff.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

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

int CLinkSession::OpenTaskLink(std::uint32_t command, zrt::ByteSpan body) {
    if (m_link.load() != -1) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    LinkOpened opened;
    if (OpenUserLink(m_userId, command, body, &LinkCallback, this, opened, m_timeoutLimit) != 0) return -1;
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
