// Translation between the runtime's address records and the system's socket addresses.
#pragma once

#include <zrt/ZrtAddr.h>

#include <sys/socket.h>

// The system address and its length: 16 bytes for family 2, 28 otherwise.
socklen_t ZrtToNativeAddr(const ZRT_ADDR_T& addr, sockaddr_storage* out);
// Zeroes out and fills it from an IPv4 or IPv6 address; other families leave it zero.
void ZrtFromNativeAddr(const sockaddr* addr, socklen_t length, ZRT_ADDR_T* out);
int ZrtToNativeFamily(int family);
int ZrtFromNativeFamily(int family);
