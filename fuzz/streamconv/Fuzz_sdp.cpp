/*
 * Parses any text as SDP into a fresh heap record, where sanitizers can catch overruns.
 */
#include "sdp/SdpParser.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto info = std::make_unique<RemuxerSdpInfo>();
    streamconv::ParseSdp(std::string_view(reinterpret_cast<const char*>(data), size), *info);
    return info->nCount > 2 ? 1 : 0;
}
