// Small pieces the matrix road shares: text fields copied up to their first zero. The newer
// commands are spoken from V30 on (RowVariant.h).
#pragma once

#include <OneShot.h>
#include <UserView.h>

#include <cstdint>
#include <cstring>

namespace matrix {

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
