#include "KeepAlive.h"

#include "Logonoff.h"
#include "UserCtrl.h"

#include <DeviceExchange.h>
#include <ExceptionNotify.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <StatusConvertErrorCode.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>
#include <zrt/ZrtThreadPool.h>

#include <memory>
#include <new>

namespace {

constexpr std::uint32_t kPoolInitial = 1;
constexpr std::uint32_t kPoolMaximum = 8;

thread_local bool t_inJob = false;

struct Job {
    UserCtrl* store;
    const std::atomic<bool>* stop;
    std::atomic<bool>* busy;  // the user's job of an earlier round still runs
    std::int32_t id;
    std::uint32_t serial;
};

void RunJob(void* argument) {
    std::unique_ptr<Job> job(static_cast<Job*>(argument));
    t_inJob = true;
    CKeepAliveRunner::Exchange(job->store, job->stop, job->id, job->serial);
    t_inJob = false;
    job->busy->store(false);
}

bool SameLogin(UserCtrl* store, std::int32_t id, std::uint32_t serial, UserLinkFacts& facts) {
    return store->GetLinkFacts(id, facts) && facts.serial == serial;
}

}  // namespace

bool InKeepAliveJob() {
    return t_inJob;
}

CKeepAliveRunner::CKeepAliveRunner(UserCtrl* store) : m_store(store) {}

CKeepAliveRunner::~CKeepAliveRunner() {
    RequestStop();
    Join();
}

int CKeepAliveRunner::Start() {
    if (m_wake.IsValid() && m_thread.Create(&CKeepAliveRunner::ThreadMain, this) == 0) return 0;
    SDK_LOG_ERR("create UserExchange thread failed[syserr: %d]!!!", ZRT_GetSysError());
    return Fail(DUZ_AZU_ERR_RESOURCES, -1);
}

void CKeepAliveRunner::RequestStop() {
    if (!m_stop.exchange(true)) m_wake.Post();
}

void CKeepAliveRunner::Rearm() {
    m_wake.Post();
}

void CKeepAliveRunner::Join() {
    if (m_thread.Handle()) m_thread.Join();
}

std::uint32_t CKeepAliveRunner::ThreadMain(void* self) {
    static_cast<CKeepAliveRunner*>(self)->Run();
    return 0;
}

void CKeepAliveRunner::Run() {
    ZRT_THREADPOOL_T pool = ZRT_ThreadPool_CreateEx(kPoolInitial, kPoolMaximum, ZRT_THREADPOOL_DEFAULT_STACK);
    while (!m_stop.load()) {
        // Woken early: to stop, or to wait again with a new period.
        if (m_wake.TimedWait(m_store->GetKeepAlivePeriod()) == 0 || m_stop.load()) continue;
        if (pool) Round(pool);
    }
    if (pool) ZRT_ThreadPool_Destroy(pool);
}

void CKeepAliveRunner::Round(void* pool) {
    std::int32_t ids[kMaxUsers];
    std::uint32_t serials[kMaxUsers];
    const std::uint32_t count = m_store->SnapshotUsers(ids, serials);
    for (std::uint32_t i = 0; i < count && !m_stop.load(); ++i) {
        std::atomic<bool>& busy = m_busy[ids[i]];
        if (busy.exchange(true)) continue;
        Job* job = new (std::nothrow) Job{m_store, &m_stop, &busy, ids[i], serials[i]};
        if (!job || ZRT_ThreadPool_Work(static_cast<ZRT_THREADPOOL_T>(pool), RunJob, job, 1) != 0) {
            delete job;
            busy = false;
            return;
        }
    }
}

void CKeepAliveRunner::Exchange(UserCtrl* store, const std::atomic<bool>* stop, std::int32_t id,
                                std::uint32_t serial) {
    for (std::uint32_t resends = 0;; ++resends) {
        UserLinkFacts facts;
        if ((stop && stop->load()) || !SameLogin(store, id, serial, facts)) return;
        std::uint32_t status = 0;
        if (OneShot(facts, id, kCmdUserKeepAlive, status) == 0) {
            if (store->ClearKeepAliveFailed(id, serial)) NotifyException(kExceptionKeepAliveResumed, id, id);
            return;
        }
        store->SetKeepAliveFailed(id, serial);
        NotifyException(kExceptionKeepAlive, id, id);
        if (status != kStatusSessionLost && status != kStatusCommunication) return;
        if (resends == kMaxResends || !SameLogin(store, id, serial, facts)) return;
        if (ReLogonDevice(id) != 0) return;
    }
}
