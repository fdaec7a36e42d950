// The private-protocol link: one socket (TCP, UDP or a multicast group) that carries requests
// and their replies, raw content, HTTP-form and STD exchanges, and a stream received on a
// thread of its own. The socket's set-up, multicast group, stop and close are in
// QorProtocolSocket.cpp, requests, replies and the cipher in QorProtocolInstance.cpp, the
// content, HTTP-form and STD exchanges in QorProtocolContent.cpp, the receive thread and its
// framing in QorReceiveThread.cpp.
//
// One owner thread drives a link; only its receive thread runs beside it. A stop or close shuts
// the socket down, which wakes any wait on it on every platform; the socket is closed when the
// link is destroyed, once no thread can still use its number.
#pragma once

#include "BoundedRecv.h"
#include "CommandTable.h"
#include "ICommandInterface.h"
#include "LinkBytes.h"
#include "PauseGate.h"
#include "PrivatePacket.h"

#include <BaseEngine.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtSocket.h>
#include <zrt/ZrtThread.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <vector>

constexpr std::uint32_t kStdInputLimitDefault = 32768;
constexpr std::uint32_t kStreamRecvTimeOutDefault = 5000;
constexpr std::uint32_t kReceiveThreadStack = 256 * 1024;

class CQorProtocolInstance : public ICommandInterface, public CPooled<CQorProtocolInstance, 16, 10240> {
public:
    CQorProtocolInstance();
    ~CQorProtocolInstance() override;
    CQorProtocolInstance(const CQorProtocolInstance&) = delete;
    CQorProtocolInstance& operator=(const CQorProtocolInstance&) = delete;

    int InitLink(const LinkParam* param) override;
    int SendCommandWithRecv(std::uint32_t command, SendDesc* send, RecvDesc* recv) override;
    int ResetLinkParam(const LinkParam* param) override;
    int SendHeaderWithoutRecv(std::uint32_t command, SendDesc* send) override;
    int SendContentWithRecv(SendDesc* send, RecvDesc* recv) override;
    int SendContentWithoutRecv(SendDesc* send, std::uint32_t waitMs) override;
    int SendsContentInClear() const override;
    int SetRecvDataCallBack(LinkDataCallBack callback, void* context) override;
    int StopLinkInConnection() override;
    int CloseLink() override;
    int ScaleUpSocketBuffer(std::uint32_t sendFactor, std::uint32_t recvFactor) override;
    int ScaleDownSocketBuffer(std::int32_t sendDivisor, std::int32_t recvDivisor) override;
    int SetLinkRecvTimeOut(std::uint32_t ms) override;
    int AbandonRecvData() override;
    int PauseResumeRecv(std::uint32_t resume) override;
    int EnableRecvCallBack(std::uint32_t enable) override;
    int FreeRecvBuffer() override;
    int SendSTDCommandWithRecv(std::uint32_t command, SendDesc* request, SendDesc* input,
                               RecvDesc* recv) override;
    int SetSTDReplyLimit(std::uint32_t inputLimit, std::uint32_t notSupported) override;

    // What tests and the table may look at.
    bool Encrypted() const { return m_encrypted; }
    std::uint16_t LinkValue() const { return m_countNum; }
    bool HasSocket() const { return m_socket.load() != ZRT_INVALID_SOCKET; }

    // Runs the receive loop of param's command over bytes on the calling thread until they end,
    // delivering to callback as the receive thread would, with the user's facts taken as a
    // connect takes them: the stream framing without a socket. The link must not be connected.
    int ReceiveOver(const LinkParam& param, ILinkBytes& bytes, LinkDataCallBack callback, void* context);

private:
    // Set-up.
    int CreateSocket();
    int ConnectTcpLink(std::uint32_t tries);
    int ConnectUdpLink();
    int JoinMultiCastLink();
    int BindLocal();
    void FailConnect(bool connectRefused = false);
    void CopyParam(const LinkParam& param);
    RequestFields Fields(std::uint32_t command) const;
    // Stop and close: shut down now, close once no receive thread is left.
    int EndLink(bool leaveGroupMustSucceed, bool logStop);
    void CloseHeldSocket();

    // Requests and replies.
    bool WantsCipher(bool exempt) const { return m_encrypted && !exempt; }
    int SendAll(zrt::ByteSpan bytes, std::uint32_t waitMs, const char* road);
    int DoReplyRecv(std::uint32_t command, RecvDesc* recv);
    // The 16-byte reply header, its fields stored in the descriptor.
    bool RecvReplyHead(RecvDesc* recv, std::uint32_t wait, ReplyHeader& header);
    int RecvPlainReply(std::uint32_t command, RecvDesc* recv, std::uint64_t start, std::uint32_t wait);
    // The most payload an enciphered reply may announce, and the error of one that announces more.
    struct ReplyBound {
        std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
        std::uint32_t error = 0;
    };
    int RecvEncipheredReply(RecvDesc* recv, std::uint64_t start, std::uint32_t wait, ReplyBound bound);
    // The bound of an enciphered reply whose body goes into the caller's buffer behind a head of
    // headBytes; none when the link keeps the body.
    ReplyBound CallerBufferBound(const RecvDesc& recv, std::uint64_t headBytes) const;
    // A reply whose announced length the call can never take: refused at once with error, and
    // the link shut, so that nothing behind the length is read as a reply.
    int RefuseLength(std::uint32_t error, std::uint64_t length);
    // Receives n body bytes into the caller's buffer or the link's reply buffer.
    int DoRealContentRecv(RecvDesc* recv, std::uint64_t n, std::uint32_t waitMs);
    int RecvGrowing(std::vector<std::uint8_t>& out, std::uint64_t n, std::uint32_t waitMs);
    int HandBack(RecvDesc* recv, zrt::ByteSpan body);
    int Recv(std::uint8_t* buffer, std::uint32_t n, std::uint32_t waitMs, std::uint32_t* count = nullptr);
    std::uint32_t Remaining(std::uint64_t start, std::uint32_t wait) const;

public:
    // The cipher of this link: AES-128 ECB with zero padding under the link key.
    bool EncryptSendBuf(zrt::ByteSpan in, std::vector<std::uint8_t>& out) const;
    bool DecryptRecvBuf(zrt::ByteSpan in, std::vector<std::uint8_t>& out) const;
    // The enciphered packet behind its 12-byte outer header.
    bool WrapEnciphered(zrt::ByteSpan plain, std::vector<std::uint8_t>& wire) const;

private:
    // Content, HTTP-form and STD exchanges.
    int RecvContentReply(RecvDesc* recv);
    int RecvHttpFormReply(RecvDesc* recv);
    int SendSTDPacket(std::uint32_t command, zrt::ByteSpan request, zrt::ByteSpan input);
    int SendDataLimitWithMTU(zrt::ByteSpan bytes, std::uint32_t waitMs);
    int DoReplyRecvTELOS(RecvDesc* recv);

    // Receive thread.
    // The socket as the receive thread's source of bytes.
    class CSocketBytes final : public ILinkBytes {
    public:
        explicit CSocketBytes(CQorProtocolInstance& link) : m_link(link) {}
        int Exactly(std::uint8_t* buffer, std::uint32_t wanted, std::uint32_t waitMs, std::uint32_t* count,
                    std::span<std::uint8_t> ahead, std::uint32_t& aheadCount) override;
        std::uint32_t Waiting(std::uint8_t* buffer, std::uint32_t room, std::uint32_t waitMs,
                              std::uint32_t& status) override;
        void Rest() override;

    private:
        // Whether the last receive left the socket empty: a paced stream finds it so each time and
        // waits before it receives, a stream that keeps it full receives first.
        RecvFirst Next() const { return m_drained ? RecvFirst::kWait : RecvFirst::kReceive; }

        CQorProtocolInstance& m_link;
        bool m_drained = false;
    };
    // Takes the user's facts (capability, link key) once, as a connection starts.
    void TakeUserFacts();
    static std::uint32_t RecvThreadFunc(void* self);
    void RunReceiver();
    bool PrepareStreamBuffer();
    // One receive of what a raw stream link has waiting, handed on as it came.
    int ReceiveRawChunk();
    // A piece that starts with its own length, or the rest of one a time-out cut short.
    int ReceiveFramedPiece();
    int Deliver(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status);
    void StopReceiver();

    std::atomic<ZRT_SOCKET> m_socket{ZRT_INVALID_SOCKET};
    ZRT_SOCKET m_heldSocket = ZRT_INVALID_SOCKET;  // shut down, closed with the link
    bool m_ipv6 = false;
    LinkParam m_param{};
    std::int32_t m_sdkUserId = kNoSdkUser;

    // The user's facts as taken at connect.
    bool m_encrypted = false;
    std::uint8_t m_capability = 0;
    std::array<std::uint8_t, 16> m_key{};
    std::uint16_t m_countNum = 0;

    std::atomic<bool> m_stopping{false};

    // Receive thread.
    ZRT_HANDLE m_thread = 0;
    CZrtSem m_stopSem{0, ZRT_SEM_MAX_COUNT};
    std::atomic<bool> m_threadStop{false};
    std::atomic<bool> m_running{false};
    LinkDataCallBack m_callback = nullptr;
    void* m_context = nullptr;
    std::atomic<bool> m_callbackEnabled{true};
    CPauseGate m_gate;
    std::atomic<std::uint32_t> m_recvTimeOut{kStreamRecvTimeOutDefault};
    CSocketBytes m_socketBytes{*this};
    ILinkBytes* m_bytes = &m_socketBytes;

    // Stream framing.
    StreamFraming m_framing = StreamFraming::OwnArea;
    bool m_plainStream = true;  // pieces are not deciphered
    // The stream buffer starts on a cache line, where the kernel's copies into it and out of it
    // run at full speed; a framed piece starts kPieceLead bytes in, so that the data behind its
    // 8-byte head (what a download writes to its file) is the part on the line.
    static constexpr std::size_t kLineSize = 64;
    static constexpr std::size_t kPieceLead = kLineSize - 8;
    struct LineDelete {
        void operator()(std::uint8_t* p) const { ::operator delete[](p, std::align_val_t{kLineSize}); }
    };
    std::unique_ptr<std::uint8_t[], LineDelete> m_streamBuffer;
    std::array<std::uint8_t, kOwnAreaSize> m_ownArea{};
    std::unique_ptr<std::uint8_t[]> m_piece;  // a piece longer than the stream buffer
    std::uint32_t m_pieceLength = 0;
    std::uint32_t m_pieceOffset = 0;  // bytes of the current piece, prefix included
    std::uint8_t m_prefix[4] = {};
    // Bytes of the next prefix in m_prefix that came with the end of the last piece: a stream that
    // keeps the socket full costs one receive a piece.
    // A reposition that drops what the socket holds takes them too (AbandonRecvData), with the
    // rest of their piece.
    std::atomic<std::uint32_t> m_ahead{0};
    bool m_broken = false;  // after a framing error only status 9 is delivered

    // STD exchanges.
    bool m_stdNotSupported = false;
    bool m_stdRefused = false;
    std::uint32_t m_stdInputLimit = kStdInputLimitDefault;

    std::vector<std::uint8_t> m_replyBuffer;
};
