/*
 * Runs any bytes through the SDP parser as a view without a terminating zero, with fresh result
 * objects for each input.
 */
#include "RtspLog.h"
#include "RtspSdp.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
void Quiet(int, const char*) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rtsp::SetRtspLogFunction(Quiet);
    rtsp::SdpInfo info;
    float version = 0;
    rtsp::ParseSDP(std::string_view(reinterpret_cast<const char*>(data), size), info, version);
    return 0;
}
