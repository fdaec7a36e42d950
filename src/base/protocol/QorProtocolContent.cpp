// Raw content, its replies, HTTP-form replies and STD exchanges of the private-protocol link.
#include "QorProtocolInstance.h"

#include "BoundedRecv.h"
#include "StatusConvertErrorCode.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>
#include <zrt/ZrtTime.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>

using zrt::ByteSpan;

namespace {

constexpr std::uint32_t kHttpPollMs = 100;
constexpr std::uint32_t kHttpWaitDefault = 3000;
constexpr std::uint32_t kHttpBodyWait = 3000;
constexpr std::uint64_t kHttpLongestBody = 99999;  // five digits
constexpr std::uint32_t kStatusDeviceBusyQuiet = 100;
constexpr std::uint32_t kStatusFileFormatQuiet = 39;

}  // namespace

int CQorProtocolInstance::SendsContentInClear() const {
    return WantsCipher(FindCommand(m_param.command).plainContent) ? 0 : 1;
}

int CQorProtocolInstance::SendContentWithoutRecv(SendDesc* send, std::uint32_t waitMs) {
    if (!send) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    send->sent = 0;
    if (!send->buffer || send->length == 0) return 0;
    const ByteSpan content(send->buffer, send->length);
    const CommandTraits& row = FindCommand(m_param.command);
    std::vector<std::uint8_t> wire;
    ByteSpan out = content;
    if (WantsCipher(row.plainContent)) {
        std::vector<std::uint8_t> cipher;
        if (!EncryptSendBuf(content, cipher)) {
            SDK_LOG_ERR("[IQorProtocolInstance::SendContentWithoutRecv] EncryptSendBuf fail!");
            return -1;
        }
        try {
            wire.resize(4 + cipher.size());
        } catch (const std::bad_alloc&) {
            return Fail(DUZ_AZU_ERR_RESOURCES, -1);
        }
        zrt::StoreU32Be(wire.data(), static_cast<std::uint32_t>(cipher.size() + 4));
        std::memcpy(wire.data() + 4, cipher.data(), cipher.size());
        out = wire;
    }
    if (send->resumeAt >= out.size())
        return send->resumeAt == out.size() ? 0 : Fail(DUZ_AZU_ERR_PARAMETER, -1);
    out = out.subspan(send->resumeAt);
    if (m_stopping.load()) return -1;
    const ZRT_SOCKET s = m_socket.load();
    const int sent = s == ZRT_INVALID_SOCKET
                         ? 0
                         : ZRT_SendWithTimeOut(s, out.data(), static_cast<int>(out.size()), waitMs);
    send->sent = static_cast<std::uint32_t>(std::max(sent, 0));
    if (sent == static_cast<int>(out.size())) return 0;
    char text[ZRT_ADDR_TEXT_MAX] = {};
    SDK_LOG_ERR(
        "[IQorProtocolInstance::SendContentWithoutRecv] socket=%d, send content to[%d, %s, %d] failed, "
        "sys_err=%d, this=%p",
        s, m_param.deviceAddr.wFamily, ZRT_GetAddrString(&m_param.deviceAddr, text, sizeof text) ? text : "",
        ZRT_GetAddrPort(&m_param.deviceAddr), ZRT_GetSysError(), static_cast<void*>(this));
    return Fail(DUZ_AZU_ERR_SEND, -1);
}

int CQorProtocolInstance::SendContentWithRecv(SendDesc* send, RecvDesc* recv) {
    if (SendContentWithoutRecv(send, ZRT_INFINITE) != 0) return -1;
    if (recv && recv->receiveType == kRecvHttpForm) return RecvHttpFormReply(recv);
    if (m_encrypted && m_param.command == kCmdContentExchange) return DoReplyRecv(kCmdContentExchange, recv);
    return RecvContentReply(recv);
}

int CQorProtocolInstance::RecvContentReply(RecvDesc* recv) {
    if (!recv) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    recv->bodyLength = 0;
    const std::uint32_t wait = recv->waitMs ? recv->waitMs : kDefaultReplyWaitMs;
    const std::uint64_t start = ZRT_GetTimeTickMs();
    std::uint8_t word[kContentLengthWord];
    if (Recv(word, kContentLengthWord, wait) != kRecvOk) return -1;
    recv->lastPart = kContentLengthWord;
    std::uint32_t length = 0;
    if (!ReadContentLength(ByteSpan(word), length, recv->hostOrderLength))
        return Fail(DUZ_AZU_ERR_RECEIVE, -1);
    if (length == 0) return 0;
    const CommandTraits& row = FindCommand(m_param.command);
    const bool enciphered = WantsCipher(row.plainContentReply);
    if (enciphered && length % kCipherBlock != 0) return Fail(DUZ_AZU_ERR_RECEIVE, -1);
    const ReplyBound bound = CallerBufferBound(*recv, kContentLengthWord);
    if (enciphered && length > bound.most) return RefuseLength(bound.error, length);
    if (!enciphered) {
        if (DoRealContentRecv(recv, length, Remaining(start, wait)) != 0) return -1;
        recv->bodyLength = length;
        return 0;
    }
    std::vector<std::uint8_t> cipher;
    if (RecvGrowing(cipher, length, Remaining(start, wait)) != 0) return -1;
    std::vector<std::uint8_t> plain;
    if (!DecryptRecvBuf(cipher, plain)) return -1;
    ByteSpan content;
    if (!ReadInnerContent(plain, content)) return Fail(DUZ_AZU_ERR_RECEIVE, -1);
    return HandBack(recv, content);
}

int CQorProtocolInstance::RecvHttpFormReply(RecvDesc* recv) {
    if (!recv || !recv->buffer || recv->bufferSize < 2) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::uint32_t wait = recv->waitMs ? recv->waitMs : kHttpWaitDefault;
    std::uint32_t polls = wait / kHttpPollMs;
    std::uint32_t received = 0;
    std::size_t headerLength = 0;
    std::uint64_t bodyLength = 0;
    std::memset(recv->buffer, 0, recv->bufferSize);
    for (;;) {
        const ZRT_SOCKET s = m_socket.load();
        ZRT_FD_SET set;
        ZRT_FdZero(&set);
        ZRT_FdSet(s, &set);
        ZRT_TIMEVAL_T step{0, static_cast<std::int32_t>(kHttpPollMs * 1000)};
        const int ready = s == ZRT_INVALID_SOCKET ? -1 : ZRT_Select(s + 1, &set, nullptr, nullptr, &step);
        if (ready < 0) return -1;
        if (ready == 0) {
            if (polls <= 1) return Fail(DUZ_AZU_ERR_RECEIVE_TIMEOUT, -1);
            --polls;
            continue;
        }
        const std::uint32_t room = recv->bufferSize - 1 - received;
        const int n = room == 0 ? 0 : ZRT_Recv(s, recv->buffer + received, static_cast<int>(room));
        if (n < 1) return Fail(DUZ_AZU_ERR_RECEIVE, -1);
        received += static_cast<std::uint32_t>(n);
        const std::string_view text(reinterpret_cast<const char*>(recv->buffer), received);
        const HttpFormHead head = ParseHttpFormHead(text, headerLength, bodyLength);
        if (head == HttpFormHead::Incomplete) continue;
        if (head == HttpFormHead::NoContentLength || head == HttpFormHead::BadContentLength)
            return Fail(DUZ_AZU_ERR_INVALID_COMMUNICATION, -1);
        break;
    }
    if (bodyLength > kHttpLongestBody) return Fail(DUZ_AZU_ERR_INVALID_COMMUNICATION, -1);
    const std::uint64_t whole = headerLength + bodyLength;
    if (whole + 1 > recv->bufferSize) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL, -1);
    const std::uint64_t bodyArrived = received - headerLength;
    if (bodyArrived > bodyLength) return Fail(DUZ_AZU_ERR_INVALID_COMMUNICATION, -1);
    if (bodyArrived < bodyLength &&
        Recv(recv->buffer + received, static_cast<std::uint32_t>(bodyLength - bodyArrived), kHttpBodyWait) !=
            kRecvOk)
        return Fail(DUZ_AZU_ERR_RECEIVE, -1);
    recv->received = static_cast<std::uint32_t>(whole);
    recv->lastPart = static_cast<std::uint32_t>(whole);
    recv->bodyLength = static_cast<std::uint32_t>(whole);
    return 0;
}

int CQorProtocolInstance::SetSTDReplyLimit(std::uint32_t inputLimit, std::uint32_t notSupported) {
    if (inputLimit != 0) m_stdInputLimit = inputLimit;
    m_stdNotSupported = notSupported != 0;
    return 0;
}

int CQorProtocolInstance::SendSTDCommandWithRecv(std::uint32_t command, SendDesc* request, SendDesc* input,
                                                 RecvDesc* recv) {
    if (!request || !request->buffer || request->length == 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const ByteSpan in = input && input->buffer ? ByteSpan(input->buffer, input->length) : ByteSpan();
    if (m_stdNotSupported || in.size() > m_stdInputLimit) {
        m_stdRefused = true;
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    if (SendSTDPacket(command, ByteSpan(request->buffer, request->length), in) != 0) return -1;
    return DoReplyRecvTELOS(recv);
}

int CQorProtocolInstance::SendSTDPacket(std::uint32_t command, ByteSpan request, ByteSpan input) {
    const std::uint64_t total = StdRequestLength(m_ipv6, request.size(), input.size());
    if (total > 0x7FFFFFF0u) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    RequestFields fields = Fields(command);
    // The STD header carries the local address the link binds to, when the SDK binds.
    if (m_ipv6 && GetGlobalCtrl()->IsLocalIPBound() != 0) {
        std::memset(fields.localIPv6, 0, sizeof fields.localIPv6);
        if (m_param.localAddr.wFamily == ZRT_AF_INET6)
            std::memcpy(fields.localIPv6, m_param.localAddr.byAddr6, 16);
    }
    std::vector<std::uint8_t> packet;
    try {
        packet.resize(static_cast<std::size_t>(total));
    } catch (const std::bad_alloc&) {
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    zrt::CZrtByteWriter w{zrt::MutableByteSpan(packet)};
    if (!WriteStdRequest(w, fields, StdFlags{m_stdNotSupported, m_stdRefused}, request, input))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::uint32_t wait = m_recvTimeOut.load() ? m_recvTimeOut.load() : kDefaultReplyWaitMs;
    if (!m_encrypted) return SendDataLimitWithMTU(packet, wait);
    std::vector<std::uint8_t> wire;
    if (!WrapEnciphered(packet, wire)) return -1;
    return SendDataLimitWithMTU(wire, wait);
}

int CQorProtocolInstance::SendDataLimitWithMTU(ByteSpan bytes, std::uint32_t waitMs) {
    if (bytes.empty()) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::uint64_t start = ZRT_GetTimeTickMs();
    for (std::size_t at = 0; at < bytes.size(); at += kStdPieceSize) {
        const ByteSpan piece = bytes.subspan(at, std::min<std::size_t>(kStdPieceSize, bytes.size() - at));
        const ZRT_SOCKET s = m_socket.load();
        const int sent = m_stopping.load() || s == ZRT_INVALID_SOCKET
                             ? 0
                             : ZRT_SendWithTimeOut(s, piece.data(), static_cast<int>(piece.size()),
                                                   std::max<std::uint32_t>(Remaining(start, waitMs), 1));
        if (sent != static_cast<int>(piece.size())) {
            SDK_LOG_ERR(
                "[IQorProtocolInstance::SendDataLimitWithMTU]ZRT_Send failed, sys_err=%d, cmd=%#x, this=%p, "
                "socket=%d",
                ZRT_GetSysError(), m_param.command, static_cast<void*>(this), s);
            return Fail(DUZ_AZU_ERR_SEND, -1);
        }
    }
    return 0;
}

int CQorProtocolInstance::DoReplyRecvTELOS(RecvDesc* recv) {
    if (!recv) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    recv->status = 0;
    recv->bodyLength = 0;
    std::uint32_t wait = GetGlobalCtrl()->GetCommandClassWord(m_param.command);
    if (wait == 0) wait = recv->waitMs;
    if (wait == 0) wait = GetGlobalCtrl()->GetRecvTimeOut();
    const std::uint64_t start = ZRT_GetTimeTickMs();
    // A reply longer than the link's STD limit is no reply the road takes.
    if (m_encrypted)
        return RecvEncipheredReply(recv, start, wait,
                                   {MostCipherFor(kReplyHeader + m_stdInputLimit), DUZ_AZU_ERR_VERSION});

    ReplyHeader h;
    if (!RecvReplyHead(recv, wait, h)) return -1;
    // The status is the reason of the result; a body received in full sets no error of its own.
    ConvertCommandStatusToErrorCode(&h.status);
    const std::uint64_t bodyLength = h.totalLength - kReplyHeader;
    if (bodyLength != 0) {
        if (m_stdNotSupported || m_stdRefused) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, -1);
        if (bodyLength > m_stdInputLimit) return RefuseLength(DUZ_AZU_ERR_VERSION, bodyLength);
        if (DoRealContentRecv(recv, bodyLength, Remaining(start, wait)) != 0) {
            SDK_LOG_ERR(
                "[IQorProtocolInstance::RecvDataNoCompressNoSection] DoRealContentRecv FAILED, this=%p, "
                "socket=%d, length=%u",
                static_cast<void*>(this), m_socket.load(), static_cast<unsigned>(bodyLength));
            return -1;
        }
        if (bodyLength < 4 || zrt::LoadU32Be(recv->buffer) != bodyLength) {
            SDK_LOG_ERR(
                "[IQorProtocolInstance::RecvDataNoCompressNoSection] recvd buf length error, this=%p, "
                "length=%u",
                static_cast<void*>(this), static_cast<unsigned>(bodyLength));
            return Fail(DUZ_AZU_ERR_VERSION, -1);
        }
        recv->bodyLength = static_cast<std::uint32_t>(bodyLength);
    }
    if (h.status == kStatusSuccess) return 0;
    if (h.status != kStatusDeviceBusyQuiet && h.status != kStatusFileFormatQuiet)
        SDK_LOG_ERR("private DoReplyRecvTELOS status[%u], this=%p, sock=%d", h.status,
                    static_cast<void*>(this), m_socket.load());
    return -1;
}
