#include <zrt/ZrtSocket.h>

#include "common/ZrtSocketBackend.h"

int ZRT_SetTTL(ZRT_SOCKET s, int ttl) {
    return ZrtSetIntOption(s, ZrtIntOption::kTtl, ttl);
}
int ZRT_GetTTL(ZRT_SOCKET s, int* ttl) {
    return ZrtGetIntOption(s, ZrtIntOption::kTtl, ttl);
}
int ZRT_SetTTLV6(ZRT_SOCKET s, int hops) {
    return ZrtSetIntOption(s, ZrtIntOption::kTtlV6, hops);
}
int ZRT_GetTTLV6(ZRT_SOCKET s, int* hops) {
    return ZrtGetIntOption(s, ZrtIntOption::kTtlV6, hops);
}
int ZRT_SetMultiCastTTL(ZRT_SOCKET s, int ttl) {
    return ZrtSetIntOption(s, ZrtIntOption::kMulticastTtl, ttl);
}
int ZRT_SetMultiCastTTLV6(ZRT_SOCKET s, int hops) {
    return ZrtSetIntOption(s, ZrtIntOption::kMulticastTtlV6, hops);
}
int ZRT_SetTOS(ZRT_SOCKET s, int tos) {
    return ZrtSetIntOption(s, ZrtIntOption::kTos, tos);
}
int ZRT_GetTOS(ZRT_SOCKET s, int* tos) {
    return ZrtGetIntOption(s, ZrtIntOption::kTos, tos);
}
int ZRT_SetReuseAddr(ZRT_SOCKET s, int on) {
    return ZrtSetIntOption(s, ZrtIntOption::kReuseAddr, on);
}
int ZRT_SetNoDelay(ZRT_SOCKET s, int on) {
    return ZrtSetIntOption(s, ZrtIntOption::kNoDelay, on);
}
int ZRT_SetBroadcast(ZRT_SOCKET s) {
    return ZrtSetIntOption(s, ZrtIntOption::kBroadcast, 1);
}

int ZRT_SetBuffSize(ZRT_SOCKET s, std::uint32_t sendSize, std::uint32_t recvSize) {
    int result = ZRT_OK;
    if (recvSize != 0 && ZrtSetIntOption(s, ZrtIntOption::kRecvBuf, static_cast<int>(recvSize)) != 0)
        result = ZRT_ERROR;
    if (sendSize != 0 && ZrtSetIntOption(s, ZrtIntOption::kSendBuf, static_cast<int>(sendSize)) != 0)
        result = ZRT_ERROR;
    return result;
}

int ZRT_GetBuffSize(ZRT_SOCKET s, std::uint32_t* sendSize, std::uint32_t* recvSize) {
    int result = ZRT_OK;
    int value = 0;
    if (recvSize) {
        if (ZrtGetIntOption(s, ZrtIntOption::kRecvBuf, &value) == 0)
            *recvSize = static_cast<std::uint32_t>(value);
        else
            result = ZRT_ERROR;
    }
    if (sendSize) {
        if (ZrtGetIntOption(s, ZrtIntOption::kSendBuf, &value) == 0)
            *sendSize = static_cast<std::uint32_t>(value);
        else
            result = ZRT_ERROR;
    }
    return result;
}
