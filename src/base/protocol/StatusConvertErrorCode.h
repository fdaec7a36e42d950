// Turns the status word of a device reply into the last error.
#pragma once

#include "LinkTypes.h"

#include <cstdint>

constexpr std::uint32_t kStatusSuccess = 1;

// Sets the last error from status; 0 when the status is one the SDK knows, else -1 (the last
// error is then the status itself, and the status is logged).
int ConvertCommandStatusToErrorCode(const std::uint32_t* status);
