// The adapter-list library, bound at the runtime's first start.
#pragma once

#include <winsock2.h>
#include <ws2tcpip.h>

#include <iphlpapi.h>

using ZrtGetAdaptersInfoFn = DWORD(WINAPI*)(PIP_ADAPTER_INFO, PULONG);
using ZrtGetAdaptersAddressesFn = ULONG(WINAPI*)(ULONG, ULONG, PVOID, PIP_ADAPTER_ADDRESSES, PULONG);
using ZrtGetIfEntryFn = DWORD(WINAPI*)(PMIB_IFROW);

struct ZrtIpHelper {
    HMODULE module;
    ZrtGetAdaptersInfoFn getAdaptersInfo;
    ZrtGetAdaptersAddressesFn getAdaptersAddresses;
};

// The binding; changed only under the runtime's init lock.
ZrtIpHelper& ZrtIpHelperBinding();
