#include "common/ZrtEvent.h"

#include "posix/ZrtPosixEvent.h"

#include <new>

ZRT_EVENT ZrtEventCreate() {
    auto* event = new (std::nothrow) ZrtEventObject;
    if (event && !event->gate.Valid()) {
        delete event;
        return nullptr;
    }
    return event;
}

int ZrtEventDestroy(ZRT_EVENT event) {
    if (!event) return ZRT_ERROR;
    delete event;
    return ZRT_OK;
}

int ZrtEventSet(ZRT_EVENT event) {
    if (!event) return ZRT_ERROR;
    event->gate.Lock();
    event->set = true;
    event->gate.WakeAll();
    event->gate.Unlock();
    return ZRT_OK;
}

int ZrtEventReset(ZRT_EVENT event) {
    if (!event) return ZRT_ERROR;
    event->gate.Lock();
    event->set = false;
    event->gate.Unlock();
    return ZRT_OK;
}

int ZrtEventWait(ZRT_EVENT event, std::uint32_t milliseconds) {
    if (!event) return ZRT_ERROR;
    event->gate.Lock();
    bool set = event->gate.WaitFor(milliseconds, [&] { return event->set; });
    event->gate.Unlock();
    return set ? ZRT_OK : ZRT_ERROR;
}
