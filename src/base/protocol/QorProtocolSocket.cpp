// The socket of a private-protocol link: its creation with the user's facts, the TCP connect
// with its tries, the UDP connect, the multicast group, the buffer sizes, and stop and close.
#include "QorProtocolInstance.h"

#include "LinkUsers.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <qorcrypt/CryWipe.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>

#include <algorithm>

CQorProtocolInstance::CQorProtocolInstance() = default;

CQorProtocolInstance::~CQorProtocolInstance() {
    StopReceiver();
    m_stopping = true;
    const ZRT_SOCKET s = m_socket.exchange(ZRT_INVALID_SOCKET);
    if (s != ZRT_INVALID_SOCKET) ZRT_CloseSocket(s, 0);
    CloseHeldSocket();
    CryWipe(m_key.data(), m_key.size());
}

void CQorProtocolInstance::CopyParam(const LinkParam& param) {
    if (&param == &m_param) return;
    const std::uint32_t tries = m_param.connectTries;
    m_param = param;
    m_param.connectTries = tries;
    m_param.sdkUserId = m_sdkUserId;
}

int CQorProtocolInstance::InitLink(const LinkParam* param) {
    if (!param) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (m_socket.load() != ZRT_INVALID_SOCKET) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (param != &m_param) {
        m_param = *param;
        m_sdkUserId = param->sdkUserId;
    }
    GlobalCtrl* g = GetGlobalCtrl();
    std::uint32_t wait = 0;
    std::uint32_t tries = 0;
    g->GetConnectTime(&wait, &tries);
    if (m_param.connectWaitMs == 0) m_param.connectWaitMs = wait;
    // Every connection made with 0 tries takes the SDK setting, at least one.
    if (m_param.connectTries == 0) m_param.connectTries = std::max<std::uint32_t>(tries, 1);
    m_ipv6 = m_param.deviceAddr.wFamily == ZRT_AF_INET6;
    if (g->IsLocalIPBound() == 0 && m_param.localAddr.wFamily == 0) {
        if (m_ipv6) {
            std::uint8_t raw[16] = {};
            g->GetSelectedIPv6(raw);
            ZRT_MakeAddr6ByRaw(raw, 0, &m_param.localAddr);
        } else {
            char text[16] = {};
            g->GetSelectedIPv4Text(text);
            ZRT_MakeAddrByString(ZRT_AF_INET, text, 0, &m_param.localAddr);
        }
    }
    switch (m_param.linkType) {
    case kLinkTcp:
        return ConnectTcpLink(m_param.connectTries);
    case kLinkUdp:
    case kLinkUdpAlt:
        return ConnectUdpLink();
    case kLinkMulticast:
        return JoinMultiCastLink();
    default:
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
}

int CQorProtocolInstance::CreateSocket() {
    CloseHeldSocket();
    const int family = m_ipv6 ? ZRT_AF_INET6 : ZRT_AF_INET;
    const bool stream = m_param.linkType == kLinkTcp;
    const ZRT_SOCKET s = ZRT_CreateSocket(family, stream ? ZRT_SOCK_STREAM : ZRT_SOCK_DGRAM,
                                          stream ? ZRT_IPPROTO_TCP : ZRT_IPPROTO_UDP);
    if (s == ZRT_INVALID_SOCKET) {
        SDK_LOG_DBG("qor CreateSocket[fam:%d, pro:%d] failed with error[syserr:%d]", family,
                    stream ? ZRT_IPPROTO_TCP : ZRT_IPPROTO_UDP, ZRT_GetSysError());
        return Fail(DUZ_AZU_ERR_SOCKET_CREATE, -1);
    }
    m_socket = s;
    m_stopping = false;
    TakeUserFacts();
    ZRT_SetReuseAddr(s, 1);
    return 0;
}

// The user's facts are taken once: a logout later cannot change the key under this link. A
// link made from the call's view knows the capability already and reads only the key.
void CQorProtocolInstance::TakeUserFacts() {
    m_encrypted = false;
    LinkUserFacts facts;
    const bool login = IsLoginCommand(m_param.command);
    const bool known = m_param.capabilityKnown || LookUpLinkUser(m_sdkUserId, false, facts);
    if (known) {
        m_capability = m_param.capabilityKnown ? m_param.capability : facts.capability;
        if (!login && (m_capability & kCapEncryptedLinks) && LookUpLinkUser(m_sdkUserId, true, facts)) {
            m_countNum = facts.sequence;
            m_key = ComposeLinkKey(facts.sessionKey, m_countNum);
            m_encrypted = true;
            SDK_LOG_DBG("IQorProtocolInstance::m_wCountNum = %d !\r\n", m_countNum);
        }
    }
    CryWipe(&facts, sizeof facts);
}

int CQorProtocolInstance::BindLocal() {
    if (GetGlobalCtrl()->IsLocalIPBound() != 0) return 0;
    if (ZRT_Bind(m_socket.load(), &m_param.localAddr) == 0) return 0;
    SDK_LOG_DBG("qor[%d] bind socket failed[syserr:%d]", m_socket.load(), ZRT_GetSysError());
    return Fail(DUZ_AZU_ERR_SOCKET_BIND, -1);
}

void CQorProtocolInstance::FailConnect(bool connectRefused) {
    if (connectRefused) {
        char text[ZRT_ADDR_TEXT_MAX] = {};
        SDK_LOG_DBG("qor[0x%p] connect[%s, %d] cmd[%d]failed[syserr:%d]", static_cast<void*>(this),
                    ZRT_GetAddrString(&m_param.deviceAddr, text, sizeof text) ? text : "",
                    ZRT_GetAddrPort(&m_param.deviceAddr), m_param.command, ZRT_GetSysError());
        SdkSetLastError(DUZ_AZU_ERR_CONNECT);
    }
    m_stopping = true;
    const ZRT_SOCKET s = m_socket.exchange(ZRT_INVALID_SOCKET);
    if (s != ZRT_INVALID_SOCKET) ZRT_CloseSocket(s, 0);
}

int CQorProtocolInstance::ConnectTcpLink(std::uint32_t tries) {
    // A fresh socket for every try: a failed connect leaves a socket in no defined state.
    for (std::uint32_t attempt = 0; attempt < tries; ++attempt) {
        if (CreateSocket() != 0) return -1;
        const ZRT_SOCKET s = m_socket.load();
        std::uint32_t environment = 0;
        GetGlobalCtrl()->GetNetworkEnvironment(&environment);
        ZRT_SetNoDelay(s, environment == 0 ? 1 : 0);
        ZRT_LingerOn(s, 0);
        if (BindLocal() != 0) {
            FailConnect();
            return -1;
        }
        if (ZRT_ConnectWithTimeOut(s, &m_param.deviceAddr, m_param.connectWaitMs) == 0) {
            std::uint32_t sendMs = 0;
            std::uint32_t recvMs = 0;
            GetGlobalCtrl()->GetSocketTimeOut(&sendMs, &recvMs);
            if (sendMs || recvMs) ZRT_SetTimeOut(s, sendMs, recvMs);
            return 0;
        }
        FailConnect(true);
    }
    return -1;
}

int CQorProtocolInstance::ConnectUdpLink() {
    if (CreateSocket() != 0) return -1;
    if (BindLocal() != 0) {
        FailConnect();
        return -1;
    }
    if (ZRT_ConnectWithTimeOut(m_socket.load(), &m_param.deviceAddr, m_param.connectWaitMs) != 0) {
        FailConnect(true);
        return -1;
    }
    return 0;
}

int CQorProtocolInstance::JoinMultiCastLink() {
    if (CreateSocket() != 0) return -1;
    const ZRT_SOCKET s = m_socket.load();
    ZRT_ADDR_T any{};
    ZRT_MakeAddrByString(m_param.localAddr.wFamily == ZRT_AF_INET6 ? ZRT_AF_INET6 : ZRT_AF_INET, nullptr,
                         ZRT_GetAddrPort(&m_param.localAddr), &any);
    char group[ZRT_ADDR_TEXT_MAX] = {};
    ZRT_GetAddrString(&m_param.groupAddr, group, sizeof group);
    SDK_LOG_DBG("qor[%d] join multi-cast group[%s, %d] [local port %d]", s, group,
                ZRT_GetAddrPort(&m_param.groupAddr), ZRT_GetAddrPort(&m_param.localAddr));
    if (ZRT_Bind(s, &any) != 0) {
        SDK_LOG_DBG("qor[%d] bind[%s, %d] before join multi-cast group failed, syserr[%d]", s, group,
                    ZRT_GetAddrPort(&any), ZRT_GetSysError());
        FailConnect();
        return Fail(DUZ_AZU_ERR_SOCKET_BIND, -1);
    }
    if (ZRT_JoinMultiCastGroup(s, &any, &m_param.groupAddr) != 0) {
        SDK_LOG_DBG("qor[%d] join multi-cast group[%s, %d] failed, syserr[%d]", s, group,
                    ZRT_GetAddrPort(&m_param.groupAddr), ZRT_GetSysError());
        FailConnect();
        return Fail(DUZ_AZU_ERR_MULTICAST, -1);
    }
    return 0;
}

int CQorProtocolInstance::ResetLinkParam(const LinkParam* param) {
    if (!param) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    CopyParam(*param);
    return 0;
}

int CQorProtocolInstance::EndLink(bool leaveGroupMustSucceed, bool logStop) {
    if (m_stopping.load()) return 0;
    const ZRT_SOCKET s = m_socket.load();
    if (m_param.linkType == kLinkMulticast && s != ZRT_INVALID_SOCKET) {
        ZRT_ADDR_T any{};
        ZRT_MakeAddrByString(m_param.localAddr.wFamily == ZRT_AF_INET6 ? ZRT_AF_INET6 : ZRT_AF_INET, nullptr,
                             0, &any);
        if (ZRT_LeaveMultiCastGroup(s, &any, &m_param.groupAddr) != 0 && leaveGroupMustSucceed) return -1;
    }
    if (logStop)
        SDK_LOG_INF("StopLinkInConnection sock=%d this=%p, command=%#x", s, static_cast<void*>(this),
                    m_param.command);
    m_stopping = true;
    m_socket = ZRT_INVALID_SOCKET;
    if (s == ZRT_INVALID_SOCKET) return 0;
    // A close alone does not wake a wait on the socket everywhere; a shut-down does. The number
    // stays taken until the link's end, when no thread can still be using it.
    ZRT_ShutDown(s, ZRT_SHUT_BOTH);
    m_heldSocket = s;
    return 0;
}

void CQorProtocolInstance::CloseHeldSocket() {
    if (m_heldSocket == ZRT_INVALID_SOCKET) return;
    ZRT_CloseSocket(m_heldSocket, 0);
    m_heldSocket = ZRT_INVALID_SOCKET;
}

int CQorProtocolInstance::StopLinkInConnection() {
    return EndLink(false, true);
}

int CQorProtocolInstance::CloseLink() {
    return EndLink(true, false);
}

int CQorProtocolInstance::ScaleUpSocketBuffer(std::uint32_t sendFactor, std::uint32_t recvFactor) {
    const ZRT_SOCKET s = m_socket.load();
    if (s == ZRT_INVALID_SOCKET) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    std::uint32_t sendSize = 0;
    std::uint32_t recvSize = 0;
    ZRT_GetBuffSize(s, &sendSize, &recvSize);
    if (sendFactor) sendSize *= sendFactor;
    if (recvFactor) recvSize *= recvFactor;
    return ZRT_SetBuffSize(s, sendSize, recvSize);
}

int CQorProtocolInstance::ScaleDownSocketBuffer(std::int32_t sendDivisor, std::int32_t recvDivisor) {
    const ZRT_SOCKET s = m_socket.load();
    if (s == ZRT_INVALID_SOCKET) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    std::uint32_t sendSize = 0;
    std::uint32_t recvSize = 0;
    ZRT_GetBuffSize(s, &sendSize, &recvSize);
    if (sendDivisor) sendSize = static_cast<std::uint32_t>(static_cast<std::int32_t>(sendSize) / sendDivisor);
    if (recvDivisor) recvSize = static_cast<std::uint32_t>(static_cast<std::int32_t>(recvSize) / recvDivisor);
    return ZRT_SetBuffSize(s, sendSize, recvSize);
}
