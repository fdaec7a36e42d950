#include <zrt/ZrtSocket.h>

#include "common/ZrtSocketBackend.h"

#include <algorithm>

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kUsPerMs = 1000;

ZRT_TIMEVAL_T RecordFor(std::uint32_t limitMs) {
    return {static_cast<std::int32_t>(limitMs / kMsPerSecond),
            static_cast<std::int32_t>(limitMs % kMsPerSecond * kUsPerMs)};
}

std::int64_t RemainingMs(const ZRT_TIMEVAL_T& record) {
    return static_cast<std::int64_t>(record.tv_sec) * kMsPerSecond + record.tv_usec / kUsPerMs;
}

bool IsStreamSocket(ZRT_SOCKET s) {
    int type = 0;
    return ZrtGetIntOption(s, ZrtIntOption::kType, &type) == 0 && type == ZRT_SOCK_STREAM;
}

// Waits for the outcome of a started connect and returns 0 or the platform's error for it.
// A refusal shows in the error set on some platforms and only as writability on others, so
// both are watched.
int AwaitConnect(ZRT_SOCKET s, std::uint32_t limitMs) {
    ZRT_FD_SET writeSet;
    ZRT_FD_SET errorSet;
    ZRT_FdZero(&writeSet);
    ZRT_FdZero(&errorSet);
    ZRT_FdSet(s, &writeSet);
    ZRT_FdSet(s, &errorSet);
    ZRT_TIMEVAL_T record = RecordFor(limitMs);
    const int n = ZRT_Select(s + 1, nullptr, &writeSet, &errorSet, &record);
    if (n < 0) return ZrtNativeSocketError();
    if (n == 0 || (!ZRT_FdIsSet(s, &writeSet) && !ZRT_FdIsSet(s, &errorSet))) return ZrtNativeTimeoutError();
    int pending = 0;
    if (ZrtGetIntOption(s, ZrtIntOption::kPendingError, &pending) != 0) return ZrtNativeSocketError();
    return pending;
}

}  // namespace

int ZRT_SelectEx(int highestPlusOne, ZRT_FD_SET* readSet, ZRT_FD_SET* writeSet, ZRT_FD_SET* errorSet,
                 ZRT_TIMEVAL_T* timeout) {
    if (!timeout) return ZRT_Select(highestPlusOne, readSet, writeSet, errorSet, nullptr);
    const std::uint64_t before = ZRT_GetTimeTickMs();
    const int result = ZRT_Select(highestPlusOne, readSet, writeSet, errorSet, timeout);
    const std::int64_t elapsed = static_cast<std::int64_t>(ZRT_GetTimeTickMs() - before);
    if (elapsed == 0) return result;
    const std::int64_t seconds = elapsed / kMsPerSecond;
    const std::int64_t micros = elapsed % kMsPerSecond * kUsPerMs;
    timeout->tv_sec = timeout->tv_sec > seconds ? static_cast<std::int32_t>(timeout->tv_sec - seconds) : 0;
    timeout->tv_usec = timeout->tv_usec > micros ? static_cast<std::int32_t>(timeout->tv_usec - micros) : 0;
    return result;
}

namespace {

// Waits for a started connect in short slices, looking at the cancel flag between them.
int AwaitConnectCancellable(ZRT_SOCKET s, std::uint32_t limitMs, const std::atomic<bool>* cancel) {
    constexpr std::uint32_t kSliceMs = 10;
    const std::uint64_t begin = ZRT_GetTimeTickMs();
    for (;;) {
        const std::uint64_t spent = ZRT_GetTimeTickMs() - begin;
        if (spent >= limitMs || (cancel && cancel->load())) return ZrtNativeTimeoutError();
        const int error =
            AwaitConnect(s, std::min<std::uint32_t>(kSliceMs, limitMs - static_cast<std::uint32_t>(spent)));
        if (error != ZrtNativeTimeoutError()) return error;
    }
}

int Connect(ZRT_SOCKET s, const ZRT_ADDR_T* addr, std::uint32_t timeoutMs, const std::atomic<bool>* cancel) {
    if (!addr) return ZRT_ERROR;
    if (timeoutMs == ZRT_INFINITE && !cancel) return ZrtBlockingConnect(s, addr);

    ZRT_SetNonBlock(s, 1);
    const ZrtConnectStart start = ZrtStartConnect(s, addr);
    if (start != ZrtConnectStart::kPending) {
        if (IsStreamSocket(s)) {
            const int saved = ZrtNativeSocketError();
            ZRT_SetNonBlock(s, 0);
            ZrtSetNativeSocketError(saved);
        }
        return start == ZrtConnectStart::kDone ? ZRT_OK : ZRT_ERROR;
    }
    const int error = cancel ? AwaitConnectCancellable(s, timeoutMs, cancel) : AwaitConnect(s, timeoutMs);
    ZRT_SetNonBlock(s, 0);
    if (error == 0) return ZRT_OK;
    ZrtSetNativeSocketError(error);
    return ZRT_ERROR;
}

}  // namespace

int ZRT_ConnectWithTimeOut(ZRT_SOCKET s, const ZRT_ADDR_T* addr, std::uint32_t timeoutMs) {
    return Connect(s, addr, timeoutMs, nullptr);
}

int ZRT_ConnectCancellable(ZRT_SOCKET s, const ZRT_ADDR_T* addr, std::uint32_t timeoutMs,
                           const std::atomic<bool>* cancel) {
    return Connect(s, addr, timeoutMs, cancel);
}

int ZRT_SendWithTimeOut(ZRT_SOCKET s, const void* buffer, int length, std::uint32_t timeoutMs) {
    if (!buffer || length <= 0) return 0;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    const bool limited = timeoutMs != ZRT_INFINITE;
    ZRT_TIMEVAL_T record = RecordFor(timeoutMs);
    int sent = 0;
    std::int64_t remaining = 0;
    do {
        ZRT_FD_SET set;
        ZRT_FdZero(&set);
        ZRT_FdSet(s, &set);
        const int n = ZRT_SelectEx(s + 1, nullptr, &set, nullptr, limited ? &record : nullptr);
        remaining = RemainingMs(record);
        if (n < 0 || (n > 0 && !ZRT_FdIsSet(s, &set))) break;
        if (n > 0) {
            const std::uint32_t waitMs = !limited        ? ZRT_INFINITE
                                         : remaining > 0 ? static_cast<std::uint32_t>(remaining)
                                                         : 0;
            const int count = ZrtSendWithin(s, bytes + sent, length - sent, waitMs);
            if (count < 1) break;
            sent += count;
            if (sent == length) break;
        }
    } while (!limited || remaining > 0);
    return sent;
}

int ZRT_RecvNoWait(ZRT_SOCKET s, void* buffer, int length) {
    return ZRT_RecvNoWaitInTwo(s, buffer, length, nullptr, 0);
}

int ZRT_RecvWithTimeOut(ZRT_SOCKET s, void* buffer, int length, std::uint32_t timeoutMs) {
    if (ZRT_WaitReadable(s, timeoutMs) != 1) return ZRT_ERROR;
    const int count = ZRT_RecvNoWait(s, buffer, length);
    return count < 1 ? ZRT_ERROR : count;
}

ZRT_SOCKET ZRT_Accept(ZRT_SOCKET s, ZRT_ADDR_T* peer, std::uint32_t timeoutMs) {
    if (timeoutMs != ZRT_INFINITE && ZRT_WaitReadable(s, timeoutMs) != 1) return ZRT_INVALID_SOCKET;
    return ZrtAcceptNow(s, peer);
}
