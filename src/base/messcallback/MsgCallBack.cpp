#include "MsgCallBack.h"

#include <ExceptionNotify.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>
#include <zrt/ZrtWindow.h>

#include <new>

namespace {

constexpr std::uint32_t kPoolInitialThreads = 1;
constexpr std::uint32_t kPoolMaxThreads = 10;
constexpr std::uint32_t kPoolStackSize = 0x80000;
constexpr std::int32_t kScopeIndex = 0;

}  // namespace

struct CMsgCallBack::ExceptionJob {
    std::uint32_t type;
    std::int32_t userId;
    std::int32_t handle;
    CMsgCallBack* owner;
};

CMsgCallBack::CMsgCallBack() {
    m_scopeWord.Move(SlotState::Free, SlotState::Live);
}

CMsgCallBack::~CMsgCallBack() = default;

void CMsgCallBack::SetMessCallBack(DUZ_AZU_MESSCALLBACK callback) {
    CZrtLockGuard guard(&m_lock);
    m_kind = MsgCallBackKind::Mess;
    m_messCallBack = callback;
}

void CMsgCallBack::SetMessCallBackEx(DUZ_AZU_MESSCALLBACK_EX callback) {
    CZrtLockGuard guard(&m_lock);
    m_kind = MsgCallBackKind::MessEx;
    m_messCallBackEx = callback;
}

void CMsgCallBack::SetMessCallBackNew(DUZ_AZU_MESSCALLBACK_NEW callback) {
    CZrtLockGuard guard(&m_lock);
    m_kind = MsgCallBackKind::MessNew;
    m_messCallBackNew = callback;
}

void CMsgCallBack::SetMessageCallBack(DUZ_AZU_MESSAGECALLBACK callback, void* user) {
    CZrtLockGuard guard(&m_lock);
    m_messageCallBack = callback;
    m_userMessage = user;
    m_kind = MsgCallBackKind::Message;
}

void CMsgCallBack::SetMessageCallBackV30(DUZ_AZU_MESSAGECALLBACK_V30 callback, void* user) {
    CZrtLockGuard guard(&m_lock);
    m_messageCallBackV30 = callback;
    m_userV30 = user;
    m_kind = MsgCallBackKind::MessageV30;
}

void CMsgCallBack::SetExceptionCallBack(std::uint32_t message, void* window,
                                        DUZ_AZU_EXCEPTIONCALLBACK callback, void* user) {
    CZrtLockGuard guard(&m_lock);
    m_windowMessage = message;
    m_window = window;
    m_exceptionCallBack = callback;
    m_exceptionUser = user;
}

void CMsgCallBack::SetWindowMessage(std::uint32_t message, void* window) {
    CZrtLockGuard guard(&m_lock);
    m_windowMessage = message;
    m_window = window;
}

int CMsgCallBack::DeliverAlarmMessage(const AlarmMsgHeader* header, char* buffer, std::uint32_t length) {
    if (!header || !buffer) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    CZrtLockGuard guard(&m_lock);
    const MsgCallBackKind kind = m_kind;
    const auto mess = m_messCallBack;
    const auto messEx = m_messCallBackEx;
    const auto messNew = m_messCallBackNew;
    const auto message = m_messageCallBack;
    const auto messageV30 = m_messageCallBackV30;
    void* const userMessage = m_userMessage;
    void* const userV30 = m_userV30;
    guard.Release();

    // The callbacks take writable texts; the application gets a copy of the header to point at.
    AlarmMsgHeader copy = *header;
    const auto command = static_cast<LONG>(copy.dwCommand);
    switch (kind) {
    case MsgCallBackKind::Mess:
        if (mess) mess(command, copy.sDeviceIp, buffer, length);
        break;
    case MsgCallBackKind::MessEx:
        if (messEx) messEx(command, copy.lUserId, buffer, length);
        break;
    case MsgCallBackKind::MessNew:
        if (messNew) messNew(command, copy.sDeviceIp, buffer, length, copy.wDevicePort);
        break;
    case MsgCallBackKind::Message:
        if (message) message(command, copy.sDeviceIp, buffer, length, userMessage);
        break;
    case MsgCallBackKind::MessageV30:
        if (messageV30) messageV30(command, &copy.struAlarmer, buffer, length, userV30);
        break;
    case MsgCallBackKind::None:
        break;
    }
    return 0;
}

int CMsgCallBack::ReportException(std::uint32_t type, std::int32_t userId, std::int32_t handle) {
    CZrtLockGuard guard(&m_lock);
    void* const window = m_window;
    const std::uint32_t windowMessage = m_windowMessage;
    const bool hasCallback = m_exceptionCallBack != nullptr;
    guard.Release();

    if (window && ZRT_HasWindowMessages()) {
        ZRT_PostWindowMessage(window, windowMessage, type, handle);
        return 0;
    }
    if (!hasCallback) return 0;
    auto* job = new (std::nothrow) ExceptionJob{type, userId, handle, this};
    if (!job) return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    ZRT_THREADPOOL_T pool = EnsurePool();
    if (!pool) {
        delete job;
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    // With the wait flag the reporter waits while all ten workers are busy.
    if (ZRT_ThreadPool_Work(pool, RunExceptionJob, job, 1) != 0) delete job;
    return 0;
}

ZRT_THREADPOOL_T CMsgCallBack::EnsurePool() {
    CZrtLockGuard guard(&m_lock);
    if (m_pool) return m_pool;
    m_pool = ZRT_ThreadPool_CreateEx(kPoolInitialThreads, kPoolMaxThreads, kPoolStackSize);
    if (!m_pool) SDK_LOG_ERR("thread pool create failed! syserr: %d", static_cast<int>(ZRT_GetLastError()));
    return m_pool;
}

void CMsgCallBack::RunExceptionJob(void* argument) {
    const auto* job = static_cast<ExceptionJob*>(argument);
    CMsgCallBack* owner = job->owner;
    CZrtLockGuard guard(&owner->m_lock);
    const auto callback = owner->m_exceptionCallBack;
    void* const user = owner->m_exceptionUser;
    guard.Release();
    if (callback) {
        CCallbackScope scope(owner->m_scopeWord, owner, kScopeIndex);
        callback(job->type, job->userId, job->handle, user);
    }
    delete job;
}

void CMsgCallBack::StopPool() {
    CZrtLockGuard guard(&m_lock);
    ZRT_THREADPOOL_T pool = m_pool;
    m_pool = nullptr;
    guard.Release();
    // Joined under no lock: a running callback may still register or report.
    if (pool) ZRT_ThreadPool_Destroy(pool);
}

void CMsgCallBack::Reset() {
    CZrtLockGuard guard(&m_lock);
    m_kind = MsgCallBackKind::None;
    m_messCallBack = nullptr;
    m_messCallBackEx = nullptr;
    m_messCallBackNew = nullptr;
    m_messageCallBack = nullptr;
    m_messageCallBackV30 = nullptr;
    m_userMessage = nullptr;
    m_userV30 = nullptr;
    m_exceptionCallBack = nullptr;
    m_exceptionUser = nullptr;
    m_windowMessage = 0;
    m_window = nullptr;
}

CMsgCallBack* GetMsgCallBack() {
    // Never destroyed: no thread may be joined from a static destructor.
    static CMsgCallBack* const manager = new CMsgCallBack;
    return manager;
}

int NotifyAlarmMessage(const AlarmMsgHeader* header, char* buffer, std::uint32_t length) {
    return GetMsgCallBack()->DeliverAlarmMessage(header, buffer, length);
}

namespace {
void ReportToManager(std::uint32_t type, std::int32_t userId, std::int32_t handle) {
    GetMsgCallBack()->ReportException(type, userId, handle);
}
const bool g_sinkRegistered = (RegisterExceptionSink(ReportToManager), true);
}  // namespace

void DestroyMsgCallBack() {
    CMsgCallBack* manager = GetMsgCallBack();
    manager->StopPool();
    manager->Reset();
}
