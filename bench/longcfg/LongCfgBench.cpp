// Long remote configuration speed goals, each beside its peer measured in the same run:
//   - pull throughput: 8 MiB of 644-byte N+1 records in batches of 128 through
//     DUZ_AZU_GetNextRemoteConfig, against a bare loopback client that reads the same batches,
//     converts each record with the same map and answers each with the same control frame
//     (goal: 0.7 or more);
//   - a 64 MB upload through DUZ_AZU_StartRemoteConfig (6172) on a local network, against a bare
//     loopback socket sending the same file in the same 36864-byte packets (goal: 0.8 or more).
// The device side of both is one cheap peer: the batches are built once, and what arrives is
// counted in 64 KiB reads, not kept, so that the two sides differ in the library alone.
#include <LongCfgRecords.h>
#include <SimConnection.h>
#include <SimDevice.h>
#include <zentnetsdk/ZentNetSDK.h>
#include <zentnetsdk/ZentNetSDKRemoteConfig.h>
#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using simdev::Bytes;

constexpr std::uint32_t kRecordSize = 644;
constexpr std::uint32_t kBatchRecords = 128;
constexpr std::uint32_t kBatches = (8u << 20) / (kRecordSize * kBatchRecords) + 1;
constexpr std::uint32_t kCmdNPlusOne = 0x116226;
constexpr std::uint32_t kCmdUpload = 0x11628A;
constexpr std::size_t kUploadBytes = std::size_t{64} << 20;
constexpr std::size_t kPacket = 36864;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void Be32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// One batch: length, status 1001, count 128, then the records (u16 644 at 0, mode at 516).
Bytes Batch(std::uint32_t k) {
    Bytes b(12 + kRecordSize * kBatchRecords);
    Be32(b.data(), static_cast<std::uint32_t>(b.size()));
    Be32(b.data() + 4, 1001);
    Be32(b.data() + 8, kBatchRecords);
    for (std::uint32_t i = 0; i < kBatchRecords; ++i) {
        std::uint8_t* r = b.data() + 12 + i * kRecordSize;
        r[0] = kRecordSize >> 8;
        r[1] = kRecordSize & 0xFF;
        r[516] = static_cast<std::uint8_t>(k & 1);
        Be32(r + 96, k * kBatchRecords + i);
    }
    return b;
}

const std::vector<Bytes>& Batches() {
    static const std::vector<Bytes> all = [] {
        std::vector<Bytes> b;
        b.reserve(kBatches);
        for (std::uint32_t k = 0; k < kBatches; ++k) b.push_back(Batch(k));
        return b;
    }();
    return all;
}

Bytes Words(std::uint32_t a, std::uint32_t b) {
    Bytes w(8);
    Be32(w.data(), a);
    Be32(w.data() + 4, b);
    return w;
}

bool RecvAll(ZRT_SOCKET s, std::uint8_t* out, std::size_t n) {
    while (n > 0) {
        const int got = ZRT_Recv(s, out, static_cast<int>(n));
        if (got <= 0) return false;
        out += got;
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

struct Pair {
    ZRT_SOCKET server = ZRT_INVALID_SOCKET;
    ZRT_SOCKET client = ZRT_INVALID_SOCKET;
    ZRT_ADDR_T local{};
    Pair() {
        server = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0);
        ZRT_ADDR_T addr{};
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
        ZRT_Bind(server, &addr);
        ZRT_Listen(server, 1);
        ZRT_GetSockAddr(server, &local, nullptr);
        client = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0);
    }
    ~Pair() {
        ZRT_CloseSocket(client, 0);
        ZRT_CloseSocket(server, 0);
    }
};

// The peer of the pull: the device side writes each batch and waits for its answer; the client
// converts every record and answers.
double BarePull() {
    Pair p;
    const std::atomic<bool> halt{false};
    const auto start = Clock::now();
    std::thread device([&] {
        ZRT_SOCKET s = ZRT_Accept(p.server, nullptr, 10000);
        ZRT_SetNoDelay(s, 1);
        std::uint8_t answer[8];
        for (const Bytes& b : Batches())
            if (!simdev::WriteAll(s, halt, b.data(), b.size()) || !RecvAll(s, answer, sizeof answer)) break;
        const Bytes end = Words(8, 1000);
        simdev::WriteAll(s, halt, end.data(), end.size());
        RecvAll(s, answer, sizeof answer);
        ZRT_CloseSocket(s, 1);
    });
    ZRT_ConnectWithTimeOut(p.client, &p.local, 10000);
    ZRT_SetNoDelay(p.client, 1);
    std::vector<std::uint8_t> message(Batches().front().size());
    std::vector<std::uint8_t> record(kRecordSize);
    const Bytes more = Words(8, 0x2000);
    const Bytes last = Words(8, 0x2001);
    std::vector<std::uint8_t> host(sizeof(DUZ_AZU_NPLUSONE_DEVICE));
    std::uint64_t records = 0;
    for (;;) {
        std::uint8_t head[8];
        if (!RecvAll(p.client, head, sizeof head)) break;
        const std::uint32_t length =
            (std::uint32_t{head[0]} << 24) | (head[1] << 16) | (head[2] << 8) | head[3];
        message.resize(length - 8);
        if (!RecvAll(p.client, message.data(), message.size())) break;
        const bool finished = head[6] == 0x03 && head[7] == 0xE8;
        if (!finished) {
            for (std::uint32_t i = 0; i < kBatchRecords; ++i) {
                std::memcpy(record.data(), message.data() + 4 + i * kRecordSize, kRecordSize);
                if (ConvertNPlusOneDeviceRecord(record, host) == 0) ++records;
            }
        }
        const Bytes& answer = finished ? last : more;
        ZRT_Send(p.client, answer.data(), static_cast<int>(answer.size()));
        if (finished) break;
    }
    const double seconds = Seconds(Clock::now() - start);
    device.join();
    if (records != std::uint64_t{kBatches} * kBatchRecords)
        std::printf("bare pull lost records: %llu\n", static_cast<unsigned long long>(records));
    return seconds;
}

double OursPull(simdev::SimDevice& device, LONG user) {
    simdev::SimScript script;
    script.holdLink = true;
    device.SetScript(kCmdNPlusOne, script);
    // Each answer (8 bytes) that arrives sends the next batch, then the end frame.
    const Bytes end = Words(8, 1000);
    std::size_t answered = 0;
    device.SetVoiceSink([&](simdev::SimDevice::Connection& link, const std::uint8_t*, std::size_t n) {
        const std::size_t before = answered / 8;
        answered += n;
        for (std::size_t k = before + 1; k <= answered / 8; ++k) {
            if (k < kBatches)
                simdev::SimDevice::AnswerOn(link, Batches()[k].data(), Batches()[k].size());
            else if (k == kBatches)
                simdev::SimDevice::AnswerOn(link, end.data(), end.size());
        }
    });
    const LONG handle = DUZ_AZU_StartRemoteConfig(user, 6222, nullptr, 0, nullptr, nullptr);
    if (handle < 0) return -1;
    const auto start = Clock::now();
    device.PushFrame(Batches().front());
    std::vector<std::uint8_t> out(sizeof(DUZ_AZU_NPLUSONE_DEVICE));
    std::uint64_t records = 0;
    for (;;) {
        const LONG status = DUZ_AZU_GetNextRemoteConfig(handle, out.data(), static_cast<DWORD>(out.size()));
        if (status == static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_RECORD))
            ++records;
        else if (status == static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_WAIT))
            std::this_thread::yield();
        else
            break;
    }
    const double seconds = Seconds(Clock::now() - start);
    DUZ_AZU_StopRemoteConfig(handle);
    device.SetVoiceSink({});
    if (records != std::uint64_t{kBatches} * kBatchRecords)
        std::printf("pull lost records: %llu\n", static_cast<unsigned long long>(records));
    return seconds;
}

// Counts what arrives until the expected bytes are in, in 64 KiB reads, keeping nothing.
class Counter {
public:
    explicit Counter(std::uint64_t expected) : expected_(expected) {}
    void Add(std::size_t n) {
        if ((count_ += n) < expected_) return;
        {
            const std::lock_guard<std::mutex> guard(lock_);
            finished_ = true;
        }
        done_.notify_all();
    }
    bool Wait(std::chrono::seconds wait) {
        std::unique_lock<std::mutex> guard(lock_);
        return done_.wait_for(guard, wait, [&] { return finished_; });
    }
    std::uint64_t Count() const { return count_; }

private:
    const std::uint64_t expected_;
    std::atomic<std::uint64_t> count_{0};
    std::mutex lock_;
    std::condition_variable done_;
    bool finished_ = false;
};

constexpr std::size_t kPiece = 1 << 16;

// The peer of the upload: the same file in 36864-byte packets on a loopback socket, the first
// behind the same length word, to a receiver that reads as the simulated device does.
double BareUpload(const std::string& path) {
    Pair p;
    Counter received(kUploadBytes + 4);
    const std::atomic<bool> halt{false};
    std::thread receiver([&] {
        ZRT_SOCKET s = ZRT_Accept(p.server, nullptr, 10000);
        std::vector<std::uint8_t> piece(kPiece);
        for (;;) {
            const int n = simdev::ReadSome(s, halt, piece.data(), piece.size());
            if (n <= 0) break;
            received.Add(static_cast<std::size_t>(n));
        }
        ZRT_CloseSocket(s, 0);
    });
    const auto start = Clock::now();
    ZRT_ConnectWithTimeOut(p.client, &p.local, 10000);
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> packet(kPacket);
    Be32(packet.data(), static_cast<std::uint32_t>(kUploadBytes + 4));
    std::size_t head = 4;
    for (;;) {
        file.read(reinterpret_cast<char*>(packet.data() + head),
                  static_cast<std::streamsize>(kPacket - head));
        const auto got = static_cast<std::size_t>(file.gcount());
        if (got == 0) break;
        simdev::WriteAll(p.client, halt, packet.data(), head + got);
        head = 0;
    }
    ZRT_CloseSocket(p.client, 1);
    p.client = ZRT_INVALID_SOCKET;
    receiver.join();
    const double seconds = Seconds(Clock::now() - start);
    if (received.Count() != kUploadBytes + 4)
        std::printf("bare upload lost bytes: %llu\n", static_cast<unsigned long long>(received.Count()));
    return seconds;
}

double OursUpload(simdev::SimDevice& device, LONG user, const std::string& path) {
    simdev::SimScript script;
    script.holdLink = true;
    device.SetScript(kCmdUpload, script);
    Counter received(kUploadBytes + 4);
    device.SetVoiceSink(
        [&](simdev::SimDevice::Connection&, const std::uint8_t*, std::size_t n) { received.Add(n); });
    DUZ_AZU_LONGCFG_UPLOAD_COND cond{};
    std::memcpy(cond.szFilePath, path.c_str(), path.size() + 1);
    const auto start = Clock::now();
    const LONG handle = DUZ_AZU_StartRemoteConfig(user, 6172, &cond, sizeof cond, nullptr, nullptr);
    if (handle < 0) return -1;
    const bool whole = received.Wait(std::chrono::seconds(120));
    const double seconds = Seconds(Clock::now() - start);
    DUZ_AZU_StopRemoteConfig(handle);
    device.SetVoiceSink({});
    if (!whole) std::printf("upload incomplete\n");
    return seconds;
}

}  // namespace

int main() {
    // The upload's file lives in a folder of the run's own.
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("zent-bench-longcfg-" + std::to_string(Clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder, error);
    const std::string path = (folder / "upload.bin").string();
    {
        std::ofstream out(path, std::ios::binary);
        std::vector<char> chunk(1 << 20);
        for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(i * 31);
        for (std::size_t i = 0; i < kUploadBytes / chunk.size(); ++i) out.write(chunk.data(), chunk.size());
    }
    simdev::SimDevice device;
    if (!device.Start(simdev::SimFamily::kIPv4)) return 1;
    DUZ_AZU_Init();
    DUZ_AZU_SetNetworkEnvironment(0);
    const LONG user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    if (user < 0) return 1;
    // Each side runs five times, alternating with its peer, and the best of each counts: one pull
    // lasts tens of milliseconds, which one busy moment of the machine can double.
    constexpr int kRounds = 5;
    double oursPull = 1e9;
    double barePull = 1e9;
    double oursUpload = 1e9;
    double bareUpload = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const double ours = OursPull(device, user);
        if (ours > 0) oursPull = std::min(oursPull, ours);
        barePull = std::min(barePull, BarePull());
    }
    for (int round = 0; round < kRounds; ++round) {
        const double ours = OursUpload(device, user, path);
        if (ours > 0) oursUpload = std::min(oursUpload, ours);
        bareUpload = std::min(bareUpload, BareUpload(path));
    }
    const double bytes = double{kBatches} * kBatchRecords * kRecordSize;
    std::printf(
        "pull: %u batches of %u records (%.1f MiB), best of %d: ours %.3f s (%.1f MiB/s), bare %.3f s "
        "(%.1f MiB/s): %.2fx (goal >= 0.7)\n",
        kBatches, kBatchRecords, bytes / (1 << 20), kRounds, oursPull, bytes / (1 << 20) / oursPull, barePull,
        bytes / (1 << 20) / barePull, barePull / oursPull);
    const double mb = double(kUploadBytes) / (1 << 20);
    std::printf(
        "upload: %.0f MiB, best of %d: ours %.3f s (%.1f MiB/s), bare %.3f s (%.1f MiB/s): %.2fx (goal >= "
        "0.8)\n",
        mb, kRounds, oursUpload, mb / oursUpload, bareUpload, mb / bareUpload, bareUpload / oursUpload);
    DUZ_AZU_Logout_V30(user);
    DUZ_AZU_Cleanup();
    device.Stop();
    std::filesystem::remove_all(folder, error);
    return 0;
}
