// The interface of every device link: the private-protocol link, the RTSP link and the HTTP
// class that is registered but fails every operation. The operations keep their historical
// order; 0 is success and -1 failure with the last error set, unless an operation says otherwise.
#pragma once

#include "LinkTypes.h"

#include <cstdint>

class ICommandInterface {
public:
    virtual ~ICommandInterface() = default;

    virtual int InitLink(const LinkParam* param) = 0;
    virtual int SendCommandWithRecv(std::uint32_t command, SendDesc* send, RecvDesc* recv) = 0;
    virtual int ResetLinkParam(const LinkParam* param) = 0;
    virtual int SendHeaderWithoutRecv(std::uint32_t command, SendDesc* send) = 0;
    virtual int SendContentWithRecv(SendDesc* send, RecvDesc* recv) = 0;
    virtual int SendContentWithoutRecv(SendDesc* send, std::uint32_t waitMs) = 0;
    // Stops the running receive thread, then starts a new one (paused) when a callback is given.
    virtual int SetRecvDataCallBack(LinkDataCallBack callback, void* context) = 0;
    virtual int StopLinkInConnection() = 0;
    virtual int CloseLink() = 0;
    virtual int ScaleUpSocketBuffer(std::uint32_t sendFactor, std::uint32_t recvFactor) = 0;
    virtual int ScaleDownSocketBuffer(std::int32_t sendDivisor, std::int32_t recvDivisor) = 0;
    virtual int SetLinkRecvTimeOut(std::uint32_t ms) = 0;
    virtual int AbandonRecvData() = 0;
    // 0 pauses delivery, anything else resumes it.
    virtual int PauseResumeRecv(std::uint32_t resume) = 0;
    virtual int EnableRecvCallBack(std::uint32_t enable) = 0;
    virtual int FreeRecvBuffer();
    virtual int SendSTDCommandWithRecv(std::uint32_t command, SendDesc* request, SendDesc* input,
                                       RecvDesc* recv);
    virtual int SetSTDReplyLimit(std::uint32_t inputLimit, std::uint32_t notSupported);
    // Whether content goes out as it is, so that the pieces it is sent in cannot be told apart on
    // the link (1), or each piece becomes a frame of its own, enciphered (0).
    virtual int SendsContentInClear() const { return 0; }
};
