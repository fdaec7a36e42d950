#include "common/ZrtEvent.h"

#include "win32/ZrtWin32Event.h"

ZRT_EVENT ZrtEventCreate() {
    return reinterpret_cast<ZRT_EVENT>(CreateEventA(nullptr, TRUE, FALSE, nullptr));
}

int ZrtEventDestroy(ZRT_EVENT event) {
    if (!event) return ZRT_ERROR;
    return CloseHandle(ZrtEventNative(event)) ? ZRT_OK : ZRT_ERROR;
}

int ZrtEventSet(ZRT_EVENT event) {
    if (!event) return ZRT_ERROR;
    return SetEvent(ZrtEventNative(event)) ? ZRT_OK : ZRT_ERROR;
}

int ZrtEventReset(ZRT_EVENT event) {
    if (!event) return ZRT_ERROR;
    return ResetEvent(ZrtEventNative(event)) ? ZRT_OK : ZRT_ERROR;
}

int ZrtEventWait(ZRT_EVENT event, std::uint32_t milliseconds) {
    if (!event) return ZRT_ERROR;
    return WaitForSingleObject(ZrtEventNative(event), milliseconds) == WAIT_OBJECT_0 ? ZRT_OK : ZRT_ERROR;
}
