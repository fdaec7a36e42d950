// The broadcast's capture thread: processor time per 40 ms block for 1 and 100 devices. The
// block is coded once in each of the four codings whatever the number of devices, so the extra
// for 100 devices is the fan-out alone (queuing one packet to each). Measured with the thread's
// own processor clock, read in the capture callback, which runs on that thread.
#include <zentnetsdk/ZentNetSDK.h>

#include <SimDevice.h>

#include <time.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kBlocks = 100;

struct Clock {
    std::atomic<int> blocks{0};
    std::atomic<long long> firstNs{0}, lastNs{0};
};

long long ThreadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void ZENT_CALL OnBlock(char*, DWORD, void* user) {
    auto* c = static_cast<Clock*>(user);
    const long long now = ThreadCpuNs();
    const int n = c->blocks.fetch_add(1);
    if (n == 10) c->firstNs = now;  // after the first blocks have settled
    if (n == 10 + kBlocks) c->lastNs = now;
}

void WriteTone(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 16000; ++i) {
        const auto s =
            static_cast<std::int16_t>(std::lround(8000 * std::sin(2 * 3.14159265358979 * 500 * i / 16000)));
        out.put(static_cast<char>(s & 0xFF));
        out.put(static_cast<char>((s >> 8) & 0xFF));
    }
}

// Microseconds of capture-thread processor time per block, or a negative value on failure.
double Measure(LONG user, int devices) {
    std::vector<LONG> handles;
    for (int i = 0; i < devices; ++i) {
        handles.push_back(DUZ_AZU_AddDVR_V30(user, 1));
        if (handles.back() < 0) return -1;
    }
    Clock clock;
    if (!DUZ_AZU_ClientAudioStart_V30(&OnBlock, &clock)) return -2;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (clock.lastNs.load() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    DUZ_AZU_ClientAudioStop();
    if (clock.lastNs.load() == 0) return -3;
    return static_cast<double>(clock.lastNs - clock.firstNs) / kBlocks / 1000.0;
}

}  // namespace

int main() {
    WriteTone("voice_bench_16k.pcm");
    setenv("ZENT_WAVE_IN_FILE", "voice_bench_16k.pcm", 1);
    simdev::SimDevice device;
    if (!device.Start(simdev::SimFamily::kIPv4) || !DUZ_AZU_Init()) return 1;
    const LONG user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    if (user < 0) return 1;
    // Devices can be added once the process has started a capture.
    DUZ_AZU_ClientAudioStart();
    DUZ_AZU_ClientAudioStop();
    const double one = Measure(user, 1);
    const double hundred = Measure(user, 100);
    std::printf("broadcast capture thread, processor time per 40 ms block over %d blocks:\n", kBlocks);
    std::printf("  1 device    %8.1f us\n  100 devices %8.1f us (%.2f us per added device)\n", one, hundred,
                (hundred - one) / 99);
    DUZ_AZU_Cleanup();
    device.Stop();
    return one > 0 && hundred > 0 ? 0 : 1;
}
