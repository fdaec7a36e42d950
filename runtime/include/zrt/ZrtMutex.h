// Recursive mutexes, scope locks and interlocked 32-bit atomics.
#pragma once

#include <zrt/ZrtTypes.h>

// One recursive operating-system lock embedded by value in its owner. The storage is opaque here
// so that no system header leaks out of the runtime; each back end checks that its lock fits.
struct ZRT_MUTEX_T {
    alignas(8) unsigned char storage[48];
};

int ZRT_MutexCreate(ZRT_MUTEX_T* mutex, std::uint32_t flags);
int ZRT_MutexDestroy(ZRT_MUTEX_T* mutex);
int ZRT_MutexLock(ZRT_MUTEX_T* mutex);
// 0 when taken (also when the caller already holds it), -1 when another thread holds it.
int ZRT_MutexTryLock(ZRT_MUTEX_T* mutex);
int ZRT_MutexUnlock(ZRT_MUTEX_T* mutex);

// The lock class used throughout the SDK: its whole object is one ZRT_MUTEX_T.
class CZrtMutex {
public:
    CZrtMutex() { ZRT_MutexCreate(&m_mutex, 0xFFFFFFFFu); }
    explicit CZrtMutex(std::uint32_t flags) { ZRT_MutexCreate(&m_mutex, flags); }
    ~CZrtMutex() { ZRT_MutexDestroy(&m_mutex); }
    CZrtMutex(const CZrtMutex&) = delete;
    CZrtMutex& operator=(const CZrtMutex&) = delete;

    int Lock() { return ZRT_MutexLock(&m_mutex); }
    int Unlock() { return ZRT_MutexUnlock(&m_mutex); }
    int TryLock() { return ZRT_MutexTryLock(&m_mutex); }
    ZRT_MUTEX_T* Native() { return &m_mutex; }

    // Lets std::lock_guard and std::unique_lock hold it.
    void lock() { Lock(); }
    void unlock() { Unlock(); }
    bool try_lock() { return TryLock() == ZRT_OK; }

private:
    ZRT_MUTEX_T m_mutex;
};

// Same members and behaviour as CZrtMutex; kept as its own type for callers that name it.
class CZrtMutexAlt : public CZrtMutex {
public:
    using CZrtMutex::CZrtMutex;
};

// A lock with a virtual destructor, for owners that are deleted through a base pointer.
class CZrtVirtualMutex {
public:
    CZrtVirtualMutex() { ZRT_MutexCreate(&m_mutex, 0xFFFFFFFFu); }
    virtual ~CZrtVirtualMutex() { ZRT_MutexDestroy(&m_mutex); }
    CZrtVirtualMutex(const CZrtVirtualMutex&) = delete;
    CZrtVirtualMutex& operator=(const CZrtVirtualMutex&) = delete;

    int Lock() { return ZRT_MutexLock(&m_mutex); }
    int Unlock() { return ZRT_MutexUnlock(&m_mutex); }
    int TryLock() { return ZRT_MutexTryLock(&m_mutex); }

private:
    ZRT_MUTEX_T m_mutex;
};

// Scope lock over a CZrtMutex or a bare ZRT_MUTEX_T; a null pointer locks nothing.
class CZrtLockGuard {
public:
    explicit CZrtLockGuard(CZrtMutex* mutex) : m_mutex(mutex ? mutex->Native() : nullptr) { Acquire(); }
    explicit CZrtLockGuard(ZRT_MUTEX_T* mutex) : m_mutex(mutex) { Acquire(); }
    ~CZrtLockGuard() { Release(); }
    CZrtLockGuard(const CZrtLockGuard&) = delete;
    CZrtLockGuard& operator=(const CZrtLockGuard&) = delete;

    // Unlocks now; the destructor then does nothing.
    void Release() {
        if (m_mutex) {
            ZRT_MutexUnlock(m_mutex);
            m_mutex = nullptr;
        }
    }

private:
    void Acquire() {
        if (m_mutex) ZRT_MutexLock(m_mutex);
    }
    ZRT_MUTEX_T* m_mutex;
};

// Interlocked operations on an aligned 32-bit value, all fully ordered.
std::int32_t ZRT_AtomicInc(volatile std::int32_t* value);                             // new value
std::int32_t ZRT_AtomicDec(volatile std::int32_t* value);                             // new value
std::int32_t ZRT_AtomicAdd(volatile std::int32_t* value, std::int32_t addend);        // previous value
std::int32_t ZRT_AtomicExchange(volatile std::int32_t* value, std::int32_t desired);  // previous
// Stores desired only when the value equals comparand; returns the previous value.
std::int32_t ZRT_AtomicCompareExchange(volatile std::int32_t* value, std::int32_t desired,
                                       std::int32_t comparand);
std::int32_t ZRT_AtomicCompareExchange2(volatile std::int32_t* value, std::int32_t desired,
                                        std::int32_t comparand);
