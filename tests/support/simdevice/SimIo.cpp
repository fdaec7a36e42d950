#include "SimConnection.h"

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <chrono>
#include <thread>

namespace simdev {

namespace {

// Pause between split pieces, so that the peer sees them as separate arrivals.
constexpr std::chrono::milliseconds kPieceGap{1};
constexpr std::uint32_t kConnectWaitMs = 3000;

}  // namespace

bool ReadExact(int socket, std::uint8_t* out, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        int r = ZRT_Recv(socket, out + got, static_cast<int>(std::min<std::size_t>(n - got, 1 << 20)));
        if (r <= 0) return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

bool WriteAll(int socket, const std::uint8_t* data, std::size_t n) {
    std::size_t sent = 0;
    while (sent < n) {
        int r = ZRT_Send(socket, data + sent, static_cast<int>(std::min<std::size_t>(n - sent, 1 << 20)));
        if (r <= 0) return false;
        sent += static_cast<std::size_t>(r);
    }
    return true;
}

bool WriteWithFault(int socket, const Bytes& bytes, const SimFault& fault) {
    const bool cut = fault.cutAfterBytes > 0 && fault.cutAfterBytes < bytes.size();
    const std::size_t length = cut ? fault.cutAfterBytes : bytes.size();
    const std::size_t step = fault.pieceBytes ? fault.pieceBytes : length;
    for (std::size_t at = 0; at < length; at += step) {
        if (at) std::this_thread::sleep_for(kPieceGap);
        if (!WriteAll(socket, bytes.data() + at, std::min(step, length - at))) return false;
    }
    if (cut) ZRT_ShutDown(socket, ZRT_SHUT_BOTH);
    return !cut;
}

int PushToListener(SimFamily family, std::uint16_t port, const std::vector<Bytes>& messages, const SimFault& fault,
                   std::uint32_t holdMs) {
    ZRT_ADDR_T addr{};
    const bool v4 = family == SimFamily::kIPv4;
    if (ZRT_MakeAddrByString(v4 ? ZRT_AF_INET : ZRT_AF_INET6, v4 ? "127.0.0.1" : "::1", port, &addr) != 0) return 0;
    int s = ZRT_CreateSocket(v4 ? ZRT_AF_INET : ZRT_AF_INET6, ZRT_SOCK_STREAM, 0);
    if (s == -1) return 0;
    int whole = 0;
    if (ZRT_ConnectWithTimeOut(s, &addr, kConnectWaitMs) == 0) {
        ZRT_SetNoDelay(s, 1);
        for (const auto& m : messages) {
            Bytes wire = m;
            if (fault.corruptAt && *fault.corruptAt < wire.size()) wire[*fault.corruptAt] ^= 0xFF;
            if (!WriteWithFault(s, wire, fault)) break;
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
