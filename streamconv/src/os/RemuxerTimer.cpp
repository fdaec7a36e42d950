/*
 * Turns the runtime's timer, which fires as soon as it is armed, into one whose first callback
 * comes a full period later, by swallowing the first tick after each Arm.
 */
#include "os/RemuxerTimer.h"

#include <new>

namespace streamconv {

std::unique_ptr<RemuxerTimer> RemuxerTimer::Create(std::uint32_t periodMs, Callback callback) {
    if (periodMs == 0 || !callback) return nullptr;
    std::unique_ptr<RemuxerTimer> timer(new (std::nothrow) RemuxerTimer(std::move(callback)));
    if (!timer || !timer->Arm(periodMs)) return nullptr;
    return timer;
}

RemuxerTimer::~RemuxerTimer() {
    Disarm();
}

void RemuxerTimer::Tick(ZRT_TIMER_ID, void* self) {
    auto* timer = static_cast<RemuxerTimer*>(self);
    if (timer->m_skipFirst.exchange(false)) return;
    timer->m_callback();
}

bool RemuxerTimer::Arm(std::uint32_t periodMs) {
    // Set before the timer starts, since the first tick may arrive before ZRT_SetTimer returns.
    m_skipFirst = true;
    if (ZRT_SetTimer(&Tick, this, periodMs, &m_id, 0) != 0) return false;
    m_armed = true;
    m_period = periodMs;
    return true;
}

void RemuxerTimer::Disarm() {
    if (!m_armed) return;
    ZRT_KillTimer(m_id);
    m_armed = false;
}

bool RemuxerTimer::SetPeriod(std::uint32_t periodMs) {
    if (periodMs == 0) return false;
    // Arm skips a tick again, so the new period counts from this call.
    Disarm();
    return Arm(periodMs);
}

}  // namespace streamconv
