// The reader threads of the file sources and the stop event they wait on, on the runtime's
// threads, mutexes and conditions.
#pragma once

#include <zrt/ZrtCond.h>
#include <zrt/ZrtMutex.h>
#include <zrt/ZrtThread.h>

#include <chrono>
#include <functional>

namespace streamconv {

// A flag that a worker can wait on with a time limit; setting it wakes the worker at once.
class RemuxerStopEvent {
public:
    RemuxerStopEvent();
    ~RemuxerStopEvent();
    RemuxerStopEvent(const RemuxerStopEvent&) = delete;
    RemuxerStopEvent& operator=(const RemuxerStopEvent&) = delete;

    void Set();
    void Reset();
    bool IsSet();
    // True when the event is (or becomes) set within the limit.
    bool WaitFor(std::chrono::milliseconds limit);

private:
    CZrtMutex m_mutex;
    ZRT_COND_T m_cond = nullptr;
    bool m_set = false;
};

// One joinable thread, raised to the highest priority where the system allows it. Join from
// the thread itself is refused (it would never return).
class RemuxerThread {
public:
    RemuxerThread() = default;
    ~RemuxerThread() { Join(); }
    RemuxerThread(const RemuxerThread&) = delete;
    RemuxerThread& operator=(const RemuxerThread&) = delete;

    // False when the thread cannot be created.
    bool Start(std::function<void()> body);
    bool Running() const { return m_started; }
    // True on this object's own thread.
    bool IsCurrent() const;
    void Join();

private:
    static std::uint32_t Run(void* self);

    std::function<void()> m_body;
    CZrtThread m_thread;
    bool m_started = false;
};

}  // namespace streamconv
