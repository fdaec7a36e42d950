// The playback engine: every playback and download of the process, at most 512, addressed by
// slot index. Every operation on a handle holds a counted reference to its session, so a stop
// on another thread never frees it underneath, and runs under the session's operation lock.
#pragma once

#include "NetVODSession.h"

#include <BaseEngine.h>
#include <UserView.h>

#include <cstdint>
#include <mutex>
#include <utility>

// A session pinned for one operation: the counted reference and, while it lives, the session's
// operation lock.
class CVodPin {
public:
    CVodPin() = default;
    explicit CVodPin(CHandleRef<CNetVODSession> ref) : m_ref(std::move(ref)) {
        if (m_ref) m_lock = std::unique_lock<std::recursive_mutex>(m_ref->OperationLock());
    }
    explicit operator bool() const { return static_cast<bool>(m_ref); }
    CNetVODSession& operator*() const { return *m_ref; }
    CNetVODSession* operator->() const { return &*m_ref; }

private:
    CHandleRef<CNetVODSession> m_ref;
    std::unique_lock<std::recursive_mutex> m_lock;  // released before the reference
};

class CNetVODEngine : public CBaseModule<CNetVODSession, kModuleVod, CNetVODSession, 512> {
public:
    using Base = CBaseModule<CNetVODSession, kModuleVod, CNetVODSession, 512>;

    // 0 with the handle, or -1 with the last error. With saveName the session writes its stream
    // into that file from the first byte.
    static int StartVOD(const UserView& user, const VODStartParam& block, const char* saveName,
                        std::int32_t* handle);

    // The session of a handle pinned under its operation lock (what ExportOnSession runs on), or
    // empty with the last error.
    static CVodPin AcquireSession(std::int32_t handle) { return CVodPin(Base::AcquireSession(handle)); }
    // The counted reference alone, for the operations that wait on the device.
    static CHandleRef<CNetVODSession> AcquireUnlocked(std::int32_t handle) {
        return Base::AcquireSession(handle);
    }

    // Runs op on the session of a handle under its operation lock; -1 with the last error when
    // there is none.
    template <typename Op>
    static int Call(std::int32_t handle, Op&& op) {
        const CVodPin pin = AcquireSession(handle);
        if (!pin) return -1;
        return op(*pin);
    }
};
