#include "BoundedRecv.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>
#include <zrt/ZrtTime.h>

#include <algorithm>

namespace {

// A receive that ended short is the link's fault only while the link is not stopping.
int EndedShort(int code, const std::atomic<bool>& stopping) {
    return stopping.load() ? code : Fail(static_cast<std::uint32_t>(code), code);
}

}  // namespace

// Reads what has arrived until the socket is empty and waits only then, so a stream that keeps
// the socket full costs one receive a piece and no clock (a caller that knows the socket empty
// waits first instead). The deadline is fixed at the first
// wait; a later wait gets only what is left of it, so a trickle cannot stretch the whole.
int ReceiveExactly(const std::atomic<ZRT_SOCKET>& socket, std::uint8_t* buffer, std::uint32_t wanted,
                   std::uint32_t* count, std::uint32_t waitMs, const std::atomic<bool>& stopping,
                   RecvFirst first, std::span<std::uint8_t> ahead, std::uint32_t* aheadCount) {
    if (count) *count = 0;
    if (aheadCount) *aheadCount = 0;
    if (wanted == 0) return kRecvOk;
    if (!buffer) return EndedShort(kRecvFailed, stopping);
    std::uint32_t got = 0;
    bool waited = false;
    bool receive = first == RecvFirst::kReceive;
    std::uint64_t deadline = 0;
    for (;; receive = true) {
        const ZRT_SOCKET s = socket.load();
        if (s == ZRT_INVALID_SOCKET) return EndedShort(kRecvFailed, stopping);
        if (receive) {
            const std::uint32_t rest = wanted - got;
            const int n = ZRT_RecvNoWaitInTwo(s, buffer + got, static_cast<int>(rest), ahead.data(),
                                              aheadCount ? static_cast<int>(ahead.size()) : 0);
            if (n > 0) {
                const auto took = static_cast<std::uint32_t>(n);
                got += std::min(took, rest);
                if (count) *count = got;
                if (got < wanted) continue;
                if (aheadCount) *aheadCount = took - rest;
                return kRecvOk;
            }
            if (n == 0) return stopping.load() ? kRecvFailed : EndedShort(kRecvClosed, stopping);
            if (n != ZRT_NOTHING_WAITING) {
                if (stopping.load()) return kRecvFailed;
                SDK_LOG_DBG("recv error:Socket = %d LastError = %d nBytesWanted = %u", s, ZRT_GetSysError(),
                            wanted - got);
                return EndedShort(kRecvFailed, stopping);
            }
        }
        const std::uint64_t now = ZRT_GetTimeTickMs();
        if (!waited) {
            waited = true;
            deadline = now + waitMs;
        } else if (now >= deadline) {
            SDK_LOG_ERR("[DoRealRecvEx] recv timeout, time[%u]>=%u, socket=%d, bCloseSocket=%d, sys_err=%d",
                        static_cast<unsigned>(now - (deadline - waitMs)), waitMs, s, stopping.load() ? 1 : 0,
                        ZRT_GetSysError());
            return EndedShort(kRecvTimedOut, stopping);
        }
        const int ready = ZRT_WaitReadable(s, static_cast<std::uint32_t>(deadline - now));
        if (ready == 0) {
            SDK_LOG_ERR("[DoRealRecvEx] select time out, timeout=%u, socket=%d, bCloseSocket=%d, sys_err=%d",
                        waitMs, s, stopping.load() ? 1 : 0, ZRT_GetSysError());
            return EndedShort(kRecvTimedOut, stopping);
        }
        if (ready < 0) return EndedShort(kRecvFailed, stopping);
    }
}
