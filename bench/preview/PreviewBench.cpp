// Live views under load: N live views of R bit/s each through the product library, beside N bare
// threads that read the same traffic from plain sockets. The device (the simulated device for the
// live views, a plain pusher for the bare threads) runs in a child process with the same pacing:
// one piece of P bytes every period on every connection. The parent's processor time, its bytes
// and its resident memory are measured over a window after every connection is running.
//
//   bench_preview [views] [seconds] [bits per second] [bare|live]    (defaults 512, 10, 4000000,
//   both sides; one side alone is for profiling)
//
// Goals: no byte lost, live views at most 1.5 times the bare threads' processor time for the
// same bytes, and under 1 MB resident per live view.
#include <SimDevice.h>
#include <zentnetsdk/ZentNetSDK.h>
#include <zrt/ZrtAddr.h>
#include <zrt/ZrtSocket.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPeriod = std::chrono::milliseconds(40);
constexpr std::size_t kCycle = 2;  // pieces of one cycle of the stream
constexpr auto kWarmUp = std::chrono::seconds(3);

struct Config {
    int views = 512;
    int seconds = 10;
    double bitsPerSecond = 4e6;
    std::size_t Piece() const {
        return static_cast<std::size_t>(bitsPerSecond / 8 * std::chrono::duration<double>(kPeriod).count());
    }
};

// The stream every connection carries: kCycle pieces of pseudo-random bytes, again and again.
std::vector<std::uint8_t> Pattern(std::size_t piece) {
    std::vector<std::uint8_t> p(piece * kCycle);
    std::mt19937 random(7);
    for (auto& b : p) b = static_cast<std::uint8_t>(random());
    return p;
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What one reader saw: its bytes and whether each piece began where the stream said it must.
struct Reader {
    const std::vector<std::uint8_t>* pattern = nullptr;
    std::uint64_t offset = 0;
    std::atomic<std::uint64_t> bytes{0};
    std::atomic<std::uint64_t> misplaced{0};
    std::atomic<std::uint64_t> pieces{0};
    void Take(const std::uint8_t* data, std::size_t n) {
        if (n == 0) return;
        pieces.fetch_add(1, std::memory_order_relaxed);
        const std::size_t at = static_cast<std::size_t>(offset % pattern->size());
        const std::size_t last = static_cast<std::size_t>((offset + n - 1) % pattern->size());
        if (data[0] != (*pattern)[at] || data[n - 1] != (*pattern)[last]) misplaced.fetch_add(1);
        offset += n;
        bytes.fetch_add(n, std::memory_order_relaxed);
    }
};

struct Sample {
    double cpu = 0;
    double wall = 0;
    std::uint64_t bytes = 0;
    std::uint64_t misplaced = 0;
    std::uint64_t pieces = 0;
    double residentPerView = 0;
    int running = 0;
};

template <typename F>
std::uint64_t Total(const std::vector<std::unique_ptr<Reader>>& readers, F field) {
    std::uint64_t n = 0;
    for (const auto& r : readers) n += field(*r);
    return n;
}

Sample Measure(const Config& c, const std::vector<std::unique_ptr<Reader>>& readers, double residentBefore) {
    std::this_thread::sleep_for(kWarmUp);
    Sample s;
    s.residentPerView = (ResidentMiB() - residentBefore) / c.views;
    const std::uint64_t bytes0 = Total(readers, [](const Reader& r) { return r.bytes.load(); });
    const std::uint64_t pieces0 = Total(readers, [](const Reader& r) { return r.pieces.load(); });
    const double cpu0 = CpuSeconds();
    const auto wall0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(c.seconds));
    s.cpu = CpuSeconds() - cpu0;
    s.wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    s.bytes = Total(readers, [](const Reader& r) { return r.bytes.load(); }) - bytes0;
    s.misplaced = Total(readers, [](const Reader& r) { return r.misplaced.load(); });
    s.pieces = Total(readers, [](const Reader& r) { return r.pieces.load(); }) - pieces0;
    return s;
}

// A child process that runs `serve` until the parent closes the pipe; returns its pid and the
// port it printed.
pid_t SpawnDevice(int& port, const std::function<int()>& start, const std::function<void()>& stop) {
    int toParent[2];
    int toChild[2];
    if (pipe(toParent) != 0 || pipe(toChild) != 0) std::exit(2);
    const pid_t pid = fork();
    if (pid == 0) {
        close(toParent[0]);
        close(toChild[1]);
        const int p = start();
        if (write(toParent[1], &p, sizeof p) != static_cast<ssize_t>(sizeof p)) _exit(3);
        char byte = 0;
        while (read(toChild[0], &byte, 1) > 0) {
        }
        stop();
        _exit(0);
    }
    close(toParent[1]);
    close(toChild[0]);
    if (read(toParent[0], &port, sizeof port) != static_cast<ssize_t>(sizeof port)) std::exit(2);
    close(toParent[0]);
    // The child ends when this end closes (at the parent's end or exit).
    static std::vector<int> keep;
    keep.push_back(toChild[1]);
    return pid;
}

void EndDevice(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// The bare side's device: every connection gets the pattern's pieces, one every period.
class Pusher {
public:
    Pusher(const Config& c, const std::vector<std::uint8_t>& pattern) : m_config(c), m_pattern(pattern) {}
    int Start() {
        m_listener = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
        ZRT_ADDR_T addr{};
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
        ZRT_Bind(m_listener, &addr);
        ZRT_Listen(m_listener, 1024);
        ZRT_ADDR_T bound{};
        ZRT_GetSockAddr(m_listener, &bound, nullptr);
        m_accept = std::thread([this] {
            for (int i = 0; i < m_config.views && !m_stop; ++i) {
                ZRT_SOCKET s = ZRT_Accept(m_listener, nullptr, 30000);
                if (s == ZRT_INVALID_SOCKET) break;
                m_threads.emplace_back([this, s] { Push(s); });
            }
        });
        return ZRT_GetAddrPort(&bound);
    }
    void Stop() { m_stop = true; }

private:
    void Push(ZRT_SOCKET s) {
        const std::size_t piece = m_config.Piece();
        for (std::size_t i = 0; !m_stop; ++i) {
            std::this_thread::sleep_for(kPeriod);
            const std::uint8_t* p = m_pattern.data() + (i % kCycle) * piece;
            std::size_t sent = 0;
            while (sent < piece) {
                const int n = ZRT_SendWithTimeOut(s, reinterpret_cast<const char*>(p + sent),
                                                  static_cast<int>(piece - sent), 5000);
                if (n <= 0) return;
                sent += static_cast<std::size_t>(n);
            }
        }
    }
    const Config& m_config;
    const std::vector<std::uint8_t>& m_pattern;
    ZRT_SOCKET m_listener = ZRT_INVALID_SOCKET;
    std::thread m_accept;
    std::vector<std::thread> m_threads;
    std::atomic<bool> m_stop{false};
};

Sample RunBare(const Config& c, const std::vector<std::uint8_t>& pattern) {
    int port = 0;
    Pusher* pusher = nullptr;
    const pid_t pid = SpawnDevice(
        port,
        [&] {
            pusher = new Pusher(c, pattern);
            return pusher->Start();
        },
        [&] { pusher->Stop(); });
    const double before = ResidentMiB();
    std::vector<std::unique_ptr<Reader>> readers;
    std::vector<std::thread> threads;
    std::atomic<bool> stop{false};
    for (int i = 0; i < c.views; ++i) {
        readers.push_back(std::make_unique<Reader>());
        readers.back()->pattern = &pattern;
        Reader* r = readers.back().get();
        threads.emplace_back([r, port, &stop] {
            ZRT_SOCKET s = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
            ZRT_ADDR_T addr{};
            ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", static_cast<std::uint16_t>(port), &addr);
            if (ZRT_ConnectWithTimeOut(s, &addr, 10000) != 0) return;
            std::vector<std::uint8_t> buffer(64 * 1024);
            while (!stop) {
                const int n = ZRT_RecvWithTimeOut(s, reinterpret_cast<char*>(buffer.data()),
                                                  static_cast<int>(buffer.size()), 500);
                if (n == 0) break;
                if (n > 0) r->Take(buffer.data(), static_cast<std::size_t>(n));
            }
            ZRT_CloseSocket(s, 0);
        });
    }
    Sample s = Measure(c, readers, before);
    s.running = c.views;
    stop = true;
    for (auto& t : threads) t.join();
    EndDevice(pid);
    return s;
}

void ZENT_CALL OnData(LONG, DWORD type, unsigned char* buffer, DWORD size, void* user) {
    if (type == DUZ_AZU_STREAMDATA) static_cast<Reader*>(user)->Take(buffer, size);
}

Sample RunLiveViews(const Config& c, const std::vector<std::uint8_t>& pattern) {
    int port = 0;
    simdev::SimDevice* device = nullptr;
    const pid_t pid = SpawnDevice(
        port,
        [&] {
            device = new simdev::SimDevice;
            const std::size_t piece = c.Piece();
            device->EditStream([&](simdev::SimStream& s) {
                s.pieces.clear();
                for (std::size_t i = 0; i < kCycle; ++i)
                    s.pieces.emplace_back(pattern.begin() + long(i * piece),
                                          pattern.begin() + long((i + 1) * piece));
                s.repeat = kPeriod;
            });
            return device->Start(simdev::SimFamily::kIPv4) ? device->Port() : 0;
        },
        [&] { device->Stop(); });
    if (!DUZ_AZU_Init()) std::exit(2);
    const LONG user = DUZ_AZU_Login_V30("127.0.0.1", static_cast<unsigned short>(port),
                                        const_cast<char*>("admin"), const_cast<char*>("12345"), nullptr);
    if (user < 0) {
        std::fprintf(stderr, "login failed: %u\n", DUZ_AZU_GetLastError());
        std::exit(2);
    }
    const double before = ResidentMiB();
    std::vector<std::unique_ptr<Reader>> readers;
    std::vector<LONG> handles;
    for (int i = 0; i < c.views; ++i) {
        readers.push_back(std::make_unique<Reader>());
        readers.back()->pattern = &pattern;
        DUZ_AZU_PREVIEWINFO request{};
        request.lChannel = 1 + i % 16;
        request.bBlocked = 1;
        const LONG h = DUZ_AZU_RealPlay_V40(user, &request, &OnData, readers.back().get());
        if (h < 0) std::fprintf(stderr, "live view %d failed: %u\n", i, DUZ_AZU_GetLastError());
        handles.push_back(h);
    }
    int running = 0;
    for (LONG h : handles) running += h >= 0;
    Sample s = Measure(c, readers, before);
    s.running = running;
    for (LONG h : handles)
        if (h >= 0) DUZ_AZU_StopRealPlay(h);
    DUZ_AZU_Logout(user);
    DUZ_AZU_Cleanup();
    EndDevice(pid);
    return s;
}

void Print(const char* name, const Config& c, const Sample& s) {
    const double expected = c.bitsPerSecond / 8 * c.views;
    std::printf(
        "%-10s %4d running  %8.1f MB/s (goal %.1f)  %6.3f cpu-s/s  %7.3f cpu-ms/MB  %6.3f MiB/view  "
        "%llu misplaced  %.0f B/read\n",
        name, s.running, static_cast<double>(s.bytes) / s.wall / 1e6, expected / 1e6, s.cpu / s.wall,
        s.cpu * 1e3 / (static_cast<double>(s.bytes) / 1e6), s.residentPerView,
        static_cast<unsigned long long>(s.misplaced),
        s.pieces ? static_cast<double>(s.bytes) / static_cast<double>(s.pieces) : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    Config c;
    if (argc > 1) c.views = std::atoi(argv[1]);
    if (argc > 2) c.seconds = std::atoi(argv[2]);
    if (argc > 3) c.bitsPerSecond = std::atof(argv[3]);
    const std::vector<std::uint8_t> pattern = Pattern(c.Piece());
    std::printf("%d connections of %.1f Mbit/s, pieces of %zu bytes every %lld ms, %d s measured\n", c.views,
                c.bitsPerSecond / 1e6, c.Piece(), static_cast<long long>(kPeriod.count()), c.seconds);
    const std::string only = argc > 4 ? argv[4] : "";
    if (only == "live") {
        Print("live view", c, RunLiveViews(c, pattern));
        return 0;
    }
    const Sample bare = RunBare(c, pattern);
    Print("bare", c, bare);
    if (only == "bare") return 0;
    const Sample live = RunLiveViews(c, pattern);
    Print("live view", c, live);
    const double perByteBare = bare.cpu / static_cast<double>(bare.bytes);
    const double perByteLive = live.cpu / static_cast<double>(live.bytes);
    std::printf("processor time per byte: live views / bare threads = %.2f (goal <= 1.5)\n",
                perByteLive / perByteBare);
    const bool ok = live.misplaced == 0 && live.running == c.views && perByteLive <= 1.5 * perByteBare &&
                    live.residentPerView < 1.0;
    std::printf("%s\n", ok ? "all goals met" : "a goal was missed");
    return 0;
}
