// The parts of an rtsp:// URL that a session connects to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rtsp {

struct RtspUrl {
    std::string host;
    std::uint16_t port = 0;
    int family = 2;
};

constexpr std::size_t kMaxHost = 63;
constexpr std::uint16_t kDefaultRtspPort = 554;
constexpr std::uint16_t kDefaultHttpPort = 80;

// False for a URL of fewer than 8 characters, without "//", not starting with "rtsp" in any
// letter case, with an empty or too long host, or a port that is not a number from 1 to 65535.
// A user name before an at sign is skipped; a host in brackets is IPv6.
bool ParseRtspUrl(std::string_view url, bool tunnel, RtspUrl& out);

// The path of the tunnel's HTTP requests: the URL from its first "/" after the scheme and "//".
bool TunnelPath(std::string_view url, std::string_view& path);

}  // namespace rtsp
