#include "LongCfgSession.h"

#include <CommandConnections.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtError.h>

namespace {
constexpr std::uint32_t kControlSendWaitMs = 5000;
constexpr std::uint32_t kControlFrameSize = 8;
}  // namespace

CLongCfgSession::~CLongCfgSession() {
    Stop();
}

bool CLongCfgSession::InitSession(std::int32_t index) {
    Bind(index, -1);
    if (!m_ring.Allocate()) {
        SDK_LOG_ERR("Alloc memory error, err = %d", ZRT_GetSysError());
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    return true;
}

void CLongCfgSession::EndWith(std::uint32_t state) {
    m_state.Finish(static_cast<std::int32_t>(state));
    if (state == kLongCfgFailed) m_ring.MarkFailed();
}

void CLongCfgSession::MarkFinished() {
    m_finished = true;
    m_ring.MarkFinished();
}

int CLongCfgSession::GetNext(std::span<std::uint8_t> out) {
    std::uint32_t size = 0;
    switch (m_ring.Read(out, size)) {
    case CRecordRing::Take::Record:
        return DUZ_AZU_LONGCFG_NEXT_RECORD;
    case CRecordRing::Take::TooSmall:
        return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL, -1);
    case CRecordRing::Take::Waiting:
        return DUZ_AZU_LONGCFG_NEXT_WAIT;
    case CRecordRing::Take::Finished:
        return DUZ_AZU_LONGCFG_NEXT_FINISHED;
    case CRecordRing::Take::Failed:
        break;
    }
    return DUZ_AZU_LONGCFG_NEXT_FAILED;
}

int CLongCfgSession::Start(const LongCfgStart& start) {
    m_start = start;
    Bind(Index(), start.userId);
    if (OpenTaskLink(start.deviceCommand, zrt::ByteSpan(m_start.request.data(), m_start.request.size())) != 0)
        return -1;
    StartDelivery(true, LinkKind::kLongConfig);
    return 0;
}

int CLongCfgSession::Stop() {
    if (m_stopping.exchange(true)) return 0;
    // A receive thread waiting for room in the ring lets go, so the link can close.
    m_ring.Stop();
    StopDelivery();
    if (Link() != -1 && !m_finished.load()) SendControl(kControlEnd);
    CloseLink();
    Uncount();
    return 0;
}

bool CLongCfgSession::SendControl(std::uint32_t code) {
    const std::int32_t link = Link();
    if (link == -1) return false;
    std::uint8_t frame[kControlFrameSize];
    zrt::StoreU32Be(frame, kControlFrameSize);
    zrt::StoreU32Be(frame + 4, code);
    SendDesc send;
    send.buffer = frame;
    send.length = kControlFrameSize;
    return SendContentWithoutRecv(link, &send, kControlSendWaitMs) == 0;
}

void CLongCfgSession::RecordCallback(void* record, std::uint32_t size, std::uint32_t kind) {
    const CCallbackScope scope = CLongCfgEngine::CallbackScope(Index());
    if (!scope.Entered()) return;
    if (m_start.callback)
        m_start.callback(DUZ_AZU_LONGCFG_TYPE_DATA, record, size, m_start.user);
    else if (m_start.callbackEx)
        m_start.callbackEx(DUZ_AZU_LONGCFG_TYPE_DATA, kind, record, size, m_start.user);
}

int CLongCfgSession::LinkEnded(std::uint32_t status) {
    EndWith(kLongCfgFailed);
    m_start.processor(*this, nullptr, 0, status);
    StopDelivery();
    return -1;
}

int CLongCfgSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    if (m_stopping.load()) return 0;
    if (status == kLinkStatusTimeout) {
        if (!CountTimeout()) return 0;
        ResetTimeouts();
        SDK_LOG_DBG("session id:[%d]long config timeout!", Index());
        return LinkEnded(status);
    }
    if (status != kLinkStatusData) {
        SDK_LOG_ERR("session id:[%d] long config recv error status:[%d]!", Index(), static_cast<int>(status));
        return LinkEnded(status);
    }
    ResetTimeouts();
    if (m_start.processor(*this, buffer, length, status) != 0) return 0;
    StopDelivery();
    return -1;
}

int CLongCfgEngine::StartLongCfg(const LongCfgStart& start, std::int32_t* handle) {
    return CreateSession(
        start.userId, handle, [](CLongCfgSession& s, std::int32_t slot) { return s.InitSession(slot); },
        [&](CLongCfgSession& s) { return s.Start(start) == 0; });
}
