/*
 * Creates, finds, stops and releases sessions in a fixed array of slots, with each slot's lock
 * guarding its state. A session is published in its slot only after its init succeeds, and release
 * takes it out again first, so later calls find the slot empty. When a stop or release comes from
 * inside a call or on the reader thread, the session is silenced and the slot records the work,
 * which Leave, Reap or a later call finishes.
 */
#include "api/RemuxerHandleTable.h"

#include "common/RemuxerCodes.h"

#include <new>

namespace streamconv {

RemuxerHandleTable& RemuxerHandleTable::Instance() {
    static RemuxerHandleTable table;
    return table;
}

RemuxerHandleTable::Slot* RemuxerHandleTable::Find(REMUXER_HANDLE handle) {
    auto first = reinterpret_cast<std::uintptr_t>(&m_slots[0]);
    auto value = reinterpret_cast<std::uintptr_t>(handle);
    // Without this test the unsigned subtraction below would wrap for an address under the table.
    if (value < first) return nullptr;
    std::uintptr_t offset = value - first;
    if (offset >= sizeof(m_slots) || offset % sizeof(Slot) != 0) return nullptr;
    return &m_slots[offset / sizeof(Slot)];
}

std::uint32_t RemuxerHandleTable::Create(REMUXER_HANDLE* out, MuxerFactory muxers,
                                         const std::function<std::uint32_t(RemuxerSession&)>& init) {
    if (!out) return kErrParameter;
    for (Slot& slot : m_slots) {
        if (slot.session.load()) continue;
        CZrtLockGuard guard(&slot.lock);
        // Looks again under the lock, as another thread may have filled the slot. The depth test
        // matters because the lock is re-entrant: a callback that released its handle could
        // otherwise create a new session in the slot its outer call is still using.
        if (slot.session.load() || slot.depth != 0) continue;
        Reap(slot);
        if (slot.releasing) continue;
        std::unique_ptr<RemuxerSession> session(new (std::nothrow) RemuxerSession(muxers));
        if (!session) return kErrNoMemory;
        std::uint32_t code;
        try {
            code = init(*session);
        } catch (...) {
            code = kErrNoMemory;
        }
        // On failure the unique_ptr destroys the session and the slot stays free.
        if (code != kOk) return code;
        slot.session = session.release();
        *out = &slot;
        return kOk;
    }
    return kErrNoMemory;
}

void RemuxerHandleTable::CarryOutPendingStop(Slot& slot, RemuxerSession& session) {
    if (!slot.stopPending || session.OnReaderThread()) return;
    slot.stopPending = false;
    session.Stop();
}

void RemuxerHandleTable::Reap(Slot& slot) {
    if (slot.releasing && !slot.releasing->OnReaderThread()) slot.releasing.reset();
}

void RemuxerHandleTable::Leave(Slot& slot) {
    // Inner calls leave the deferred work alone, since the outer operation is still running on the
    // session.
    if (--slot.depth > 0) return;
    if (slot.stopPending) {
        slot.stopPending = false;
        if (RemuxerSession* s = slot.session.load()) s->Stop();
    }
    Reap(slot);
}

std::uint32_t RemuxerHandleTable::Stop(REMUXER_HANDLE handle) {
    Slot* slot = Find(handle);
    if (!slot) return kErrHandle;
    CZrtLockGuard guard(&slot->lock);
    RemuxerSession* session = slot->session.load();
    if (!session) return kErrHandle;
    // On the file reader thread the stop cannot join that thread: it is silenced and stopped by
    // the next call from another thread, as a nested stop is by the outermost call.
    bool reader = session->OnReaderThread();
    if (slot->depth == 0 && !reader) {
        slot->stopPending = false;
        return session->Stop();
    }
    if (!session->Running() || slot->stopPending) return kErrState;
    session->Silence();
    slot->stopPending = true;
    return kOk;
}

std::uint32_t RemuxerHandleTable::Release(REMUXER_HANDLE handle) {
    Slot* slot = Find(handle);
    if (!slot) return kErrHandle;
    CZrtLockGuard guard(&slot->lock);
    std::unique_ptr<RemuxerSession> session(slot->session.exchange(nullptr));
    if (!session) return kErrHandle;
    Reap(*slot);
    if (slot->depth == 0 && !session->OnReaderThread()) return kOk;  // destroyed here, under the slot's lock
    session->Silence();
    slot->stopPending = false;
    // Overwrites nothing, because Create fills a slot only when releasing is empty.
    slot->releasing = std::move(session);
    return kOk;
}

}  // namespace streamconv
