#include "LinkOpener.h"

#include "CommandConnections.h"
#include "DeviceExchange.h"

#include <GlobalCtrl.h>

LinkTimeouts LinkTimeoutsByEnvironment(std::uint32_t wideAreaReceiveMs) {
    LinkTimeouts t;
    const GlobalCtrl* g = GetGlobalCtrl();
    if (g->IsWideArea()) {
        t.receiveMs = wideAreaReceiveMs;
        t.limit = g->GetWaitTimeByEnvironment() / wideAreaReceiveMs;
    } else {
        GetGlobalCtrl()->GetRecvTimeOutEx(&t.receiveMs, &t.limit);
    }
    return t;
}

namespace {

int SendStart(const LinkOpen& open, std::int32_t handle, LinkOpened& out) {
    if (open.exchange) return open.exchange(handle, out.status);
    SendDesc send;
    send.buffer = open.body.empty() ? nullptr : open.body.data();
    send.length = static_cast<std::uint32_t>(open.body.size());
    RecvDesc recv;
    recv.waitMs = open.replyWaitMs;
    if (!open.replyBuffer.empty()) {
        recv.buffer = open.replyBuffer.data();
        recv.bufferSize = static_cast<std::uint32_t>(open.replyBuffer.size());
    }
    const int result = SendCommandWithRecv(handle, open.link.command, &send, &recv);
    out.status = recv.status;
    out.received = recv.received;
    return result;
}

// One open and start; on failure the link is closed again with the failure's last error.
int OpenOnce(const LinkOpen& open, const LinkParam& link, LinkOpened& out) {
    out.status = 0;
    out.received = 0;
    std::int32_t handle = -1;
    const bool withCallback = open.receiveFromOpen && open.receive;
    if (OpenCommandConnection(&link, withCallback ? open.receive : nullptr,
                              withCallback ? open.context : nullptr, &handle) != 0) {
        if (open.openError) SdkSetLastError(open.openError);
        return -1;
    }
    if (open.publish) open.publish->store(handle);
    if (open.recvTimeoutMs) SetLinkRecvTimeOut(handle, open.recvTimeoutMs);
    if ((!open.opened || open.opened(handle) == 0) && SendStart(open, handle, out) == 0 &&
        (!open.replied || open.replied(handle) == 0) &&
        (!open.receive || withCallback || AttachRecvCallBack(handle, open.receive, open.context) == 0)) {
        out.handle = handle;
        return 0;
    }
    const CKeepLastError keep;
    if (!open.publish || open.publish->exchange(-1) == handle) CloseCommandConnection(handle, true);
    return -1;
}

}  // namespace

int OpenDeviceLink(const LinkOpen& open, LinkOpened& out) {
    out = LinkOpened{};
    LinkParam link = open.link;
    for (std::uint32_t resends = 0;; ++resends) {
        if (OpenOnce(open, link, out) == 0) return 0;
        if (!RecoverForResend(link, out.status, resends, open.resending)) return -1;
        if (open.relogged) open.relogged();
        if (open.cancelled && open.cancelled()) return 0;
    }
}
