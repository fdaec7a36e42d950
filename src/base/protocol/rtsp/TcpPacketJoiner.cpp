#include "TcpPacketJoiner.h"

#include <SdkLog.h>

#include <cstring>
#include <new>

namespace {
constexpr std::uint8_t kMarker[4] = {0x55, 0x66, 0x77, 0x88};
constexpr std::uint32_t kMarkerAt = 12;
}  // namespace

bool CTcpPacketJoiner::Allocate() {
    m_length = 0;
    if (!m_buffer) m_buffer.reset(new (std::nothrow) std::uint8_t[kBufferSize]);
    return m_buffer != nullptr;
}

void CTcpPacketJoiner::Release() {
    m_buffer.reset();
    m_length = 0;
}

bool CTcpPacketJoiner::StartsPacket(std::uint32_t at, std::uint32_t end) const {
    if (end - at < kHeadSize) return false;
    const std::uint8_t* p = m_buffer.get() + at;
    const bool start = (p[0] == 3 && p[1] == 0) || (m_widerStarts && (p[0] == 3 || p[0] == 0x24) &&
                                                    (p[1] == 0 || p[1] == 2 || p[1] == 4));
    return start && std::memcmp(p + kMarkerAt, kMarker, sizeof kMarker) == 0 && PacketLength(at) >= kHeadSize;
}

std::uint32_t CTcpPacketJoiner::PacketLength(std::uint32_t at) const {
    const std::uint8_t* p = m_buffer.get() + at;
    return static_cast<std::uint32_t>(p[2]) | static_cast<std::uint32_t>(p[3]) << 8;
}

void CTcpPacketJoiner::KeepFrom(std::uint32_t at, std::uint32_t end) {
    if (at != 0) std::memmove(m_buffer.get(), m_buffer.get() + at, end - at);
    m_length = end - at;
}

int CTcpPacketJoiner::Push(std::int32_t session, const std::uint8_t* data, std::uint32_t length,
                           const Deliver& deliver) {
    if (!m_buffer) return -1;
    if (length >= kBufferSize - m_length) {
        SDK_LOG_ERR("[%d] ProcTcpData buffer[size: %u B] overflow, it should not happen!!!",
                    static_cast<int>(session), static_cast<unsigned>(kBufferSize));
        return 0;
    }
    std::memcpy(m_buffer.get() + m_length, data, length);
    const std::uint32_t end = m_length + length;
    std::uint32_t p = 0;
    while (end - p >= kHeadSize) {
        if (StartsPacket(p, end)) {
            const std::uint32_t packet = PacketLength(p);
            if (packet > end - p) {
                KeepFrom(p, end);
                return 0;
            }
            deliver(m_buffer.get() + p + kDeliverFrom, packet - kDeliverFrom);
            p += packet;
            continue;
        }
        std::uint32_t next = p + 1;
        while (next + kHeadSize <= end && !StartsPacket(next, end)) ++next;
        if (next + kHeadSize > end) {
            const std::uint32_t searched = end - p;
            KeepFrom(end - (kHeadSize - 1), end);
            SDK_LOG_DBG(
                "[%d] ProcTcpData didn't find correct head till end at[%p] hpos[%u], wpos[%u] with buf[%p] "
                "len[%u]",
                static_cast<int>(session), static_cast<const void*>(m_buffer.get() + p),
                static_cast<unsigned>(searched), static_cast<unsigned>(kHeadSize - 1),
                static_cast<const void*>(data), static_cast<unsigned>(length));
            return 0;
        }
        p = next;
    }
    KeepFrom(p, end);
    return 0;
}
