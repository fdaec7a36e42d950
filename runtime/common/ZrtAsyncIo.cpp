#include <zrt/ZrtAsyncIo.h>

#include <zrt/ZrtMutex.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

#include "common/ZrtAsyncRecord.h"
#include "common/ZrtDebugOut.h"
#include "common/ZrtModules.h"
#include "common/ZrtThreadInternal.h"

#include <atomic>
#include <cstring>
#include <deque>
#include <map>
#include <new>
#include <set>

// One per queue. Workers and the owner each hold a reference, so the record outlives every
// worker even when one does not stop in time.
struct ZrtAsyncQueueRecord {
    ZrtPort* port = nullptr;
    std::uint32_t workerCount = 0;
    ZRT_HANDLE* threads = nullptr;
    ZRT_SEM_T* sems = nullptr;
    std::atomic<std::uint32_t> references{1};
};

namespace {

constexpr std::uint32_t kStopWaitMs = 3000;
constexpr unsigned kCreateLineBytes = 1024;
constexpr unsigned kWorkerLineBytes = 256;

struct Ring {
    std::uint32_t read = 0;
    std::uint32_t write = 0;
    std::uint32_t count = 0;
    ZrtIoRecord* slots[ZRT_ASYNC_PREMEM_COUNT];
};

CZrtMutex g_moduleLock;
std::atomic<bool> g_started{false};
ZRT_MUTEX_T g_recordLock;
ZRT_MUTEX_T g_queueMapLock;
std::map<ZRT_ASYNC_QUEUE, ZrtAsyncQueueRecord*> g_queues;
CZrtMutex g_stopLock;
std::set<ZrtIoRecord*> g_stopRecords;
std::deque<ZrtIoRecord*> g_freeList;
ZrtIoRecord* g_block = nullptr;
std::uint32_t g_blockCount = 0;
bool g_preMem = false;
bool g_ringMode = false;
Ring* g_ring = nullptr;

bool EnsureStarted() {
    if (g_started.load(std::memory_order_acquire)) return true;
    return ZrtAsyncIoStart() == ZRT_OK;
}

bool InBlock(const ZrtIoRecord* record) {
    return g_block && record >= g_block && record < g_block + g_blockCount;
}

// The record lock is held.
void PutFree(ZrtIoRecord* record) {
    if (!g_ringMode) {
        g_freeList.push_back(record);
        return;
    }
    if (g_ring->count == ZRT_ASYNC_PREMEM_COUNT) {
        if (!InBlock(record)) delete record;  // a heap record beyond the ring's room
        return;
    }
    g_ring->slots[g_ring->write] = record;
    g_ring->write = (g_ring->write + 1) % ZRT_ASYNC_PREMEM_COUNT;
    ++g_ring->count;
}

ZrtIoRecord* TakeFree() {
    if (!g_ringMode) {
        if (g_freeList.empty()) return nullptr;
        ZrtIoRecord* record = g_freeList.front();
        g_freeList.pop_front();
        return record;
    }
    if (g_ring->count == 0) return nullptr;
    ZrtIoRecord* record = g_ring->slots[g_ring->read];
    g_ring->slots[g_ring->read] = nullptr;
    g_ring->read = (g_ring->read + 1) % ZRT_ASYNC_PREMEM_COUNT;
    --g_ring->count;
    return record;
}

ZrtIoRecord* TakeRecord() {
    if (!EnsureStarted()) return nullptr;
    ZrtIoRecord* record = nullptr;
    {
        CZrtLockGuard guard(&g_recordLock);
        record = g_preMem ? TakeFree() : new (std::nothrow) ZrtIoRecord;
    }
    if (record) std::memset(static_cast<void*>(record), 0, sizeof(*record));
    return record;
}

void ReturnRecord(ZrtIoRecord* record) {
    CZrtLockGuard guard(&g_recordLock);
    if (g_preMem)
        PutFree(record);
    else
        delete record;
}

void ReleaseQueue(ZrtAsyncQueueRecord* queue) {
    if (queue->references.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    for (std::uint32_t i = 0; i < queue->workerCount; ++i)
        if (queue->sems[i]) ZRT_SemDestroy(&queue->sems[i]);
    delete[] queue->sems;
    delete[] queue->threads;
    ZrtPortFree(queue->port);
    delete queue;
}

void Deliver(const ZrtCompletion& done) {
    ZrtIoRecord* record = done.record;
    if (!record->callback) return;
    switch (record->op) {
    case ZrtIoOp::Posted:
        record->callback(record->posted, done.bytes, record->context);
        break;
    case ZrtIoOp::Accept:
        record->callback(0, static_cast<std::uintptr_t>(record->socket), record->context);
        break;
    default:
        record->callback(0, done.bytes, record->context);
    }
}

void DeliverFailure(const ZrtCompletion& done) {
    ZrtIoRecord* record = done.record;
    if (record->op == ZrtIoOp::Accept && record->socket != -1) {
        ZrtAsyncCloseSocket(record->socket);
        record->socket = -1;
    }
    if (record->callback) record->callback(done.error, 0, record->context);
}

// A stop record ends its worker, after telling the destroying thread when it still waits.
void ObeyStop(ZrtIoRecord* record) {
    {
        CZrtLockGuard guard(&g_stopLock);
        if (g_stopRecords.count(record)) ZRT_SemPost(&record->queue->sems[record->workerIndex]);
    }
    delete record;
}

std::uint32_t WorkRoutine(void* parameter) {
    auto* queue = static_cast<ZrtAsyncQueueRecord*>(parameter);
    for (;;) {
        ZrtCompletion done;
        int rc = ZrtPortDequeue(queue->port, &done);
        if (rc < 0) break;  // the port closed
        if (!done.record) {
            ZrtDebugLine(kWorkerLineBytes,
                         "AysncIO_WorkRoutine_LocalGetQueuedCompletionStatus pIOData == NULL %d, "
                         "errno = %d ,sockfd = %d",
                         done.ok ? 1 : 0, static_cast<int>(done.error), static_cast<int>(done.key));
            continue;
        }
        if (done.record->op == ZrtIoOp::Stop && done.ok) {
            ObeyStop(done.record);
            break;
        }
        if (done.ok)
            Deliver(done);
        else
            DeliverFailure(done);
        if (done.record->op == ZrtIoOp::Stop)
            delete done.record;
        else
            ReturnRecord(done.record);
    }
    ReleaseQueue(queue);
    return 0;
}

// Posts one registered stop record per worker; false when one cannot be made.
bool PostStops(ZrtAsyncQueueRecord* queue, std::uint32_t count, std::set<ZrtIoRecord*>* posted) {
    for (std::uint32_t i = 0; i < count; ++i) {
        auto* stop = new (std::nothrow) ZrtIoRecord;
        if (!stop) return false;
        std::memset(static_cast<void*>(stop), 0, sizeof(*stop));
        stop->op = ZrtIoOp::Stop;
        stop->queue = queue;
        stop->workerIndex = i;
        CZrtLockGuard guard(&g_stopLock);
        g_stopRecords.insert(stop);
        posted->insert(stop);
        if (ZrtPortPost(queue->port, 0, 0, stop) != ZRT_OK) {
            g_stopRecords.erase(stop);
            posted->erase(stop);
            delete stop;
        }
    }
    return true;
}

// Waits for each started worker in turn; after the first that does not answer in time, the
// rest are let go without waiting.
void AwaitWorkers(ZrtAsyncQueueRecord* queue, std::uint32_t started) {
    bool waiting = true;
    for (std::uint32_t i = 0; i < started; ++i) {
        if (waiting && ZRT_SemTimedWait(&queue->sems[i], kStopWaitMs) != ZRT_OK) waiting = false;
        if (queue->threads[i]) ZrtThreadCloseHandle(queue->threads[i]);
        queue->threads[i] = 0;
    }
}

void ForgetStops(const std::set<ZrtIoRecord*>& posted) {
    CZrtLockGuard guard(&g_stopLock);
    for (ZrtIoRecord* stop : posted) g_stopRecords.erase(stop);
}

void StopWorkers(ZrtAsyncQueueRecord* queue, std::uint32_t started) {
    std::set<ZrtIoRecord*> posted;
    PostStops(queue, started, &posted);
    AwaitWorkers(queue, started);
    ForgetStops(posted);
}

// Starts the workers; the count of those started.
std::uint32_t StartWorkers(ZrtAsyncQueueRecord* queue) {
    for (std::uint32_t i = 0; i < queue->workerCount; ++i) {
        ZRT_SemTimedWait(&queue->sems[i], 0);
        queue->references.fetch_add(1, std::memory_order_relaxed);
        queue->threads[i] = ZRT_Thread_Create(WorkRoutine, queue, 0, 0);
        if (queue->threads[i]) continue;
        queue->references.fetch_sub(1, std::memory_order_relaxed);
        ZrtDebugLine(kCreateLineBytes, "[debug] ZRT_AsyncIO_CreateQueueEx_New ZRT_Thread_Create error %d",
                     ZrtDebugSystemError());
        ZRT_SemPost(&queue->sems[i]);
        return i;
    }
    return queue->workerCount;
}

bool AllocateQueueArrays(ZrtAsyncQueueRecord* queue, std::uint32_t workers) {
    queue->workerCount = workers;
    queue->sems = new (std::nothrow) ZRT_SEM_T[workers]();
    if (!queue->sems) {
        ZrtDebugLine(kCreateLineBytes,
                     "[debug] ZRT_AsyncIO_CreateQueueEx_New new (::std::nothrow) ZRT_SEM_T error %d",
                     ZrtDebugSystemError());
        return false;
    }
    for (std::uint32_t i = 0; i < workers; ++i)
        if (ZRT_SemCreate(&queue->sems[i], 1) != ZRT_OK) return false;
    queue->threads = new (std::nothrow) ZRT_HANDLE[workers]();
    if (!queue->threads) {
        ZrtDebugLine(kCreateLineBytes,
                     "[debug] ZRT_AsyncIO_CreateQueueEx_New new (::std::nothrow) ZRT_HANDLE error %d",
                     ZrtDebugSystemError());
        return false;
    }
    return true;
}

ZrtAsyncQueueRecord* FindQueue(ZRT_ASYNC_QUEUE handle) {
    auto found = g_queues.find(handle);
    return found == g_queues.end() ? nullptr : found->second;
}

ZrtPort* PortOf(ZRT_ASYNC_QUEUE handle) {
    CZrtLockGuard guard(&g_queueMapLock);
    ZrtAsyncQueueRecord* queue = FindQueue(handle);
    return queue ? queue->port : nullptr;
}

// Fills a fresh record and starts it; the record goes back when the start fails.
int StartOperation(ZrtIoRecord* record) {
    if (ZrtPortStart(record) == ZRT_OK) return ZRT_OK;
    ReturnRecord(record);
    return ZRT_ERROR;
}

ZrtIoRecord* NewOperation(ZrtIoOp op, ZRT_ASYNC_HANDLE target, void* buffer, std::uint32_t length,
                          void* context, ZRT_ASYNC_CALLBACK callback, const char* noMemoryLine) {
    ZrtIoRecord* record = TakeRecord();
    if (!record) {
        if (noMemoryLine) ZrtDebugText(noMemoryLine);
        return nullptr;
    }
    record->op = op;
    record->target = target;
    record->socket = target;
    record->buffer = buffer;
    record->length = length;
    record->context = context;
    record->callback = callback;
    return record;
}

// Room of a socket address record by its family: 16 bytes for family 2, else 28.
std::int32_t AddressRoom(const void* address) {
    std::uint16_t family = 0;
    std::memcpy(&family, address, sizeof(family));
    return family == 2 ? 16 : 28;
}

int StartPlain(ZrtIoOp op, ZRT_ASYNC_HANDLE handle, void* buffer, std::uint32_t length, void* context,
               ZRT_ASYNC_CALLBACK callback, const char* noMemoryLine) {
    if (!handle || !callback) return ZRT_ERROR;
    ZrtIoRecord* record = NewOperation(op, handle, buffer, length, context, callback, noMemoryLine);
    return record ? StartOperation(record) : ZRT_ERROR;
}

}  // namespace

int ZrtAsyncIoStart() {
    CZrtLockGuard guard(&g_moduleLock);
    if (g_started.load()) return ZRT_OK;
    if (ZRT_MutexCreate(&g_queueMapLock, 0) != ZRT_OK) return ZRT_ERROR;
    if (ZRT_MutexCreate(&g_recordLock, 0) != ZRT_OK) {
        ZRT_MutexDestroy(&g_queueMapLock);
        return ZRT_ERROR;
    }
    g_started.store(true, std::memory_order_release);
    return ZRT_OK;
}

void ZrtAsyncIoStop() {
    CZrtLockGuard guard(&g_moduleLock);
    if (!g_started.load()) return;
    {
        CZrtLockGuard records(&g_recordLock);
        // Heap records that reached the free list are released as well.
        while (ZrtIoRecord* record = g_preMem ? TakeFree() : nullptr)
            if (!InBlock(record)) delete record;
        g_freeList.clear();
        delete[] g_block;
        g_block = nullptr;
        g_blockCount = 0;
        g_preMem = false;
        delete g_ring;
        g_ring = nullptr;
        g_ringMode = false;
    }
    ZRT_MutexDestroy(&g_recordLock);
    ZRT_MutexDestroy(&g_queueMapLock);
    g_started.store(false, std::memory_order_release);
}

int ZRT_AsyncIO_UsePreMem(int count) {
    if (!EnsureStarted()) return ZRT_ERROR;
    CZrtLockGuard guard(&g_recordLock);
    if (g_preMem) return ZRT_OK;
    std::uint32_t records = count < 0 ? 0 : static_cast<std::uint32_t>(count);
    if (records < ZRT_ASYNC_PREMEM_COUNT) {
        ZrtDebugText("ZRT_AsyncIO_UsePreMem iIOCount< 10000, make it MALLOC_SIZE, Use Default\n");
        records = ZRT_ASYNC_PREMEM_COUNT;
    }
    // The ring holds no more than its own size.
    if (g_ringMode) records = ZRT_ASYNC_PREMEM_COUNT;
    g_block = new (std::nothrow) ZrtIoRecord[records];
    if (!g_block) {
        ZrtDebugText("ZRT_AsyncIO_UsePreMem malloc Err, Use Default\n");
        return ZRT_ERROR;
    }
    g_blockCount = records;
    for (std::uint32_t i = 0; i < records; ++i) PutFree(&g_block[i]);
    g_preMem = true;
    return ZRT_OK;
}

int ZRT_AsyncIO_UsePreMemEx(int count, int ring) {
    if (!ring) return ZRT_AsyncIO_UsePreMem(count);
    if (!EnsureStarted()) return ZRT_ERROR;
    {
        CZrtLockGuard guard(&g_recordLock);
        if (g_preMem) return ZRT_OK;
        if (!g_ring) g_ring = new (std::nothrow) Ring();
        if (!g_ring) return ZRT_ERROR;
        g_ringMode = true;
    }
    if (ZRT_AsyncIO_UsePreMem(count) == ZRT_OK) return ZRT_OK;
    CZrtLockGuard guard(&g_recordLock);
    delete g_ring;
    g_ring = nullptr;
    g_ringMode = false;
    return ZRT_ERROR;
}

ZRT_ASYNC_QUEUE ZRT_AsyncIO_CreateQueue() {
    return ZRT_AsyncIO_CreateQueueEx_New(2 * ZrtAsyncProcessorCount() + 2);
}

ZRT_ASYNC_QUEUE ZRT_AsyncIO_CreateQueueEx_New(int workers) {
    if (!EnsureStarted()) return 0;
    if (workers < 0) workers = 0;
    ZrtPort* port = ZrtPortCreate(workers);
    if (!port) {
        ZrtDebugLine(kCreateLineBytes,
                     "[debug] ZRT_AsyncIO_CreateQueueEx_New CreateIoCompletionPort error %d",
                     ZrtDebugSystemError());
        return 0;
    }
    auto* queue = new (std::nothrow) ZrtAsyncQueueRecord;
    if (!queue) {
        ZrtDebugLine(kCreateLineBytes,
                     "[debug] ZRT_AsyncIO_CreateQueueEx_New new (::std::nothrow) SZRT_IOCPINFO error %d",
                     ZrtDebugSystemError());
        ZrtPortClose(port);
        ZrtPortFree(port);
        return 0;
    }
    queue->port = port;
    std::uint32_t count = static_cast<std::uint32_t>(workers);
    std::uint32_t started = AllocateQueueArrays(queue, count) ? StartWorkers(queue) : 0;
    if (queue->threads && started == count) {
        auto handle = reinterpret_cast<ZRT_ASYNC_QUEUE>(port);
        CZrtLockGuard guard(&g_queueMapLock);
        g_queues[handle] = queue;
        return handle;
    }
    if (queue->threads) StopWorkers(queue, started);
    ZrtPortClose(port);
    ReleaseQueue(queue);
    return 0;
}

int ZRT_AsyncIO_DestroyQueueEx(ZRT_ASYNC_QUEUE handle) {
    if (!handle || !g_started.load()) return ZRT_ERROR;
    CZrtLockGuard guard(&g_queueMapLock);
    ZrtAsyncQueueRecord* queue = FindQueue(handle);
    if (!queue) return ZRT_ERROR;
    std::set<ZrtIoRecord*> posted;
    if (!PostStops(queue, queue->workerCount, &posted)) {
        ZrtDebugText("ZRT_AsyncIO_DestroyQueueEx new IO_DATA, EMERG!!!\n");
        ForgetStops(posted);
        return ZRT_ERROR;
    }
    AwaitWorkers(queue, queue->workerCount);
    ForgetStops(posted);
    g_queues.erase(handle);
    // A worker that did not stop in time ends on the closed port; it still holds the record.
    int closed = ZrtPortClose(queue->port);
    ReleaseQueue(queue);
    return closed;
}

int ZRT_AsyncIO_BindIOHandleToQueue(ZRT_ASYNC_HANDLE handle, ZRT_ASYNC_QUEUE queue) {
    if (!handle || !EnsureStarted()) return ZRT_ERROR;
    ZrtPort* port = PortOf(queue);
    if (!port) return ZRT_ERROR;
    return ZrtPortBind(port, handle);
}

int ZRT_AsyncIO_PostQueuedCompleteStatusEx(ZRT_ASYNC_QUEUE queue, ZRT_ASYNC_HANDLE handle,
                                           std::uintptr_t value, std::uint32_t bytes, void* context,
                                           ZRT_ASYNC_CALLBACK callback) {
    if (!handle || !callback || !EnsureStarted()) return ZRT_ERROR;
    ZrtPort* port = PortOf(queue);
    if (!port) return ZRT_ERROR;
    ZrtIoRecord* record = NewOperation(ZrtIoOp::Posted, handle, nullptr, 0, context, callback,
                                       "ZRT_AsyncIO_PostQueuedCompleteStatusEx no memory\n");
    if (!record) return ZRT_ERROR;
    record->posted = value;
    if (ZrtPortPost(port, static_cast<std::uintptr_t>(handle), bytes, record) == ZRT_OK) return ZRT_OK;
    ReturnRecord(record);
    return ZRT_ERROR;
}

int ZRT_AsyncIO_SendEx(ZRT_ASYNC_HANDLE socket, const void* buffer, std::uint32_t length, void* context,
                       ZRT_ASYNC_CALLBACK callback) {
    if (!socket || !callback) {
        ZrtDebugText("ZRT_AsyncIO_SendEx Invalid param\n");
        return ZRT_ERROR;
    }
    return StartPlain(ZrtIoOp::Send, socket, const_cast<void*>(buffer), length, context, callback, nullptr);
}

int ZRT_AsyncIO_RecvEx(ZRT_ASYNC_HANDLE socket, void* buffer, std::uint32_t length, void* context,
                       ZRT_ASYNC_CALLBACK callback) {
    return StartPlain(ZrtIoOp::Recv, socket, buffer, length, context, callback, nullptr);
}

int ZRT_AsyncIO_SendToEx(ZRT_ASYNC_HANDLE socket, const void* buffer, std::uint32_t length, void* context,
                         const void* address, ZRT_ASYNC_CALLBACK callback) {
    if (!socket || !callback || !address) return ZRT_ERROR;
    ZrtIoRecord* record = NewOperation(ZrtIoOp::SendTo, socket, const_cast<void*>(buffer), length, context,
                                       callback, "ZRT_AsyncIO_SendToEx no memory\n");
    if (!record) return ZRT_ERROR;
    record->address = const_cast<void*>(address);
    record->addressLength = AddressRoom(address);
    return StartOperation(record);
}

int ZRT_AsyncIO_RecvFromEx(ZRT_ASYNC_HANDLE socket, void* buffer, std::uint32_t length, void* context,
                           void* address, ZRT_ASYNC_CALLBACK callback) {
    if (!socket || !callback) return ZRT_ERROR;
    ZrtIoRecord* record = NewOperation(ZrtIoOp::RecvFrom, socket, buffer, length, context, callback,
                                       "ZRT_AsyncIO_RecvFromEx no memory\n");
    if (!record) return ZRT_ERROR;
    record->address = address;
    record->addressLength = address ? AddressRoom(address) : 0;
    return StartOperation(record);
}

int ZRT_AsyncIO_Accept(ZRT_ASYNC_HANDLE listenSocket, void* buffer, ZRT_ASYNC_HANDLE acceptSocket,
                       void* context, ZRT_ASYNC_CALLBACK callback) {
    if (!listenSocket || !buffer || !acceptSocket || acceptSocket == -1 || !callback) return ZRT_ERROR;
    ZrtIoRecord* record = NewOperation(ZrtIoOp::Accept, listenSocket, buffer, 0, context, callback,
                                       "ZRT_AsyncIO_Accept no memory\n");
    if (!record) return ZRT_ERROR;
    record->socket = acceptSocket;
    return StartOperation(record);
}

int ZRT_AsyncIO_AcceptEx(ZRT_ASYNC_HANDLE listenSocket, std::uint32_t, void* buffer, std::uint32_t,
                         void* context, ZRT_ASYNC_CALLBACK callback, std::uint32_t) {
    if (!listenSocket || !buffer || !callback) return ZRT_ERROR;
    ZrtIoRecord* record = NewOperation(ZrtIoOp::Accept, listenSocket, buffer, 0, context, callback,
                                       "ZRT_AsyncIO_AcceptEx no memory\n");
    if (!record) return ZRT_ERROR;
    ZRT_ASYNC_HANDLE accepting = ZrtAsyncTcpSocket();
    if (accepting == -1) {
        ReturnRecord(record);
        return ZRT_ERROR;
    }
    record->socket = accepting;
    if (StartOperation(record) == ZRT_OK) return ZRT_OK;
    ZrtAsyncCloseSocket(accepting);
    return ZRT_ERROR;
}

int ZRT_AsyncIO_ConnectEx(ZRT_ASYNC_HANDLE socket, const void* address, const void*, std::uint32_t,
                          void* context, ZRT_ASYNC_CALLBACK callback, std::uint32_t) {
    if (!socket || !address || !callback) return ZRT_ERROR;
    ZrtIoRecord* record = NewOperation(ZrtIoOp::Connect, socket, nullptr, 0, context, callback,
                                       "ZRT_AsyncIO_ConnectEx no memory\n");
    if (!record) return ZRT_ERROR;
    record->address = const_cast<void*>(address);
    record->addressLength = AddressRoom(address);
    return StartOperation(record);
}

int ZRT_AsyncIO_WriteFileEx(ZRT_ASYNC_HANDLE file, const void* buffer, std::uint32_t length, void* context,
                            ZRT_ASYNC_CALLBACK callback) {
    return StartPlain(ZrtIoOp::WriteFile, file, const_cast<void*>(buffer), length, context, callback,
                      "ZRT_AsyncIO_WriteFileEx no memory\n");
}

int ZRT_AsyncIO_ReadFileEx(ZRT_ASYNC_HANDLE file, void* buffer, std::uint32_t length, void* context,
                           ZRT_ASYNC_CALLBACK callback) {
    return StartPlain(ZrtIoOp::ReadFile, file, buffer, length, context, callback,
                      "ZRT_AsyncIO_ReadFileEx no memory\n");
}
