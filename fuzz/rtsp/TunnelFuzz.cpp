// The tunnel's GET reply reader on any text.
#include "RtspHttpTunnel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rtsp::HttpStatusLine line;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // A refused reply is fine, but an accepted one must have a status from 0 to 399: accepting a
    // 404 aborts.
    if (rtsp::ParseGetResponse(text, line) &&
        (line.status < 0 || line.status >= 400 || line.version.size() > size))
        std::abort();
    return 0;
}
