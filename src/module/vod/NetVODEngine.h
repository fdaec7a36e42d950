// The playback engine: every playback and download of the process, at most 512, addressed by
// slot index. Every operation on a handle holds a counted reference to its session, so a stop
// on another thread never frees it underneath, and runs under the session's operation lock.
#pragma once

#include "NetVODSession.h"

#include <BaseEngine.h>

#include <cstdint>
#include <mutex>

class CNetVODEngine : public CBaseModule<CNetVODSession, kModuleVod, CNetVODSession, 512> {
public:
    // 0 with the handle, or -1 with the last error; the caller has made its ModuleInit. With
    // saveName the session writes its stream into that file from the first byte.
    static int StartVOD(const VODStartParam* block, const char* saveName, std::int32_t* handle);

    // Runs op on the session of a handle under its operation lock; -1 with the last error when
    // there is none.
    template <typename Op>
    static int Call(std::int32_t handle, Op&& op) {
        const CHandleRef<CNetVODSession> ref = AcquireSession(handle);
        if (!ref) return -1;
        std::lock_guard<std::recursive_mutex> guard(ref->OperationLock());
        return op(*ref);
    }
    // The same without the operation lock, for operations that wait on the device.
    template <typename Op>
    static int CallUnlocked(std::int32_t handle, Op&& op) {
        const CHandleRef<CNetVODSession> ref = AcquireSession(handle);
        if (!ref) return -1;
        return op(*ref);
    }
};
