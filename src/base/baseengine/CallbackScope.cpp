#include "HandleTable.h"

namespace {
// The innermost callback scope of this thread; scopes nest when a callback calls into the SDK.
thread_local CCallbackScope* t_innermost = nullptr;
}  // namespace

CCallbackScope::CCallbackScope(CSlotWord& word, const void* table, std::int32_t index)
    : m_word(word), m_table(table), m_index(index), m_entered(word.TryAcquire()), m_outer(t_innermost) {
    if (m_entered) t_innermost = this;
}

CCallbackScope::~CCallbackScope() {
    if (!m_entered) return;
    t_innermost = m_outer;
    auto teardown = m_teardown;
    void* context = m_teardownContext;
    m_word.Release();
    if (teardown) teardown(context);
}

bool CCallbackScope::IsInside(const void* table, std::int32_t index) {
    for (CCallbackScope* s = t_innermost; s; s = s->m_outer)
        if (s->m_table == table && s->m_index == index) return true;
    return false;
}

std::uint32_t CCallbackScope::RefsHeld(const void* table, std::int32_t index) {
    std::uint32_t refs = 0;
    for (CCallbackScope* s = t_innermost; s; s = s->m_outer)
        if (s->m_table == table && s->m_index == index) ++refs;
    return refs;
}

bool CCallbackScope::InAnyCallback() {
    return t_innermost != nullptr;
}

void CCallbackScope::DeferTeardown(const void* table, std::int32_t index, void (*teardown)(void*),
                                   void* context) {
    CCallbackScope* outermost = nullptr;
    for (CCallbackScope* s = t_innermost; s; s = s->m_outer)
        if (s->m_table == table && s->m_index == index) outermost = s;
    if (!outermost) return;
    outermost->m_teardown = teardown;
    outermost->m_teardownContext = context;
}
