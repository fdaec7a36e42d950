// A stand-in for the player library: it records what it is asked and answers as the test sets.
// The test loads the same file itself and reaches this state through RendoStandIn_State.
#pragma once

#include <RendoKitApi.h>

#include <cstdint>

struct RendoStandInState {
    // Behaviour.
    std::int32_t portsLeft = 4;  // ports the library still hands out
    LONG nextPort = 0;           // the next port handed out
    bool wrapPorts = false;      // hand ports out modulo 512, as a library that reuses them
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
    // What live view gave the library, for the tests that play a stream.
    std::uint8_t openedHead[40] = {};  // the first 40 bytes of the last opened stream's header
    std::uint64_t inputBytes = 0;      // read and written with __atomic builtins
    std::int32_t inputCalls = 0;
    bool recordInput = true;  // false: Rendo_InputData only counts, and accepts
    std::int32_t secretKeyCalls = 0;
    char secretKey[17] = {};
    DWORD displayBufs = 0;
    LONG pictureWidth = 0;  // what Rendo_GetPictureSize answers
    LONG pictureHeight = 0;
    DWORD pictureBufferSize = 0;  // the buffer size Rendo_GetBMP / Rendo_GetJPEG were given
    BOOL pictureResult = 1;
    char convertedName[260] = {};  // the file name of the last picture conversion
    RendoDrawCallBack draw = nullptr;
    void* drawUser = nullptr;
};

using RendoStandInStateFn = RendoStandInState*(ZENT_CALL*)();
