#include "RtspSessionTable.h"

namespace {
// Look-ups held by this thread (a callback that closes its own link must not wait for itself).
// A callback holds one look-up at a time, of its own session.
thread_local std::int32_t t_heldHandle = -1;
thread_local std::uint32_t t_held = 0;

bool InRange(std::int32_t handle) {
    return handle >= 0 && handle < CRtspSessionTable::kSessions;
}
}  // namespace

CRtspSessionTable& RtspSessionTable() {
    static CRtspSessionTable* const table = new CRtspSessionTable;
    return *table;
}

bool CRtspSessionTable::Insert(std::int32_t handle, CRtspProtocolInstance* link) {
    if (!InRange(handle)) return false;
    std::lock_guard<std::mutex> guard(m_lock);
    m_entries[handle].link = link;
    return true;
}

void CRtspSessionTable::Remove(std::int32_t handle, const CRtspProtocolInstance* link) {
    if (!InRange(handle)) return;
    std::unique_lock<std::mutex> guard(m_lock);
    Entry& e = m_entries[handle];
    if (e.link != link) return;
    e.link = nullptr;
    const std::uint32_t own = t_heldHandle == handle ? t_held : 0;
    m_released.wait(guard, [&] { return e.refs <= own; });
}

CRtspSessionTable::Ref CRtspSessionTable::Find(std::int32_t handle) {
    if (!InRange(handle)) return {};
    std::lock_guard<std::mutex> guard(m_lock);
    Entry& e = m_entries[handle];
    if (!e.link) return {};
    ++e.refs;
    if (t_held == 0 || t_heldHandle == handle) {
        t_heldHandle = handle;
        ++t_held;
    }
    return Ref(this, handle, e.link);
}

void CRtspSessionTable::Release(std::int32_t handle) {
    std::lock_guard<std::mutex> guard(m_lock);
    --m_entries[handle].refs;
    if (t_held > 0 && t_heldHandle == handle && --t_held == 0) t_heldHandle = -1;
    m_released.notify_all();
}
