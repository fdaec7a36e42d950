// Requests and replies of a private-protocol link: the request header, the link cipher (AES-128
// ECB with zero padding behind a 12-byte outer header) and the framing of plain and enciphered
// replies.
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

int CQorProtocolInstance::SetLinkRecvTimeOut(std::uint32_t ms) {
    m_recvTimeOut = ms;
    return 0;
}

int CQorProtocolInstance::FreeRecvBuffer() {
    std::vector<std::uint8_t>().swap(m_replyBuffer);
    return 0;
}

RequestFields CQorProtocolInstance::Fields(std::uint32_t command) const {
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

bool CQorProtocolInstance::EncryptSendBuf(ByteSpan in, std::vector<std::uint8_t>& out) const {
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

bool CQorProtocolInstance::DecryptRecvBuf(ByteSpan in, std::vector<std::uint8_t>& out) const {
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

int CQorProtocolInstance::SendAll(ByteSpan bytes, std::uint32_t waitMs, const char* road) {
    const ZRT_SOCKET s = m_socket.load();
    if (m_stopping.load() || s == ZRT_INVALID_SOCKET) return Fail(DUZ_AZU_ERR_SEND, -1);
    if (bytes.size() > 0x7FFFFFFFu) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const int sent = ZRT_SendWithTimeOut(s, bytes.data(), static_cast<int>(bytes.size()), waitMs);
    if (sent == static_cast<int>(bytes.size())) return 0;
    SDK_LOG_ERR("[IQorProtocolInstance::%s] socket=%d, sent %d of %u, sys_err=%d, this=%p", road, s, sent,
                static_cast<unsigned>(bytes.size()), ZRT_GetSysError(), static_cast<void*>(this));
    return Fail(DUZ_AZU_ERR_SEND, -1);
}

int CQorProtocolInstance::SendHeaderWithoutRecv(std::uint32_t command, SendDesc* send) {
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

bool CQorProtocolInstance::WrapEnciphered(ByteSpan plain, std::vector<std::uint8_t>& wire) const {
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

int CQorProtocolInstance::SendCommandWithRecv(std::uint32_t command, SendDesc* send, RecvDesc* recv) {
    if (SendHeaderWithoutRecv(command, send) != 0) return -1;
    return DoReplyRecv(command, recv);
}

// ---- replies ----

std::uint32_t CQorProtocolInstance::Remaining(std::uint64_t start, std::uint32_t wait) const {
    const std::uint64_t spent = ZRT_GetTimeTickMs() - start;
    return spent >= wait ? 0 : static_cast<std::uint32_t>(wait - spent);
}

int CQorProtocolInstance::Recv(std::uint8_t* buffer, std::uint32_t n, std::uint32_t waitMs,
                               std::uint32_t* count) {
    return ReceiveExactly(m_socket, buffer, n, count, waitMs, m_stopping, RecvFirst::kWait);
}

int CQorProtocolInstance::DoReplyRecv(std::uint32_t command, RecvDesc* recv) {
    if (!recv) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    recv->status = 0;
    recv->bodyLength = 0;
    const std::uint32_t wait = recv->waitMs ? recv->waitMs : kDefaultReplyWaitMs;
    const std::uint64_t start = ZRT_GetTimeTickMs();
    if (m_encrypted && !IsLoginCommand(command))
        return RecvEncipheredReply(recv, start, wait, CallerBufferBound(*recv, kReplyHeader));
    return RecvPlainReply(command, recv, start, wait);
}

CQorProtocolInstance::ReplyBound CQorProtocolInstance::CallerBufferBound(const RecvDesc& recv,
                                                                         std::uint64_t headBytes) const {
    if (!recv.buffer || recv.buffer == m_replyBuffer.data()) return {};
    return {MostCipherFor(headBytes + recv.bufferSize), DUZ_AZU_ERR_BUFFER_TOO_SMALL};
}

int CQorProtocolInstance::RefuseLength(std::uint32_t error, std::uint64_t length) {
    SDK_LOG_ERR("qor[%d] reply of %llu bytes refused, link closed, this=%p", m_socket.load(),
                static_cast<unsigned long long>(length), static_cast<void*>(this));
    EndLink(false, false);
    return Fail(error, -1);
}

bool CQorProtocolInstance::RecvReplyHead(RecvDesc* recv, std::uint32_t wait, ReplyHeader& h) {
    std::uint8_t head[kReplyHeader];
    if (Recv(head, kReplyHeader, wait) != kRecvOk) return false;
    recv->lastPart = kReplyHeader;
    if (!ReadReplyHeader(ByteSpan(head), h, recv->hostOrderLength)) return Fail(DUZ_AZU_ERR_RECEIVE);
    recv->status = h.status;
    recv->replyValue = h.value;
    recv->random = h.random;
    return true;
}

int CQorProtocolInstance::RecvPlainReply(std::uint32_t command, RecvDesc* recv, std::uint64_t start,
                                         std::uint32_t wait) {
    ReplyHeader h;
    if (!RecvReplyHead(recv, wait, h)) return -1;
    if (command == kCmdKeepAlive && (m_capability & kCapHeartbeatRandom))
        StoreHeartbeatRandom(m_sdkUserId, h.random);
    // The status is the reason of the result; a body received in full sets no error of its own.
    ConvertCommandStatusToErrorCode(&h.status);
    const std::uint64_t bodyLength = h.totalLength - kReplyHeader;
    if (bodyLength != 0) {
        if (DoRealContentRecv(recv, bodyLength, Remaining(start, wait)) != 0) {
            SDK_LOG_ERR(
                "[IQorProtocolInstance::DoReplyRecv] DoRealContentRecv FAILED, this=%p, socket=%d, length=%u",
                static_cast<void*>(this), m_socket.load(), static_cast<unsigned>(bodyLength));
            return -1;
        }
        recv->bodyLength = static_cast<std::uint32_t>(bodyLength);
    }
    return h.status == kStatusSuccess ? 0 : -1;
}

int CQorProtocolInstance::RecvEncipheredReply(RecvDesc* recv, std::uint64_t start, std::uint32_t wait,
                                              ReplyBound bound) {
    std::uint8_t head[kOuterHeader];
    if (Recv(head, kOuterHeader, wait) != kRecvOk) return -1;
    OuterHeader outer;
    if (!ReadOuterHeader(ByteSpan(head), outer)) return Fail(DUZ_AZU_ERR_RECEIVE, -1);
    if (outer.PayloadLength() > bound.most) return RefuseLength(bound.error, outer.PayloadLength());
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
    // The status is the reason of the result; a body handed back sets no error of its own.
    ConvertCommandStatusToErrorCode(&h.status);
    if (!body.empty() && HandBack(recv, body) != 0) return -1;
    return h.status == kStatusSuccess ? 0 : -1;
}

int CQorProtocolInstance::HandBack(RecvDesc* recv, ByteSpan body) {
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

int CQorProtocolInstance::RecvGrowing(std::vector<std::uint8_t>& out, std::uint64_t n, std::uint32_t waitMs) {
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

int CQorProtocolInstance::DoRealContentRecv(RecvDesc* recv, std::uint64_t n, std::uint32_t waitMs) {
    recv->lastPart = static_cast<std::uint32_t>(n);
    if (recv->buffer && recv->buffer != m_replyBuffer.data()) {
        if (n > recv->bufferSize) return RefuseLength(DUZ_AZU_ERR_BUFFER_TOO_SMALL, n);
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

int CQorProtocolInstance::AbandonRecvData() {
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
    // Drops one piece whose length word has its first `have` bytes in word already; false on a
    // receive error or a length that no piece has.
    const auto dropPiece = [&](std::uint8_t(&word)[4], std::uint32_t have) {
        if (have < 4 && Recv(word + have, 4 - have, m_recvTimeOut.load()) != kRecvOk) {
            SDK_LOG_DBG("qor[%d] abandon data FAILED!", s);
            return false;
        }
        const std::uint32_t length = zrt::LoadU32Be(word);
        SDK_LOG_INF("qor[%d] abandon data[%u] with all[%u] OK", s, length, pending);
        if (length <= 4 || length > kLongestAbandoned) {
            SDK_LOG_ERR("qor[%d] get invalid data length[%u]", s, length);
            return false;
        }
        if (Recv(scratch.data(), length - 4, m_recvTimeOut.load()) != kRecvOk) return false;
        const std::uint32_t taken = length - have;
        pending = pending > taken ? pending - taken : 0;
        return true;
    };
    // The start of the next prefix may have come with the last piece the receive thread took: the
    // rest of that piece is still in the socket and goes first, so the stream stays framed.
    if (const std::uint32_t held = m_ahead.exchange(0); held > 0) {
        std::uint8_t word[4];
        std::memcpy(word, m_prefix, held);
        if (!dropPiece(word, held)) return -1;
    }
    while (pending > 0) {
        while (pending > 0) {
            std::uint8_t word[4];
            if (!dropPiece(word, 0)) return -1;
        }
        SDK_LOG_INF("qor[%d] wait for another loop[%u]", s, pending);
        ZRT_Sleep(2);
        if (ZRT_IoctlSocket(s, ZRT_FIONREAD, &pending) != 0) break;
    }
    SDK_LOG_INF("qor[%d] abandon data[%u] loop break with[%u]", s, 0u, pending);
    return pending == 0 ? 0 : -1;
}
