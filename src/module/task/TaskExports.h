// The three shapes of a task's exports: the start (a handle or -1), the query of a running task
// and the stop. Each engine's Init is taken before the start and given back by the stop.
#pragma once

#include <ExportGuard.h>
#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>
#include <utility>

// check() refuses bad arguments (last error set) before the engine is touched.
template <typename Engine, typename Check, typename Start>
LONG StartTaskExport(std::int32_t userId, Check&& check, Start&& start) {
    return ExportUserCall<LONG>(userId, -1, [&]() -> LONG {
        if (!check()) return -1;
        Engine::ModuleInit();
        std::int32_t handle = -1;
        if (!start(&handle)) {
            Engine::ModuleFini();
            return -1;
        }
        SdkSetLastError(DUZ_AZU_NOERROR);
        return handle;
    });
}

template <typename Engine, typename Start>
LONG StartTaskExport(std::int32_t userId, Start&& start) {
    return StartTaskExport<Engine>(
        userId, [] { return true; }, std::forward<Start>(start));
}

// A query: query() fills the caller's outputs and returns 0, or -1 with the last error.
template <typename Query>
BOOL QueryTaskExport(Query&& query) {
    return ExportBool([&] { return query() == 0; });
}

template <typename Engine>
BOOL StopTaskExport(std::int32_t handle) {
    return ExportBool([&] {
        if (Engine::ModuleStop(handle) != 0) return false;
        Engine::ModuleFini();
        return true;
    });
}
