// The HTTP link class: registered with the factory, never chosen by it, and failing every
// operation with -2 (the STD operations keep the interface's defaults).
#pragma once

#include "ICommandInterface.h"

#include <BaseEngine.h>

class CHttpProtocolInstance : public ICommandInterface, public CPooled<CHttpProtocolInstance, 16, 10240> {
public:
    static constexpr int kUnsupported = -2;

    int InitLink(const LinkParam*) override { return kUnsupported; }
    int SendCommandWithRecv(std::uint32_t, SendDesc*, RecvDesc*) override { return kUnsupported; }
    int ResetLinkParam(const LinkParam*) override { return kUnsupported; }
    int SendHeaderWithoutRecv(std::uint32_t, SendDesc*) override { return kUnsupported; }
    int SendContentWithRecv(SendDesc*, RecvDesc*) override { return kUnsupported; }
    int SendContentWithoutRecv(SendDesc*, std::uint32_t) override { return kUnsupported; }
    int SetRecvDataCallBack(LinkDataCallBack, void*) override { return kUnsupported; }
    int StopLinkInConnection() override { return kUnsupported; }
    int CloseLink() override { return kUnsupported; }
    int ScaleUpSocketBuffer(std::uint32_t, std::uint32_t) override { return kUnsupported; }
    int ScaleDownSocketBuffer(std::int32_t, std::int32_t) override { return kUnsupported; }
    int SetLinkRecvTimeOut(std::uint32_t) override { return kUnsupported; }
    int AbandonRecvData() override { return kUnsupported; }
    int PauseResumeRecv(std::uint32_t) override { return kUnsupported; }
    int EnableRecvCallBack(std::uint32_t) override { return kUnsupported; }
};
