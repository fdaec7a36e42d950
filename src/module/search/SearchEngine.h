// The search engine: four session tables, one per search kind, each of 512 handles. Handles of
// different kinds overlap; the caller names the kind with every call.
#pragma once

#include "SearchAlarmMsg.h"
#include "SearchFile.h"
#include "SearchLog.h"
#include "SearchMeta.h"

#include <BaseEngine.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>
#include <vector>

enum SearchKind : std::int32_t {
    kSearchFile = 0,
    kSearchLog = 1,
    kSearchMeta = 3,
    kSearchAlarmMsg = 4,
};

class CNetSearchEngine {
public:
    using FileModule = CBaseModule<CSearchSession, kModuleSearchFile, CSearchFile, 512>;
    using LogModule = CBaseModule<CSearchSession, kModuleSearchLog, CSearchLog, 512>;
    using MetaModule = CBaseModule<CSearchSession, kModuleSearchMeta, CSearchMeta, 512>;
    using AlarmMsgModule = CBaseModule<CSearchSession, kModuleSearchAlarmMsg, CSearchAlarmMsg, 512>;

    // Opens a search of a kind with its request, built by the caller; 0 with the handle, or -1
    // with the last error. The user's facts come from the call's view.
    static int StartSearch(const UserView& user, SearchKind kind, std::uint32_t command,
                           std::vector<std::uint8_t> request, std::int32_t* handle);
    static int StopSearch(std::int32_t handle, std::int32_t kind);
    // File, log and alarm-message searches: the next record into record (17 when null) and a
    // fetch status, or -1 with the last error. The status clears the last error unless
    // keepError.
    static LONG FindNext(std::int32_t handle, SearchKind kind, void* record, std::uint32_t size,
                         bool keepError = false);
    // Metadata searches: a fetch status, or -1.
    static int FindNextMeta(std::int32_t handle, void* header, void* body, std::uint32_t bodySize,
                            std::uint32_t* bodyLength);
    // Registers the four force-close functions.
    static void InitStatics();
};
