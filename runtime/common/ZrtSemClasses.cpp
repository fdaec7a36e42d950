#include <zrt/ZrtSemaphore.h>

#include "common/ZrtThreadInternal.h"

CZrtSem::CZrtSem(std::uint32_t initialCount, std::uint32_t maximumCount) {
    if (ZrtSemCreateWithMax(&m_sem, initialCount, maximumCount) != ZRT_OK) m_sem = nullptr;
}

CZrtSem::~CZrtSem() {
    if (m_sem) ZRT_SemDestroy(&m_sem);
}

CZrtSemaphore::CZrtSemaphore(std::uint32_t initialCount) {
    if (ZrtSemCreateWithMax(&m_sem, initialCount, kMaximumCount) != ZRT_OK) m_sem = nullptr;
}

CZrtSemaphore::~CZrtSemaphore() {
    if (m_sem) ZRT_SemDestroy(&m_sem);
    m_sem = nullptr;
}

int CZrtSemaphore::Release(std::uint32_t count) {
    return ZrtSemRelease(&m_sem, count);
}

int CZrtSemaphore::Wait(std::int32_t milliseconds) {
    if (milliseconds < 0) return ZRT_SemWait(&m_sem);
    return ZRT_SemTimedWait(&m_sem, static_cast<std::uint32_t>(milliseconds));
}
