// Small pieces the matrix road shares: the version that speaks the newer commands, the channel
// byte lead, replies padded to their record, and text fields copied up to their first zero.
#pragma once

#include <OneShot.h>
#include <UserView.h>

#include <cstdint>
#include <cstring>

namespace matrix {

constexpr std::uint32_t kNewerMatrixFrom = 0x0300209C;

inline bool NewerMatrix(const UserView& user) {
    return user.deviceVersion >= kNewerMatrixFrom;
}

// The channel's low byte, then three zero bytes.
inline COneShotRequest ChannelLead(std::uint32_t channel) {
    COneShotRequest r;
    r.Byte(static_cast<std::uint8_t>(channel)).Zeros(3);
    return r;
}

// A reply shorter than its record reads as zeros where it stopped.
inline void PadReply(DeviceReply& reply, std::size_t size) {
    if (reply.body.size() < size) reply.body.resize(size, 0);
}

// A text field: the source up to its first zero byte, the rest of the target zero.
template <typename T, std::size_t N, typename F, std::size_t M>
requires(sizeof(T) == 1 && sizeof(F) == 1) void CopyText(T (&to)[N], const F (&from)[M]) {
    constexpr std::size_t kMost = N < M ? N : M;
    std::memset(to, 0, N);
    const void* zero = std::memchr(from, 0, kMost);
    const std::size_t n = zero ? static_cast<std::size_t>(static_cast<const F*>(zero) - from) : kMost;
    std::memcpy(to, from, n);
}

}  // namespace matrix
