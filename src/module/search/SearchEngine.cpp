#include "SearchEngine.h"

#include <SdkLog.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace {

template <typename Module>
struct Tag {
    using Type = Module;
};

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

int CNetSearchEngine::NetSearchInit(std::int32_t kind) {
    SDK_LOG_INF("NetSearchInit()");
    return WithModule(kind, [](auto tag) { return decltype(tag)::Type::ModuleInit(); });
}

int CNetSearchEngine::NetSearchFini(std::int32_t kind) {
    SDK_LOG_INF("NetSearchFini()");
    return WithModule(kind, [](auto tag) { return decltype(tag)::Type::ModuleFini(); });
}

int CNetSearchEngine::StartSearch(std::int32_t userId, std::int32_t kind, std::int32_t* handle,
                                  const SearchParams& params) {
    if (GetUserCtrl()->CheckUserIndex(userId) != 0) return -1;
    return WithModule(kind, [&](auto tag) {
        using Module = typename decltype(tag)::Type;
        return Module::CreateSession(
            userId, handle,
            [&](CSearchSession& session, std::int32_t index) {
                SearchStart start;
                start.userId = userId;
                start.index = index;
                start.command = params.command;
                start.condition = static_cast<const std::uint8_t*>(params.condition);
                start.conditionSize = params.conditionSize;
                return session.Start(start) == 0 && session.Init() == 0;
            },
            [](CSearchSession& session) { return session.OpenSearchLink() == 0; });
    });
}

int CNetSearchEngine::StopSearch(std::int32_t handle, std::int32_t kind) {
    return WithModule(kind, [&](auto tag) { return decltype(tag)::Type::ModuleStop(handle); });
}

int CNetSearchEngine::FindNext(std::int32_t handle, std::int32_t kind, void* record, std::uint32_t size,
                               std::int32_t* status) {
    if (kind == kSearchMeta) return -1;
    return WithModule(kind, [&](auto tag) {
        const CHandleRef<CSearchSession> ref = decltype(tag)::Type::AcquireSession(handle);
        if (!ref) return -1;
        return ref->FindNext(static_cast<std::uint8_t*>(record), size, status);
    });
}

int CNetSearchEngine::FindNextMeta(std::int32_t handle, void* header, void* body, std::uint32_t bodySize,
                                   std::uint32_t* bodyLength) {
    const CHandleRef<CSearchSession> ref = MetaModule::AcquireSession(handle);
    if (!ref) return -1;
    return ref->FindNextMeta(static_cast<std::uint8_t*>(header), static_cast<std::uint8_t*>(body), bodySize,
                             bodyLength);
}
