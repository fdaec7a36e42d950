#include "RtspUrl.h"

#include "RtspText.h"

namespace rtsp {
namespace {

constexpr std::size_t kMinUrl = 8;
constexpr std::size_t kSchemeAndSlashes = 7;

bool ParsePort(std::string_view digits, std::uint16_t& port) {
    long value = 0;
    if (!ParseDecimal(digits, value) || value < 1 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace

bool ParseRtspUrl(std::string_view url, bool tunnel, RtspUrl& out) {
    if (url.size() < kMinUrl || !EqualsNoCase(url.substr(0, 4), "rtsp")) return false;
    std::size_t slashes = url.find("//");
    if (slashes == std::string_view::npos) return false;
    std::string_view rest = url.substr(slashes + 2);
    std::string_view authority = rest.substr(0, rest.find('/'));
    std::size_t at = authority.find('@');
    if (at != std::string_view::npos) rest = rest.substr(at + 1);
    out.family = 2;
    out.port = tunnel ? kDefaultHttpPort : kDefaultRtspPort;
    std::string_view host;
    std::string_view after;
    if (!rest.empty() && rest[0] == '[') {
        std::size_t close = rest.find(']');
        if (close == std::string_view::npos) return false;
        host = rest.substr(1, close - 1);
        after = rest.substr(close + 1);
        out.family = 23;
        if (after.empty() || after[0] != ':') after = {};
    } else {
        std::size_t end = rest.find_first_of(":/");
        host = rest.substr(0, end);
        after = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    }
    if (host.empty() || host.size() > kMaxHost) return false;
    if (!after.empty() && after[0] == ':') {
        std::string_view digits = after.substr(
            1, after.find('/') == std::string_view::npos ? std::string_view::npos : after.find('/') - 1);
        if (!ParsePort(digits, out.port)) return false;
    }
    out.host.assign(host);
    return true;
}

bool TunnelPath(std::string_view url, std::string_view& path) {
    if (url.size() <= kSchemeAndSlashes) return false;
    std::size_t slash = url.find('/', kSchemeAndSlashes);
    if (slash == std::string_view::npos) return false;
    path = url.substr(slash);
    return true;
}

}  // namespace rtsp
