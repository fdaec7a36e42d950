#include "posix/ZrtPosixGate.h"

namespace {

constexpr long kNanosPerSecond = 1000000000L;
constexpr long kNanosPerMilli = 1000000L;

}  // namespace

ZrtPosixGate::ZrtPosixGate() {
    if (pthread_mutex_init(&m_mutex, nullptr) != 0) return;
    pthread_condattr_t attr;
    if (pthread_condattr_init(&attr) != 0) {
        pthread_mutex_destroy(&m_mutex);
        return;
    }
    bool ok =
        pthread_condattr_setclock(&attr, CLOCK_MONOTONIC) == 0 && pthread_cond_init(&m_cond, &attr) == 0;
    pthread_condattr_destroy(&attr);
    if (!ok) {
        pthread_mutex_destroy(&m_mutex);
        return;
    }
    m_valid = true;
}

ZrtPosixGate::~ZrtPosixGate() {
    if (!m_valid) return;
    pthread_cond_destroy(&m_cond);
    pthread_mutex_destroy(&m_mutex);
}

timespec ZrtPosixGate::Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now;
}

timespec ZrtPosixGate::DeadlineAfter(std::uint32_t milliseconds) {
    return AddMilliseconds(Now(), milliseconds);
}

timespec ZrtPosixGate::AddMilliseconds(timespec at, std::uint32_t milliseconds) {
    at.tv_sec += static_cast<time_t>(milliseconds / 1000);
    at.tv_nsec += static_cast<long>(milliseconds % 1000) * kNanosPerMilli;
    if (at.tv_nsec >= kNanosPerSecond) {
        at.tv_sec += 1;
        at.tv_nsec -= kNanosPerSecond;
    }
    return at;
}

bool ZrtPosixGate::Before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}
