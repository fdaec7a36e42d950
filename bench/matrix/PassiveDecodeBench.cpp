// Passive decoding's throughput (goal: 0.8 of the bare exchange or more). Ours: buffers of
// 153599 bytes through DUZ_AZU_MatrixSendData to the simulated decoder, each announced, permitted
// and sent. The peer: the same exchange over a bare loopback socket pair, 20-byte announcement,
// 16-byte permission, the data, with a reader on the other side that keeps every byte as the
// simulated device does. Both in one run, three rounds, the best of each.
#include <SimConnection.h>
#include <SimDecoder.h>
#include <SimDevice.h>
#include <zentnetsdk/ZentNetSDK.h>
#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using simdev::Bytes;

constexpr std::size_t kBuffer = 153599;
constexpr int kBuffers = 400;  // about 61 MB a round
constexpr int kRounds = 3;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

Bytes Payload(int i) {
    return Bytes(kBuffer, static_cast<std::uint8_t>(i));
}

void U32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// The bare exchange: seconds for all buffers, or a negative value on failure.
double Bare() {
    ZRT_SOCKET server = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0);
    ZRT_ADDR_T addr{};
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
    ZRT_Bind(server, &addr);
    ZRT_Listen(server, 1);
    ZRT_ADDR_T local{};
    ZRT_GetSockAddr(server, &local, nullptr);
    const std::atomic<bool> halt{false};
    std::size_t kept = 0;
    std::thread decoder([&] {
        ZRT_SOCKET s = ZRT_Accept(server, nullptr, 10000);
        Bytes all;
        all.reserve(std::size_t{kBuffers} * (kBuffer + 20));
        std::uint8_t head[20];
        std::uint8_t chunk[4096];
        for (int i = 0; i < kBuffers; ++i) {
            if (!simdev::ReadExact(s, halt, head, sizeof head)) break;
            all.insert(all.end(), head, head + sizeof head);
            std::uint8_t record[16];
            std::memset(record, 0xA5, sizeof record);
            U32(record, 1);
            if (!simdev::WriteAll(s, halt, record, sizeof record)) break;
            std::size_t left = kBuffer;
            while (left > 0) {
                const int n = simdev::ReadSome(s, halt, chunk, std::min(left, sizeof chunk));
                if (n <= 0) break;
                all.insert(all.end(), chunk, chunk + n);
                left -= static_cast<std::size_t>(n);
            }
        }
        kept = all.size();
        ZRT_CloseSocket(s, 1);
    });
    ZRT_SOCKET client = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0);
    ZRT_ConnectWithTimeOut(client, &local, 10000);
    const auto start = Clock::now();
    bool ok = true;
    for (int i = 0; i < kBuffers && ok; ++i) {
        const Bytes data = Payload(i);
        std::uint8_t head[20] = {};
        U32(head, 20);
        U32(head + 4, static_cast<std::uint32_t>(kBuffer));
        std::uint8_t record[16];
        ok = simdev::WriteAll(client, halt, head, sizeof head) &&
             simdev::ReadExact(client, halt, record, sizeof record) &&
             simdev::WriteAll(client, halt, data.data(), data.size());
    }
    decoder.join();
    const double seconds = Seconds(Clock::now() - start);
    ZRT_CloseSocket(client, 0);
    ZRT_CloseSocket(server, 0);
    return ok && kept == std::size_t{kBuffers} * (kBuffer + 20) ? seconds : -1;
}

// Ours: seconds for all buffers through the export, or a negative value on failure.
double Ours(simdev::SimDevice& device, LONG user) {
    device.ClearVoiceBytes();
    simdev::SimDecoder decoder(device);
    decoder.Run();
    DUZ_AZU_MATRIX_PASSIVE_START block{};
    block.wPassivePort = 8000;
    std::strcpy(block.sIPv4, "10.1.2.3");
    const LONG handle = DUZ_AZU_MatrixStartPassiveDecode(user, 0x105, &block);
    if (handle < 0) return -1;
    const auto start = Clock::now();
    bool ok = true;
    for (int i = 0; i < kBuffers && ok; ++i) {
        Bytes data = Payload(i);
        ok = DUZ_AZU_MatrixSendData(handle, reinterpret_cast<char*>(data.data()),
                                    static_cast<DWORD>(data.size())) == TRUE;
    }
    ok = ok && decoder.WaitData(std::size_t{kBuffers} * kBuffer, std::chrono::seconds(30));
    const double seconds = Seconds(Clock::now() - start);
    DUZ_AZU_MatrixStopPassiveDecode(handle);
    decoder.Halt();
    return ok ? seconds : -2;
}

}  // namespace

int main() {
    simdev::SimDevice device;
    if (!device.Start(simdev::SimFamily::kIPv4) || !DUZ_AZU_Init()) return 1;
    simdev::SimScript start;
    start.holdLink = true;
    device.SetScript(simdev::kCmdPassiveStart, start);
    const LONG user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    if (user < 0) return 1;
    double bare = 1e9, ours = 1e9;
    for (int r = 0; r < kRounds; ++r) {
        const double b = Bare();
        const double o = Ours(device, user);
        std::printf("  round %d: bare %.3f s, ours %.3f s\n", r + 1, b, o);
        if (b < 0 || o < 0) return 1;
        bare = std::min(bare, b);
        ours = std::min(ours, o);
    }
    const double mb = static_cast<double>(kBuffers) * kBuffer / 1e6;
    std::printf(
        "passive decoding, %d buffers of %zu bytes (%.0f MB): ours %.0f MB/s, bare exchange %.0f MB/s: "
        "%.2f x (goal 0.8)\n",
        kBuffers, kBuffer, mb, mb / ours, mb / bare, bare / ours);
    DUZ_AZU_Logout_V30(user);
    DUZ_AZU_Cleanup();
    device.Stop();
    return 0;
}
