// The stand-in decode-card library: the device, DirectDraw and maintenance entries and the
// player entries the tests drive.
#include "HdcStandIn.h"
#include "StandInRecord.h"

// Holds one global state that the HW_ entries share with the test. The test gets its address from
// HdcStandIn_State, sets the answers in it and later reads back what was recorded. An entry first
// passes its name, handle and arguments to Record, then answers from the state. Record takes and
// releases StandInLock itself, so an entry that needs the lock takes it only after Record returns;
// the mutex is not recursive, and holding it across Record would deadlock.
HdcStandInState g_hdc;

extern "C" {

HdcStandInState* ZENT_CALL HdcStandIn_State() {
    return &g_hdc;
}

LONG ZENT_CALL HW_InitDecDevice(LONG* count) {
    Record(g_hdc, "HW_InitDecDevice", -1);
    *count = g_hdc.channels;
    return g_hdc.initResult;
}
LONG ZENT_CALL HW_ReleaseDecDevice() {
    Record(g_hdc, "HW_ReleaseDecDevice", -1);
    return g_hdc.result;
}
LONG ZENT_CALL HW_ChannelOpen(LONG number, DWORD* handle) {
    Record(g_hdc, "HW_ChannelOpen", -1, {Word(number)});
    // The refused open returns before the handle is written or the open counted. The default of -1
    // matches no channel from 0 up. Otherwise channel 2 gets handle 0x102.
    if (number == g_hdc.failOpenAt) return 0x55;
    *handle = kHdcHandleBase + static_cast<DWORD>(number);
    ++g_hdc.opened;
    return 0;
}
// A close succeeds whatever result is set to, and the handle is not checked against those handed
// out.
LONG ZENT_CALL HW_ChannelClose(DWORD handle) {
    Record(g_hdc, "HW_ChannelClose", static_cast<LONG>(handle));
    ++g_hdc.closed;
    return 0;
}
LONG ZENT_CALL HW_InitDirectDraw(std::uintptr_t first, std::uintptr_t second) {
    Record(g_hdc, "HW_InitDirectDraw", -1, {first, second});
    ++g_hdc.ddrawInits;
    return g_hdc.result;
}
LONG ZENT_CALL HW_ReleaseDirectDraw() {
    Record(g_hdc, "HW_ReleaseDirectDraw", -1);
    return g_hdc.result;
}
LONG ZENT_CALL HW_RefreshSurface() {
    Record(g_hdc, "HW_RefreshSurface", -1);
    return g_hdc.result;
}
LONG ZENT_CALL HW_ResetDsp(LONG channel) {
    Record(g_hdc, "HW_ResetDsp", -1, {Word(channel)});
    ++g_hdc.resets;
    return g_hdc.result;
}
LONG ZENT_CALL HW_GetDeviceSerialNo(DWORD handle, void* out) {
    // The number below is derived from the handle, so channels differ: handle 0x101 gives
    // 0xC0FFEF01. It is written even when result reports an error.
    Record(g_hdc, "HW_GetDeviceSerialNo", static_cast<LONG>(handle));
    *static_cast<DWORD*>(out) = 0xC0FFEE00u + handle;
    return g_hdc.result;
}
LONG ZENT_CALL HW_SetStreamOpenMode(DWORD handle, DWORD mode) {
    Record(g_hdc, "HW_SetStreamOpenMode", static_cast<LONG>(handle), {mode});
    return g_hdc.result;
}
LONG ZENT_CALL HW_InputData(DWORD handle, const std::uint8_t* buffer, DWORD length) {
    Record(g_hdc, "HW_InputData", static_cast<LONG>(handle), {Word(buffer), length});
    // The answer is taken, not result, and it is 0 until a test sets it. The data itself is never
    // read; only its address and length are recorded.
    return g_hdc.taken;
}
LONG ZENT_CALL HW_SetPlayPos(DWORD handle, DWORD percent) {
    Record(g_hdc, "HW_SetPlayPos", static_cast<LONG>(handle), {percent});
    return g_hdc.result;
}
LONG ZENT_CALL HW_GetPlayPos(DWORD handle, DWORD* percent) {
    Record(g_hdc, "HW_GetPlayPos", static_cast<LONG>(handle));
    *percent = g_hdc.position;
    return g_hdc.result;
}
LONG ZENT_CALL HW_SetDisplayPara(DWORD handle, void* para) {
    Record(g_hdc, "HW_SetDisplayPara", static_cast<LONG>(handle));
    const auto* p = static_cast<const HdcDisplayPara*>(para);
    // Record has released the lock by now, so it is taken again for the copy. The seven words are
    // copied because the caller's block may be gone when the test looks.
    std::lock_guard<std::mutex> guard(StandInLock());
    for (int i = 0; i < 7; ++i) g_hdc.displayPara[i] = p->words[i];
    return g_hdc.result;
}
LONG ZENT_CALL HW_Play(DWORD handle) {
    Record(g_hdc, "HW_Play", static_cast<LONG>(handle));
    return g_hdc.result;
}
LONG ZENT_CALL HW_OpenStream(DWORD handle, const std::uint8_t* header, DWORD length) {
    Record(g_hdc, "HW_OpenStream", static_cast<LONG>(handle), {Word(header), length});
    std::lock_guard<std::mutex> guard(StandInLock());
    // Counted even when result makes the open fail.
    ++g_hdc.streamsOpened;
    return g_hdc.result;
}
LONG ZENT_CALL HW_CloseStream(DWORD handle) {
    Record(g_hdc, "HW_CloseStream", static_cast<LONG>(handle));
    return g_hdc.result;
}
LONG ZENT_CALL HW_Stop(DWORD handle) {
    Record(g_hdc, "HW_Stop", static_cast<LONG>(handle));
    return g_hdc.result;
}
LONG ZENT_CALL HW_PlaySound(DWORD handle) {
    Record(g_hdc, "HW_PlaySound", static_cast<LONG>(handle));
    return g_hdc.result;
}

}  // extern "C"
