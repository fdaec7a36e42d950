// A pool of even local port numbers for the media of the sessions: one for TCP, one for UDP.
#pragma once

#include <cstdint>

namespace rtsp {

enum class PortKind { kTcp, kUdp };

class PortPool {
public:
    static constexpr std::uint16_t kDefaultCount = 512;
    static constexpr std::uint16_t kDefaultFirst = 20000;
    static constexpr std::uint32_t kLastPort = 65534;

    virtual ~PortPool() = default;
    virtual bool Init(std::uint16_t count, std::uint16_t first) = 0;
    // A port, or 0 when none is available.
    virtual std::uint16_t Get(int family) = 0;
    virtual void Release(std::uint16_t port) = 0;
    virtual void Fini() = 0;
};

}  // namespace rtsp
