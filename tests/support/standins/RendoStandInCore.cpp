// Port handling, errors and the test's view of the stand-in: all any player library offers.
#include "RendoStandIn.h"
#include "StandInRecord.h"

#include <cstring>

RendoStandInState g_rendo;

extern "C" {

RendoStandInState* ZENT_CALL RendoStandIn_State() {
    return &g_rendo;
}

BOOL ZENT_CALL Rendo_GetPort(LONG* port) {
    Record(g_rendo, "Rendo_GetPort", -1);
    std::lock_guard<std::mutex> guard(StandInLock());
    if (g_rendo.portsLeft <= 0) return 0;
    --g_rendo.portsLeft;
    *port = g_rendo.nextPort++;
    if (g_rendo.wrapPorts) *port %= 512;
    return 1;
}

BOOL ZENT_CALL Rendo_FreePort(LONG port) {
    Record(g_rendo, "Rendo_FreePort", port);
    std::lock_guard<std::mutex> guard(StandInLock());
    ++g_rendo.portsFreed;
    return g_rendo.result;
}

DWORD ZENT_CALL Rendo_GetLastError(LONG) {
    return g_rendo.error;
}

}  // extern "C"
