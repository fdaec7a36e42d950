// The bounded receive under every private-protocol read: exactly `wanted` bytes within a total
// wait, or the reason it failed.
#pragma once

#include <zrt/ZrtSocket.h>

#include <atomic>
#include <cstdint>
#include <span>

// Results of ReceiveExactly; the last error is set to the same code unless the link is stopping
// (a receive ended by the owner's close is no device fault).
constexpr int kRecvOk = 0;
constexpr int kRecvFailed = 9;
constexpr int kRecvTimedOut = 10;
constexpr int kRecvClosed = 73;

// Whether ReceiveExactly receives before its first wait (a stream, which mostly has bytes waiting)
// or waits first (a reply, read right after its request went out).
enum class RecvFirst { kReceive, kWait };

// Receives wanted bytes into buffer within waitMs in all. The socket and the stopping flag are
// read through references so that a close on another thread is seen at once. count, when given,
// is set to the bytes received also on failure. A receive of 0 bytes returns at once.
// On a stream socket, ahead takes what the last receive also brought of the bytes that follow,
// without waiting for them (aheadCount, when given, says how many; 0 unless the whole arrived).
int ReceiveExactly(const std::atomic<ZRT_SOCKET>& socket, std::uint8_t* buffer, std::uint32_t wanted,
                   std::uint32_t* count, std::uint32_t waitMs, const std::atomic<bool>& stopping,
                   RecvFirst first = RecvFirst::kReceive, std::span<std::uint8_t> ahead = {},
                   std::uint32_t* aheadCount = nullptr);
