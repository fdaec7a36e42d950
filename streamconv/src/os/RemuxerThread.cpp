#include "os/RemuxerThread.h"

#include <zrt/ZrtTime.h>

namespace streamconv {

namespace {

// The RemuxerThread whose body runs on this thread, if any.
thread_local const RemuxerThread* t_current = nullptr;

}  // namespace

RemuxerStopEvent::RemuxerStopEvent() {
    ZRT_CondCreate(&m_cond);
}

RemuxerStopEvent::~RemuxerStopEvent() {
    if (m_cond) ZRT_CondDestroy(&m_cond);
}

void RemuxerStopEvent::Set() {
    CZrtLockGuard guard(&m_mutex);
    m_set = true;
    if (m_cond) ZRT_CondBroadcast(&m_cond);
}

void RemuxerStopEvent::Reset() {
    CZrtLockGuard guard(&m_mutex);
    m_set = false;
}

bool RemuxerStopEvent::IsSet() {
    CZrtLockGuard guard(&m_mutex);
    return m_set;
}

bool RemuxerStopEvent::WaitFor(std::chrono::milliseconds limit) {
    std::uint64_t deadline = ZRT_GetTimeTickMs() + std::uint64_t(limit.count() > 0 ? limit.count() : 0);
    CZrtLockGuard guard(&m_mutex);
    while (!m_set && m_cond) {
        std::uint64_t now = ZRT_GetTimeTickMs();
        if (now >= deadline) break;
        ZRT_CondTimedWait(&m_cond, m_mutex.Native(), std::uint32_t(deadline - now));
    }
    return m_set;
}

std::uint32_t RemuxerThread::Run(void* self) {
    auto* thread = static_cast<RemuxerThread*>(self);
    t_current = thread;
    thread->m_body();
    t_current = nullptr;
    return 0;
}

bool RemuxerThread::Start(std::function<void()> body) {
    Join();
    m_body = std::move(body);
    if (m_thread.Create(&Run, this) != 0) return false;
    m_started = true;
    m_thread.SetPriority(ZRT_THREAD_PRIORITY_HIGHEST);  // best effort
    return true;
}

// Only the thread's own body sets t_current to this object, so neither this nor a join from the
// body reads the start flag, which the starting thread writes while the body may already run.
bool RemuxerThread::IsCurrent() const {
    return t_current == this;
}

void RemuxerThread::Join() {
    if (IsCurrent() || !m_started) return;
    m_thread.Join();
    m_started = false;
}

}  // namespace streamconv
