#include "PauseGate.h"

namespace {
// The gate whose delivery runs on this thread, so that a pause from inside it does not wait.
thread_local const CPauseGate* t_delivering = nullptr;
}  // namespace

void CPauseGate::Pause() {
    std::unique_lock<std::mutex> lock(m_lock);
    m_paused = true;
    if (t_delivering == this) return;
    m_changed.wait(lock, [this] { return !m_delivering || m_aborted; });
}

void CPauseGate::Resume() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_paused = false;
    m_changed.notify_all();
}

void CPauseGate::Abort() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_aborted = true;
    m_changed.notify_all();
}

void CPauseGate::Rearm() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_paused = true;
    m_aborted = false;
}

bool CPauseGate::Enter() {
    std::unique_lock<std::mutex> lock(m_lock);
    m_changed.wait(lock, [this] { return !m_paused || m_aborted; });
    if (m_aborted) return false;
    m_delivering = true;
    t_delivering = this;
    return true;
}

void CPauseGate::Leave() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_delivering = false;
    t_delivering = nullptr;
    m_changed.notify_all();
}

bool CPauseGate::PauseRequested() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_paused;
}
