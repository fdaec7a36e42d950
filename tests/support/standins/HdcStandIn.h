// A stand-in for the decode-card library: it records what it is asked and answers as the test
// sets. The test reaches this state through HdcStandIn_State.
#pragma once

#include <HdcKitApi.h>

#include <cstdint>

struct HdcStandInState {
    LONG channels = 3;     // what HW_InitDecDevice reports
    LONG initResult = 0;   // result of HW_InitDecDevice
    LONG failOpenAt = -1;  // the channel number whose open fails
    LONG result = 0;       // result of every other entry
    LONG taken = 0;        // what HW_InputData answers
    DWORD position = 0;    // what HW_GetPlayPos reports
    // Record.
    char lastCall[48] = {};
    LONG lastPort = -1;  // the channel handle of the last call, -1 for none
    std::uintptr_t lastArgs[7] = {};
    std::uintptr_t displayPara[7] = {};  // the last display parameter
    std::int32_t calls = 0;
    std::int32_t opened = 0;
    std::int32_t closed = 0;
    std::int32_t resets = 0;
    std::int32_t ddrawInits = 0;
    std::int32_t streamsOpened = 0;
};

using HdcStandInStateFn = HdcStandInState*(ZENT_CALL*)();

// Channel handles the stand-in hands out: recognisably not indexes.
inline constexpr DWORD kHdcHandleBase = 0x100;
