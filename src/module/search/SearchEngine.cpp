#include "SearchEngine.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace {

template <typename Module>
struct Tag {
    using Type = Module;
};

// A search's use given back: a failed start or a stop.
void LogSearchFini() {
    SDK_LOG_INF("NetSearchFini()");
}

// Runs op with the module of a kind; -1 for any other kind.
template <typename Op>
int WithModule(std::int32_t kind, Op&& op) {
    switch (kind) {
    case kSearchFile:
        return op(Tag<CNetSearchEngine::FileModule>{});
    case kSearchLog:
        return op(Tag<CNetSearchEngine::LogModule>{});
    case kSearchMeta:
        return op(Tag<CNetSearchEngine::MetaModule>{});
    case kSearchAlarmMsg:
        return op(Tag<CNetSearchEngine::AlarmMsgModule>{});
    default:
        return -1;
    }
}

// Registers the force closes when the library loads.
const bool g_registered = (CNetSearchEngine::InitStatics(), true);

}  // namespace

void CNetSearchEngine::InitStatics() {
    FileModule::InitStatics();
    LogModule::InitStatics();
    MetaModule::InitStatics();
    AlarmMsgModule::InitStatics();
}

int CNetSearchEngine::StartSearch(const UserView& user, SearchKind kind, std::uint32_t command,
                                  std::vector<std::uint8_t> request, std::int32_t* handle) {
    SDK_LOG_INF("NetSearchInit()");
    const int result = WithModule(kind, [&](auto tag) {
        using Module = typename decltype(tag)::Type;
        return Module::CreateSession(
            user.id, handle,
            [&](CSearchSession& session, std::int32_t index) {
                SearchStart start;
                start.user = user;
                start.index = index;
                start.command = command;
                start.request = std::move(request);
                return session.Start(start) == 0 && session.Init() == 0;
            },
            [](CSearchSession& session) { return session.OpenSearchLink() == 0; });
    });
    if (result != 0) LogSearchFini();
    return result;
}

int CNetSearchEngine::StopSearch(std::int32_t handle, std::int32_t kind) {
    const int result = WithModule(kind, [&](auto tag) { return decltype(tag)::Type::ModuleStop(handle); });
    if (result == 0) LogSearchFini();
    return result;
}

LONG CNetSearchEngine::FindNext(std::int32_t handle, SearchKind kind, void* record, std::uint32_t size,
                                bool keepError) {
    if (!record) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (kind == kSearchMeta) return -1;
    std::int32_t status = 0;
    const int found = WithModule(kind, [&](auto tag) {
        const CHandleRef<CSearchSession> ref = decltype(tag)::Type::AcquireSession(handle);
        if (!ref) return -1;
        return ref->FindNext(static_cast<std::uint8_t*>(record), size, &status);
    });
    if (found != 0) return -1;
    if (!keepError) SdkSetLastError(DUZ_AZU_NOERROR);
    return status;
}

int CNetSearchEngine::FindNextMeta(std::int32_t handle, void* header, void* body, std::uint32_t bodySize,
                                   std::uint32_t* bodyLength) {
    const CHandleRef<CSearchSession> ref = MetaModule::AcquireSession(handle);
    if (!ref) return -1;
    return ref->FindNextMeta(static_cast<std::uint8_t*>(header), static_cast<std::uint8_t*>(body), bodySize,
                             bodyLength);
}
