#include "RtspSettings.h"

#include "RtspLog.h"

#include <zrt/ZrtMutex.h>

#include <atomic>
#include <cstring>
#include <string>

namespace rtsp {
namespace {

constexpr std::uint32_t kDefaultReplyMs = 15000;
constexpr std::uint32_t kDefaultInterleavedPollMs = 20;
constexpr std::uint32_t kDefaultRtpPollMs = 10;

std::atomic<std::uint32_t> g_recvTimeout{0};

struct LocalAddresses {
    CZrtMutex lock;
    char ipv4[kMaxIpv4Text + 1] = {};
    char ipv6[kMaxIpv6Text + 1] = {};
};

LocalAddresses& Addresses() {
    static LocalAddresses addresses;
    return addresses;
}

std::uint32_t OrDefault(std::uint32_t value, std::uint32_t fallback) {
    return value ? value : fallback;
}

}  // namespace

void SetRecvTimeoutSetting(std::uint32_t ms) {
    g_recvTimeout.store(ms);
}
std::uint32_t ReplyTimeoutMs() {
    return OrDefault(g_recvTimeout.load(), kDefaultReplyMs);
}
std::uint32_t InterleavedPollMs() {
    return OrDefault(g_recvTimeout.load(), kDefaultInterleavedPollMs);
}
std::uint32_t RtpPollMs() {
    return OrDefault(g_recvTimeout.load(), kDefaultRtpPollMs);
}

bool SetLocalAddress(const char* text, int family) {
    const std::size_t length = text ? std::strlen(text) : 0;
    LocalAddresses& addresses = Addresses();
    CZrtLockGuard guard(&addresses.lock);
    if (family == ZRT_AF_INET) {
        if (length > kMaxIpv4Text) {
            RtspLog(kLogError, "The ipv4's len(%zu) is wrong!", length);
            return false;
        }
        std::memcpy(addresses.ipv4, length ? text : "", length);
        addresses.ipv4[length] = '\0';
        return true;
    }
    if (family == ZRT_AF_INET6) {
        if (length > kMaxIpv6Text) {
            RtspLog(kLogError, "The ipv6's len(%zu) is wrong!", length);
            return false;
        }
        std::memcpy(addresses.ipv6, length ? text : "", length);
        addresses.ipv6[length] = '\0';
        return true;
    }
    RtspLog(kLogError, "The ip family(%d) is wrong!", family);
    return false;
}

int MakeLocalAddress(int family, std::uint16_t port, ZRT_ADDR_T& out) {
    LocalAddresses& addresses = Addresses();
    CZrtLockGuard guard(&addresses.lock);
    const char* text = family == ZRT_AF_INET6 ? addresses.ipv6 : addresses.ipv4;
    return ZRT_MakeAddrByString(family, text, port, &out);
}

}  // namespace rtsp
