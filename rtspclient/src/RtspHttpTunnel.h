// RTSP over HTTP: the GET connection that receives and the POST connection that carries the
// Base64 requests, tied together by one session cookie.
#pragma once

#include <zrt/ZrtSocket.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace rtsp {

struct HttpStatusLine {
    std::string version;
    int status = 0;
    std::string reason;
};

// Reads "version status reason" from a GET reply; false without the blanks or for 4xx and 5xx.
bool ParseGetResponse(std::string_view reply, HttpStatusLine& line);

// 32 upper-case hex digits of a new UUID, the first four bytes as one number, then two 16-bit
// numbers, then eight single bytes.
bool MakeTunnelCookie(std::string& cookie);
std::string FormatTunnelCookie(const std::uint8_t (&uuid)[16]);

class CHttpTunnel {
public:
    static constexpr std::size_t kBufferSize = 1024;
    static constexpr std::uint32_t kReplyWaitMs = 10000;
    static constexpr std::uint32_t kStopCheckMs = 20;

    // Sends the GET and checks its reply. 0 or -1.
    // A raised stop ends the reply wait within kStopCheckMs.
    int Get(std::string_view path, std::string_view userAgent, std::string_view cookie, ZRT_SOCKET s,
            const std::atomic<bool>* stop = nullptr);
    // Sends the POST; no reply is read. 0 or -1.
    int Post(std::string_view path, std::string_view userAgent, std::string_view cookie, ZRT_SOCKET s);

    const HttpStatusLine& Reply() const { return m_reply; }

private:
    int SendRequest(std::string_view method, std::string_view path, std::string_view userAgent,
                    std::string_view cookie, std::string_view block, ZRT_SOCKET s);

    HttpStatusLine m_reply;
};

// Sends every byte, waiting for writability before each part. 0 or -1.
int SendAll(ZRT_SOCKET s, std::string_view bytes, std::uint32_t timeoutMs);

}  // namespace rtsp
