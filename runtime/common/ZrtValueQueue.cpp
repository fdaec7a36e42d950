/*
 * Stores non-zero 32-bit values in a deque under m_lock, posting m_posted once for each value
 * added.
 */
#include <zrt/ZrtMsgQueue.h>

#include <new>

CZrtMsgQueue::CZrtMsgQueue() : m_posted(0), m_values(new (std::nothrow) std::deque<std::uint32_t>) {}

CZrtMsgQueue::~CZrtMsgQueue() {
    Clear();
    delete m_values;
    m_values = nullptr;
}

int CZrtMsgQueue::Push(std::uint32_t value) {
    // m_values is null when the constructor's allocation failed.
    if (value == 0 || !m_values) return ZRT_ERROR;
    m_lock.Lock();
    int rc = ZRT_OK;
    try {
        m_values->push_back(value);
        // Skipped when push_back throws, so a failed push posts nothing.
        m_posted.Post();
    } catch (const std::bad_alloc&) {
        rc = ZRT_ERROR;
    }
    m_lock.Unlock();
    return rc;
}

void CZrtMsgQueue::Clear() {
    if (!m_values) return;
    m_lock.Lock();
    m_values->clear();
    m_lock.Unlock();
}
