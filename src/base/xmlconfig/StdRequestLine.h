// The HTTP-form request line of an STD exchange: method, path under "/TELOS/", CR LF.
#pragma once

#include "StdXmlDispatch.h"

#include <cstdint>

struct StdRequestLine {
    static constexpr std::uint32_t kCapacity = 512;
    char szRequestLine[kCapacity];  // NUL-terminated
    std::uint32_t dwRequestLineLen;
    std::uint32_t dwTimeout;  // receive time-out of the exchange in ms; 0 for the default
};

inline constexpr std::int32_t kStdLineBuilt = 0;
inline constexpr std::int32_t kStdLineRefused = -1;  // last error set
inline constexpr std::int32_t kStdLineUnknown = -2;  // last error untouched

// Builds the line of stdCommand's row into line (cleared first). A get export takes GET lines
// only, a set export PUT lines; another method is refused with 17, as is a missing condition
// or one of the wrong size. The channel of the condition is renumbered for the device.
std::int32_t BuildSTDRequestLine(std::uint32_t stdCommand, StdMethod exportMethod, const void* cond,
                                 std::uint32_t condSize, const DeviceNumbering* numbering,
                                 StdRequestLine& line);
