// Building and freeing the adapter and resolved-address lists; shared by both back ends.
#pragma once

#include <zrt/ZrtAdapter.h>

#include "common/ZrtTextCopy.h"

// Appends at the tail; null when the allocation fails.
ZRT_ADDR_STRING_T* ZrtAppendAddrString(ZRT_ADDR_STRING_T** head, const char* addr, const char* mask);
ZRT_ADDR_STRING_T* ZrtAppendRawAddr(ZRT_ADDR_STRING_T** head, const std::uint8_t raw[16]);
void ZrtFreeAddrStrings(ZRT_ADDR_STRING_T* head);
ZRT_ADAPTER_T* ZrtNewAdapter();

// Appends one resolved address (family already 2 or 23, or another family left zero in the
// record); false when an allocation fails.
bool ZrtAppendAddrInfo(ZRT_ADDRINFO_T*** tail, const ZRT_ADDRINFO_T& fields, const char* canonName,
                       const void* addr, std::size_t addrLength);
