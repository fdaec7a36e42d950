// The fixed table of conversion handles. A handle is the address of its slot; any value that
// is not exactly one slot's address is refused without being dereferenced.
//
// Each slot has a re-entrant lock that serialises every call on the handle. A call made from
// inside one of the handle's own callbacks (nested under the same lock) may stop or release
// the handle: the session is silenced at once and torn down when the outermost call returns.
#pragma once

#include "session/RemuxerSession.h"

#include <zrt/ZrtMutex.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace streamconv {

class RemuxerHandleTable {
public:
    static constexpr std::size_t kSlots = 4096;

    static RemuxerHandleTable& Instance();

    // Takes the first free slot and creates a session there with init; on success writes the
    // slot's address.
    std::uint32_t Create(REMUXER_HANDLE* out, MuxerFactory muxers,
                         const std::function<std::uint32_t(RemuxerSession&)>& init);
    // Runs op on the handle's session under the slot's lock; kErrHandle for a bad handle or an
    // empty slot.
    template <class Op>
    std::uint32_t Call(REMUXER_HANDLE handle, Op&& op) {
        Slot* slot = Find(handle);
        if (!slot) return REMUXER_ERR_HANDLE;
        CZrtLockGuard guard(&slot->lock);
        RemuxerSession* session = slot->session.load();
        if (!session) return REMUXER_ERR_HANDLE;
        if (slot->depth == 0) CarryOutPendingStop(*slot, *session);
        ++slot->depth;
        std::uint32_t code;
        try {
            code = op(*session);
        } catch (...) {
            code = REMUXER_ERR_NO_MEMORY;
        }
        Leave(*slot);
        return code;
    }
    std::uint32_t Stop(REMUXER_HANDLE handle);
    std::uint32_t Release(REMUXER_HANDLE handle);

private:
    struct Slot {
        CZrtMutex lock;
        std::atomic<RemuxerSession*> session{nullptr};
        int depth = 0;                              // calls in progress on this slot, nested ones included
        bool stopPending = false;                   // a nested stop waits for the outermost call
        std::unique_ptr<RemuxerSession> releasing;  // a nested release waits likewise
    };

    RemuxerHandleTable() = default;
    Slot* Find(REMUXER_HANDLE handle);
    // Leaves a call: the outermost one carries out deferred stops and releases.
    static void Leave(Slot& slot);
    // A stop asked for on the session's file reader thread, carried out from another thread.
    static void CarryOutPendingStop(Slot& slot, RemuxerSession& session);
    // Destroys a session released on its own reader thread once that thread is not the caller.
    static void Reap(Slot& slot);

    Slot m_slots[kSlots];
};

}  // namespace streamconv
