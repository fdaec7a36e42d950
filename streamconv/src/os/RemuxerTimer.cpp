#include "os/RemuxerTimer.h"

namespace streamconv {

RemuxerTimer::RemuxerTimer(std::uint32_t periodMs, Callback callback)
    : m_period(periodMs), m_callback(std::move(callback)) {}

std::unique_ptr<RemuxerTimer> RemuxerTimer::Create(std::uint32_t periodMs, Callback callback) {
    if (periodMs == 0 || !callback) return nullptr;
    std::unique_ptr<RemuxerTimer> timer(new (std::nothrow) RemuxerTimer(periodMs, std::move(callback)));
    if (!timer) return nullptr;
    try {
        timer->m_thread = std::thread([t = timer.get()] { t->Run(); });
    } catch (...) {
        return nullptr;
    }
    return timer;
}

RemuxerTimer::~RemuxerTimer() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void RemuxerTimer::SetPeriod(std::uint32_t periodMs) {
    if (periodMs == 0) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_period = periodMs;
        m_changed = true;
    }
    m_cv.notify_all();
}

void RemuxerTimer::Run() {
    auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_period.load());
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (m_cv.wait_until(lock, due, [this] { return m_stop || m_changed; })) {
            if (m_stop) break;
            m_changed = false;
            due = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_period.load());
            continue;
        }
        lock.unlock();
        m_callback();
        lock.lock();
        due += std::chrono::milliseconds(m_period.load());
    }
}

}  // namespace streamconv
