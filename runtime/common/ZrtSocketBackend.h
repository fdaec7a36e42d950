// What each back end provides to the shared socket waits and option setters.
#pragma once

#include <zrt/ZrtSocket.h>

// Integer socket options; each back end maps them to its level and name.
enum class ZrtIntOption {
    kTtl,
    kTtlV6,
    kMulticastTtl,
    kMulticastTtlV6,
    kTos,
    kReuseAddr,
    kNoDelay,
    kBroadcast,
    kRecvBuf,
    kSendBuf,
    kPendingError,
    kType,
    kCount
};

int ZrtSetIntOption(ZRT_SOCKET s, ZrtIntOption option, int value);
int ZrtGetIntOption(ZRT_SOCKET s, ZrtIntOption option, int* value);

// One send after a wait for writability that returns within waitMs (ZRT_INFINITE: no limit)
// even when the room is smaller than the length: the count taken, or -1.
int ZrtSendWithin(ZRT_SOCKET s, const void* buffer, int length, std::uint32_t waitMs);

enum class ZrtConnectStart { kDone, kPending, kFailed };
// Starts a connect on a non-blocking socket.
ZrtConnectStart ZrtStartConnect(ZRT_SOCKET s, const ZRT_ADDR_T* addr);
// One blocking connect; 0 or -1.
int ZrtBlockingConnect(ZRT_SOCKET s, const ZRT_ADDR_T* addr);
ZRT_SOCKET ZrtAcceptNow(ZRT_SOCKET s, ZRT_ADDR_T* peer);

// The thread's socket error in the platform's own numbers, and its time-out value.
int ZrtNativeSocketError();
void ZrtSetNativeSocketError(int code);
int ZrtNativeTimeoutError();
