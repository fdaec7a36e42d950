// A periodic timer on the runtime's timer service: the callback runs once per period on a
// timer thread, the first time one period after the start, never concurrently with itself,
// until the timer is destroyed. Callers count ticks as elapsed periods. The period can be
// changed while it runs (tests use short periods instead of waiting real ones out).
#pragma once

#include <zrt/ZrtTimer.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace streamconv {

class RemuxerTimer {
public:
    using Callback = std::function<void()>;

    // Null when the timer cannot be started or the period is 0.
    static std::unique_ptr<RemuxerTimer> Create(std::uint32_t periodMs, Callback callback);
    // Waits for a running callback, so it must not run inside the timer's own callback.
    ~RemuxerTimer();
    RemuxerTimer(const RemuxerTimer&) = delete;
    RemuxerTimer& operator=(const RemuxerTimer&) = delete;

    // False when the timer could not be restarted with the new period (it is then stopped).
    bool SetPeriod(std::uint32_t periodMs);
    std::uint32_t Period() const { return m_period.load(); }

private:
    explicit RemuxerTimer(Callback callback) : m_callback(std::move(callback)) {}
    bool Arm(std::uint32_t periodMs);
    void Disarm();
    static void Tick(ZRT_TIMER_ID id, void* self);

    std::atomic<std::uint32_t> m_period{0};
    Callback m_callback;
    std::atomic<bool> m_skipFirst{true};  // the service fires at once when armed
    ZRT_TIMER_ID m_id = 0;
    bool m_armed = false;
};

}  // namespace streamconv
