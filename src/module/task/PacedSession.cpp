#include "PacedSession.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>

namespace {
constexpr std::uint32_t kSendThreadStack = 256 * 1024;
}  // namespace

bool CPacedSession::InitPaced(std::int32_t index) {
    if (!m_stop.IsValid() || !m_ack.IsValid()) return Fail(DUZ_AZU_ERR_RESOURCES);
    Bind(index, -1);
    return true;
}

int CPacedSession::StartSender(const char* createFailed) {
    if (m_thread.Create(&SendThreadMain, this, kSendThreadStack) != 0) {
        SDK_LOG_ERR(createFailed, Index(), ZRT_GetSysError());
        CloseLink();
        m_file.Close();
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    m_threadStarted = true;
    return 0;
}

int CPacedSession::StopPaced() {
    if (m_threadStarted) {
        // The acknowledgement wait ends too, so the stop does not wait for the device.
        m_stop.Post();
        m_ack.Post();
        m_thread.Join();
        m_threadStarted = false;
    }
    CloseLink();
    m_file.Close();
    Uncount();
    return 0;
}

PacedOutcome CPacedSession::SendSource(CPacedSource& source, PacedFraming framing, const char* logName,
                                       const PacedPacketHook& onPacket) {
    const PacedOutcome outcome =
        RunPacedSend(Link(), source, framing, PaceByEnvironment(), m_stop, m_ack, logName, Index(), onPacket);
    // The device's final answer or a stop ends the wait.
    if (outcome == PacedOutcome::AllSent) m_stop.Wait();
    return outcome;
}

void CPacedSession::EndSend(const char* closed) {
    m_file.Close();
    const std::int32_t link = Link();
    CloseLink();
    SDK_LOG_DBG(closed, Index(), link);
}

std::uint32_t CPacedSession::SendThreadMain(void* self) {
    static_cast<CPacedSession*>(self)->SendThread();
    return 0;
}
