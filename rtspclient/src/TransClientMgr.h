// The process-wide table of sessions: 512 handles handed out first in first out, the live count,
// the two port pools and their settings.
#pragma once

#include "IndexRing.h"
#include "PortPool.h"
#include "TransClient.h"

#include <zrt/ZrtMutex.h>

#include <array>
#include <memory>

namespace rtsp {

enum PortShareMode : int { kShareAcrossProcesses = 0, kShareInProcess = 1 };

class TransClientMgr {
public:
    static constexpr int kMaxSessions = 512;

    static TransClientMgr& Instance();

    // Makes the pools in the share mode; false when a shared pool cannot be had.
    bool SetPortShare(int mode);
    bool Init();
    void Fini();

    void SetTcpRange(std::uint16_t count, std::uint16_t first);
    void SetUdpRange(std::uint16_t count, std::uint16_t first);

    // The new session's handle, or -1.
    int Create(MediaTapMsgCallback message, MediaTapDataCallback data, void* user, bool extended);
    void Destroy(int handle);
    // A counted reference, so the session outlives the call even if it is destroyed meanwhile.
    std::shared_ptr<CTransClient> Find(int handle);

    CZrtMutex& HandleLock(int handle) { return m_handleLocks[static_cast<std::size_t>(handle)]; }

private:
    TransClientMgr() = default;

    CZrtMutex m_lock;
    std::array<std::shared_ptr<CTransClient>, kMaxSessions> m_sessions;
    IndexRing m_free;
    int m_live = 0;
    int m_max = kMaxSessions;
    std::unique_ptr<PortPool> m_tcpPool;
    std::unique_ptr<PortPool> m_udpPool;
    std::uint16_t m_tcpCount = 0;
    std::uint16_t m_udpCount = 0;
    std::uint16_t m_tcpFirst = 0;
    std::uint16_t m_udpFirst = 0;
    std::array<CZrtMutex, kMaxSessions> m_handleLocks;
};

}  // namespace rtsp
