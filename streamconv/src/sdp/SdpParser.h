// Session descriptions (as an RTSP DESCRIBE answer carries them) into RemuxerSdpInfo.
#pragma once

#include <streamconv/Remuxer.h>

#include <string_view>

namespace streamconv {

// Fills the media entries that the text describes (at most two); what it does not understand
// is ignored. The record is expected zeroed.
void ParseSdp(std::string_view text, RemuxerSdpInfo& info);

}  // namespace streamconv
