#include <zrt/ZrtAdapter.h>

#include "common/ZrtAdapterList.h"

#include "ZrtNativeSocket.h"

hostent* ZRT_GetHostByName(const char* name) {
    return name ? gethostbyname(name) : nullptr;
}

int ZRT_GetAddrInfo(const char* node, const char* service, const ZRT_ADDRINFO_T* hints,
                    ZRT_ADDRINFO_T** out) {
    if (!out) return ZRT_ERROR;
    addrinfo native{};
    sockaddr_storage hintAddr;
    if (hints) {
        native.ai_flags = hints->iFlags;
        native.ai_family = ZrtToNativeFamily(hints->iFamily);
        native.ai_socktype = hints->iSockType;
        native.ai_protocol = hints->iProtocol;
        native.ai_canonname = hints->pCanonName;
        const int family = hints->struAddr.wFamily;
        if (family == ZRT_AF_INET || family == ZRT_AF_INET6) {
            native.ai_addrlen =
                static_cast<decltype(native.ai_addrlen)>(ZrtToNativeAddr(hints->struAddr, &hintAddr));
            native.ai_addr = reinterpret_cast<sockaddr*>(&hintAddr);
        }
    }
    addrinfo* list = nullptr;
    if (getaddrinfo(node, service, hints ? &native : nullptr, &list) != 0) return ZRT_ERROR;

    ZRT_ADDRINFO_T* first = nullptr;
    ZRT_ADDRINFO_T** tail = &first;
    for (const addrinfo* a = list; a; a = a->ai_next) {
        ZRT_ADDRINFO_T fields{};
        fields.iFlags = a->ai_flags;
        fields.iFamily = ZrtFromNativeFamily(a->ai_family);
        fields.iSockType = a->ai_socktype;
        fields.iProtocol = a->ai_protocol;
        if (!ZrtAppendAddrInfo(&tail, fields, a->ai_canonname, a->ai_addr, a->ai_addrlen)) {
            ZRT_FreeAddrInfo(first);
            freeaddrinfo(list);
            return ZRT_ERROR;
        }
    }
    freeaddrinfo(list);
    *out = first;
    return ZRT_OK;
}
