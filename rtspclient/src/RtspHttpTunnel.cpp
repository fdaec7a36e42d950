#include "RtspHttpTunnel.h"

#include "RtspLog.h"

#include <zrt/ZrtError.h>
#include <zrt/ZrtSystem.h>

#include <cstdio>

namespace rtsp {
namespace {

constexpr std::string_view kGetBlock =
    "Accept: application/x-rtsp-tunnelled\r\nPragma: no-cache\r\nCache-Control: no-cache\r\n";
constexpr std::string_view kPostBlock =
    "Content-Type: application/x-rtsp-tunnelled\r\nPragma: no-cache\r\nCache-Control: no-cache\r\n"
    "Content-Length: 32767\r\nExpires: Sun, 9 Jan 1972 00:00:00 GMT\r\n";
constexpr std::uint32_t kSendWaitMs = 3000;
constexpr int kFirstClientErrorDigit = 4;

bool HeadEnded(std::string_view text) {
    return text.find("\r\n\r\n") != std::string_view::npos || text.find("\n\n") != std::string_view::npos;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

int SendAll(ZRT_SOCKET s, std::string_view bytes, std::uint32_t timeoutMs) {
    const int length = static_cast<int>(bytes.size());
    return ZRT_SendWithTimeOut(s, bytes.data(), length, timeoutMs) == length ? 0 : -1;
}

bool ParseGetResponse(std::string_view reply, HttpStatusLine& line) {
    std::size_t start = reply.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return false;
    std::string_view rest = reply.substr(start);
    std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos || rest.size() < blank + 4) return false;
    std::string_view code = rest.substr(blank + 1, 3);
    int status = 0;
    for (char c : code) {
        if (c < '0' || c > '9') return false;
        status = status * 10 + (c - '0');
    }
    if (code[0] - '0' >= kFirstClientErrorDigit) return false;
    std::string_view after = rest.substr(blank + 4);
    std::size_t reasonStart = after.find(' ');
    std::size_t lineEnd = after.find_first_of("\r\n");
    if (reasonStart == std::string_view::npos || (lineEnd != std::string_view::npos && reasonStart > lineEnd))
        return false;
    std::string_view reason = after.substr(reasonStart + 1);
    reason = reason.substr(0, reason.find_first_of("\r\n"));
    line.version.assign(rest.substr(0, blank));
    line.status = status;
    line.reason.assign(reason);
    return true;
}

std::string FormatTunnelCookie(const std::uint8_t (&u)[16]) {
    const unsigned first = static_cast<unsigned>(u[0]) << 24 | static_cast<unsigned>(u[1]) << 16 |
                           static_cast<unsigned>(u[2]) << 8 | u[3];
    char text[33];
    std::snprintf(text, sizeof text, "%08X%04X%04X%02X%02X%02X%02X%02X%02X%02X%02X", first,
                  static_cast<unsigned>(u[4] << 8 | u[5]), static_cast<unsigned>(u[6] << 8 | u[7]), u[8],
                  u[9], u[10], u[11], u[12], u[13], u[14], u[15]);
    return text;
}

bool MakeTunnelCookie(std::string& cookie) {
    std::uint8_t uuid[16] = {};
    if (ZRT_CreateUUID(uuid) != 0) return false;
    cookie = FormatTunnelCookie(uuid);
    return true;
}

int CHttpTunnel::SendRequest(std::string_view method, std::string_view path, std::string_view userAgent,
                             std::string_view cookie, std::string_view block, ZRT_SOCKET s) {
    std::string request;
    request.reserve(kBufferSize);
    request.append(method).append(" ").append(path).append(" HTTP/1.0\r\nUser-Agent: ").append(userAgent);
    request.append("\r\nx-sessioncookie: ").append(cookie).append("\r\n").append(block).append("\r\n");
    if (request.size() > kBufferSize || HasLineBreak(path) || HasLineBreak(userAgent) || HasLineBreak(cookie))
        return -1;
    return SendAll(s, request, kSendWaitMs);
}

int CHttpTunnel::Get(std::string_view path, std::string_view userAgent, std::string_view cookie, ZRT_SOCKET s,
                     const std::atomic<bool>* stop) {
    if (path.empty() || cookie.empty()) return -1;
    if (SendRequest("GET", path, userAgent, cookie, kGetBlock, s) != 0) return -1;
    char buffer[kBufferSize + 1] = {};
    std::size_t filled = 0;
    while (filled < kBufferSize && !HeadEnded(std::string_view(buffer, filled))) {
        int got = -1;
        // Each piece gets the whole wait, looked at in short slices for a stop.
        for (std::uint32_t waited = 0; waited < kReplyWaitMs && !(stop && stop->load());
             waited += kStopCheckMs) {
            got =
                ZRT_RecvWithTimeOut(s, buffer + filled, static_cast<int>(kBufferSize - filled), kStopCheckMs);
            if (got >= 0 || ZRT_GetSysError() != ZRT_WSAETIMEDOUT) break;
        }
        if (got <= 0) {
            RtspLog(kLogError, "Recv GET response failed!");
            return -1;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (!ParseGetResponse(std::string_view(buffer, filled), m_reply)) {
        RtspLog(kLogError, "Parse GET response failed!");
        return -1;
    }
    return 0;
}

int CHttpTunnel::Post(std::string_view path, std::string_view userAgent, std::string_view cookie,
                      ZRT_SOCKET s) {
    if (path.empty() || cookie.empty()) return -1;
    return SendRequest("POST", path, userAgent, cookie, kPostBlock, s);
}

}  // namespace rtsp
