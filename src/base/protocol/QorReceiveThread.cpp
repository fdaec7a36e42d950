// The receive thread of a private-protocol link and the framing of the stream it carries.
//
// Raw links hand on what each receive returns; framed links read a length that counts itself,
// then the rest of the piece behind it, and hand on the whole piece from where it was received.
// After a framing error nothing in the stream can be trusted to start a piece, so such a link
// reports status 9 from then on and reads no more.
#include "QorProtocolInstance.h"

#include "BoundedRecv.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>
#include <zrt/ZrtTime.h>

#include <algorithm>
#include <new>

using zrt::ByteSpan;

namespace {

constexpr std::uint32_t kRestAfterErrorMs = 5;
constexpr std::uint32_t kNoSocketRestMs = 100;

// The link whose receive thread this is: such a thread must never join itself.
thread_local const CQorProtocolInstance* t_receiving = nullptr;

}  // namespace

int CQorProtocolInstance::EnableRecvCallBack(std::uint32_t enable) {
    m_callbackEnabled = enable != 0;
    return 0;
}

int CQorProtocolInstance::PauseResumeRecv(std::uint32_t resume) {
    if (!m_running.load()) return 0;
    if (resume)
        m_gate.Resume();
    else
        m_gate.Pause();
    return 0;
}

void CQorProtocolInstance::StopReceiver() {
    if (m_thread == 0) return;
    m_threadStop = true;
    m_stopSem.Post();
    m_gate.Abort();
    // From its own callback the thread is only told to end; whoever destroys the link joins it.
    if (t_receiving == this) return;
    ZRT_Thread_Wait(m_thread);
    m_thread = 0;
    m_running = false;
    while (m_stopSem.TimedWait(0) == 0) {
    }
}

int CQorProtocolInstance::SetRecvDataCallBack(LinkDataCallBack callback, void* context) {
    StopReceiver();
    if (m_thread != 0) {
        // Asked from the link's own callback: the old thread is still running.
        if (callback) return -1;
        m_callback = nullptr;
        m_context = nullptr;
        return 0;
    }
    if (!callback) {
        m_callback = nullptr;
        m_context = nullptr;
        return 0;
    }
    m_callback = callback;
    m_context = context;
    m_threadStop = false;
    m_gate.Rearm();
    m_running = true;
    m_thread = ZRT_Thread_Create(&RecvThreadFunc, this, kReceiveThreadStack, 0);
    if (m_thread == 0) {
        m_running = false;
        SDK_LOG_ERR("qor[%d] create RecvThreadFunc thread failed[syserr: %d]", m_socket.load(),
                    ZRT_GetSysError());
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    return 0;
}

std::uint32_t CQorProtocolInstance::RecvThreadFunc(void* self) {
    auto* link = static_cast<CQorProtocolInstance*>(self);
    t_receiving = link;
    link->RunReceiver();
    t_receiving = nullptr;
    return 0;
}

bool CQorProtocolInstance::PrepareStreamBuffer() {
    const CommandTraits& row = FindCommand(m_param.command);
    m_framing = row.framing;
    m_plainStream = !m_encrypted || row.plainStream;
    m_pieceOffset = 0;
    m_broken = false;
    if (m_framing == StreamFraming::OwnArea) return true;
    if (!m_streamBuffer)
        m_streamBuffer.reset(static_cast<std::uint8_t*>(
            ::operator new[](kStreamBufferSize + kPieceLead, std::align_val_t{kLineSize}, std::nothrow)));
    return m_streamBuffer != nullptr;
}

void CQorProtocolInstance::RunReceiver() {
    if (!PrepareStreamBuffer()) {
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        Deliver(m_ownArea.data(), 0, DUZ_AZU_ERR_RESOURCES);
        SDK_LOG_ERR("qor[%d] JudgeStreamCommand alloc failed[%d]", m_socket.load(), DUZ_AZU_ERR_RESOURCES);
    } else {
        while (!m_threadStop.load()) {
            int result = 0;
            if (m_bytes == &m_socketBytes && m_socket.load() == ZRT_INVALID_SOCKET) {
                m_stopSem.TimedWait(kNoSocketRestMs);
                result = -1;
            } else {
                result = m_framing == StreamFraming::Raw ? ReceiveRawChunk() : ReceiveFramedPiece();
            }
            if (result != 0 && SdkGetLastError() != DUZ_AZU_ERR_RECEIVE_TIMEOUT) break;
        }
    }
    m_running = false;
    SDK_LOG_INF("[%p] qor RecvThreadFunc exit", static_cast<void*>(this));
}

int CQorProtocolInstance::ReceiveOver(const LinkParam& param, ILinkBytes& bytes, LinkDataCallBack callback,
                                      void* context) {
    if (!callback) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (m_socket.load() != ZRT_INVALID_SOCKET || m_thread != 0) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    m_param = param;
    m_sdkUserId = param.sdkUserId;
    m_stopping = false;
    TakeUserFacts();
    m_callback = callback;
    m_context = context;
    m_threadStop = false;
    m_gate.Rearm();
    m_gate.Resume();
    m_bytes = &bytes;
    m_ahead.store(0);
    m_running = true;
    t_receiving = this;
    RunReceiver();
    t_receiving = nullptr;
    m_bytes = &m_socketBytes;
    m_callback = nullptr;
    m_context = nullptr;
    return 0;
}

int CQorProtocolInstance::Deliver(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    if (m_stopping.load() || !m_callbackEnabled.load() || !m_callback) return 0;
    if (!m_gate.Enter()) return 0;
    // A stop may have come while the delivery waited at the gate.
    int result = 0;
    if (!m_stopping.load() && m_callbackEnabled.load())
        result = m_callback(m_context, buffer, length, status);
    m_gate.Leave();
    return result;
}

int CQorProtocolInstance::CSocketBytes::Exactly(std::uint8_t* buffer, std::uint32_t wanted,
                                                std::uint32_t waitMs, std::uint32_t* count,
                                                std::span<std::uint8_t> ahead, std::uint32_t& aheadCount) {
    const int result = ReceiveExactly(m_link.m_socket, buffer, wanted, count, waitMs, m_link.m_stopping,
                                      Next(), ahead, &aheadCount);
    // Only a receive that came short of what it asked for shows the socket empty.
    m_drained = result != kRecvOk || aheadCount < ahead.size();
    return result;
}

// What has arrived is taken at once; only an empty socket is waited on, and a socket the last
// receive emptied is waited on before the next.
std::uint32_t CQorProtocolInstance::CSocketBytes::Waiting(std::uint8_t* buffer, std::uint32_t room,
                                                          std::uint32_t wait, std::uint32_t& status) {
    const ZRT_SOCKET s = m_link.m_socket.load();
    status = 0;
    int count = m_drained ? ZRT_NOTHING_WAITING : ZRT_RecvNoWait(s, buffer, static_cast<int>(room));
    if (count == ZRT_NOTHING_WAITING) {
        const int ready = ZRT_WaitReadable(s, wait);
        if (m_link.m_stopping.load()) return 0;
        if (ready < 0) {
            status = DUZ_AZU_ERR_RECEIVE;
            SDK_LOG_DBG("qor[%d] RealStreamRecv select error!!! timeout[%u], [syserr: %d]", s, wait,
                        ZRT_GetSysError());
            return 0;
        }
        if (ready > 0) count = ZRT_RecvNoWait(s, buffer, static_cast<int>(room));
    }
    if (m_link.m_stopping.load()) return 0;
    m_drained = count < static_cast<int>(room);
    if (count > 0) return static_cast<std::uint32_t>(count);
    if (count == 0) {
        status = DUZ_AZU_ERR_SOCKET_CLOSED;
        SDK_LOG_DBG("qor[%d] RealStreamRecv but socket close!!! timeout[%u], [syserr: %d]", s, wait,
                    ZRT_GetSysError());
    } else if (count == ZRT_NOTHING_WAITING) {
        // No bytes within the wait, or a datagram reported and then dropped.
        status = DUZ_AZU_ERR_RECEIVE_TIMEOUT;
        SDK_LOG_DBG("qor[%d] RealStreamRecv select timeout!!! timeout[%u], [syserr: %d]", s, wait,
                    ZRT_GetSysError());
    } else {
        status = DUZ_AZU_ERR_RECEIVE;
        SDK_LOG_DBG("qor[%d] RealStreamRecv recv error!!! timeout[%u], [syserr: %d]", s, wait,
                    ZRT_GetSysError());
    }
    return 0;
}

void CQorProtocolInstance::CSocketBytes::Rest() {
    m_link.m_stopSem.TimedWait(kRestAfterErrorMs);
}

int CQorProtocolInstance::ReceiveRawChunk() {
    std::uint32_t status = 0;
    const std::uint32_t count = m_bytes->Waiting(
        m_streamBuffer.get(), static_cast<std::uint32_t>(kStreamBufferSize), m_recvTimeOut.load(), status);
    if (m_stopping.load()) return 0;
    Deliver(m_streamBuffer.get(), count, status);
    if (status == 0) return 0;
    m_bytes->Rest();
    return Fail(status, -1);
}

int CQorProtocolInstance::ReceiveFramedPiece() {
    std::uint8_t* buffer =
        m_framing == StreamFraming::OwnArea ? m_ownArea.data() : m_streamBuffer.get() + kPieceLead;
    const std::uint32_t bufferSize = m_framing == StreamFraming::OwnArea ? kOwnAreaSize : kStreamBufferSize;
    std::uint32_t status = 0;
    std::uint32_t count = 0;
    bool pieceDone = false;
    std::vector<std::uint8_t> plain;
    std::uint8_t* delivered = buffer;
    const std::uint32_t wait = m_recvTimeOut.load();
    const bool prefixOpen = m_pieceOffset < 4;
    if (m_pieceOffset == 0) {
        m_pieceOffset = m_ahead.exchange(0);
    }
    // The piece's wait is shared by its prefix and the rest; a prefix that came ahead took none.
    const bool prefixReads = prefixOpen && m_pieceOffset < 4;
    const std::uint64_t start = prefixReads ? ZRT_GetTimeTickMs() : 0;
    if (m_broken) {
        status = DUZ_AZU_ERR_RECEIVE;
    } else if (prefixOpen) {
        std::uint32_t got = 0;
        std::uint32_t none = 0;
        const int rc = m_bytes->Exactly(m_prefix + m_pieceOffset, 4 - m_pieceOffset, wait, &got, {}, none);
        if (rc == kRecvTimedOut) {
            if (!m_stopping.load())
                SDK_LOG_ERR(
                    "[IQorProtocolInstance::DoRealCommonRecvInFollow] receive time out, need recv "
                    "data_len(=%u), this=%p, socket=%d",
                    4 - m_pieceOffset, static_cast<void*>(this), m_socket.load());
            m_pieceOffset += got;
            status = DUZ_AZU_ERR_RECEIVE_TIMEOUT;
        } else if (rc != kRecvOk) {
            if (!m_stopping.load())
                SDK_LOG_ERR(
                    "[IQorProtocolInstance::DoRealCommonRecvInFollow] receive error, need recv "
                    "data_len(=%u), "
                    "this=%p, socket=%d, LastError=%d",
                    4 - m_pieceOffset, static_cast<void*>(this), m_socket.load(), rc);
            m_pieceOffset = 0;
            status = static_cast<std::uint32_t>(rc);
        } else {
            m_pieceLength = zrt::LoadU32Be(m_prefix);
            m_pieceOffset = 4;
            if (!ValidPieceLength(m_pieceLength)) {
                SDK_LOG_ERR("qor[%d] CommonRecvInFollow fatal head-packed data error captured[%u]",
                            m_socket.load(), m_pieceLength);
                m_broken = true;
                status = DUZ_AZU_ERR_RECEIVE;
            } else if (m_pieceLength > bufferSize) {
                // Not zeroed: only the bytes received are written, and only those are handed on.
                m_piece.reset(new (std::nothrow) std::uint8_t[m_pieceLength]);
                if (!m_piece) {
                    SDK_LOG_ERR("qor[%d] CommonRecvInFollow alloc memory[%u] failed", m_socket.load(),
                                m_pieceLength);
                    m_pieceOffset = 0;
                    status = DUZ_AZU_ERR_RESOURCES;
                }
            }
        }
    }
    // Where the piece's bytes lie: the area, or a buffer of its own for a piece longer than it; a
    // piece cut short is handed on from there.
    std::uint8_t* piece = buffer;
    if (status == 0) {
        if (m_pieceLength > bufferSize) piece = m_piece.get();
        std::uint32_t got = 0;
        const std::uint64_t spent = prefixReads ? ZRT_GetTimeTickMs() - start : 0;
        const std::uint32_t left = spent >= wait ? 0 : static_cast<std::uint32_t>(wait - spent);
        // Datagrams are read one to a receive, so only a stream looks ahead.
        const std::span<std::uint8_t> ahead =
            m_param.linkType == kLinkTcp ? std::span<std::uint8_t>(m_prefix) : std::span<std::uint8_t>();
        std::uint32_t aheadCount = 0;
        const int rc = m_bytes->Exactly(piece + m_pieceOffset, m_pieceLength - m_pieceOffset, left, &got,
                                        ahead, aheadCount);
        m_ahead.store(aheadCount);
        if (rc == kRecvOk) {
            zrt::StoreU32Be(piece, m_pieceLength);
            pieceDone = true;
            delivered = piece;
            count = m_pieceLength;
            if (!m_plainStream) {
                SDK_LOG_DBG("IQorProtocolInstance::need RecvLen %u,  recv length %u !\r\n", m_pieceLength - 4,
                            m_pieceLength - 4);
                ByteSpan data;
                if (!DecryptRecvBuf(ByteSpan(piece + 4, m_pieceLength - 4), plain) ||
                    !ReadInnerPiece(plain, data)) {
                    // A piece that cannot be read breaks the stream as a bad length does.
                    m_broken = true;
                    status = DUZ_AZU_ERR_RECEIVE;
                    count = 0;
                } else {
                    delivered = plain.data();
                    count = static_cast<std::uint32_t>(data.size() + 4);
                }
            }
        } else if (rc == kRecvTimedOut) {
            if (!m_stopping.load())
                SDK_LOG_ERR(
                    "[IQorProtocolInstance::DoRealCommonRecvInFollow] receive time out, need recv "
                    "data_len(=%u) again, this=%p, socket=%d",
                    m_pieceLength - m_pieceOffset, static_cast<void*>(this), m_socket.load());
            m_pieceOffset += got;
            count = got;
            status = DUZ_AZU_ERR_RECEIVE_TIMEOUT;
        } else {
            if (!m_stopping.load())
                SDK_LOG_ERR("qor[%d] need recv[%u] a second time but[%u]", m_socket.load(),
                            m_pieceLength - m_pieceOffset, got);
            m_pieceOffset = 0;
            status = static_cast<std::uint32_t>(rc);
            pieceDone = true;
        }
    }
    if (!m_stopping.load()) SdkSetLastError(status);
    const int result = Deliver(status == 0 ? delivered : piece, count, status);
    if (pieceDone || m_pieceOffset == 0) {
        m_pieceOffset = 0;
        m_piece.reset();
    }
    if (status == 0) return 0;
    m_bytes->Rest();
    return result;
}
