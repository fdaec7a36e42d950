#include "LocalPortPool.h"

#include "RtspLog.h"
#include "RtspSettings.h"

#include <zrt/ZrtSocket.h>

namespace rtsp {

bool LocalPortPool::Init(std::uint16_t count, std::uint16_t first) {
    CZrtLockGuard guard(&m_lock);
    m_ports.Clear();
    FillPorts(count, first, [this](std::uint32_t port) { return m_ports.Push(port); });
    return true;
}

std::uint16_t LocalPortPool::Get(int family) {
    CZrtLockGuard guard(&m_lock);
    const bool tcp = m_kind == PortKind::kTcp;
    ZRT_SOCKET probe = tcp ? ZRT_CreateSocket(family, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP)
                           : ZRT_CreateSocket(family, ZRT_SOCK_DGRAM, ZRT_IPPROTO_UDP);
    if (probe == ZRT_INVALID_SOCKET) {
        if (tcp) RtspLog(kLogError, "rtsp portthis[%p] create socket err tcp port", static_cast<void*>(this));
        return 0;
    }
    std::uint16_t found = 0;
    for (std::uint32_t tries = m_ports.Count(); tries > 0 && found == 0; --tries) {
        const auto port = static_cast<std::uint16_t>(m_ports.Front());
        m_ports.Pop();
        ZRT_ADDR_T address{};
        if (MakeLocalAddress(family, port, address) == 0 && ZRT_Bind(probe, &address) == 0) {
            found = port;
            if (tcp)
                RtspLog(kLogInfo, "rtsp portthis[%p]get tcp port=%u, size=%u", static_cast<void*>(this), port,
                        m_ports.Count());
        } else {
            if (tcp)
                RtspLog(kLogDebug, "rtsp portthis[%p]!!!!was used tcp port %u", static_cast<void*>(this),
                        port);
            m_ports.Push(port);
        }
    }
    ZRT_CloseSocket(probe, 0);
    return found;
}

void LocalPortPool::Release(std::uint16_t port) {
    CZrtLockGuard guard(&m_lock);
    m_ports.Push(port);
    if (m_kind == PortKind::kTcp)
        RtspLog(kLogInfo, "rtsp portthis[%p]resuse tcp port=%u, size=%u", static_cast<void*>(this), port,
                m_ports.Count());
}

void LocalPortPool::Fini() {
    CZrtLockGuard guard(&m_lock);
    m_ports.Clear();
}

}  // namespace rtsp
