// The stream link of devices reached over RTSP (link types 4 and above): a session of the RTSP
// client that starts with the stream URL and a Basic credential, answers with the 40-byte media
// header of the description, then hands every piece of stream data to the link callback, on the
// client's threads. Operations that only the private protocol has give -2.
#pragma once

#include "TcpPacketJoiner.h"

#include <BaseEngine.h>
#include <ICommandInterface.h>
#include <PauseGate.h>
#include <zentnetsdk/MediaTapClient.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class CRtspProtocolInstance : public ICommandInterface, public CPooled<CRtspProtocolInstance, 16, 512> {
public:
    static constexpr int kUnsupported = -2;
    static constexpr const char* kUserAgent = "ZvPlayer-1.00.00.081112";

    CRtspProtocolInstance() = default;
    ~CRtspProtocolInstance() override;

    int InitLink(const LinkParam* param) override;
    // send->buffer: the stream URL text; send->credential: "user:password"; recv->buffer (at
    // least 40 bytes): the media header on return.
    int SendCommandWithRecv(std::uint32_t command, SendDesc* send, RecvDesc* recv) override;
    int ResetLinkParam(const LinkParam* param) override;
    int SendHeaderWithoutRecv(std::uint32_t, SendDesc*) override { return kUnsupported; }
    int SendContentWithRecv(SendDesc*, RecvDesc*) override { return kUnsupported; }
    int SendContentWithoutRecv(SendDesc*, std::uint32_t) override { return kUnsupported; }
    int SetRecvDataCallBack(LinkDataCallBack callback, void* context) override;
    int StopLinkInConnection() override;
    int CloseLink() override;
    int ScaleUpSocketBuffer(std::uint32_t, std::uint32_t) override { return kUnsupported; }
    int ScaleDownSocketBuffer(std::int32_t, std::int32_t) override { return kUnsupported; }
    int SetLinkRecvTimeOut(std::uint32_t) override { return kUnsupported; }
    int AbandonRecvData() override { return kUnsupported; }
    int PauseResumeRecv(std::uint32_t resume) override;
    int EnableRecvCallBack(std::uint32_t enable) override;

    std::uint32_t TransMethod() const { return m_transMethod; }
    std::int32_t Session() const { return m_session; }

    // The client's callbacks.
    static std::int32_t ZENT_CALL RtspMsgCallBack(LONG session, LONG type, void* p1, void* p2, void* p3,
                                                  void* p4);
    static std::int32_t ZENT_CALL RtspDataCallBack(LONG session, void* user, LONG dataType, void* data,
                                                   LONG length);

private:
    int ProcDescribe(const void* sdpInfo);
    int StoreRtspSsrc(const char* text);
    void ProcHeartbeatTimeout();
    void ProcData(std::uint8_t* data, std::uint32_t length);
    bool IsRtspDataWanted(const std::uint8_t* data, std::uint32_t length) const;
    void Deliver(std::uint8_t* data, std::uint32_t length, std::uint32_t status);
    void PostHeader(const std::uint8_t* header);
    bool WaitHeader(std::uint32_t waitMs);

    std::atomic<std::int32_t> m_session{-1};
    std::uint32_t m_transMethod = 0;
    LinkParam m_linkParam{};
    LinkDataCallBack m_callback = nullptr;
    void* m_context = nullptr;
    std::atomic<std::uint32_t> m_callbackOn{1};

    std::mutex m_headerLock;
    std::condition_variable m_headerPosted;
    bool m_headerReady = false;
    std::uint8_t m_header[100] = {};
    std::uint32_t m_headerLength = 0;

    // Guards the session's creation and destruction, the callback and each delivery; a callback
    // may reach the link's own operations, hence recursive.
    std::recursive_mutex m_sessionLock;
    CPauseGate m_pauseGate;
    CTcpPacketJoiner m_tcp;

    mutable std::mutex m_ssrcLock;
    bool m_ssrcKnown = false;
    std::uint32_t m_ssrcFirst = 0;
    std::uint32_t m_ssrcLast = 0;
};
