#include "GlobalCtrl.h"

#include <DottedQuad.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtAdapter.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kFamilyIPv4 = 0;
constexpr std::uint32_t kFamilyIPv6 = 1;
constexpr std::uint8_t kLoopbackV6[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

void CopyMac(std::uint8_t out[6], const ZRT_ADAPTER_T& adapter) {
    std::memset(out, 0, 6);
    std::memcpy(out, adapter.byAddr, std::min<std::uint32_t>(adapter.dwAddrLen, 6));
}

// Owns the adapter list for one refresh.
struct AdapterList {
    ZRT_ADAPTER_T* first = nullptr;
    ~AdapterList() {
        if (first) ZRT_FreeAdapterInfo(first);
    }
};

}  // namespace

// Refreshes both tables from the adapters. Entries that the refresh does not fill are cleared,
// so an address that went away cannot stay selectable.
int GlobalCtrl::GetLocalIP() {
    CZrtLockGuard guard(&m_settingsLock);
    AdapterList list;
    if (ZRT_GetAdapterInfo(&list.first) != 0) {
        SDK_LOG_ERR("GetLocalIP failed in op[GetAdapterInfo]");
        return -1;
    }
    std::memset(m_ipv4, 0, sizeof m_ipv4);
    std::memset(m_ipv6, 0, sizeof m_ipv6);
    std::uint32_t count4 = 0;
    std::uint32_t count6 = 0;
    for (const ZRT_ADAPTER_T* a = list.first; a; a = a->pNext) {
        for (const ZRT_ADDR_STRING_T* ip = a->pIpList; ip && count4 < kLocalAddressSlots; ip = ip->pNext) {
            char text[16] = {};
            std::memcpy(text, ip->szAddr, sizeof text - 1);
            if (std::strcmp(text, "127.0.0.1") == 0 || std::strcmp(text, "0.0.0.0") == 0) continue;
            LocalIPv4Entry& e = m_ipv4[count4];
            std::memcpy(e.text, text, sizeof text);
            e.address = ParseDottedQuadWord(text);
            CopyMac(e.mac, *a);
            e.valid = 1;
            SDK_LOG_INF("GetLocalIP get IPv4 No.%d [%#08x:%s]", count4, e.address, e.text);
            ++count4;
        }
        for (const ZRT_ADDR_STRING_T* ip = a->pIpv6List; ip && count6 < kLocalAddressSlots; ip = ip->pNext) {
            if (std::memcmp(ip->szAddr, kLoopbackV6, 16) == 0) continue;
            LocalIPv6Entry& e = m_ipv6[count6];
            std::memcpy(e.address, ip->szAddr, 16);
            CopyMac(e.mac, *a);
            e.valid = 1;
            const std::uint8_t* b = e.address;
            SDK_LOG_INF(
                "GetLocalIP get IPv6 No.%d "
                "[%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x]",
                count6, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12],
                b[13], b[14], b[15]);
            ++count6;
        }
    }
    if (count4 == 0) SDK_LOG_ERR("GetLocalIP failed to retrieve valid ip address");
    return 0;
}

int GlobalCtrl::GetSelectedIPv4(std::uint32_t* out) {
    CZrtLockGuard guard(&m_settingsLock);
    if (out) *out = m_ipv4[m_selectedIPv4.load()].address;
    return 0;
}

int GlobalCtrl::GetSelectedIPv4Text(char out[16]) {
    CZrtLockGuard guard(&m_settingsLock);
    if (out) std::memcpy(out, m_ipv4[m_selectedIPv4.load()].text, 16);
    return 0;
}

int GlobalCtrl::GetLocalMAC(std::uint8_t out[6]) {
    CZrtLockGuard guard(&m_settingsLock);
    if (!out) return 0;
    const std::uint8_t* mac = m_selectedFamily.load() == kFamilyIPv4 ? m_ipv4[m_selectedIPv4.load()].mac
                                                                     : m_ipv6[m_selectedIPv6.load()].mac;
    std::memcpy(out, mac, 6);
    return 0;
}

int GlobalCtrl::GetSelectedIPv6(std::uint8_t out[16]) {
    CZrtLockGuard guard(&m_settingsLock);
    if (out) std::memcpy(out, m_ipv6[m_selectedIPv6.load()].address, 16);
    return 0;
}

int GlobalCtrl::GetIPv4List(char out[16][16], std::uint32_t* count, std::uint32_t* bind) {
    CZrtLockGuard guard(&m_settingsLock);
    std::memset(out, 0, 16 * 16);
    std::uint32_t n = 0;
    while (n < kLocalAddressSlots && m_ipv4[n].valid) {
        std::memcpy(out[n], m_ipv4[n].text, 16);
        ++n;
    }
    if (count) *count = n;
    if (bind) *bind = static_cast<std::uint32_t>(m_bind.load());
    return 0;
}

int GlobalCtrl::GetIPv6List(std::uint8_t out[16][16], std::uint32_t* count, std::uint32_t* bind) {
    CZrtLockGuard guard(&m_settingsLock);
    std::memset(out, 0, 16 * 16);
    std::uint32_t n = 0;
    while (n < kLocalAddressSlots && m_ipv6[n].valid) {
        std::memcpy(out[n], m_ipv6[n].address, 16);
        ++n;
    }
    if (count) *count = n;
    if (bind) *bind = static_cast<std::uint32_t>(m_bind.load());
    return 0;
}

int GlobalCtrl::SetValidIP(const std::uint32_t* index, const std::uint32_t* bind) {
    CZrtLockGuard guard(&m_settingsLock);
    if (!index || *index >= kLocalAddressSlots || !m_ipv4[*index].valid) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    m_selectedIPv4 = *index;
    m_selectedFamily = kFamilyIPv4;
    m_bind = bind ? static_cast<std::int32_t>(*bind) : 0;
    return 0;
}

int GlobalCtrl::SetValidIPv6(const std::uint32_t* index, const std::uint32_t* bind) {
    CZrtLockGuard guard(&m_settingsLock);
    if (!index || *index >= kLocalAddressSlots || !m_ipv6[*index].valid) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    m_selectedIPv6 = *index;
    m_selectedFamily = kFamilyIPv6;
    m_bind = bind ? static_cast<std::int32_t>(*bind) : 0;
    return 0;
}
