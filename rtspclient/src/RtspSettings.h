// Process-wide settings of the client: the receive time-out and the local address of every
// binding.
#pragma once

#include <zrt/ZrtAddr.h>

#include <cstdint>

namespace rtsp {

void SetRecvTimeoutSetting(std::uint32_t ms);
// The one setting serves three waits, each with its own default for 0.
std::uint32_t ReplyTimeoutMs();     // 15000
std::uint32_t InterleavedPollMs();  // 20
std::uint32_t RtpPollMs();          // 10

constexpr std::size_t kMaxIpv4Text = 15;
constexpr std::size_t kMaxIpv6Text = 47;

// False for a text too long for its family or another family; null or empty clears the address.
bool SetLocalAddress(const char* text, int family);
// The local address of that family with the port, the any-address when none is set. 0 or -1.
int MakeLocalAddress(int family, std::uint16_t port, ZRT_ADDR_T& out);

}  // namespace rtsp
