// The system handle behind a runtime event, for waits on several objects at once.
#pragma once

#include "common/ZrtEvent.h"

#include <windows.h>

inline HANDLE ZrtEventNative(ZRT_EVENT event) {
    return reinterpret_cast<HANDLE>(event);
}
