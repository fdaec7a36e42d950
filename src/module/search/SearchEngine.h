// The search engine: four session tables, one per search kind, each of 512 handles. Handles of
// different kinds overlap; the caller names the kind with every call.
#pragma once

#include "SearchAlarmMsg.h"
#include "SearchFile.h"
#include "SearchLog.h"
#include "SearchMeta.h"

#include <BaseEngine.h>

#include <cstdint>

enum SearchKind : std::int32_t {
    kSearchFile = 0,
    kSearchLog = 1,
    kSearchMeta = 3,
    kSearchAlarmMsg = 4,
};

// What a start export gives: the device command and the condition block.
struct SearchParams {
    std::uint32_t marker = 0;  // the kind, as the exports fill it; not read
    std::uint32_t command = 0;
    std::uint32_t reserved = 0;
    const void* condition = nullptr;
    std::uint32_t conditionSize = 0;
};

class CNetSearchEngine {
public:
    using FileModule = CBaseModule<CSearchSession, kModuleSearchFile, CSearchFile, 512>;
    using LogModule = CBaseModule<CSearchSession, kModuleSearchLog, CSearchLog, 512>;
    using MetaModule = CBaseModule<CSearchSession, kModuleSearchMeta, CSearchMeta, 512>;
    using AlarmMsgModule = CBaseModule<CSearchSession, kModuleSearchAlarmMsg, CSearchAlarmMsg, 512>;

    // 0, or -1 for a kind the engine does not serve.
    static int NetSearchInit(std::int32_t kind);
    static int NetSearchFini(std::int32_t kind);
    // 0 with the handle, or -1 with the last error.
    static int StartSearch(std::int32_t userId, std::int32_t kind, std::int32_t* handle,
                           const SearchParams& params);
    static int StopSearch(std::int32_t handle, std::int32_t kind);
    // File, log and alarm-message searches: 0 with a fetch status, or -1.
    static int FindNext(std::int32_t handle, std::int32_t kind, void* record, std::uint32_t size,
                        std::int32_t* status);
    // Metadata searches: a fetch status, or -1.
    static int FindNextMeta(std::int32_t handle, void* header, void* body, std::uint32_t bodySize,
                            std::uint32_t* bodyLength);
    // Registers the four force-close functions.
    static void InitStatics();
};
