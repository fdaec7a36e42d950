// The description of a DESCRIBE reply, reduced to what the client needs: the time range, the
// controls of the video and audio media and the maker's media-header attribute.
#pragma once

#include <cstddef>
#include <string_view>

namespace rtsp {

// Handed to the message callback with the description, fields in this order.
struct SdpInfo {
    float rangeStart = -1.0f;
    float rangeEnd = -1.0f;
    char mediaHeader[257] = {};  // hexadecimal text of the stream's 40-byte media header
    char headerPrefix[65] = {};
    char videoControl[513] = {};
    char audioControl[513] = {};
};

// Sessions whose description carries no version attribute are read with the oldest rules.
constexpr float kNoAppVersion = -1.0f;
// Sessions of a later version follow the newer rules; this one and older ones the old rules.
constexpr float kNewRulesVersion = 1.0f;

// Reads the description; 0 or -1. appVersion receives the "a=appversion" value or -1.0.
int ParseSDP(std::string_view sdp, SdpInfo& info, float& appVersion, int handle = -1);

}  // namespace rtsp
