// A stand-in for the player library: it records what it is asked and answers as the test sets.
// The test loads the same file itself and reaches this state through RendoStandIn_State.
#pragma once

#include <RendoKitApi.h>

#include <cstdint>

struct RendoStandInState {
    // Behaviour.
    std::int32_t portsLeft = 4;  // ports the library still hands out
    LONG nextPort = 0;           // the next port handed out
    BOOL result = 1;             // result of every true/false entry
    DWORD error = 0;             // what Rendo_GetLastError answers
    DWORD caps = 0;              // what Rendo_GetCaps answers
    DWORD value = 0;             // what the value queries answer
    LONG deviceCount = 0;        // what Rendo_GetDDrawDeviceTotalNums answers
    // Record of the last call.
    char lastCall[48] = {};
    LONG lastPort = -1;
    std::uintptr_t lastArgs[6] = {};
    std::int32_t calls = 0;
    std::int32_t portsFreed = 0;
    // What the library would call back.
    RendoDecCallBack dec = nullptr;
    RendoDisplayCallBack display = nullptr;
    RendoFileEndCallBack fileEnd = nullptr;
    void* fileEndUser = nullptr;
    // Key frames Rendo_GetKeyFramePos finds by time: the first word of its record gets the offset
    // of the last listed time at or before the one asked for.
    std::int32_t keyFrameCount = 0;
    DWORD keyFrameTimes[8] = {};
    DWORD keyFrameOffsets[8] = {};
};

using RendoStandInStateFn = RendoStandInState*(ZENT_CALL*)();
