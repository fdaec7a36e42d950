// A periodic timer on a thread of its own: the callback runs once per period, never
// concurrently with itself, until the timer is destroyed. The period can be changed while it
// runs (tests use short periods instead of waiting real ones out).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace streamconv {

class RemuxerTimer {
public:
    using Callback = std::function<void()>;

    // Null when the thread cannot be started or the period is 0.
    static std::unique_ptr<RemuxerTimer> Create(std::uint32_t periodMs, Callback callback);
    ~RemuxerTimer();
    RemuxerTimer(const RemuxerTimer&) = delete;
    RemuxerTimer& operator=(const RemuxerTimer&) = delete;

    void SetPeriod(std::uint32_t periodMs);
    std::uint32_t Period() const { return m_period.load(); }

private:
    RemuxerTimer(std::uint32_t periodMs, Callback callback);
    void Run();

    std::atomic<std::uint32_t> m_period;
    Callback m_callback;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_stop = false;
    bool m_changed = false;
    std::thread m_thread;
};

}  // namespace streamconv
