#include <zrt/ZrtThreadPool.h>

#include <zrt/ZrtCond.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

#include "common/ZrtDebugOut.h"
#include "common/ZrtModules.h"
#include "common/ZrtThreadInternal.h"

namespace {

// A submitter that finds every worker busy looks again after this long at the latest.
constexpr std::uint32_t kSubmitRetryMs = 5;

struct Worker {
    std::uint32_t index = 0;
    ZrtThreadPoolRecord* pool = nullptr;
    bool idle = false;  // ready for a job
    bool quit = false;
    ZRT_HANDLE thread = 0;    // 0: the slot is free
    ZRT_SEM_T sem = nullptr;  // one post per handed job or quit request
    ZRT_JOB_ROUTINE routine = nullptr;
    void* argument = nullptr;
};

}  // namespace

struct ZrtThreadPoolRecord {
    bool inUse = false;
    bool closing = false;
    std::uint32_t maxCount = 0;
    std::uint32_t initCount = 0;
    std::uint32_t currCount = 0;
    std::uint32_t stackSize = 0;
    std::uint32_t idleTimeout = ZRT_INFINITE;
    ZRT_MUTEX_T lock;
    // Broadcast when a worker turns idle or leaves, when a submitter leaves and at closing.
    ZRT_COND_T changed = nullptr;
    std::uint32_t submitters = 0;
    Worker workers[MAX_THREAD_PER_THREADPOOL];
};

namespace {

ZrtThreadPoolRecord g_pools[ZRT_THREADPOOL_TABLE_SIZE];
ZRT_MUTEX_T g_tableLock;
bool g_tableStarted = false;

ZrtThreadPoolRecord* TakeFreeRecord() {
    CZrtLockGuard guard(&g_tableLock);
    for (ZrtThreadPoolRecord& record : g_pools) {
        if (record.inUse) continue;
        record.inUse = true;
        record.closing = true;  // no submitter enters before the pool is ready
        return &record;
    }
    return nullptr;
}

void FreeRecord(ZrtThreadPoolRecord* pool) {
    CZrtLockGuard guard(&g_tableLock);
    pool->inUse = false;
}

// Lowest idle worker, marked busy; the pool lock is held.
Worker* TakeIdleWorker(ZrtThreadPoolRecord* pool) {
    if (!pool) {
        ZrtDebugLine(0, "!!! ZRT_GetIdle_Local pThreadPool == NULL error, return NULL 1");
        return nullptr;
    }
    CZrtLockGuard guard(&pool->lock);
    for (std::uint32_t i = 0; i < pool->maxCount; ++i) {
        Worker& worker = pool->workers[i];
        if (!worker.idle || worker.thread == 0) continue;
        worker.idle = false;
        return &worker;
    }
    return nullptr;
}

// Frees a worker slot whose thread has ended or is ending; the pool lock is held.
void ClearWorker(ZrtThreadPoolRecord* pool, Worker* worker) {
    ZRT_SemDestroy(&worker->sem);
    *worker = Worker{};
    --pool->currCount;
    ZRT_CondBroadcast(&pool->changed);
}

// Waits for work; false when a worker above the initial count stayed idle too long, in which
// case the pool lock is held and the worker must retire.
bool WaitForWork(Worker* worker) {
    ZrtThreadPoolRecord* pool = worker->pool;
    bool mayRetire = pool->idleTimeout != ZRT_INFINITE && worker->index >= pool->initCount;
    if (!mayRetire) {
        while (ZRT_SemWait(&worker->sem) != ZRT_OK) {
        }
        return true;
    }
    if (ZRT_SemTimedWait(&worker->sem, pool->idleTimeout) == ZRT_OK) return true;
    // A job may have been handed over just as the wait ended; look once more under the lock.
    ZRT_MutexLock(&pool->lock);
    if (ZRT_SemTimedWait(&worker->sem, 0) != ZRT_OK) return false;
    ZRT_MutexUnlock(&pool->lock);
    return true;
}

void Retire(Worker* worker) {
    ZrtThreadPoolRecord* pool = worker->pool;
    ZRT_HANDLE self = worker->thread;
    ClearWorker(pool, worker);
    ZRT_MutexUnlock(&pool->lock);
    ZrtThreadCloseHandle(self);
}

std::uint32_t WorkerRoutine(void* parameter) {
    auto* worker = static_cast<Worker*>(parameter);
    if (!worker) {
        ZrtDebugLine(0, "!!! f_Thread_Svc pParam == NULL error, return NULL 1");
        return 0;
    }
    ZrtThreadPoolRecord* pool = worker->pool;
    for (;;) {
        if (!WaitForWork(worker)) {
            Retire(worker);
            return 0;
        }
        // An accepted job runs even when a quit request follows it.
        if (worker->routine) worker->routine(worker->argument);
        CZrtLockGuard guard(&pool->lock);
        worker->routine = nullptr;
        worker->argument = nullptr;
        if (worker->quit) return 0;
        worker->idle = true;
        ZRT_CondBroadcast(&pool->changed);
    }
}

// Adds one worker; the pool lock is held.
int AddWorker(ZrtThreadPoolRecord* pool) {
    if (pool->currCount == pool->maxCount) {
        ZrtDebugLine(0,
                     "!!! ZRT_CreateThread_Local (pThreadPool->nCurrCount == "
                     "pThreadPool->nMaxCount) error, return -1, 1");
        return ZRT_ERROR;
    }
    Worker* worker = nullptr;
    for (std::uint32_t i = 0; i < pool->maxCount && !worker; ++i)
        if (pool->workers[i].thread == 0) worker = &pool->workers[i];
    if (!worker) return ZRT_ERROR;

    worker->routine = nullptr;
    if (ZRT_SemCreate(&worker->sem, 0) != ZRT_OK) {
        ZrtDebugLine(0, "!!! ZRT_CreateThread_Local ZRT_SemCreate error, return -1 2");
        return ZRT_ERROR;
    }
    worker->quit = false;
    worker->pool = pool;
    worker->index = static_cast<std::uint32_t>(worker - pool->workers);
    std::uint32_t stack = pool->stackSize ? pool->stackSize : ZRT_THREADPOOL_DEFAULT_STACK;
    ZRT_HANDLE thread = ZRT_Thread_Create(WorkerRoutine, worker, stack, 0);
    if (!thread) {
        ZrtDebugLine(0, "!!! ZRT_CreateThread_Local ZRT_Thread_Create error, return -1 3");
        ZRT_SemDestroy(&worker->sem);
        *worker = Worker{};
        return ZRT_ERROR;
    }
    worker->idle = true;
    worker->thread = thread;
    ++pool->currCount;
    return ZRT_OK;
}

// Asks the first live worker to quit and joins it; -1 when none is left.
int StopOneWorker(ZrtThreadPoolRecord* pool) {
    ZRT_MutexLock(&pool->lock);
    Worker* worker = nullptr;
    for (std::uint32_t i = 0; i < pool->maxCount && !worker && pool->currCount > 0; ++i)
        if (pool->workers[i].thread != 0) worker = &pool->workers[i];
    if (!worker) {
        int rc = pool->currCount == 0 ? ZRT_ERROR : ZRT_OK;
        ZRT_MutexUnlock(&pool->lock);
        return rc;
    }
    worker->idle = false;
    worker->quit = true;
    ZRT_SemPost(&worker->sem);
    ZRT_HANDLE thread = worker->thread;
    ZRT_MutexUnlock(&pool->lock);

    ZRT_Thread_Wait(thread);

    CZrtLockGuard guard(&pool->lock);
    ClearWorker(pool, worker);
    return ZRT_OK;
}

void StopAllWorkers(ZrtThreadPoolRecord* pool) {
    for (std::uint32_t i = 0; i < pool->maxCount; ++i) StopOneWorker(pool);
}

bool StartInitialWorkers(ZrtThreadPoolRecord* pool) {
    ZRT_MutexLock(&pool->lock);
    for (std::uint32_t i = 0; i < pool->initCount; ++i) {
        if (AddWorker(pool) == ZRT_OK) continue;
        ZrtDebugLine(0, "!!! ZRT_InitThread_Local ZRT_CreateThread_Local error, return -1 2");
        ZRT_MutexUnlock(&pool->lock);
        StopAllWorkers(pool);
        return false;
    }
    ZRT_MutexUnlock(&pool->lock);
    return true;
}

void HandOver(Worker* worker, ZRT_JOB_ROUTINE routine, void* argument) {
    worker->routine = routine;
    worker->argument = argument;
    ZRT_SemPost(&worker->sem);
}

// One attempt to place the job; the pool lock is held. 1: placed, 0: all busy, -1: failed.
int TryPlace(ZrtThreadPoolRecord* pool, ZRT_JOB_ROUTINE routine, void* argument) {
    Worker* worker = TakeIdleWorker(pool);
    if (!worker && pool->currCount < pool->maxCount) {
        if (AddWorker(pool) != ZRT_OK) return -1;
        worker = TakeIdleWorker(pool);
    }
    if (!worker) return 0;
    HandOver(worker, routine, argument);
    return 1;
}

// Registers a submitter and returns with the pool lock held; false for a pool that is free or
// closing. The test runs under the table lock, which destruction takes to begin closing, so a
// submitter either counts before closing begins or never touches the pool lock.
bool Enter(ZrtThreadPoolRecord* pool) {
    if (!g_tableStarted) return false;
    CZrtLockGuard table(&g_tableLock);
    if (!pool->inUse || pool->closing) return false;
    ZRT_MutexLock(&pool->lock);
    ++pool->submitters;
    return true;
}

}  // namespace

int ZrtThreadPoolTableStart() {
    if (ZRT_MutexCreate(&g_tableLock, 0) != ZRT_OK) return ZRT_ERROR;
    for (ZrtThreadPoolRecord& record : g_pools) {
        record.inUse = false;
        record.closing = false;
        record.currCount = 0;
        for (Worker& worker : record.workers) worker = Worker{};
    }
    g_tableStarted = true;
    return ZRT_OK;
}

void ZrtThreadPoolTableStop() {
    if (!g_tableStarted) return;
    g_tableStarted = false;
    ZRT_MutexDestroy(&g_tableLock);
}

ZRT_THREADPOOL_T ZRT_ThreadPool_Create(std::uint32_t initial, std::uint32_t maximum, std::uint32_t stackSize,
                                       std::uint32_t idleTimeout) {
    if (maximum > MAX_THREAD_PER_THREADPOOL) {
        ZrtDebugLine(0,
                     "!!! ZRT_ThreadPool_Create nMaxCount > MAX_THREAD_PER_THREADPOOL error, "
                     "return -1 1");
        return nullptr;
    }
    ZrtThreadPoolRecord* pool = g_tableStarted ? TakeFreeRecord() : nullptr;
    if (!pool) {
        ZrtDebugLine(0, "!!! ZRT_ThreadPool_Create ZRT_GetIdleThreadPool_Local error, return -1 2");
        return nullptr;
    }
    pool->initCount = initial;
    pool->maxCount = maximum;
    pool->currCount = 0;
    pool->stackSize = stackSize;
    pool->idleTimeout = idleTimeout;
    pool->submitters = 0;
    bool ready = ZRT_MutexCreate(&pool->lock, 0xFFFFFFFFu) == ZRT_OK;
    if (ready && ZRT_CondCreate(&pool->changed) != ZRT_OK) {
        ZRT_MutexDestroy(&pool->lock);
        ready = false;
    }
    if (ready && !StartInitialWorkers(pool)) {
        ZRT_CondDestroy(&pool->changed);
        ZRT_MutexDestroy(&pool->lock);
        ready = false;
    }
    if (!ready) {
        ZrtDebugLine(0, "!!! ZRT_ThreadPool_Create ZRT_InitThread_Local error, return -1 3");
        FreeRecord(pool);
        return nullptr;
    }
    CZrtLockGuard table(&g_tableLock);
    pool->closing = false;
    return pool;
}

ZRT_THREADPOOL_T ZRT_ThreadPool_CreateEx(std::uint32_t initial, std::uint32_t maximum,
                                         std::uint32_t stackSize) {
    return ZRT_ThreadPool_Create(initial, maximum, stackSize, ZRT_INFINITE);
}

ZRT_THREADPOOL_T ZRT_ThreadPool_CreateSimple(std::uint32_t initial, std::uint32_t maximum) {
    return ZRT_ThreadPool_Create(initial, maximum, 0, ZRT_INFINITE);
}

int ZRT_ThreadPool_Work(ZRT_THREADPOOL_T pool, ZRT_JOB_ROUTINE routine, void* argument, int wait) {
    if (!pool || !routine) {
        ZrtDebugLine(0, "!!! ZRT_ThreadPool_Work param error, return -1 1");
        return ZRT_ERROR;
    }
    if (!Enter(pool)) return ZRT_ERROR;
    int placed = TryPlace(pool, routine, argument);
    while (placed == 0 && wait && !pool->closing) {
        ZRT_CondTimedWait(&pool->changed, &pool->lock, kSubmitRetryMs);
        if (!pool->closing) placed = TryPlace(pool, routine, argument);
    }
    --pool->submitters;
    if (pool->closing) ZRT_CondBroadcast(&pool->changed);
    ZRT_MutexUnlock(&pool->lock);
    return placed == 1 ? ZRT_OK : ZRT_ERROR;
}

int ZRT_ThreadPool_WorkNoWait(ZRT_THREADPOOL_T pool, ZRT_JOB_ROUTINE routine, void* argument) {
    return ZRT_ThreadPool_Work(pool, routine, argument, 0);
}

int ZRT_ThreadPool_Destroy(ZRT_THREADPOOL_T pool) {
    if (!pool) {
        ZrtDebugLine(0, "!!! ZRT_ThreadPool_Destroy pThreadPool == NULL return");
        return ZRT_ERROR;
    }
    {
        CZrtLockGuard table(&g_tableLock);
        if (!g_tableStarted || !pool->inUse || pool->closing) return ZRT_ERROR;
        ZRT_MutexLock(&pool->lock);
        pool->closing = true;
    }
    // Waiting submitters leave before the lock they wait under is destroyed.
    ZRT_CondBroadcast(&pool->changed);
    while (pool->submitters > 0) ZRT_CondWait(&pool->changed, &pool->lock);
    ZRT_MutexUnlock(&pool->lock);

    StopAllWorkers(pool);
    ZRT_CondDestroy(&pool->changed);
    ZRT_MutexDestroy(&pool->lock);
    FreeRecord(pool);
    return ZRT_OK;
}

int CZrtThreadPool::Create(std::uint32_t initial, std::uint32_t maximum) {
    m_pool = ZRT_ThreadPool_CreateSimple(initial, maximum);
    return m_pool ? ZRT_OK : ZRT_ERROR;
}

int CZrtThreadPool::Destroy() {
    int rc = ZRT_ThreadPool_Destroy(m_pool);
    m_pool = nullptr;
    return rc;
}

int CZrtThreadPool::Work(ZRT_JOB_ROUTINE routine, void* argument) {
    return ZRT_ThreadPool_WorkNoWait(m_pool, routine, argument);
}
