// A mutex with a condition timed on the monotonic clock: the base of the Linux semaphores,
// events and thread gates.
#pragma once

#include <zrt/ZrtTypes.h>

#include <pthread.h>
#include <time.h>

class ZrtPosixGate {
public:
    // Both objects are initialised; check Valid() before use.
    ZrtPosixGate();
    ~ZrtPosixGate();
    ZrtPosixGate(const ZrtPosixGate&) = delete;
    ZrtPosixGate& operator=(const ZrtPosixGate&) = delete;

    bool Valid() const { return m_valid; }
    void Lock() { pthread_mutex_lock(&m_mutex); }
    void Unlock() { pthread_mutex_unlock(&m_mutex); }
    void WakeAll() { pthread_cond_broadcast(&m_cond); }

    // With the lock held: waits until ready() holds or milliseconds pass (ZRT_INFINITE: no
    // limit). True when ready() holds on return. A wait of 0 only looks: a timed wait on a
    // deadline already due still sleeps for the thread's timer slack.
    template <typename Ready>
    bool WaitFor(std::uint32_t milliseconds, Ready ready) {
        if (milliseconds == 0) return ready();
        if (milliseconds == ZRT_INFINITE) {
            while (!ready()) pthread_cond_wait(&m_cond, &m_mutex);
            return true;
        }
        timespec deadline = DeadlineAfter(milliseconds);
        return WaitUntil(deadline, ready);
    }

    // With the lock held: waits until ready() holds or the monotonic deadline passes.
    template <typename Ready>
    bool WaitUntil(const timespec& deadline, Ready ready) {
        while (!ready()) {
            if (pthread_cond_timedwait(&m_cond, &m_mutex, &deadline) != 0) return ready();
        }
        return true;
    }

    static timespec Now();
    static timespec DeadlineAfter(std::uint32_t milliseconds);
    static timespec AddMilliseconds(timespec at, std::uint32_t milliseconds);
    static bool Before(const timespec& a, const timespec& b);

private:
    pthread_mutex_t m_mutex;
    pthread_cond_t m_cond;
    bool m_valid = false;
};
