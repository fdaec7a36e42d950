#include "BoundedRecv.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtError.h>
#include <zrt/ZrtTime.h>

namespace {

// A receive that ended short is the link's fault only while the link is not stopping.
int EndedShort(int code, const std::atomic<bool>& stopping) {
    return stopping.load() ? code : Fail(static_cast<std::uint32_t>(code), code);
}

}  // namespace

int ReceiveExactly(const std::atomic<ZRT_SOCKET>& socket, std::uint8_t* buffer, std::uint32_t wanted,
                   std::uint32_t* count, std::uint32_t waitMs, const std::atomic<bool>& stopping) {
    if (count) *count = 0;
    if (wanted == 0) return kRecvOk;
    if (!buffer) return EndedShort(kRecvFailed, stopping);
    const std::uint64_t start = ZRT_GetTimeTickMs();
    std::uint32_t got = 0;
    for (;;) {
        // Each wait gets only what is left of the whole, so a trickle cannot stretch it.
        const std::uint64_t spent = ZRT_GetTimeTickMs() - start;
        const std::uint32_t left = spent >= waitMs ? 0 : static_cast<std::uint32_t>(waitMs - spent);
        const ZRT_SOCKET s = socket.load();
        ZRT_FD_SET set;
        ZRT_FdZero(&set);
        ZRT_FdSet(s, &set);
        ZRT_TIMEVAL_T limit{static_cast<std::int32_t>(left / 1000),
                            static_cast<std::int32_t>(left % 1000 * 1000)};
        const int ready = s == ZRT_INVALID_SOCKET ? -1 : ZRT_Select(s + 1, &set, nullptr, nullptr, &limit);
        if (ready == 0) {
            SDK_LOG_ERR("[DoRealRecvEx] select time out, timeout=%u, socket=%d, bCloseSocket=%d, sys_err=%d",
                        waitMs, s, stopping.load() ? 1 : 0, ZRT_GetSysError());
            return EndedShort(kRecvTimedOut, stopping);
        }
        if (ready < 0 || !ZRT_FdIsSet(s, &set)) return EndedShort(kRecvFailed, stopping);
        const int n = ZRT_Recv(s, buffer + got, static_cast<int>(wanted - got));
        if (n < 0) {
            if (stopping.load()) return kRecvFailed;
            SDK_LOG_DBG("recv error:Socket = %d LastError = %d nBytesWanted = %u", s, ZRT_GetSysError(),
                        wanted - got);
            return EndedShort(kRecvFailed, stopping);
        }
        if (n == 0) return stopping.load() ? kRecvFailed : EndedShort(kRecvClosed, stopping);
        got += static_cast<std::uint32_t>(n);
        if (count) *count = got;
        if (got == wanted) return kRecvOk;
        if (ZRT_GetTimeTickMs() - start >= waitMs) {
            SDK_LOG_ERR("[DoRealRecvEx] recv timeout, time[%u]>=%u, socket=%d, bCloseSocket=%d, sys_err=%d",
                        static_cast<unsigned>(ZRT_GetTimeTickMs() - start), waitMs, s,
                        stopping.load() ? 1 : 0, ZRT_GetSysError());
            return EndedShort(kRecvTimedOut, stopping);
        }
    }
}
