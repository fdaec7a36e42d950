#include "ProgressTask.h"

#include <ExceptionNotify.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>

namespace {
constexpr std::uint32_t kWaitThreadStack = 256 * 1024;

bool EmailFinal(std::uint32_t status) {
    return status == 100 || status == 500;
}
}  // namespace

const TaskMember kEmailTestMember{"WaitForEmailTestFiniThread",
                                  "StopEmailTest",
                                  0x111081,
                                  LinkKind::kEmailTest,
                                  true,
                                  &EmailFinal,
                                  0x8013,
                                  false,
                                  0};
const TaskMember kRemoteTestMember{"WaitForRemoteTestFiniThread",
                                   "StopRemoteTest",
                                   0x121038,
                                   LinkKind::kRemoteTest,
                                   true,
                                   &EmailFinal,
                                   0x8031,
                                   true,
                                   -1};
const TaskMember kExpandMember{
    "WaitForExpandFiniThread", "StopExpand", 0x111115, LinkKind::kExpand, true, nullptr, 0, false, 0};
const TaskMember kFastConfigMember{"WaitForFastConfigFiniThread",
                                   "StopFastConfig",
                                   0x111106,
                                   LinkKind::kFastConfig,
                                   true,
                                   nullptr,
                                   0,
                                   false,
                                   0};

namespace {
constexpr std::uint32_t kCmdNetworkFlow = 0x111145;
constexpr std::uint32_t kExceptionNetworkFlow = 0x8018;
const TaskMember kNetworkFlowMember{"WaitForNetworkFlowFiniThread",
                                    "StopNetworkFlowTest",
                                    kCmdNetworkFlow,
                                    LinkKind::kCount,
                                    false,
                                    nullptr,
                                    kExceptionNetworkFlow,
                                    true,
                                    0};
constexpr std::uint32_t kNetworkFlowBody = 20;
constexpr std::uint32_t kNetworkFlowFrame = 12;
}  // namespace

bool CTaskSessionCore::InitSession(std::int32_t index) {
    if (!m_wake.IsValid()) {
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return false;
    }
    Bind(index, -1);
    return true;
}

bool CTaskSessionCore::StartWaitThread() {
    if (m_thread.Create(&WaitThreadMain, this, kWaitThreadStack) != 0) {
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return false;
    }
    m_threadStarted = true;
    return true;
}

void CTaskSessionCore::EndWaitThread() {
    if (!m_threadStarted) return;
    m_wake.Post();
    m_thread.Join();
    m_threadStarted = false;
}

std::uint32_t CTaskSessionCore::WaitThreadMain(void* self) {
    auto* s = static_cast<CTaskSessionCore*>(self);
    if (s->m_wake.Wait() == ZRT_OK) {
        SDK_LOG_DBG("%s LinkClose", s->m_member->waitThreadName);
        s->CloseLink();
    }
    SDK_LOG_DBG("%s Exit", s->m_member->waitThreadName);
    return 0;
}

int CTaskSessionCore::Stop() {
    if (m_member) SDK_LOG_DBG("%s  m_hWaitThread = %d", m_member->stopName, m_threadStarted ? 1 : 0);
    // Wake, join (the wait thread closes the link), close what is left, uncount.
    EndWaitThread();
    CloseLink();
    Uncount();
    return 0;
}

int CStatusTaskSession::Start(std::int32_t userId, const TaskMember& member, zrt::ByteSpan body) {
    return StartTask(userId, member, body, [this] { m_status.Update(0); });
}

int CStatusTaskSession::Fail() {
    if (m_status.Finish(static_cast<std::int32_t>(kTaskStatusLinkFailed))) {
        Wake();
        if (Member().exception) NotifyException(Member().exception, UserId(), Index());
    }
    return Member().failureResult;
}

int CStatusTaskSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    if (status == kLinkStatusTimeout) return CountTimeout() ? Fail() : 0;
    TaskFrame frame;
    if (status == kLinkStatusData && !SplitTaskFrame(buffer, length, frame)) status = kLinkStatusRecvError;
    if (status == kLinkStatusRecvError || status == kLinkStatusPeerClosed) return Fail();
    if (status != kLinkStatusData) return Member().failOnAnyStatus ? Fail() : 0;
    ResetTimeouts();
    SDK_LOG_DBG("nStatus  = %u", frame.code);
    const TaskMember& m = Member();
    if (m.isFinal && m.isFinal(frame.code)) {
        if (m_status.Finish(static_cast<std::int32_t>(frame.code))) Wake();
    } else {
        m_status.Update(static_cast<std::int32_t>(frame.code));
    }
    return 0;
}

int CNetworkFlowSession::Start(std::int32_t userId, const NetworkFlowParam& param) {
    m_param = param;
    std::uint8_t body[kNetworkFlowBody] = {};
    zrt::StoreU32Be(body, kNetworkFlowBody);
    zrt::StoreU32Be(body + 4, param.words[1]);
    zrt::StoreU32Be(body + 8, param.words[2]);
    return StartTask(userId, kNetworkFlowMember, zrt::ByteSpan(body), [] {});
}

void CNetworkFlowSession::Fail() {
    StopDelivery();
    if (!m_failed.exchange(true)) NotifyException(kExceptionNetworkFlow, UserId(), Index());
}

int CNetworkFlowSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    if (status == kLinkStatusTimeout) {
        SDK_LOG_DBG("[%d] Network Flow Recv data time out", Index());
        if (!CountTimeout()) return 0;
        Fail();
        return -1;
    }
    if (status == kLinkStatusData && (!buffer || length < kNetworkFlowFrame)) status = kLinkStatusRecvError;
    if (status != kLinkStatusData) {
        Fail();
        SDK_LOG_DBG("[%d] Network flow Recv error!", Index());
        return 0;
    }
    ResetTimeouts();
    DUZ_AZU_NETWORKFLOW_RECORD record{};
    for (std::uint32_t i = 0; i < 3; ++i) record.dwWord[i] = zrt::LoadU32Be(buffer + 4 * i);
    CCallbackScope scope = CNetworkFlowEngine::CallbackScope(Index());
    if (scope.Entered() && m_param.callback) m_param.callback(Index(), &record, m_param.user);
    return 0;
}

int CNetworkFlowEngine::StartNetworkFlowTest(std::int32_t userId, const NetworkFlowParam& param,
                                             std::int32_t* handle) {
    return CreateSession(
        userId, handle, [](CNetworkFlowSession& s, std::int32_t slot) { return s.InitSession(slot); },
        [&](CNetworkFlowSession& s) { return s.Start(userId, param) == 0; });
}
