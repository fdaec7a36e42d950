#include <zrt/ZrtInit.h>
#include <zrt/ZrtMutex.h>

#include "common/ZrtModules.h"

#include <atomic>

namespace {

struct StartState {
    CZrtMutex lock{0};
    std::uint32_t count = 0;
    bool socketLayer = false;
    bool ipHelper = false;
};

StartState& State() {
    static StartState state;
    return state;
}

std::atomic<ZrtLogOutputHook> g_logOutputHook{nullptr};

// Undoes exactly the steps that the first start completed, in reverse order of dependence.
void StopSequence(StartState& s) {
    if (s.socketLayer) {
        ZrtSocketLayerStop();
        s.socketLayer = false;
    }
    if (s.ipHelper) {
        ZrtIpHelperUnload();
        s.ipHelper = false;
    }
}

int FirstStart(StartState& s) {
    if (ZrtSocketLayerStart() != ZRT_OK) return ZRT_ERROR;
    s.socketLayer = true;
    ZrtIpHelperLoad();
    s.ipHelper = true;
    return ZRT_OK;
}

}  // namespace

int ZRT_Init() {
    StartState& s = State();
    CZrtLockGuard guard(&s.lock);
    if (s.count == 0 && FirstStart(s) != ZRT_OK) {
        StopSequence(s);
        return ZRT_ERROR;
    }
    ++s.count;
    return ZRT_OK;
}

int ZRT_Init2() { return ZRT_Init(); }

void ZRT_Fini() {
    StartState& s = State();
    CZrtLockGuard guard(&s.lock);
    if (s.count == 0) return;
    if (--s.count != 0) return;
    ZRT_SetLogOutput(0, nullptr);
    StopSequence(s);
}

void ZRT_Fini2() { ZRT_Fini(); }

std::uint32_t ZRT_GetVersion() { return ZRT_VERSION; }

void ZRT_SetLogOutputHook(ZrtLogOutputHook hook) { g_logOutputHook.store(hook); }

int ZRT_SetLogOutput(std::uint32_t flags, const char* directory) {
    const ZrtLogOutputHook hook = g_logOutputHook.load();
    return hook ? hook(flags, directory) : ZRT_OK;
}
