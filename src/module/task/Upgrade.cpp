/*
 * Runs an upgrade as two flows over one link: SendThread pushes the file while OnLinkData reads
 * the device's code frames. Both write the same m_state, whose final value sticks, so the side
 * that ends first decides the result. Success comes from the device's finished code, not from the
 * last byte sent. Start has a fixed order: file, link, running state, sender, and delivery last.
 */
#include "Upgrade.h"

#include <CommandConnections.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>

namespace {
constexpr std::uint32_t kCmdUpgradeDevice = 0x30B00;
constexpr std::uint32_t kCmdUpgradeAdapter = 0x30B01;

// Device codes of the upgrade link.
constexpr std::uint32_t kCodeFinished = 1;
constexpr std::uint32_t kCodeFailed = 22;
constexpr std::uint32_t kCodeFailedToo = 23;
constexpr std::uint32_t kCodeProgress = 24;
constexpr std::uint32_t kCodeLanguage = 38;
// A progress frame: step at 8, step progress at 9, percent at 12..15 of the frame.
constexpr std::uint32_t kProgressPayload = 8;
// These offsets count from the payload, which begins at byte 8 of the frame, so offset 4 is frame
// byte 12. The four-byte percent ends at payload byte 7, the last one that kProgressPayload
// guarantees.
constexpr std::uint32_t kStepAt = 0;
constexpr std::uint32_t kStepProgressAt = 1;
constexpr std::uint32_t kPercentAt = 4;
constexpr std::uint32_t kFullProgress = 100;
}  // namespace

// The send thread and the link callback use members and overrides of this class, so the stop has
// to come before they are destroyed.
CNetUpgradeSession::~CNetUpgradeSession() {
    Stop();
}

bool CNetUpgradeSession::InitSession(std::int32_t index) {
    return InitPaced(index);
}

int CNetUpgradeSession::Start(std::int32_t userId, UpgradeTarget target, const char* fileName) {
    Bind(Index(), userId);
    if (!m_file.Open(fileName)) return Fail(DUZ_AZU_ERR_FILE_OPEN, -1);
    // An oversized file is refused before a link is opened, so the device hears nothing of it.
    if (m_file.Length() > kPacedMaxFramed) {
        m_file.Close();
        return Fail(DUZ_AZU_ERR_FILE_FORMAT, -1);
    }
    m_command = target == UpgradeTarget::Device ? kCmdUpgradeDevice : kCmdUpgradeAdapter;
    if (OpenTaskLink(m_command, {}) != 0) {
        m_file.Close();
        return -1;
    }
    // The state is in place before the first frame can arrive.
    m_state.Update(kUpgradeRunning);
    if (StartSender("[%d] upgrade create UpgradeSendThread failed[syserr: %d]") != 0) return -1;
    // Delivery starts last, so a progress frame that posts m_ack finds the sender already started.
    StartDelivery(true, LinkKind::kUpgrade);
    return 0;
}

// The call that sets the final state is the one that posts m_stop; a later ending changes nothing
// and posts nothing.
void CNetUpgradeSession::End(std::int32_t state) {
    if (m_state.Finish(state)) m_stop.Post();
}

int CNetUpgradeSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    if (status == kLinkStatusTimeout) {
        // The count stands first in the condition, so it advances on each time-out, even once the
        // state is final.
        if (CountTimeout() && !m_state.Ended()) {
            SDK_LOG_DBG("[%d] Upgrade timeout!", Index());
            End(kUpgradeLinkFailed);
        }
        return 0;
    }
    TaskFrame frame;
    if (status == kLinkStatusData && !SplitTaskFrame(buffer, length, frame)) status = kLinkStatusRecvError;
    // A progress frame too short for its fields is treated like an unreadable one, which keeps the
    // payload reads below within bounds.
    if (status == kLinkStatusData && frame.code == kCodeProgress && frame.payload.size() < kProgressPayload)
        status = kLinkStatusRecvError;
    if (status == kLinkStatusRecvError || status == kLinkStatusPeerClosed) {
        if (!m_state.Ended())
            SDK_LOG_DBG(
                status == kLinkStatusRecvError ? "[%d] Upgrade recv error!" : "[%d] Upgrade socket error!",
                Index());
        End(kUpgradeLinkFailed);
        return 0;
    }
    if (status != kLinkStatusData) return 0;
    // Data clears the count, so the limit applies to time-outs in a row.
    ResetTimeouts();
    switch (frame.code) {
    case kCodeFinished:
        StopDelivery();
        // If the sender has already recorded a failure, that result stands and the progress is not
        // raised to 100.
        if (m_state.Ended()) break;
        // Set before the state, so a caller that reads success also reads 100.
        m_progress = kFullProgress;
        End(kUpgradeSucceeded);
        SDK_LOG_INF("[%d] Upgrade finished!", Index());
        break;
    case kCodeFailed:
    case kCodeFailedToo:
        StopDelivery();
        End(kUpgradeFailed);
        SDK_LOG_DBG("[%d] Upgrade failed!", Index());
        break;
    case kCodeLanguage:
        StopDelivery();
        End(kUpgradeLanguage);
        SDK_LOG_DBG("[%d] Upgrade language mismatch!", Index());
        break;
    case kCodeProgress: {
        // A progress frame that comes after the end is dropped: no values change and m_ack gets no
        // post.
        if (!m_state.Update(kUpgradeRunning)) break;
        m_step = frame.payload[kStepAt];
        m_stepProgress = frame.payload[kStepProgressAt];
        m_progress = zrt::LoadU32Be(frame.payload.data() + kPercentAt);
        m_ack.Post();
        SDK_LOG_INF("[%d] Upgrading...[%u]", Index(), m_progress.load());
        break;
    }
    default:
        break;
    }
    return 0;
}

void CNetUpgradeSession::SendThread() {
    SDK_LOG_INF("[%d] Upgrade send thread start!", Index());
    SDK_LOG_INF("[%d] Upgrade file length: %llu", Index(), static_cast<unsigned long long>(m_file.Length()));
    // AllSent sets no state, because the device still has to report how the upgrade went. A read
    // or memory failure counts as a failed upgrade, a send failure as a failed link.
    switch (SendSource(m_file, PacedFraming::LengthCountingItself, "Upgrade")) {
    case PacedOutcome::AllSent:
        break;
    case PacedOutcome::ReadFailed:
    case PacedOutcome::NoMemory:
        m_state.Finish(kUpgradeFailed);
        break;
    case PacedOutcome::SendFailed:
        m_state.Finish(kUpgradeLinkFailed);
        break;
    case PacedOutcome::Stopped:
        break;
    }
    EndSend("[%d] Close upgrade link: %d!");
    SDK_LOG_INF("[%d] Upgrade send thread exit!", Index());
}

int CNetUpgradeEngine::StartUpgrade(std::int32_t userId, UpgradeTarget target, const char* fileName,
                                    std::int32_t* handle) {
    if (!fileName) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    // InitSession gives the session its slot number, which Start needs when it binds Index() to
    // the user.
    if (CreateSession(
            userId, handle, [](CNetUpgradeSession& s, std::int32_t slot) { return s.InitSession(slot); },
            [&](CNetUpgradeSession& s) { return s.Start(userId, target, fileName) == 0; }) != 0)
        return -1;
    SDK_LOG_INF("Start upgrade %d succ!", *handle);
    return 0;
}

int CNetUpgradeEngine::CloseUpgrade(std::int32_t handle) {
    if (ModuleStop(handle) != 0) return -1;
    SDK_LOG_INF("Close upgrade handle %d succ!", handle);
    return 0;
}
