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
#include <cstring>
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
    m_piece.reset();
    m_broken = false;
    // Bytes read ahead stay for the next thread of the same framing; they are the stream's.
    if (m_heldFraming != m_framing) {
        m_held = 0;
        m_heldAt = 0;
        m_heldFraming = m_framing;
    }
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
    m_held = 0;
    m_heldAt = 0;
    m_piece.reset();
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

std::span<std::uint8_t> CQorProtocolInstance::PieceArea() {
    if (m_framing == StreamFraming::OwnArea) return m_ownArea;
    return {m_streamBuffer.get() + kPieceLead, kStreamBufferSize};
}

// Pieces are read into the piece area with as much of what follows as the area holds, so a
// stream that keeps the socket full brings several pieces with one receive; those that came whole
// are handed on in order from where they lie, and only a piece still short is received into.
int CQorProtocolInstance::ReceiveFramedPiece() {
    const std::span<std::uint8_t> area = PieceArea();
    const auto areaSize = static_cast<std::uint32_t>(area.size());
    // Datagrams are read one to a receive, so only a stream reads ahead.
    const bool stream = m_param.linkType == kLinkTcp;
    const std::uint32_t wait = m_recvTimeOut.load();
    std::uint32_t status = 0;
    std::uint32_t count = 0;
    std::uint8_t* delivered = area.data();
    bool pieceDone = false;
    std::vector<std::uint8_t> plain;
    // The piece's wait is shared by its prefix and the rest; a prefix that came ahead took none.
    std::uint64_t start = 0;
    const auto left = [&] {
        if (start == 0) return wait;
        const std::uint64_t spent = ZRT_GetTimeTickMs() - start;
        return spent >= wait ? 0 : static_cast<std::uint32_t>(wait - spent);
    };
    std::uint32_t got = 0;
    std::uint32_t ahead = 0;
    while (status == 0 && !pieceDone) {
        if (m_broken) {
            status = DUZ_AZU_ERR_RECEIVE;
            break;
        }
        if (m_piece) {
            // A piece longer than the area, in a buffer of its own.
            const int rc = m_bytes->Exactly(m_piece.get() + m_pieceOffset, m_pieceLength - m_pieceOffset,
                                            left(), &got, stream ? area : std::span<std::uint8_t>(), ahead);
            if (rc == kRecvOk) {
                m_held = ahead;
                m_heldAt = 0;
                pieceDone = true;
                delivered = m_piece.get();
                count = m_pieceLength;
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
                status = static_cast<std::uint32_t>(rc);
                pieceDone = true;
            }
            break;
        }
        std::uint8_t* at = area.data() + m_heldAt;
        std::uint32_t target = 4;
        if (m_held >= 4) {
            target = zrt::LoadU32Be(at);
            if (!ValidPieceLength(target)) {
                SDK_LOG_ERR("qor[%d] CommonRecvInFollow fatal head-packed data error captured[%u]",
                            m_socket.load(), target);
                m_broken = true;
                status = DUZ_AZU_ERR_RECEIVE;
                break;
            }
            if (target <= m_held) {
                delivered = at;
                count = target;
                pieceDone = true;
                m_heldAt += target;
                m_held -= target;
                if (m_held == 0) m_heldAt = 0;
                break;
            }
            if (target > areaSize) {
                // Not zeroed: only the bytes received are written, and only those are handed on.
                m_piece.reset(new (std::nothrow) std::uint8_t[target]);
                if (!m_piece) {
                    SDK_LOG_ERR("qor[%d] CommonRecvInFollow alloc memory[%u] failed", m_socket.load(),
                                target);
                    m_held = 0;
                    m_heldAt = 0;
                    status = DUZ_AZU_ERR_RESOURCES;
                    break;
                }
                std::memcpy(m_piece.get(), at, m_held);
                m_pieceLength = target;
                m_pieceOffset = m_held;
                m_held = 0;
                m_heldAt = 0;
                continue;
            }
        } else if (start == 0) {
            start = ZRT_GetTimeTickMs();
        }
        // What is held of the piece moves to the front, so that the piece and most of what follows
        // fit behind it.
        if (m_heldAt != 0) {
            std::memmove(area.data(), at, m_held);
            m_heldAt = 0;
            at = area.data();
        }
        const int rc = m_bytes->Exactly(at + m_held, target - m_held, left(), &got,
                                        stream ? area.subspan(target) : std::span<std::uint8_t>(), ahead);
        if (rc == kRecvOk) {
            m_held = target + ahead;
            continue;
        }
        const bool prefix = target == 4 && m_held < 4;
        if (rc == kRecvTimedOut) {
            if (!m_stopping.load())
                SDK_LOG_ERR(
                    "[IQorProtocolInstance::DoRealCommonRecvInFollow] receive time out, need recv "
                    "data_len(=%u)%s, this=%p, socket=%d",
                    target - m_held, prefix ? "" : " again", static_cast<void*>(this), m_socket.load());
            m_held += got;
            if (!prefix) count = got;
            status = DUZ_AZU_ERR_RECEIVE_TIMEOUT;
        } else {
            if (m_stopping.load()) {
            } else if (prefix) {
                SDK_LOG_ERR(
                    "[IQorProtocolInstance::DoRealCommonRecvInFollow] receive error, need recv "
                    "data_len(=%u), this=%p, socket=%d, LastError=%d",
                    target - m_held, static_cast<void*>(this), m_socket.load(), rc);
            } else {
                SDK_LOG_ERR("qor[%d] need recv[%u] a second time but[%u]", m_socket.load(), target - m_held,
                            got);
            }
            m_held = 0;
            status = static_cast<std::uint32_t>(rc);
        }
    }
    if (status == 0 && !m_plainStream) {
        ByteSpan data;
        if (!DecryptRecvBuf(ByteSpan(delivered + 4, count - 4), plain) || !ReadInnerPiece(plain, data)) {
            // A piece that cannot be read breaks the stream as a bad length does.
            m_broken = true;
            status = DUZ_AZU_ERR_RECEIVE;
            count = 0;
        } else {
            delivered = plain.data();
            count = static_cast<std::uint32_t>(data.size() + 4);
        }
    }
    if (!m_stopping.load()) SdkSetLastError(status);
    const int result = Deliver(status == 0 ? delivered : area.data(), count, status);
    if (pieceDone) {
        m_pieceOffset = 0;
        m_piece.reset();
    }
    if (status == 0) return 0;
    m_bytes->Rest();
    return result;
}
