#include "Format.h"

#include <ExceptionNotify.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace {
constexpr std::uint32_t kCmdFormat = 0x30C00;
constexpr std::uint32_t kExceptionDiskFormat = 0x8011;
constexpr std::uint32_t kCodeProgress = 28;
constexpr std::uint32_t kCodeFinished = 29;
constexpr std::uint32_t kCodeFailed = 12;
constexpr std::uint32_t kCodeFailedToo = 16;
constexpr std::uint32_t kProgressPayload = 8;  // current disk, progress
constexpr std::uint32_t kFullProgress = 100;
}  // namespace

int CNetFormatSession::Start(std::int32_t userId, std::uint32_t disk) {
    Bind(Index(), userId);
    m_disk = disk;
    std::uint8_t body[4];
    zrt::StoreU32Be(body, disk);
    if (OpenTaskLink(kCmdFormat, zrt::ByteSpan(body)) != 0) return -1;
    m_state.Update(kFormatRunning);
    StartDelivery(true, LinkKind::kFormat);
    return 0;
}

int CNetFormatSession::Stop() {
    CloseLink();
    Uncount();
    return 0;
}

void CNetFormatSession::Fail() {
    StopDelivery();
    if (m_state.Finish(kFormatFailed)) NotifyException(kExceptionDiskFormat, UserId(), Index());
}

int CNetFormatSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    if (status == kLinkStatusTimeout) {
        SDK_LOG_DBG("[%d] Format Recv timeout: %u", Index(), Timeouts() + 1);
        if (CountTimeout()) Fail();
        return 0;
    }
    TaskFrame frame;
    if (status != kLinkStatusData || !SplitTaskFrame(buffer, length, frame) ||
        (frame.code == kCodeProgress && frame.payload.size() < kProgressPayload)) {
        SDK_LOG_DBG("[%d] Format Recv error!", Index());
        Fail();
        return 0;
    }
    ResetTimeouts();
    if (m_state.Ended()) return 0;
    switch (frame.code) {
    case kCodeProgress:
        m_currentDisk = zrt::LoadU32Be(frame.payload.data());
        m_progress = zrt::LoadU32Be(frame.payload.data() + 4);
        m_state.Update(kFormatRunning);
        break;
    case kCodeFinished:
        StopDelivery();
        m_progress = kFullProgress;
        m_state.Finish(kFormatFinished);
        break;
    case kCodeFailed:
    case kCodeFailedToo:
        Fail();
        break;
    default:
        SDK_LOG_DBG("[%d] Format error: other error!", Index());
        Fail();
        break;
    }
    return 0;
}

int CNetFormatEngine::StartFormat(std::int32_t userId, std::uint32_t disk, std::int32_t* handle) {
    return CreateSession(
        userId, handle, [](CNetFormatSession& s, std::int32_t slot) { return s.InitSession(slot); },
        [&](CNetFormatSession& s) { return s.Start(userId, disk) == 0; });
}

int CNetFormatEngine::GetFormatProgress(std::int32_t handle, std::uint32_t* disk, std::uint32_t* position,
                                        std::int32_t* state) {
    if (!disk || !position || !state) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    auto ref = AcquireSession(handle);
    if (!ref) return -1;
    const CNetFormatSession::Progress p = ref->Read();
    *disk = p.disk;
    *position = p.position;
    *state = p.state;
    return 0;
}
