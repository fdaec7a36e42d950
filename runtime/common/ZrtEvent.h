// Manual-reset events: the wake-up primitive under conditions and timers. Internal to the runtime.
#pragma once

#include <zrt/ZrtTypes.h>

struct ZrtEventObject;
using ZRT_EVENT = ZrtEventObject*;

// A manual-reset event, not set; null on failure.
ZRT_EVENT ZrtEventCreate();
// 0 when closed, -1 for null.
int ZrtEventDestroy(ZRT_EVENT event);
int ZrtEventSet(ZRT_EVENT event);
int ZrtEventReset(ZRT_EVENT event);
// 0 when the event is set within milliseconds (ZRT_INFINITE: no limit), else -1.
int ZrtEventWait(ZRT_EVENT event, std::uint32_t milliseconds);
