#include "TaskEngine.h"

#include <ExceptionNotify.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKAlarm.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>

namespace {
constexpr std::uint32_t kWaitThreadStack = 256 * 1024;

// The disk format's frame codes.
constexpr std::uint32_t kFormatProgress = 28;  // current disk, progress
constexpr std::uint32_t kFormatFinished = 29;
constexpr std::uint32_t kFormatFailed = 12;
constexpr std::uint32_t kFormatFailedToo = 16;
constexpr std::uint32_t kFormatProgressPayload = 8;
constexpr std::uint32_t kFullProgress = 100;

// The final statuses of the e-mail and remote tests.
constexpr std::uint32_t kTestDone = 100;
constexpr std::uint32_t kTestFailed = 500;

void FormatTimeout(std::int32_t index, std::uint32_t count) {
    SDK_LOG_DBG("[%d] Format Recv timeout: %u", index, count);
}
void FormatRecvError(std::int32_t index) {
    SDK_LOG_DBG("[%d] Format Recv error!", index);
}

TaskTurn FormatFrame(std::int32_t index, const TaskFrame& frame, TaskWords& words) {
    switch (frame.code) {
    case kFormatProgress:
        if (frame.payload.size() < kFormatProgressPayload) {
            FormatRecvError(index);
            return {TaskTurn::kFails, 0};
        }
        words.first = zrt::LoadU32Be(frame.payload.data());
        words.second = zrt::LoadU32Be(frame.payload.data() + 4);
        return {TaskTurn::kGoes, DUZ_AZU_FORMAT_RUNNING};
    case kFormatFinished:
        words.second = kFullProgress;
        return {TaskTurn::kEnds, DUZ_AZU_FORMAT_FINISHED};
    case kFormatFailed:
    case kFormatFailedToo:
        return {TaskTurn::kFails, 0};
    default:
        SDK_LOG_DBG("[%d] Format error: other error!", index);
        return {TaskTurn::kFails, 0};
    }
}

// The frame's code is the status word; the tests end on their final statuses.
TaskTurn TestFrame(std::int32_t, const TaskFrame& frame, TaskWords&) {
    const bool final = frame.code == kTestDone || frame.code == kTestFailed;
    return {final ? TaskTurn::kEnds : TaskTurn::kGoes, static_cast<std::int32_t>(frame.code)};
}
TaskTurn StatusFrame(std::int32_t, const TaskFrame& frame, TaskWords&) {
    return {TaskTurn::kGoes, static_cast<std::int32_t>(frame.code)};
}

constexpr std::uint32_t kCmdFormat = 0x30C00;
constexpr std::uint32_t kCmdEmailTest = 0x111081;
constexpr std::uint32_t kCmdRemoteTest = 0x121038;
constexpr std::uint32_t kCmdExpand = 0x111115;
constexpr std::uint32_t kCmdFastConfig = 0x111106;
constexpr std::uint32_t kCmdNetworkFlow = 0x111145;
constexpr std::uint32_t kNetworkFlowBody = 20;
constexpr std::uint32_t kNetworkFlowFrame = 12;
constexpr std::uint32_t kFastConfigNameBytes = 16;
}  // namespace

// The format writes its own lines and none of the wait thread, the stop or the status word.
const TaskMember kFormatMember{
    .waitThreadName = nullptr,
    .stopName = nullptr,
    .command = kCmdFormat,
    .counter = LinkKind::kFormat,
    .onFrame = &FormatFrame,
    .initial = DUZ_AZU_FORMAT_NOT_STARTED,
    .running = DUZ_AZU_FORMAT_RUNNING,
    .firstWord = 0xFFFFFFFFu,
    .failed = DUZ_AZU_FORMAT_FAILED,
    .exception = DUZ_AZU_EXCEPTION_DISKFORMAT,
    .failOnAnyStatus = true,
    .keepsLink = true,
    .logTimeout = &FormatTimeout,
    .logRecvError = &FormatRecvError,
    .logsStatus = false,
};
const TaskMember kEmailTestMember{
    .waitThreadName = "WaitForEmailTestFiniThread",
    .stopName = "StopEmailTest",
    .command = kCmdEmailTest,
    .counter = LinkKind::kEmailTest,
    .onFrame = &TestFrame,
    .exception = DUZ_AZU_EXCEPTION_EMAILTEST,
};
const TaskMember kRemoteTestMember{
    .waitThreadName = "WaitForRemoteTestFiniThread",
    .stopName = "StopRemoteTest",
    .command = kCmdRemoteTest,
    .counter = LinkKind::kRemoteTest,
    .onFrame = &TestFrame,
    .exception = DUZ_AZU_EXCEPTION_REMOTETEST,
    .failOnAnyStatus = true,
    .failureResult = -1,
};
const TaskMember kExpandMember{
    .waitThreadName = "WaitForExpandFiniThread",
    .stopName = "StopExpand",
    .command = kCmdExpand,
    .counter = LinkKind::kExpand,
    .onFrame = &StatusFrame,
};
const TaskMember kFastConfigMember{
    .waitThreadName = "WaitForFastConfigFiniThread",
    .stopName = "StopFastConfig",
    .command = kCmdFastConfig,
    .counter = LinkKind::kFastConfig,
    .onFrame = &StatusFrame,
};

namespace {
// The network-flow test runs on the common session, its frames going to the application.
const TaskMember kNetworkFlowMember{
    .waitThreadName = "WaitForNetworkFlowFiniThread",
    .stopName = "StopNetworkFlowTest",
    .command = kCmdNetworkFlow,
    .counted = false,
    .exception = DUZ_AZU_EXCEPTION_NETWORKFLOW,
    .failOnAnyStatus = true,
};
}  // namespace

bool CTaskSessionCore::InitSession(std::int32_t index) {
    if (!m_wake.IsValid()) return Fail(DUZ_AZU_ERR_RESOURCES);
    Bind(index, -1);
    return true;
}

bool CTaskSessionCore::StartWaitThread() {
    if (m_thread.Create(&WaitThreadMain, this, kWaitThreadStack) != 0) return Fail(DUZ_AZU_ERR_RESOURCES);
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
    const char* name = s->m_member->waitThreadName;
    if (s->m_wake.Wait() == ZRT_OK) {
        if (name) SDK_LOG_DBG("%s LinkClose", name);
        s->CloseLink();
    }
    if (name) SDK_LOG_DBG("%s Exit", name);
    return 0;
}

int CTaskSessionCore::Stop() {
    if (m_member && m_member->stopName)
        SDK_LOG_DBG("%s  m_hWaitThread = %d", m_member->stopName, m_threadStarted ? 1 : 0);
    // Wake, join (the wait thread closes the link), close what is left, uncount.
    EndWaitThread();
    CloseLink();
    Uncount();
    return 0;
}

int CTaskSession::Start(std::int32_t userId, const TaskMember& member, zrt::ByteSpan body) {
    m_state.Update(member.initial);
    m_words.first = member.firstWord;
    return StartTask(userId, member, body, [&] { m_state.Update(member.running); });
}

void CTaskSession::End() {
    if (Member().keepsLink)
        StopDelivery();
    else
        Wake();
}

int CTaskSession::Fail() {
    if (m_state.Finish(Member().failed)) {
        End();
        if (Member().exception) NotifyException(Member().exception, UserId(), Index());
    }
    return Member().failureResult;
}

int CTaskSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    const TaskMember& m = Member();
    if (status == kLinkStatusTimeout) {
        if (m.logTimeout) m.logTimeout(Index(), Timeouts() + 1);
        return CountTimeout() ? Fail() : 0;
    }
    TaskFrame frame;
    if (status == kLinkStatusData && !SplitTaskFrame(buffer, length, frame)) status = kLinkStatusRecvError;
    if (status != kLinkStatusData) {
        if (status != kLinkStatusRecvError && status != kLinkStatusPeerClosed && !m.failOnAnyStatus) return 0;
        if (m.logRecvError) m.logRecvError(Index());
        return Fail();
    }
    ResetTimeouts();
    if (m.logsStatus) SDK_LOG_DBG("nStatus  = %u", frame.code);
    if (m_state.Ended()) return 0;
    const TaskTurn turn = m.onFrame(Index(), frame, m_words);
    switch (turn.kind) {
    case TaskTurn::kGoes:
        m_state.Update(turn.state);
        break;
    case TaskTurn::kEnds:
        if (m_state.Finish(turn.state)) End();
        break;
    case TaskTurn::kFails:
        return Fail();
    }
    return 0;
}

namespace {
std::uint8_t* WordInto(std::uint8_t (&body)[4], std::uint32_t word) {
    zrt::StoreU32Be(body, word);
    return body;
}
}  // namespace

int StartDiskFormat(std::int32_t userId, std::uint32_t disk, std::int32_t* handle) {
    std::uint8_t body[4];
    if (CFormatEngine::StartTask(userId, zrt::ByteSpan(WordInto(body, disk), sizeof body), handle) != 0)
        return -1;
    SDK_LOG_INF("start disk format succ: %d!", *handle);
    return 0;
}

int StartDiskExpand(std::int32_t userId, std::uint32_t disk, std::int32_t* handle) {
    std::uint8_t body[4];
    return CExpandEngine::StartTask(userId, zrt::ByteSpan(WordInto(body, disk), sizeof body), handle);
}

int StartRaidFastConfig(std::int32_t userId, const char* name, std::int32_t* handle) {
    std::uint8_t body[kFastConfigNameBytes] = {};
    std::memcpy(body, name, strnlen(name, kFastConfigNameBytes));
    return CFastConfigEngine::StartTask(userId, zrt::ByteSpan(body), handle);
}

int CNetworkFlowSession::Start(std::int32_t userId, const DUZ_AZU_NETWORKFLOW_PARAM& param,
                               DUZ_AZU_NETWORKFLOWCALLBACK callback, void* user) {
    m_callback = callback;
    m_user = user;
    std::uint8_t body[kNetworkFlowBody] = {};
    zrt::StoreU32Be(body, kNetworkFlowBody);
    zrt::StoreU32Be(body + 4, param.dwParam[1]);
    zrt::StoreU32Be(body + 8, param.dwParam[2]);
    return StartTask(userId, kNetworkFlowMember, zrt::ByteSpan(body), [] {});
}

void CNetworkFlowSession::Fail() {
    StopDelivery();
    if (!m_failed.exchange(true)) NotifyException(kNetworkFlowMember.exception, UserId(), Index());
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
    if (scope.Entered() && m_callback) m_callback(Index(), &record, m_user);
    return 0;
}

int CNetworkFlowEngine::StartNetworkFlowTest(std::int32_t userId, const DUZ_AZU_NETWORKFLOW_PARAM& param,
                                             DUZ_AZU_NETWORKFLOWCALLBACK callback, void* user,
                                             std::int32_t* handle) {
    return CreateSession(
        userId, handle, [](CNetworkFlowSession& s, std::int32_t slot) { return s.InitSession(slot); },
        [&](CNetworkFlowSession& s) { return s.Start(userId, param, callback, user) == 0; });
}
