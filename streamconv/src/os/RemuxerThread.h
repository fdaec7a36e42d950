// The reader threads of the file sources and the stop event they wait on.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace streamconv {

// A flag that a worker can wait on with a time limit; setting it wakes the worker at once.
class RemuxerStopEvent {
public:
    void Set() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_set = true;
        m_cv.notify_all();
    }
    void Reset() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_set = false;
    }
    bool IsSet() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_set;
    }
    // True when the event is (or becomes) set within the limit.
    bool WaitFor(std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, limit, [this] { return m_set; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_set = false;
};

// One joinable thread. Join from the thread itself is refused (it would never return).
class RemuxerThread {
public:
    RemuxerThread() = default;
    ~RemuxerThread() { Join(); }
    RemuxerThread(const RemuxerThread&) = delete;
    RemuxerThread& operator=(const RemuxerThread&) = delete;

    // False when the thread cannot be created.
    bool Start(std::function<void()> body) {
        Join();
        try {
            m_thread = std::thread(std::move(body));
        } catch (...) {
            return false;
        }
        return true;
    }
    bool Running() const { return m_thread.joinable(); }
    bool IsCurrent() const { return m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id(); }
    void Join() {
        if (m_thread.joinable() && !IsCurrent()) m_thread.join();
    }

private:
    std::thread m_thread;
};

}  // namespace streamconv
