// Counting semaphores that any thread may post.
#pragma once

#include <zrt/ZrtTypes.h>

struct ZrtSemObject;
// One semaphore handle kept in the owner's structure; null means none.
using ZRT_SEM_T = ZrtSemObject*;

constexpr std::uint32_t ZRT_SEM_MAX_COUNT = 65535;

// Creates an unnamed semaphore with the maximum count ZRT_SEM_MAX_COUNT.
int ZRT_SemCreate(ZRT_SEM_T* sem, std::uint32_t initialCount);
int ZRT_SemDestroy(ZRT_SEM_T* sem);
int ZRT_SemWait(ZRT_SEM_T* sem);
// Waits up to milliseconds (ZRT_INFINITE: no limit, 0: poll); 0 when signalled, else -1.
int ZRT_SemTimedWait(ZRT_SEM_T* sem, std::uint32_t milliseconds);
// Releases one count; -1 also when that would pass the maximum.
int ZRT_SemPost(ZRT_SEM_T* sem);

// A semaphore with its own maximum; a failed creation leaves a null handle.
class CZrtSem {
public:
    CZrtSem(std::uint32_t initialCount, std::uint32_t maximumCount);
    ~CZrtSem();
    CZrtSem(const CZrtSem&) = delete;
    CZrtSem& operator=(const CZrtSem&) = delete;

    int Wait() { return ZRT_SemWait(&m_sem); }
    int TimedWait(std::uint32_t milliseconds) { return ZRT_SemTimedWait(&m_sem, milliseconds); }
    int Post() { return ZRT_SemPost(&m_sem); }
    bool IsValid() const { return m_sem != nullptr; }

private:
    ZRT_SEM_T m_sem = nullptr;
};

// A semaphore with the maximum count 0x7FFFFFFF, deletable through a base pointer.
class CZrtSemaphore {
public:
    static constexpr std::uint32_t kMaximumCount = 0x7FFFFFFF;

    CZrtSemaphore() : CZrtSemaphore(0) {}
    explicit CZrtSemaphore(std::uint32_t initialCount);
    virtual ~CZrtSemaphore();
    CZrtSemaphore(const CZrtSemaphore&) = delete;
    CZrtSemaphore& operator=(const CZrtSemaphore&) = delete;

    // Releases count units at once; 0 or -1.
    int Release(std::uint32_t count);
    int Post() { return Release(1); }
    // A negative time waits without limit.
    int Wait(std::int32_t milliseconds);

private:
    ZRT_SEM_T m_sem = nullptr;
};
