// Passive decoding's throughput (goal: 0.8 of the bare exchange or more). Ours: buffers of
// 153599 bytes through DUZ_AZU_MatrixSendData to the simulated device, each announced, permitted
// and sent. The peer: the same exchange over a bare loopback socket, 20-byte announcement,
// 16-byte permission, the data. One decoder serves both sides: it reads in 64 KiB pieces, answers
// each announcement and counts the data, keeping nothing, so that the two differ in the sender.
// Both in one run, three rounds, the best of each.
#include <SimConnection.h>
#include <SimDevice.h>
#include <zentnetsdk/ZentNetSDK.h>
#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using simdev::Bytes;

constexpr std::size_t kBuffer = 153599;
constexpr int kBuffers = 400;  // about 61 MB a round
constexpr int kRounds = 3;
constexpr std::size_t kHead = 20;
constexpr std::size_t kRecord = 16;
constexpr std::size_t kPiece = 1 << 16;
constexpr std::uint32_t kCmdPassiveStart = 0x40538;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void U32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

std::uint32_t U32(const std::uint8_t* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

// The decoder's side of the exchange, fed whatever arrives: announcements answered with the
// permission record, data counted. Done once the expected data have all come.
class Decoder {
public:
    explicit Decoder(std::size_t expected) : expected_(expected) {
        std::memset(record_.data(), 0xA5, record_.size());
        U32(record_.data(), 1);
    }

    template <typename Answer>
    bool Take(const std::uint8_t* data, std::size_t n, const Answer& answer) {
        while (n > 0) {
            if (dataLeft_ > 0) {
                const std::size_t take = std::min(n, dataLeft_);
                dataLeft_ -= take;
                data += take;
                n -= take;
                if (Count(take)) return true;
                continue;
            }
            const std::size_t take = std::min(n, kHead - headHave_);
            std::memcpy(head_.data() + headHave_, data, take);
            headHave_ += take;
            data += take;
            n -= take;
            if (headHave_ < kHead) break;
            headHave_ = 0;
            dataLeft_ = U32(head_.data() + 4);
            if (!answer(record_.data(), record_.size())) return false;
        }
        return true;
    }

    bool Wait(std::chrono::seconds wait) {
        std::unique_lock<std::mutex> guard(lock_);
        return done_.wait_for(guard, wait, [&] { return finished_; });
    }
    std::size_t Counted() const { return counted_; }

private:
    bool Count(std::size_t n) {
        counted_ += n;
        if (counted_ < expected_) return false;
        {
            const std::lock_guard<std::mutex> guard(lock_);
            finished_ = true;
        }
        done_.notify_all();
        return true;
    }

    const std::size_t expected_;
    std::array<std::uint8_t, kHead> head_{};
    std::size_t headHave_ = 0;
    std::size_t dataLeft_ = 0;
    std::array<std::uint8_t, kRecord> record_{};
    std::size_t counted_ = 0;
    std::mutex lock_;
    std::condition_variable done_;
    bool finished_ = false;
};

const std::vector<std::uint8_t>& Payload() {
    static const std::vector<std::uint8_t> data = [] {
        std::vector<std::uint8_t> d(kBuffer);
        for (std::size_t i = 0; i < d.size(); ++i) d[i] = static_cast<std::uint8_t>(i * 7);
        return d;
    }();
    return data;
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
    Decoder peer(std::size_t{kBuffers} * kBuffer);
    std::thread decoder([&] {
        ZRT_SOCKET s = ZRT_Accept(server, nullptr, 10000);
        ZRT_SetNoDelay(s, 1);
        std::vector<std::uint8_t> piece(kPiece);
        const auto answer = [&](const std::uint8_t* d, std::size_t n) {
            return simdev::WriteAll(s, halt, d, n);
        };
        while (peer.Counted() < std::size_t{kBuffers} * kBuffer) {
            const int n = simdev::ReadSome(s, halt, piece.data(), piece.size());
            if (n <= 0 || !peer.Take(piece.data(), static_cast<std::size_t>(n), answer)) break;
        }
        ZRT_CloseSocket(s, 1);
    });
    ZRT_SOCKET client = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0);
    ZRT_ConnectWithTimeOut(client, &local, 10000);
    // The library's links send without delay; a bare socket that waits for acknowledgements of
    // the data before each small announcement would measure the delay, not the exchange.
    ZRT_SetNoDelay(client, 1);
    const auto& data = Payload();
    const auto start = Clock::now();
    bool ok = true;
    for (int i = 0; i < kBuffers && ok; ++i) {
        std::uint8_t head[kHead] = {};
        U32(head, kHead);
        U32(head + 4, static_cast<std::uint32_t>(kBuffer));
        std::uint8_t record[kRecord];
        ok = simdev::WriteAll(client, halt, head, sizeof head) &&
             simdev::ReadExact(client, halt, record, sizeof record) &&
             simdev::WriteAll(client, halt, data.data(), data.size());
    }
    ok = ok && peer.Wait(std::chrono::seconds(30));
    const double seconds = Seconds(Clock::now() - start);
    decoder.join();
    ZRT_CloseSocket(client, 0);
    ZRT_CloseSocket(server, 0);
    return ok ? seconds : -1;
}

// Ours: seconds for all buffers through the export, or a negative value on failure.
double Ours(simdev::SimDevice& device, LONG user) {
    Decoder peer(std::size_t{kBuffers} * kBuffer);
    device.SetVoiceSink([&](simdev::SimDevice::Connection& link, const std::uint8_t* d, std::size_t n) {
        peer.Take(d, n, [&](const std::uint8_t* r, std::size_t m) {
            return simdev::SimDevice::AnswerOn(link, r, m);
        });
    });
    DUZ_AZU_MATRIX_PASSIVE_START block{};
    block.wPassivePort = 8000;
    std::strcpy(block.sIPv4, "10.1.2.3");
    const LONG handle = DUZ_AZU_MatrixStartPassiveDecode(user, 0x105, &block);
    if (handle < 0) return -1;
    const auto& data = Payload();
    std::vector<char> buffer(data.begin(), data.end());
    const auto start = Clock::now();
    bool ok = true;
    for (int i = 0; i < kBuffers && ok; ++i)
        ok = DUZ_AZU_MatrixSendData(handle, buffer.data(), static_cast<DWORD>(buffer.size())) == TRUE;
    ok = ok && peer.Wait(std::chrono::seconds(30));
    const double seconds = Seconds(Clock::now() - start);
    DUZ_AZU_MatrixStopPassiveDecode(handle);
    device.SetVoiceSink({});
    return ok ? seconds : -2;
}

}  // namespace

int main() {
    simdev::SimDevice device;
    if (!device.Start(simdev::SimFamily::kIPv4) || !DUZ_AZU_Init()) return 1;
    simdev::SimScript start;
    start.holdLink = true;
    device.SetScript(kCmdPassiveStart, start);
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
