// Engine and session template.
//
// Every long-lived feature (live view, playback, searches, alarm channels, uploads ...) is an
// engine that owns a fixed table of sessions; the handle given to the application is the slot
// index. CBaseModule holds one table per instantiation in a counted handle table (HandleTable.h):
//
//   - a per-handle operation takes a counted reference (AcquireSession), so a stop on another
//     thread never frees the session under it, and gives 12 once the stop has begun;
//   - ModuleStop and the force close begin the close, stop the session (which wakes its waiters
//     and joins its threads), wait for the references to drain, then finish and free it;
//   - a stop from one of the session's own callbacks (CallbackScope) silences the session at
//     once and leaves the teardown to a thread of its own when the callback returns.
//
// An engine derives from its own interface class and from one CBaseModule instantiation:
//
//     class CAlarmEngine : public CAlarmInterface,
//                          public CBaseModule<CAlarmSession, kModuleAlarm, CAlarmSession, 512> { ... };
//
// Its create operation calls CreateSession with the session's InitSession and start steps.
#pragma once

#include "HandleTable.h"

#include <DeferredTeardown.h>
#include <GlobalCtrl.h>
#include <HookRegistry.h>
#include <MemoryPool.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <atomic>
#include <cstdint>
#include <new>
#include <typeinfo>

// Module IDs in the hook registry; 20 is not assigned.
enum ModuleId : std::uint32_t {
    kModulePreview = 0,
    kModuleVod = 1,
    kModuleSearchFile = 2,
    kModuleSearchLog = 3,
    kModuleSerial = 4,
    kModuleUpgrade = 5,
    kModuleFormat = 6,
    kModuleAlarm = 7,
    kModuleVoiceTalk = 8,
    kModuleVoiceCast = 9,
    kModulePassiveDecode = 10,
    kModuleEmailTest = 11,
    kModuleBackup = 12,
    kModuleInquestUpload = 13,
    kModuleExpand = 14,
    kModuleFastConfig = 15,
    kModuleSearchMeta = 16,
    kModuleNetworkFlow = 17,
    kModuleRemoteTest = 18,
    kModuleSearchAlarmMsg = 19,
    kModuleMotionArea = 21,
    kModuleLongConfig = 22,
    kModuleDownload = 23,
    kModuleAudioUpDown = 24,
};

// The abstract base of a session.
class CBaseSession {
public:
    virtual ~CBaseSession() = default;
    virtual std::int32_t GetUserID() = 0;
    // Stops the session's work: wakes whatever waits inside it, ends its links and joins its
    // threads. Runs once, never on the session's own threads.
    virtual int Stop() = 0;
    // Releases what the session's own initialisation made.
    virtual int FiniSession() = 0;
};

// Storage of a session class in its own fixed-block pool: `new (std::nothrow) T` and `delete`
// through a base pointer both reach the pool with the size of the class actually made.
template <typename T, std::uint32_t BlocksPerChunk, std::uint32_t MaxBlocks>
class CPooled {
public:
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
        return Pool().Alloc(static_cast<std::uint32_t>(size));
    }
    static void* operator new(std::size_t size) {
        void* p = Pool().Alloc(static_cast<std::uint32_t>(size));
        if (!p) throw std::bad_alloc();
        return p;
    }
    static void operator delete(void* p, std::size_t size) noexcept {
        Pool().Free(p, static_cast<std::uint32_t>(size));
    }

private:
    static MemoryPool& Pool() {
        static MemoryPool* const pool = new MemoryPool(sizeof(T), BlocksPerChunk, MaxBlocks);
        return *pool;
    }
};

template <typename SessionBase, std::uint32_t Id, typename SessionClass, std::uint32_t MaxSessions>
class CBaseModule {
public:
    using Table = CHandleTable<SessionBase, MaxSessions>;

    CBaseModule() { InitStatics(); }
    virtual ~CBaseModule() = default;

    // Registers the engine's force close; runs once per instantiation, when the engine object
    // is built or at the latest with the first ModuleInit.
    static void InitStatics() {
        static const bool registered = [] {
            RegisterFuncCloseUIDLink(Id, &ForceCloseUserSessionsHook);
            return true;
        }();
        (void)registered;
    }

    static int ModuleInit() {
        InitStatics();
        S().useCount.fetch_add(1);
        return 0;
    }
    static int ModuleFini() { return 0; }

    static int CheckEngineInitState() {
        if (S().useCount.load() != 0) return 0;
        SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
        return -1;
    }

    // Range and occupancy of a handle; 17 outside the table, 12 for a free slot.
    static int CheckSessionIndex(std::int32_t index) {
        if (!Table::InRange(index)) {
            SDK_LOG_ERR("CheckSessionIndex Failed, _session_index = %d, _size_ = %d", index, MaxSessions);
            SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
            return -1;
        }
        if (S().table.State(index) == SlotState::Free) {
            SDK_LOG_ERR("PointerIsValid Failed, _session_index = %d", index);
            SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
            return -1;
        }
        return 0;
    }

    static int CheckInitAndIndex(std::int32_t index) {
        if (CheckEngineInitState() != 0) {
            SDK_LOG_ERR("CheckEngineInitState in CheckInitAndIndex failed, index = %d", index);
            return -1;
        }
        if (CheckSessionIndex(index) != 0) {
            SDK_LOG_ERR("CheckSessionIndex in CheckInitAndIndex failed, index = %d", index);
            return -1;
        }
        return 0;
    }

    // Opens every per-handle operation: a counted reference, or empty with the last error set
    // (12 also once a stop has begun: a late call never reaches a session being torn down).
    static CHandleRef<SessionBase> AcquireSession(std::int32_t index) {
        if (CheckInitAndIndex(index) != 0) return {};
        CHandleRef<SessionBase> ref = S().table.Acquire(index);
        if (!ref) SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
        return ref;
    }

    // The same reference without a word to the log or the last error: for an engine's own walks
    // over its slots, where an empty or closing slot is no fault.
    static CHandleRef<SessionBase> TryAcquireSession(std::int32_t index) { return S().table.Acquire(index); }

    // Marks a callback of that session on this thread; call out only when Entered().
    static CCallbackScope CallbackScope(std::int32_t index) {
        return CCallbackScope(S().table.Word(index), &S().table, index);
    }

    // Steps of a create-and-start: the engine's use, a slot, the session, init(session, slot),
    // start(session), then the owner. Returns 0 with the handle, or -1 with the last error.
    template <typename Init, typename Start>
    static int CreateSession(std::int32_t userId, std::int32_t* outHandle, Init&& init, Start&& start) {
        State& s = S();
        if (outHandle) *outHandle = -1;
        ModuleInit();
        const std::int32_t slot = s.table.Reserve();
        if (slot == Table::kFull) {
            SdkSetLastError(DUZ_AZU_ERR_TABLE_FULL);
            return -1;
        }
        if (slot == Table::kNone) {
            SDK_LOG_ERR("BaseEngine[%s/ %d / %d / %d]::AllocSession find position failed, serious problem!!!",
                        Name(), MaxSessions, s.table.LiveCount(), s.useCount.load());
            SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
            return -1;
        }
        SessionClass* session = new (std::nothrow) SessionClass();
        if (!session) {
            SDK_LOG_ERR("AllocSession alloc _M_KerSession_[%d] failed", slot);
            s.table.Unreserve(slot);
            SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
            return -1;
        }
        s.table.Attach(slot, session);
        SDK_LOG_DBG("BaseEngine[%s / %d / %d]::AllocSession[%d] get instance[%p]", Name(),
                    s.table.LiveCount(), s.useCount.load(), slot, static_cast<void*>(session));
        if (!init(*session, slot)) {
            SDK_LOG_INF("BaseEngine[%s / %d / %d / %d]::FreeSession[%d]", Name(), MaxSessions,
                        s.table.LiveCount(), s.useCount.load(), slot);
            Discard(slot, session);
            return -1;
        }
        if (!start(*session)) {
            session->FiniSession();
            Discard(slot, session);
            return -1;
        }
        // Publish first, then look at the user: a logout that began before this point either
        // sees the live slot and closes it, or is seen here.
        s.table.Publish(slot, userId);
        if (CheckUser(userId) != 0) {
            CloseSlot(slot, s.table.BeginClose(slot));
            SdkSetLastError(DUZ_AZU_ERR_USER_NOT_FOUND);
            return -1;
        }
        if (outHandle) *outHandle = slot;
        return 0;
    }

    // Stops and destroys the session of a handle and gives the engine's use back.
    static int ModuleStop(std::int32_t handle) {
        if (CheckInitAndIndex(handle) != 0) {
            SDK_LOG_ERR("CheckEngineInitState in ModuleStop failed, index = %d", handle);
            return -1;
        }
        SessionBase* session = S().table.BeginClose(handle);
        if (!session) {
            // Still being set up, or already being stopped.
            SDK_LOG_ERR("nIndex is invalid in CrashSessionByIndex, nIndex = %d", handle);
            SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
            return -1;
        }
        CloseSlot(handle, session);
        return 0;
    }

    // Closes every session of a user, or every session for -1. Returns 0.
    static int ForceCloseUserSessions(std::int32_t userId) {
        State& s = S();
        if (s.table.LiveCount() == 0) return 0;
        for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(MaxSessions); ++slot) {
            if (s.table.State(slot) != SlotState::Live) continue;
            SessionBase* session = s.table.BeginCloseOwnedBy(slot, userId);
            if (!session) continue;
            CloseSlot(slot, session);
            SDK_LOG_DBG("force close [%s][type:%u] link[%u] of user[%d]", Name(), Id,
                        static_cast<unsigned>(slot), userId);
        }
        return 0;
    }

    static std::int32_t UseCount() { return S().useCount.load(); }
    static std::int32_t LiveCount() { return S().table.LiveCount(); }
    static std::int32_t LastSlot() { return S().table.LastSlot(); }
    static const char* Name() { return typeid(SessionClass).name(); }

private:
    struct State {
        std::atomic<std::int32_t> useCount{0};
        Table table;
    };
    // Built on first use and never destroyed: threads the application leaves running at exit
    // must not find a destroyed table, and no static destructor may join one.
    static State& S() {
        static State* const state = new State;
        return *state;
    }

    static int ForceCloseUserSessionsHook(const std::int32_t* userId) {
        return userId ? ForceCloseUserSessions(*userId) : 0;
    }

    // A slot whose session failed to initialise or start.
    static void Discard(std::int32_t slot, SessionClass* session) {
        delete session;
        S().table.Unreserve(slot);
    }

    // Stops a slot whose close has begun; from the session's own callback, later and elsewhere.
    static void CloseSlot(std::int32_t slot, SessionBase* session) {
        if (!session) return;
        if (CCallbackScope::IsInside(&S().table, slot)) {
            CCallbackScope::DeferTeardown(&S().table, slot, &TeardownLater,
                                          reinterpret_cast<void*>(static_cast<std::intptr_t>(slot)));
            return;
        }
        Teardown(slot, session);
    }

    static void TeardownLater(void* context) {
        RunTeardownElsewhere(
            [](void* c) {
                const auto slot = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(c));
                Teardown(slot, S().table.Peek(slot));
            },
            context);
    }

    static void Teardown(std::int32_t slot, SessionBase* session) {
        State& s = S();
        session->Stop();
        s.table.WaitIdle(slot);
        session->FiniSession();
        SDK_LOG_DBG("BaseEngine[%s / %d / %d / %d]::DestroySessionByIndex[%d] instance[%p]", Name(),
                    MaxSessions, s.table.LiveCount(), s.useCount.load(), slot, static_cast<void*>(session));
        delete session;
        s.table.Finish(slot);
        s.useCount.fetch_sub(1);
    }
};
