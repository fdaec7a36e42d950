#include <zrt/ZrtInit.h>
#include <zrt/ZrtMutex.h>

#include "common/ZrtModules.h"

#include <atomic>

namespace {

struct StartState {
    CZrtMutex lock{0};
    std::uint32_t count = 0;
    bool asyncIo = false;
    bool socketLayer = false;
    bool msgQueueTable = false;
    bool threadPoolTable = false;
    bool ipHelper = false;
};

StartState& State() {
    static StartState state;
    return state;
}

std::atomic<ZrtLogOutputHook> g_logOutputHook{nullptr};

// Runs a stop step only when its start completed, and clears its flag.
void StopStep(bool& started, void (*stop)()) {
    if (!started) return;
    stop();
    started = false;
}

// Undoes exactly the steps that the first start completed.
void StopSequence(StartState& s) {
    StopStep(s.socketLayer, &ZrtSocketLayerStop);
    StopStep(s.msgQueueTable, &ZrtMsgQueueTableStop);
    StopStep(s.threadPoolTable, &ZrtThreadPoolTableStop);
    StopStep(s.ipHelper, &ZrtIpHelperUnload);
    StopStep(s.asyncIo, &ZrtAsyncIoStop);
}

int FirstStart(StartState& s) {
    s.asyncIo = ZrtAsyncIoStart() == ZRT_OK;
    if (ZrtSocketLayerStart() != ZRT_OK) return ZRT_ERROR;
    s.socketLayer = true;
    if (ZrtMsgQueueTableStart() != ZRT_OK) return ZRT_ERROR;
    s.msgQueueTable = true;
    if (ZrtThreadPoolTableStart() != ZRT_OK) return ZRT_ERROR;
    s.threadPoolTable = true;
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

int ZRT_Init2() {
    return ZRT_Init();
}

void ZRT_Fini() {
    StartState& s = State();
    CZrtLockGuard guard(&s.lock);
    if (s.count == 0) return;
    if (--s.count != 0) return;
    ZRT_SetLogOutput(0, nullptr);
    StopSequence(s);
}

void ZRT_Fini2() {
    ZRT_Fini();
}

std::uint32_t ZRT_GetVersion() {
    return ZRT_VERSION;
}

void ZRT_SetLogOutputHook(ZrtLogOutputHook hook) {
    g_logOutputHook.store(hook);
}

int ZRT_SetLogOutput(std::uint32_t flags, const char* directory) {
    const ZrtLogOutputHook hook = g_logOutputHook.load();
    return hook ? hook(flags, directory) : ZRT_OK;
}
