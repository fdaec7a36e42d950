#include "TransClientMgr.h"

#include "LocalPortPool.h"
#include "RtspLog.h"
#include "SharedPortPool.h"

#include <algorithm>

namespace rtsp {

TransClientMgr& TransClientMgr::Instance() {
    static TransClientMgr manager;
    return manager;
}

bool TransClientMgr::SetPortShare(int mode) {
    CZrtLockGuard guard(&m_lock);
    if (mode == kShareAcrossProcesses) {
        auto tcp = std::make_unique<SharedPortPool>(SharedPortPool::kTcpName);
        auto udp = std::make_unique<SharedPortPool>(SharedPortPool::kUdpName);
        if (!tcp->Open() || !udp->Open()) return false;
        m_tcpPool = std::move(tcp);
        m_udpPool = std::move(udp);
        return true;
    }
    m_tcpPool = std::make_unique<LocalPortPool>(PortKind::kTcp);
    m_udpPool = std::make_unique<LocalPortPool>(PortKind::kUdp);
    return true;
}

void TransClientMgr::SetTcpRange(std::uint16_t count, std::uint16_t first) {
    CZrtLockGuard guard(&m_lock);
    m_tcpCount = count;
    m_tcpFirst = first;
}

void TransClientMgr::SetUdpRange(std::uint16_t count, std::uint16_t first) {
    CZrtLockGuard guard(&m_lock);
    m_udpCount = count;
    m_udpFirst = first;
}

bool TransClientMgr::Init() {
    std::uint16_t tcpCount = PortPool::kDefaultCount, tcpFirst = PortPool::kDefaultFirst;
    std::uint16_t udpCount = PortPool::kDefaultCount, udpFirst = PortPool::kDefaultFirst;
    {
        CZrtLockGuard guard(&m_lock);
        if (m_tcpCount && m_tcpFirst) tcpCount = m_tcpCount, tcpFirst = m_tcpFirst;
        if (m_udpCount && m_udpFirst) udpCount = m_udpCount, udpFirst = m_udpFirst;
        m_max = kMaxSessions;
        if (m_tcpCount || m_udpCount) m_max = std::min(kMaxSessions, m_tcpCount + m_udpCount);
        m_free.Clear();
        for (int handle = 0; handle < m_max; ++handle) m_free.Push(static_cast<std::uint32_t>(handle));
        m_live = 0;
    }
    if (!m_tcpPool || !m_udpPool) return false;
    return m_tcpPool->Init(tcpCount, tcpFirst) && m_udpPool->Init(udpCount, udpFirst);
}

void TransClientMgr::Fini() {
    if (m_tcpPool) m_tcpPool->Fini();
    if (m_udpPool) m_udpPool->Fini();
    CZrtLockGuard guard(&m_lock);
    m_tcpPool.reset();
    m_udpPool.reset();
}

int TransClientMgr::Create(MediaTapMsgCallback message, MediaTapDataCallback data, void* user,
                           bool extended) {
    int handle = -1;
    {
        CZrtLockGuard guard(&m_lock);
        if (m_live >= m_max || m_free.Count() == 0) return -1;
        handle = static_cast<int>(m_free.Front());
        if (handle < 0 || handle >= kMaxSessions) return -1;
        m_free.Pop();
        ++m_live;
    }
    auto session = std::make_shared<CTransClient>(handle, PortPools{m_tcpPool.get(), m_udpPool.get()});
    session->SetCallbacks(message, data, user, extended);
    session->MarkCreated();
    {
        CZrtLockGuard guard(&m_lock);
        m_sessions[static_cast<std::size_t>(handle)] = session;
        RtspLog(kLogInfo, "TransClientHandle=%d Ptr=%p, TotolNum=%d", handle,
                static_cast<void*>(session.get()), m_live);
    }
    return handle;
}

void TransClientMgr::Destroy(int handle) {
    std::shared_ptr<CTransClient> session;
    {
        CZrtLockGuard guard(&m_lock);
        session.swap(m_sessions[static_cast<std::size_t>(handle)]);
        if (!session) return;
    }
    session->Release();
    CZrtLockGuard guard(&m_lock);
    m_free.Push(static_cast<std::uint32_t>(handle));
    --m_live;
}

std::shared_ptr<CTransClient> TransClientMgr::Find(int handle) {
    if (handle < 0 || handle >= kMaxSessions) return nullptr;
    CZrtLockGuard guard(&m_lock);
    return m_sessions[static_cast<std::size_t>(handle)];
}

}  // namespace rtsp
