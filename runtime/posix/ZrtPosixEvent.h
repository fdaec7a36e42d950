// The Linux form of a runtime event, for waits that combine it with a deadline.
#pragma once

#include "common/ZrtEvent.h"
#include "posix/ZrtPosixGate.h"

struct ZrtEventObject {
    ZrtPosixGate gate;
    bool set = false;
};
