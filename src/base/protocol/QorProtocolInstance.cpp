#include "QorProtocolInstance.h"

#include "BoundedRecv.h"
#include "LinkUsers.h"
#include "StatusConvertErrorCode.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <qorcrypt/CryWipe.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>
#include <zrt/ZrtSystem.h>
#include <zrt/ZrtTime.h>

#include <algorithm>
#include <cstring>
#include <new>

using zrt::ByteSpan;

namespace {

constexpr std::uint32_t kSmallPacket = 1024;
// A link-allocated reply grows as its bytes arrive, never ahead of them by more than this.
constexpr std::uint64_t kGrowStep = 64 * 1024;

}  // namespace

IQorProtocolInstance::IQorProtocolInstance() = default;

IQorProtocolInstance::~IQorProtocolInstance() {
    StopReceiver();
    m_stopping = true;
    const ZRT_SOCKET s = m_socket.exchange(ZRT_INVALID_SOCKET);
    if (s != ZRT_INVALID_SOCKET) ZRT_CloseSocket(s, 0);
    CloseHeldSocket();
    CryWipe(m_key.data(), m_key.size());
}

void IQorProtocolInstance::CopyParam(const LinkParam& param) {
    if (&param == &m_param) return;
    const std::uint32_t tries = m_param.connectTries;
    m_param = param;
    m_param.connectTries = tries;
    m_param.sdkUserId = m_sdkUserId;
}

int IQorProtocolInstance::InitLink(const LinkParam* param) {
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

int IQorProtocolInstance::CreateSocket() {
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
    // The user's facts are taken once: a logout later cannot change the key under this link.
    m_encrypted = false;
    LinkUserFacts facts;
    const bool login = IsLoginCommand(m_param.command);
    if (LookUpLinkUser(m_sdkUserId, false, facts)) {
        m_capability = facts.capability;
        if (!login && (facts.capability & kCapEncryptedLinks) && LookUpLinkUser(m_sdkUserId, true, facts)) {
            m_countNum = facts.sequence;
            m_key = ComposeLinkKey(facts.sessionKey, m_countNum);
            m_encrypted = true;
            SDK_LOG_DBG("IQorProtocolInstance::m_wCountNum = %d !\r\n", m_countNum);
        }
    }
    CryWipe(&facts, sizeof facts);
    ZRT_SetReuseAddr(s, 1);
    return 0;
}

int IQorProtocolInstance::BindLocal() {
    if (GetGlobalCtrl()->IsLocalIPBound() != 0) return 0;
    if (ZRT_Bind(m_socket.load(), &m_param.localAddr) == 0) return 0;
    SDK_LOG_DBG("qor[%d] bind socket failed[syserr:%d]", m_socket.load(), ZRT_GetSysError());
    return Fail(DUZ_AZU_ERR_SOCKET_BIND, -1);
}

void IQorProtocolInstance::FailConnect(bool connectRefused) {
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

int IQorProtocolInstance::ConnectTcpLink(std::uint32_t tries) {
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

int IQorProtocolInstance::ConnectUdpLink() {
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

int IQorProtocolInstance::JoinMultiCastLink() {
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
        SdkSetLastError(DUZ_AZU_ERR_SOCKET_BIND);
        FailConnect();
        return -1;
    }
    if (ZRT_JoinMultiCastGroup(s, &any, &m_param.groupAddr) != 0) {
        SDK_LOG_DBG("qor[%d] join multi-cast group[%s, %d] failed, syserr[%d]", s, group,
                    ZRT_GetAddrPort(&m_param.groupAddr), ZRT_GetSysError());
        SdkSetLastError(DUZ_AZU_ERR_MULTICAST);
        FailConnect();
        return -1;
    }
    return 0;
}

int IQorProtocolInstance::ResetLinkParam(const LinkParam* param) {
    if (!param) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    CopyParam(*param);
    return 0;
}

int IQorProtocolInstance::EndLink(bool leaveGroupMustSucceed, bool logStop) {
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

void IQorProtocolInstance::CloseHeldSocket() {
    if (m_heldSocket == ZRT_INVALID_SOCKET) return;
    ZRT_CloseSocket(m_heldSocket, 0);
    m_heldSocket = ZRT_INVALID_SOCKET;
}

int IQorProtocolInstance::StopLinkInConnection() {
    return EndLink(false, true);
}

int IQorProtocolInstance::CloseLink() {
    return EndLink(true, false);
}

int IQorProtocolInstance::ScaleUpSocketBuffer(std::uint32_t sendFactor, std::uint32_t recvFactor) {
    const ZRT_SOCKET s = m_socket.load();
    if (s == ZRT_INVALID_SOCKET) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    std::uint32_t sendSize = 0;
    std::uint32_t recvSize = 0;
    ZRT_GetBuffSize(s, &sendSize, &recvSize);
    if (sendFactor) sendSize *= sendFactor;
    if (recvFactor) recvSize *= recvFactor;
    return ZRT_SetBuffSize(s, sendSize, recvSize);
}

int IQorProtocolInstance::ScaleDownSocketBuffer(std::int32_t sendDivisor, std::int32_t recvDivisor) {
    const ZRT_SOCKET s = m_socket.load();
    if (s == ZRT_INVALID_SOCKET) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    std::uint32_t sendSize = 0;
    std::uint32_t recvSize = 0;
    ZRT_GetBuffSize(s, &sendSize, &recvSize);
    if (sendDivisor) sendSize = static_cast<std::uint32_t>(static_cast<std::int32_t>(sendSize) / sendDivisor);
    if (recvDivisor) recvSize = static_cast<std::uint32_t>(static_cast<std::int32_t>(recvSize) / recvDivisor);
    return ZRT_SetBuffSize(s, sendSize, recvSize);
}

int IQorProtocolInstance::SetLinkRecvTimeOut(std::uint32_t ms) {
    m_recvTimeOut = ms;
    return 0;
}

int IQorProtocolInstance::FreeRecvBuffer() {
    std::vector<std::uint8_t>().swap(m_replyBuffer);
    return 0;
}

RequestFields IQorProtocolInstance::Fields(std::uint32_t command) const {
    RequestFields f;
    f.command = command;
    f.linkCommand = m_param.command;
    f.deviceVersion = m_param.deviceVersion;
    f.linkByte = m_param.headerBytes[0];
    f.linkFlag = m_param.flagBytes[1];
    f.deviceUserId = m_param.deviceUserId;
    f.clientWord = m_param.clientWord;
    f.ipv6 = m_ipv6;
    GlobalCtrl* g = GetGlobalCtrl();
    if (IsLoginCommand(command)) g->GetLocalIP();
    g->GetSelectedIPv4(&f.localIPv4);
    g->GetLocalMAC(f.localMac);
    g->GetSelectedIPv6(f.localIPv6);
    return f;
}

// ---- the cipher ----

bool IQorProtocolInstance::EncryptSendBuf(ByteSpan in, std::vector<std::uint8_t>& out) const {
    out.clear();
    if (in.empty()) return true;
    const std::uint64_t padded = PaddedLength(in.size());
    if (padded > 0x7FFFFFF0u) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::vector<std::uint8_t> plain;
    try {
        plain.assign(in.begin(), in.end());
        plain.resize(static_cast<std::size_t>(padded), 0);
        out.resize(static_cast<std::size_t>(padded));
    } catch (const std::bad_alloc&) {
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    std::uint32_t outLength = 0;
    const int rc = ENCRYPT_LevelFiveEncrypt(plain.data(), static_cast<std::int32_t>(plain.size()),
                                            static_cast<std::int32_t>(in.size()), out.data(),
                                            static_cast<std::int32_t>(out.size()), &outLength, m_key.data());
    CryWipe(plain.data(), plain.size());
    if (rc != 0) {
        SDK_LOG_ERR("ENCRYPT_LevelFiveEncrypt failed");
        out.clear();
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    out.resize(outLength);
    return true;
}

bool IQorProtocolInstance::DecryptRecvBuf(ByteSpan in, std::vector<std::uint8_t>& out) const {
    out.clear();
    if (in.empty()) return true;
    if (in.size() % kCipherBlock != 0 || in.size() > 0x7FFFFFF0u) return Fail(DUZ_AZU_ERR_RECEIVE);
    try {
        out.resize(in.size());
    } catch (const std::bad_alloc&) {
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    std::uint32_t outLength = 0;
    if (ENCRYPT_LevelFiveDecrypt(in.data(), static_cast<std::int32_t>(in.size()), out.data(),
                                 static_cast<std::int32_t>(out.size()), &outLength, m_key.data()) != 0) {
        SDK_LOG_ERR("ENCRYPT_LevelFiveDecrypt failed");
        out.clear();
        return Fail(DUZ_AZU_ERR_RECEIVE);
    }
    out.resize(outLength);
    SDK_LOG_DBG("IQorProtocolInstance::DecryptRecvBuf length %u !\r\n", outLength);
    return true;
}

// ---- requests ----

int IQorProtocolInstance::SendAll(ByteSpan bytes, std::uint32_t waitMs, const char* road) {
    const ZRT_SOCKET s = m_socket.load();
    if (m_stopping.load() || s == ZRT_INVALID_SOCKET) return Fail(DUZ_AZU_ERR_SEND, -1);
    if (bytes.size() > 0x7FFFFFFFu) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const int sent = ZRT_SendWithTimeOut(s, bytes.data(), static_cast<int>(bytes.size()), waitMs);
    if (sent == static_cast<int>(bytes.size())) return 0;
    SDK_LOG_ERR("[IQorProtocolInstance::%s] socket=%d, sent %d of %u, sys_err=%d, this=%p", road, s, sent,
                static_cast<unsigned>(bytes.size()), ZRT_GetSysError(), static_cast<void*>(this));
    return Fail(DUZ_AZU_ERR_SEND, -1);
}

int IQorProtocolInstance::SendHeaderWithoutRecv(std::uint32_t command, SendDesc* send) {
    const ByteSpan body = send && send->buffer ? ByteSpan(send->buffer, send->length) : ByteSpan();
    const std::uint64_t total = std::uint64_t{RequestHeaderLength(command, m_ipv6)} + body.size();
    if (total > 0x7FFFFFFFu) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    std::uint8_t small[kSmallPacket];
    std::vector<std::uint8_t> large;
    std::uint8_t* packet = small;
    if (total > kSmallPacket) {
        try {
            large.resize(static_cast<std::size_t>(total));
        } catch (const std::bad_alloc&) {
            return Fail(DUZ_AZU_ERR_RESOURCES, -1);
        }
        packet = large.data();
    }
    zrt::CZrtByteWriter w(packet, static_cast<std::size_t>(total));
    if (!WriteRequestHeader(w, Fields(command), body.size()) || !w.Bytes(body))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const ByteSpan plain(packet, static_cast<std::size_t>(total));
    const std::uint32_t wait = m_recvTimeOut.load() ? m_recvTimeOut.load() : kDefaultReplyWaitMs;
    if (!WantsCipher(IsLoginCommand(command) || FindCommand(command).plainRequest))
        return SendAll(plain, wait, "SendHeaderWithoutRecv");

    SDK_LOG_DBG("IQorProtocolInstance::Send COMMAND 0X%X!\r\n", command);
    std::vector<std::uint8_t> wire;
    if (!WrapEnciphered(plain, wire)) return -1;
    return SendAll(wire, wait, "SendHeaderWithoutRecv");
}

bool IQorProtocolInstance::WrapEnciphered(ByteSpan plain, std::vector<std::uint8_t>& wire) const {
    std::vector<std::uint8_t> cipher;
    if (!EncryptSendBuf(plain, cipher)) {
        SDK_LOG_ERR("IQorProtocolInstance::SendHeaderWithoutRecv EncryptSendBuf failed!\r\n");
        return false;
    }
    try {
        wire.resize(kOuterHeader + cipher.size());
    } catch (const std::bad_alloc&) {
        SDK_LOG_ERR("IQorProtocolInstance::SendHeaderWithoutRecv alloc buffer failed!\r\n");
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    zrt::CZrtByteWriter ow{zrt::MutableByteSpan(wire)};
    WriteOuterHeader(ow, cipher.size(), m_param.deviceUserId, m_countNum);
    ow.Bytes(cipher);
    return true;
}

int IQorProtocolInstance::SendCommandWithRecv(std::uint32_t command, SendDesc* send, RecvDesc* recv) {
    if (SendHeaderWithoutRecv(command, send) != 0) return -1;
    return DoReplyRecv(command, recv);
}

// ---- replies ----

std::uint32_t IQorProtocolInstance::Remaining(std::uint64_t start, std::uint32_t wait) const {
    const std::uint64_t spent = ZRT_GetTimeTickMs() - start;
    return spent >= wait ? 0 : static_cast<std::uint32_t>(wait - spent);
}

int IQorProtocolInstance::Recv(std::uint8_t* buffer, std::uint32_t n, std::uint32_t waitMs,
                               std::uint32_t* count) {
    return DoRealRecvEx(m_socket, buffer, n, count, waitMs, m_stopping);
}

int IQorProtocolInstance::DoReplyRecv(std::uint32_t command, RecvDesc* recv) {
    if (!recv) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    recv->status = 0;
    recv->bodyLength = 0;
    const std::uint32_t wait = recv->waitMs ? recv->waitMs : kDefaultReplyWaitMs;
    const std::uint64_t start = ZRT_GetTimeTickMs();
    if (m_encrypted && !IsLoginCommand(command)) return RecvEncipheredReply(recv, start, wait);
    return RecvPlainReply(command, recv, start, wait);
}

bool IQorProtocolInstance::RecvReplyHead(RecvDesc* recv, std::uint32_t wait, ReplyHeader& h) {
    std::uint8_t head[kReplyHeader];
    if (Recv(head, kReplyHeader, wait) != kRecvOk) return false;
    recv->lastPart = kReplyHeader;
    if (!ReadReplyHeader(ByteSpan(head), h, recv->hostOrderLength)) return Fail(DUZ_AZU_ERR_RECEIVE);
    recv->status = h.status;
    recv->replyValue = h.value;
    recv->random = h.random;
    return true;
}

int IQorProtocolInstance::RecvPlainReply(std::uint32_t command, RecvDesc* recv, std::uint64_t start,
                                         std::uint32_t wait) {
    ReplyHeader h;
    if (!RecvReplyHead(recv, wait, h)) return -1;
    if (command == kCmdKeepAlive && (m_capability & kCapHeartbeatRandom))
        StoreHeartbeatRandom(m_sdkUserId, h.random);
    ConvertCommandStatusToErrorCode(&h.status);
    const std::uint32_t error = SdkGetLastError();
    const std::uint64_t bodyLength = h.totalLength - kReplyHeader;
    if (bodyLength != 0) {
        if (DoRealContentRecv(recv, bodyLength, Remaining(start, wait)) != 0) {
            SDK_LOG_ERR(
                "[IQorProtocolInstance::DoReplyRecv] DoRealContentRecv FAILED, this=%p, socket=%d, length=%u",
                static_cast<void*>(this), m_socket.load(), static_cast<unsigned>(bodyLength));
            return -1;
        }
        recv->bodyLength = static_cast<std::uint32_t>(bodyLength);
        // The status stays the reason when the body arrived.
        SdkSetLastError(error);
    }
    return h.status == kStatusSuccess ? 0 : -1;
}

int IQorProtocolInstance::RecvEncipheredReply(RecvDesc* recv, std::uint64_t start, std::uint32_t wait) {
    std::uint8_t head[kOuterHeader];
    if (Recv(head, kOuterHeader, wait) != kRecvOk) return -1;
    OuterHeader outer;
    if (!ReadOuterHeader(ByteSpan(head), outer)) return Fail(DUZ_AZU_ERR_RECEIVE, -1);
    std::vector<std::uint8_t> payload;
    if (RecvGrowing(payload, outer.PayloadLength(), Remaining(start, wait)) != 0) return -1;
    std::vector<std::uint8_t> plain;
    if (outer.Enciphered()) {
        if (!DecryptRecvBuf(payload, plain)) return -1;
    } else {
        plain.swap(payload);
    }
    ReplyHeader h;
    ByteSpan body;
    if (!ReadInnerReply(plain, h, body)) return Fail(DUZ_AZU_ERR_RECEIVE, -1);
    recv->status = h.status;
    recv->replyValue = h.value;
    recv->random = h.random;
    SDK_LOG_DBG(
        "IQorProtocolInstance::device return need length %u and host need length %u and acutal recivce "
        "length %u  !\r\n",
        h.totalLength, static_cast<unsigned>(body.size() + kReplyHeader), outer.PayloadLength());
    ConvertCommandStatusToErrorCode(&h.status);
    const std::uint32_t error = SdkGetLastError();
    if (!body.empty()) {
        if (HandBack(recv, body) != 0) return -1;
        SdkSetLastError(error);
    }
    return h.status == kStatusSuccess ? 0 : -1;
}

int IQorProtocolInstance::HandBack(RecvDesc* recv, ByteSpan body) {
    recv->lastPart = static_cast<std::uint32_t>(body.size());
    if (recv->buffer && recv->buffer != m_replyBuffer.data()) {
        // A body that does not fit is not there: the caller's buffer holds none of it.
        if (body.size() > recv->bufferSize) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL, -1);
        std::memcpy(recv->buffer, body.data(), body.size());
        recv->received = static_cast<std::uint32_t>(body.size());
        recv->bodyLength = static_cast<std::uint32_t>(body.size());
        return 0;
    }
    recv->bodyLength = static_cast<std::uint32_t>(body.size());
    try {
        m_replyBuffer.assign(body.begin(), body.end());
    } catch (const std::bad_alloc&) {
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    recv->buffer = m_replyBuffer.data();
    recv->bufferSize = static_cast<std::uint32_t>(m_replyBuffer.size());
    return 0;
}

int IQorProtocolInstance::RecvGrowing(std::vector<std::uint8_t>& out, std::uint64_t n, std::uint32_t waitMs) {
    out.clear();
    const std::uint64_t start = ZRT_GetTimeTickMs();
    std::uint64_t got = 0;
    while (got < n) {
        const std::uint64_t step = std::min<std::uint64_t>(n - got, std::max<std::uint64_t>(kGrowStep, got));
        try {
            out.resize(static_cast<std::size_t>(got + step));
        } catch (const std::exception&) {
            out.clear();
            SDK_LOG_ERR("qor[%d] ContentRecv alloc memory[%u] failed", m_socket.load(),
                        static_cast<unsigned>(got + step));
            return Fail(DUZ_AZU_ERR_RESOURCES, -1);
        }
        if (Recv(out.data() + got, static_cast<std::uint32_t>(step), Remaining(start, waitMs)) != kRecvOk) {
            out.clear();
            return -1;
        }
        got += step;
    }
    return 0;
}

int IQorProtocolInstance::DoRealContentRecv(RecvDesc* recv, std::uint64_t n, std::uint32_t waitMs) {
    recv->lastPart = static_cast<std::uint32_t>(n);
    if (recv->buffer && recv->buffer != m_replyBuffer.data()) {
        if (n > recv->bufferSize) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL, -1);
        recv->received = static_cast<std::uint32_t>(n);
        return Recv(recv->buffer, static_cast<std::uint32_t>(n), waitMs) == kRecvOk ? 0 : -1;
    }
    if (RecvGrowing(m_replyBuffer, n, waitMs) != 0) {
        recv->buffer = nullptr;
        recv->bufferSize = 0;
        return -1;
    }
    recv->buffer = m_replyBuffer.data();
    recv->bufferSize = static_cast<std::uint32_t>(n);
    return 0;
}

int IQorProtocolInstance::AbandonRecvData() {
    constexpr std::uint32_t kLongestAbandoned = 32772;
    const ZRT_SOCKET s = m_socket.load();
    if (s == ZRT_INVALID_SOCKET) return -1;
    std::uint32_t pending = 0;
    if (ZRT_IoctlSocket(s, ZRT_FIONREAD, &pending) != 0) return -1;
    if (pending == 0) {
        ZRT_Sleep(20);
        if (ZRT_IoctlSocket(s, ZRT_FIONREAD, &pending) != 0) return -1;
    }
    std::vector<std::uint8_t> scratch(kLongestAbandoned);
    while (pending > 0) {
        while (pending > 0) {
            std::uint8_t word[4];
            if (Recv(word, 4, m_recvTimeOut.load()) != kRecvOk) {
                SDK_LOG_DBG("qor[%d] abandon data FAILED!", s);
                return -1;
            }
            const std::uint32_t length = zrt::LoadU32Be(word);
            SDK_LOG_INF("qor[%d] abandon data[%u] with all[%u] OK", s, length, pending);
            if (length <= 4 || length > kLongestAbandoned) {
                SDK_LOG_ERR("qor[%d] get invalid data length[%u]", s, length);
                return -1;
            }
            if (Recv(scratch.data(), length - 4, m_recvTimeOut.load()) != kRecvOk) return -1;
            pending = pending > length ? pending - length : 0;
        }
        SDK_LOG_INF("qor[%d] wait for another loop[%u]", s, pending);
        ZRT_Sleep(2);
        if (ZRT_IoctlSocket(s, ZRT_FIONREAD, &pending) != 0) break;
    }
    SDK_LOG_INF("qor[%d] abandon data[%u] loop break with[%u]", s, 0u, pending);
    return pending == 0 ? 0 : -1;
}
