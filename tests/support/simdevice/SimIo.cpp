#include "SimConnection.h"

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace simdev {

namespace {

// Pause between split pieces, so that the peer sees them as separate arrivals.
constexpr std::chrono::milliseconds kPieceGap{1};
constexpr std::uint32_t kConnectWaitMs = 3000;
std::atomic<std::uint32_t> g_sliceMs{50};
constexpr std::size_t kReadChunk = 1 << 20;
// A writable socket takes this much without blocking for long.
constexpr std::size_t kWriteChunk = 16384;

// Above 0 ready, 0 not yet, below 0 a failed socket or one already closed (-1).
int Ready(int socket, bool forWrite) {
    if (socket < 0) return -1;
    ZRT_FD_SET set;
    ZRT_FdZero(&set);
    ZRT_FdSet(socket, &set);
    const std::uint32_t slice = g_sliceMs.load();
    ZRT_TIMEVAL_T wait{static_cast<std::int32_t>(slice / 1000),
                       static_cast<std::int32_t>(slice % 1000 * 1000)};
    return ZRT_Select(socket + 1, forWrite ? nullptr : &set, forWrite ? &set : nullptr, nullptr, &wait);
}

}  // namespace

void SetReadSlice(std::chrono::milliseconds slice) {
    g_sliceMs = slice.count() > 0 ? static_cast<std::uint32_t>(slice.count()) : 1;
}

bool ReadExact(int socket, const std::atomic<bool>& halt, std::uint8_t* out, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        if (halt) return false;
        const int ready = Ready(socket, false);
        if (ready < 0) return false;
        if (ready == 0) continue;
        int r = ZRT_Recv(socket, out + got, static_cast<int>(std::min<std::size_t>(n - got, kReadChunk)));
        if (r <= 0) return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

int ReadSome(int socket, const std::atomic<bool>& halt, std::uint8_t* out, std::size_t n) {
    while (!halt) {
        const int ready = Ready(socket, false);
        if (ready < 0) return 0;
        if (ready == 0) continue;
        const int r = ZRT_Recv(socket, out, static_cast<int>(std::min<std::size_t>(n, kReadChunk)));
        return r > 0 ? r : 0;
    }
    return 0;
}

bool WriteAll(int socket, const std::atomic<bool>& halt, const std::uint8_t* data, std::size_t n) {
    std::size_t sent = 0;
    while (sent < n) {
        if (halt) return false;
        const int ready = Ready(socket, true);
        if (ready < 0) return false;
        if (ready == 0) continue;
        int r = ZRT_Send(socket, data + sent, static_cast<int>(std::min<std::size_t>(n - sent, kWriteChunk)));
        if (r <= 0) return false;
        sent += static_cast<std::size_t>(r);
    }
    return true;
}

bool WriteWithFault(int socket, const std::atomic<bool>& halt, const Bytes& bytes, const SimFault& fault) {
    const bool cut = fault.cutAfterBytes > 0 && fault.cutAfterBytes < bytes.size();
    const std::size_t length = cut ? fault.cutAfterBytes : bytes.size();
    const std::size_t step = fault.pieceBytes ? fault.pieceBytes : length;
    for (std::size_t at = 0; at < length; at += step) {
        if (at) std::this_thread::sleep_for(kPieceGap);
        if (!WriteAll(socket, halt, bytes.data() + at, std::min(step, length - at))) return false;
    }
    if (cut) ZRT_ShutDown(socket, ZRT_SHUT_BOTH);
    return !cut;
}

int PushToListener(SimFamily family, std::uint16_t port, const std::vector<Bytes>& messages,
                   const SimFault& fault, std::uint32_t holdMs) {
    ZRT_ADDR_T addr{};
    const bool v4 = family == SimFamily::kIPv4;
    if (ZRT_MakeAddrByString(v4 ? ZRT_AF_INET : ZRT_AF_INET6, v4 ? "127.0.0.1" : "::1", port, &addr) != 0)
        return 0;
    int s = ZRT_CreateSocket(v4 ? ZRT_AF_INET : ZRT_AF_INET6, ZRT_SOCK_STREAM, 0);
    if (s == -1) return 0;
    int whole = 0;
    const std::atomic<bool> never{false};
    if (ZRT_ConnectWithTimeOut(s, &addr, kConnectWaitMs) == 0) {
        ZRT_SetNoDelay(s, 1);
        for (const auto& m : messages) {
            Bytes wire = m;
            if (fault.corruptAt && *fault.corruptAt < wire.size()) wire[*fault.corruptAt] ^= 0xFF;
            if (!WriteWithFault(s, never, wire, fault)) break;
            ++whole;
        }
        if (holdMs) {
            // Held open until the listener closes it or the time is up.
            ZRT_SetTimeOut(s, 0, holdMs);
            std::uint8_t sink[256];
            while (ZRT_Recv(s, sink, sizeof sink) > 0) {
            }
        }
    }
    ZRT_CloseSocket(s, 1);
    return whole;
}

}  // namespace simdev
