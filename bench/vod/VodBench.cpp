// Playback speed goals, each beside its peer measured in the same run:
//   - 512 paused playbacks: the process's processor time over ten seconds, in percent of one
//     core (goal: under 2). The recorder runs as a program of its own, so that only the SDK's
//     threads are counted.
//   - a 1 GB download: its throughput against a bare loopback socket copied into a file with the
//     same frames from the same generator and the device's own send (goal: 0.9 or more against 64 KB and 256
//     KB reads), and the resident memory it grows.
//   - the same 1 GB as a file download (DUZ_AZU_StartDownload, type 1) against the bare copy with
//     64 KB reads (goal: 0.9 or more).
// The 32-bit build has the two downloads too (bench_vod.exe --download, run by hand under Wine).
#include <SimConnection.h>
#include <SimDevice.h>
#include <zentnetsdk/ZentNetSDK.h>
#include <zrt/ZrtAddr.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtSocket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using simdev::Bytes;

constexpr int kPausedSessions = 512;
constexpr auto kIdleWindow = std::chrono::seconds(10);
constexpr std::size_t kFramePayload = 64 * 1024;
constexpr std::size_t kDownloadBytes = std::size_t{1} << 30;
constexpr std::size_t kFrames = kDownloadBytes / kFramePayload;

Bytes Frame(std::uint32_t status, std::size_t payload, std::uint8_t seed) {
    Bytes f(payload + 8);
    const auto length = static_cast<std::uint32_t>(f.size());
    for (int i = 0; i < 4; ++i) {
        f[i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
        f[4 + i] = static_cast<std::uint8_t>(status >> (24 - 8 * i));
    }
    std::memset(f.data() + 8, seed, payload);
    return f;
}

// The frames of the download: kFrames of data, then the end.
Bytes DownloadFrame(std::size_t i) {
    if (i < kFrames) return Frame(20, kFramePayload, static_cast<std::uint8_t>(i));
    if (i == kFrames) return Frame(21, 0, 0);
    return {};
}

// The resident memory in KB, or -1 where the process status file does not exist.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void PausedPlaybacks() {
#ifdef _WIN32
    // The recorder would run as a program of its own; the Windows build measures the downloads.
    std::printf("paused playbacks: measured in the Linux build only\n");
#else
    FILE* device = popen(SIMDEVICE_PROGRAM " --silent-playback & echo pid $!", "r");
    if (!device) return;
    long pid = -1;
    unsigned port = 0;
    char line[128];
    while ((pid < 0 || port == 0) && std::fgets(line, sizeof line, device)) {
        std::sscanf(line, "pid %ld", &pid);
        std::sscanf(line, "port %u", &port);
    }
    DUZ_AZU_Init();
    const LONG user =
        DUZ_AZU_Login_V30("127.0.0.1", static_cast<unsigned short>(port), "admin", "12345", nullptr);
    std::vector<LONG> handles;
    DUZ_AZU_TIME begin{2026, 1, 1, 0, 0, 0};
    DUZ_AZU_TIME end{2026, 1, 1, 1, 0, 0};
    for (int i = 0; i < kPausedSessions && user >= 0; ++i) {
        const LONG h = DUZ_AZU_PlayBackByTime(user, 1, &begin, &end, nullptr);
        if (h < 0) break;
        DUZ_AZU_PlayBackControl(h, 3, 0, nullptr);
        handles.push_back(h);
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::clock_t cpu0 = std::clock();
    const auto wall0 = Clock::now();
    std::this_thread::sleep_for(kIdleWindow);
    const double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
    const double wall = Seconds(Clock::now() - wall0);
    std::printf(
        "paused playbacks: %zu sessions, %.3f s processor time in %.1f s: %.2f%% of one core (goal < 2%%)\n",
        handles.size(), cpu, wall, 100.0 * cpu / wall);
    for (LONG h : handles) DUZ_AZU_StopPlayBack(h);
    DUZ_AZU_Logout(user);
    DUZ_AZU_Cleanup();
    if (pid > 0) kill(static_cast<pid_t>(pid), SIGTERM);
    pclose(device);
#endif
}

// The peer: the same frames over a loopback socket, received and written into a file.
double BareCopy(const char* path, std::size_t bufferSize) {
    ZRT_SOCKET server = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0);
    ZRT_ADDR_T addr{};
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
    ZRT_Bind(server, &addr);
    ZRT_Listen(server, 1);
    ZRT_ADDR_T local{};
    ZRT_GetSockAddr(server, &local, nullptr);
    ZRT_SOCKET client = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0);
    const auto start = Clock::now();
    const std::atomic<bool> halt{false};
    std::thread sender([&] {
        ZRT_SOCKET s = ZRT_Accept(server, nullptr, 10000);
        for (std::size_t i = 0;; ++i) {
            const Bytes f = DownloadFrame(i);
            if (f.empty()) break;
            // The device's own send, so that the two sides differ only in how they receive.
            if (!simdev::WriteAll(s, halt, f.data(), f.size())) break;
        }
        ZRT_CloseSocket(s, 1);
    });
    ZRT_ConnectWithTimeOut(client, &local, 10000);
    FILE* out = std::fopen(path, "wb");
    std::vector<std::uint8_t> buffer(bufferSize);
    for (;;) {
        const int n = ZRT_Recv(client, buffer.data(), static_cast<int>(buffer.size()));
        if (n <= 0) break;
        std::fwrite(buffer.data(), 1, static_cast<std::size_t>(n), out);
    }
    std::fclose(out);
    const double seconds = Seconds(Clock::now() - start);
    sender.join();
    ZRT_CloseSocket(client, 0);
    ZRT_CloseSocket(server, 0);
    return seconds;
}

struct DownloadRun {
    double seconds = 0;
    int position = 0;
    long rssBefore = 0;
    long rssMax = 0;
};

DownloadRun OursDownload() {
    DownloadRun run;
    simdev::SimDevice device;
    if (!device.Start(simdev::SimFamily::kIPv4)) return run;
    simdev::SimPlayback playback;
    Bytes reply(16, 0);
    reply[0] = 0x40;  // 1 GB
    const Bytes header(40, 0x49);
    reply[15] = 40;
    reply.insert(reply.end(), header.begin(), header.end());
    playback.startReply = reply;
    playback.next = DownloadFrame;
    device.SetPlayback(playback);
    DUZ_AZU_Init();
    const LONG user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    char name[] = "bench";
    char ours[] = "bench-vod-download.bin";
    const long rss0 = ResidentKb();
    long rssMax = rss0;
    const auto start = Clock::now();
    const LONG h = DUZ_AZU_GetFileByName(user, name, ours);
    int pos = 0;
    while (h >= 0 && (pos = DUZ_AZU_GetDownloadPos(h)) != 100 && pos != 200) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const long rss = ResidentKb();
        if (rss > rssMax) rssMax = rss;
    }
    run.seconds = Seconds(Clock::now() - start);
    run.position = pos;
    run.rssBefore = rss0;
    run.rssMax = rssMax;
    DUZ_AZU_StopGetFile(h);
    DUZ_AZU_Logout(user);
    DUZ_AZU_Cleanup();
    device.Stop();
    std::remove(ours);
    return run;
}

// The same frames as a file download of type 1: the device's held link carries the length
// frame, then the data and the end.
DownloadRun OursFileDownload() {
    DownloadRun run;
    simdev::SimDevice device;
    if (!device.Start(simdev::SimFamily::kIPv4)) return run;
    simdev::SimScript script;
    script.holdLink = true;
    script.reply.body = {0xFF, 0xFF, 0xFF, 0xFF};  // no length in the reply: a frame brings it
    device.SetScript(0x11628B, script);
    DUZ_AZU_Init();
    DUZ_AZU_SetNetworkEnvironment(0);
    DUZ_AZU_SetRecvTimeOut(5000, 6);
    const LONG user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    char ours[] = "bench-vod-file-download.bin";
    const long rss0 = ResidentKb();
    long rssMax = rss0;
    const auto start = Clock::now();
    const LONG h = user < 0 ? -1 : DUZ_AZU_StartDownload(user, 1, nullptr, 0, ours);
    std::thread pusher;
    if (h >= 0) {
        pusher = std::thread([&] {
            Bytes length = Frame(23, 4, 0);
            length[8] = 0x40;  // 1 GB
            while (device.PushFrame(length) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            for (std::size_t i = 0;; ++i) {
                const Bytes f = DownloadFrame(i);
                if (f.empty() || device.PushFrame(f) == 0) break;
            }
        });
    }
    DWORD progress = 0;
    LONG state = -1;
    while (h >= 0 && ((state = DUZ_AZU_GetDownloadState(h, &progress)) == 0 || state == 2)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const long rss = ResidentKb();
        if (rss > rssMax) rssMax = rss;
    }
    run.seconds = Seconds(Clock::now() - start);
    if (pusher.joinable()) pusher.join();
    DUZ_AZU_StopDownload(h);
    std::ifstream file(ours, std::ios::binary | std::ios::ate);
    // A whole run: the final state and every byte in the file; else the position stays 0.
    if (state == 1 && static_cast<std::size_t>(file.tellg()) == kDownloadBytes) run.position = 100;
    run.rssBefore = rss0;
    run.rssMax = rssMax;
    DUZ_AZU_Logout_V30(user);
    DUZ_AZU_Cleanup();
    device.Stop();
    std::remove(ours);
    return run;
}

// Runs each side three times, alternating, so that neither inherits the other's page cache,
// and compares the best of each.
void Download() {
    constexpr int kRounds = 3;
    // The peer receives a frame at a time as the SDK does, and also in 256 KB reads.
    constexpr std::size_t kFrameBuffer = kFramePayload + 8;
    constexpr std::size_t kLargeBuffer = 256 * 1024;
    double frameBest = 1e9;
    double largeBest = 1e9;
    DownloadRun oursBest;
    oursBest.seconds = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const double frame = BareCopy("bench-vod-bare.bin", kFrameBuffer);
        std::remove("bench-vod-bare.bin");
        const DownloadRun ours = OursDownload();
        const double large = BareCopy("bench-vod-bare.bin", kLargeBuffer);
        std::remove("bench-vod-bare.bin");
        std::printf(
            "  round %d: bare (64 KB reads) %.2f s, ours %.2f s (end position %d, +%ld KB resident), "
            "bare (256 KB reads) %.2f s\n",
            round + 1, frame, ours.seconds, ours.position, ours.rssMax - ours.rssBefore, large);
        frameBest = std::min(frameBest, frame);
        largeBest = std::min(largeBest, large);
        if (ours.seconds < oursBest.seconds) oursBest = ours;
    }
    const double mb = static_cast<double>(kDownloadBytes) / (1 << 20);
    std::printf(
        "download 1 GB: ours %.2f s (%.0f MB/s); bare socket-to-file with 64 KB reads %.2f s: %.2f x, with "
        "256 KB reads %.2f s: %.2f x (goal >= 0.9)\n",
        oursBest.seconds, mb / oursBest.seconds, frameBest, frameBest / oursBest.seconds, largeBest,
        largeBest / oursBest.seconds);
    std::printf("download memory: resident %ld KB before, at most %ld KB during (+%ld KB)\n",
                oursBest.rssBefore, oursBest.rssMax, oursBest.rssMax - oursBest.rssBefore);
}

// The file download beside the bare copy with 64 KB reads, alternating three times; the best of
// each.
void FileDownload() {
    constexpr int kRounds = 3;
    constexpr std::size_t kReads = 64 * 1024;
    double bareBest = 1e9;
    DownloadRun oursBest;
    oursBest.seconds = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const double bare = BareCopy("bench-vod-bare.bin", kReads);
        std::remove("bench-vod-bare.bin");
        const DownloadRun ours = OursFileDownload();
        std::printf("  round %d: bare (64 KB reads) %.2f s, file download %.2f s (%s, +%ld KB resident)\n",
                    round + 1, bare, ours.seconds, ours.position == 100 ? "whole" : "NOT WHOLE",
                    ours.rssMax - ours.rssBefore);
        bareBest = std::min(bareBest, bare);
        if (ours.position == 100 && ours.seconds < oursBest.seconds) oursBest = ours;
    }
    if (oursBest.position != 100) {
        std::printf("file download 1 GB: no run ended whole\n");
        return;
    }
    const double mb = static_cast<double>(kDownloadBytes) / (1 << 20);
    std::printf(
        "file download 1 GB (StartDownload type 1): ours %.2f s (%.0f MB/s); bare socket-to-file with 64 KB "
        "reads %.2f s: %.2f x (goal >= 0.9)\n",
        oursBest.seconds, mb / oursBest.seconds, bareBest, bareBest / oursBest.seconds);
}

}  // namespace

int main(int argc, char** argv) {
    // The bare copies' own sockets, whatever the SDK's start and stop do around them.
    ZRT_Init();
    const bool onlyDownload = argc > 1 && std::strcmp(argv[1], "--download") == 0;
    const bool onlyPaused = argc > 1 && std::strcmp(argv[1], "--paused") == 0;
    const bool onlyFile = argc > 1 && std::strcmp(argv[1], "--file-download") == 0;
    if (!onlyDownload && !onlyFile) PausedPlaybacks();
    if (!onlyPaused && !onlyFile) Download();
    if (!onlyPaused && !onlyDownload) FileDownload();
    ZRT_Fini();
    return 0;
}
