#include "common/ZrtAdapterList.h"

#include <cstring>
#include <new>

namespace {

ZRT_ADDR_STRING_T* Append(ZRT_ADDR_STRING_T** head) {
    auto* node = new (std::nothrow) ZRT_ADDR_STRING_T{};
    if (!node) return nullptr;
    ZRT_ADDR_STRING_T** tail = head;
    while (*tail) tail = &(*tail)->pNext;
    *tail = node;
    return node;
}

}  // namespace

ZRT_ADDR_STRING_T* ZrtAppendAddrString(ZRT_ADDR_STRING_T** head, const char* addr, const char* mask) {
    ZRT_ADDR_STRING_T* node = Append(head);
    if (!node) return nullptr;
    ZrtCopyText(node->szAddr, sizeof node->szAddr, addr);
    ZrtCopyText(node->szMask, sizeof node->szMask, mask);
    return node;
}

ZRT_ADDR_STRING_T* ZrtAppendRawAddr(ZRT_ADDR_STRING_T** head, const std::uint8_t raw[16]) {
    ZRT_ADDR_STRING_T* node = Append(head);
    if (node) std::memcpy(node->szAddr, raw, sizeof node->szAddr);
    return node;
}

void ZrtFreeAddrStrings(ZRT_ADDR_STRING_T* head) {
    while (head) {
        ZRT_ADDR_STRING_T* next = head->pNext;
        delete head;
        head = next;
    }
}

ZRT_ADAPTER_T* ZrtNewAdapter() {
    return new (std::nothrow) ZRT_ADAPTER_T{};
}

int ZRT_FreeAdapterInfo(ZRT_ADAPTER_T* first) {
    while (first) {
        ZRT_ADAPTER_T* next = first->pNext;
        ZrtFreeAddrStrings(first->pIpList);
        ZrtFreeAddrStrings(first->pGatewayList);
        ZrtFreeAddrStrings(first->pDhcpServer);
        ZrtFreeAddrStrings(first->pIpv6List);
        delete first;
        first = next;
    }
    return ZRT_OK;
}

int ZRT_FreeAddrInfo(ZRT_ADDRINFO_T* first) {
    while (first) {
        ZRT_ADDRINFO_T* next = first->pNext;
        delete[] first->pCanonName;
        delete first;
        first = next;
    }
    return ZRT_OK;
}

bool ZrtAppendAddrInfo(ZRT_ADDRINFO_T*** tail, const ZRT_ADDRINFO_T& fields, const char* canonName,
                       const void* addr, std::size_t addrLength) {
    auto* node = new (std::nothrow) ZRT_ADDRINFO_T{};
    if (!node) return false;
    node->iFlags = fields.iFlags;
    node->iFamily = fields.iFamily;
    node->iSockType = fields.iSockType;
    node->iProtocol = fields.iProtocol;
    if (canonName) {
        const std::size_t n = std::strlen(canonName);
        node->pCanonName = new (std::nothrow) char[n + 1];
        if (!node->pCanonName) {
            delete node;
            return false;
        }
        std::memcpy(node->pCanonName, canonName, n + 1);
    }
    if (addr && (fields.iFamily == ZRT_AF_INET || fields.iFamily == ZRT_AF_INET6)) {
        std::memcpy(&node->struAddr, addr,
                    addrLength < sizeof node->struAddr ? addrLength : sizeof node->struAddr);
        node->struAddr.wFamily = static_cast<std::uint16_t>(fields.iFamily);
    }
    **tail = node;
    *tail = &node->pNext;
    return true;
}
