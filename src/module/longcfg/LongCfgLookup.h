// The commands that run as a long configuration: for each SDK command its device command, the
// size of its device request, what its input must be and the converter that makes the request
// from it, and the processor of the device's messages.
#pragma once

#include "LongCfgSession.h"

#include <ConfigConvert.h>

#include <cstdint>
#include <span>

enum class LongCfgInput : std::uint8_t {
    Exact,    // the input is exactly the request size
    AtLeast,  // at least the request size; the first request-size bytes are converted
    Ignored,  // whatever is given is neither converted nor sent
    None,     // an input is refused; without one the request has no body (or the built one)
};

// Makes the request of a command that takes no input from the device's own answers. 0, or -1.
using LongCfgBuild = int (*)(const UserView& user, std::vector<std::uint8_t>& request);

struct LongCfgCommand {
    std::uint32_t sdkCommand = 0;
    std::uint32_t deviceCommand = 0;
    std::uint32_t requestSize = 0;
    LongCfgInput input = LongCfgInput::Exact;
    Converter convert = nullptr;           // host to device
    LongCfgProcessor processor = nullptr;  // its own, or the batch road it takes: Batch<road::...>
    std::uint32_t failedState = kLongCfgFailed;
    LongCfgPlaceRecord placeRecord = nullptr;  // pull roads whose records point into their data
    // The caller's structure, when it is larger than the request made from it (0: the request
    // size); the input rules check it and the converter reads that much.
    std::uint32_t inputSize = 0;
    bool pull = false;  // the records wait in the session's ring for GetNext
    LongCfgBuild build = nullptr;
};

std::span<const LongCfgCommand> LongCfgCommands();
// The row of an SDK command; null when it has no long configuration.
const LongCfgCommand* FindLongCfgCommand(std::uint32_t sdkCommand);
// Checks the caller's input against the row and converts it into the device request. 0, or -1
// with the last error (17 for an input the row refuses).
int MakeLongCfgRequest(const LongCfgCommand& row, const UserView& user, const void* input,
                       std::uint32_t inputLength, std::vector<std::uint8_t>& request);
