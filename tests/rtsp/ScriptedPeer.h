// A loopback RTSP device that follows a script: it accepts connections, reads each request
// whole, records it, and answers with bytes written out by hand in the test.
#pragma once

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rtsptest {

// Builds an interleaved frame: "$", channel, big-endian length, payload.
inline std::string Interleaved(std::uint8_t channel, const std::string& payload) {
    std::string frame = "$";
    frame.push_back(static_cast<char>(channel));
    frame.push_back(static_cast<char>(payload.size() >> 8));
    frame.push_back(static_cast<char>(payload.size() & 0xFF));
    return frame + payload;
}

// A small RTP packet whose payload names it.
inline std::string RtpPacket(std::uint16_t sequence, const std::string& tag, std::uint8_t payloadType = 96) {
    std::string packet(12, '\0');
    packet[0] = static_cast<char>(0x80);
    packet[1] = static_cast<char>(payloadType);
    packet[2] = static_cast<char>(sequence >> 8);
    packet[3] = static_cast<char>(sequence & 0xFF);
    return packet + tag;
}

// A reply as a device writes it; a body gets its type and length.
inline std::string Reply(int cseq, const std::string& status = "200 OK", const std::string& headers = "",
                         const std::string& body = "") {
    std::string reply = "RTSP/1.0 " + status + "\r\nCSeq: " + std::to_string(cseq) + "\r\n" + headers;
    if (!body.empty())
        reply += "Content-Type: application/sdp\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    return reply + "\r\n" + body;
}

// The device's side of RTP over UDP: a bound loopback socket, closed with the object.
struct UdpDevice {
    ZRT_SOCKET socket = ZRT_INVALID_SOCKET;
    std::uint16_t port = 0;
    UdpDevice() {
        socket = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, ZRT_IPPROTO_UDP);
        ZRT_ADDR_T addr{};
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
        if (ZRT_Bind(socket, &addr) == 0 && ZRT_GetSockAddr(socket, &addr, nullptr) == 0)
            port = ZRT_GetAddrPort(&addr);
    }
    ~UdpDevice() { ZRT_CloseSocket(socket, 0); }
    UdpDevice(const UdpDevice&) = delete;
    UdpDevice& operator=(const UdpDevice&) = delete;
    // Sends to the client's loopback port.
    void SendTo(std::uint16_t clientPort, const std::string& bytes) const {
        ZRT_ADDR_T client{};
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", clientPort, &client);
        ZRT_SendTo(socket, bytes.data(), static_cast<int>(bytes.size()), &client);
    }
};

// The client port a SETUP request names; 0 when it names none.
inline std::uint16_t ClientPort(const std::string& setup) {
    std::size_t at = setup.find("client_port=");
    return at == std::string::npos ? 0 : static_cast<std::uint16_t>(std::stoul(setup.substr(at + 12)));
}

// The SETUP reply of a UDP session whose device sends from serverPort.
inline std::string UdpSetupReply(int cseq, std::uint16_t serverPort) {
    return Reply(cseq, "200 OK",
                 "Session: 55\r\nTransport: RTP/AVP/UDP;unicast;client_port=1-2;server_port=" +
                     std::to_string(serverPort) + "-" + std::to_string(serverPort + 1) + "\r\n");
}

class ScriptedPeer {
public:
    // One step: read a request (when expectRequest), then send the bytes the function returns
    // for it; an empty result sends nothing.
    struct Step {
        std::function<std::string(const std::string& request)> answer;
        bool expectRequest = true;
    };

    ScriptedPeer() {
        m_listener = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
        ZRT_ADDR_T addr{};
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
        ZRT_Bind(m_listener, &addr);
        ZRT_Listen(m_listener, 4);
        ZRT_ADDR_T bound{};
        ZRT_GetSockAddr(m_listener, &bound, nullptr);
        m_port = ZRT_GetAddrPort(&bound);
    }

    ~ScriptedPeer() {
        m_done = true;
        if (m_thread.joinable()) m_thread.join();
        for (ZRT_SOCKET s : m_connections) ZRT_CloseSocket(s, 0);
        ZRT_CloseSocket(m_listener, 0);
    }

    std::uint16_t Port() const { return m_port; }

    void Run(std::vector<Step> steps) {
        m_thread = std::thread([this, steps = std::move(steps)] {
            ZRT_SOCKET s = ZRT_Accept(m_listener, nullptr, 5000);
            if (s == ZRT_INVALID_SOCKET) return;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_connections.push_back(s);
            }
            for (const Step& step : steps) {
                std::string request;
                if (step.expectRequest && !ReadRequest(s, request)) return;
                if (step.expectRequest) {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_requests.push_back(request);
                }
                std::string bytes = step.answer(request);
                if (!bytes.empty())
                    ZRT_SendWithTimeOut(s, bytes.data(), static_cast<int>(bytes.size()), 2000);
            }
            // Keep reading until the client goes, recording what else it sends.
            std::string request;
            while (!m_done && ReadRequest(s, request)) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(request);
            }
        });
    }

    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

    // Waits until count requests came in.
    bool WaitRequests(std::size_t count, int ms = 5000) {
        for (int waited = 0; waited < ms; waited += 10) {
            if (Requests().size() >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // The SETUP step of a UDP session: notes the client port the request names and answers with
    // the device's port.
    static Step UdpSetup(int cseq, const UdpDevice& device, std::uint16_t& clientPort) {
        return Step{[cseq, &device, &clientPort](const std::string& setup) {
            clientPort = ClientPort(setup);
            return UdpSetupReply(cseq, device.port);
        }};
    }

    // A step that answers every request with the same bytes.
    static Step Answer(std::string bytes) {
        return Step{[bytes](const std::string&) { return bytes; }};
    }

private:
    bool ReadRequest(ZRT_SOCKET s, std::string& request) {
        while (!m_done) {
            std::size_t end = m_pending.find("\r\n\r\n");
            if (end != std::string::npos) {
                std::size_t total = end + 4 + ContentLength(m_pending.substr(0, end));
                if (m_pending.size() >= total) {
                    request = m_pending.substr(0, total);
                    m_pending.erase(0, total);
                    return true;
                }
            }
            char chunk[4096];
            int got = ZRT_RecvWithTimeOut(s, chunk, sizeof chunk, 100);
            if (got == 0) return false;
            if (got > 0) m_pending.append(chunk, static_cast<std::size_t>(got));
        }
        return false;
    }

    static std::size_t ContentLength(const std::string& head) {
        std::size_t at = head.find("Content-Length: ");
        return at == std::string::npos ? 0 : std::stoul(head.substr(at + 16));
    }

    ZRT_SOCKET m_listener = ZRT_INVALID_SOCKET;
    std::uint16_t m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_done{false};
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::vector<ZRT_SOCKET> m_connections;
    std::string m_pending;
};

}  // namespace rtsptest
