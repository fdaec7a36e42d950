// Pools of worker threads that run short jobs and grow on demand up to a maximum.
#pragma once

#include <zrt/ZrtTypes.h>

struct ZrtThreadPoolRecord;
// A pool is a record of the runtime's fixed pool table.
using ZRT_THREADPOOL_T = ZrtThreadPoolRecord*;

// A job takes one pointer-sized argument; it runs with no pool lock held.
using ZRT_JOB_ROUTINE = void (*)(void* argument);

constexpr std::uint32_t MAX_THREAD_PER_THREADPOOL = 512;
constexpr std::uint32_t ZRT_THREADPOOL_TABLE_SIZE = 64;
// A worker's stack when the pool asks for size 0.
constexpr std::uint32_t ZRT_THREADPOOL_DEFAULT_STACK = 0x100000;

// Starts initial workers at once and allows up to maximum. Workers above the initial count end
// after idleTimeout ms without work (ZRT_INFINITE: never). Null when maximum passes 512, the
// table is full or a worker cannot be started.
ZRT_THREADPOOL_T ZRT_ThreadPool_Create(std::uint32_t initial, std::uint32_t maximum, std::uint32_t stackSize,
                                       std::uint32_t idleTimeout);
ZRT_THREADPOOL_T ZRT_ThreadPool_CreateEx(std::uint32_t initial, std::uint32_t maximum,
                                         std::uint32_t stackSize);
ZRT_THREADPOOL_T ZRT_ThreadPool_CreateSimple(std::uint32_t initial, std::uint32_t maximum);

// Hands routine(argument) to an idle worker, adding one when below the maximum. When all are
// busy at the maximum: without wait -1 at once, with wait it waits for a free worker and gives
// up (-1) once the pool is closing. 0 means the job will run exactly once.
int ZRT_ThreadPool_Work(ZRT_THREADPOOL_T pool, ZRT_JOB_ROUTINE routine, void* argument, int wait);
int ZRT_ThreadPool_WorkNoWait(ZRT_THREADPOOL_T pool, ZRT_JOB_ROUTINE routine, void* argument);

// Refuses new jobs, lets waiting submitters leave with -1, runs every accepted job and joins
// all workers. A job must not destroy its own pool. 0, or -1 for a null or free pool.
int ZRT_ThreadPool_Destroy(ZRT_THREADPOOL_T pool);

// One pool handle; the destructor does nothing.
class CZrtThreadPool {
public:
    CZrtThreadPool() = default;
    CZrtThreadPool(const CZrtThreadPool&) = delete;
    CZrtThreadPool& operator=(const CZrtThreadPool&) = delete;

    int Create(std::uint32_t initial, std::uint32_t maximum);
    // Clears the handle, so a second Destroy returns -1 instead of reaching a reused record.
    int Destroy();
    int Work(ZRT_JOB_ROUTINE routine, void* argument);
    ZRT_THREADPOOL_T Handle() const { return m_pool; }

private:
    ZRT_THREADPOOL_T m_pool = nullptr;
};
