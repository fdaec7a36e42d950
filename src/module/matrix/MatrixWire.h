// Small pieces the matrix road shares: the version that speaks the newer commands and text
// fields copied up to their first zero.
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
inline bool OlderMatrix(const UserView& user) {
    return !NewerMatrix(user);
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
