// A one-shot command (make a link, connect, send, receive the reply, close) beside its peer: a
// bare connect, send, receive and close of the same bytes on the same loopback device. The goal
// is at most 1.1 times the peer; the ratio of the best repetition of each is printed after both
// have run, their repetitions interleaved so that a busy moment of the machine falls on both.
#include <GlobalCtrl.h>
#include <ShellExecuteCommand.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtSocket.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::uint32_t kCmd = 0x20000;
constexpr int kRequestHeader = 32;
constexpr int kReplyHeader = 16;
constexpr int kRepetitions = 7;

// Answers every connection's 32-byte request with a 16-byte success reply, until stopped.
class CBenchDevice {
public:
    CBenchDevice() {
        m_listener = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
        ZRT_ADDR_T addr{};
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 0, &addr);
        ZRT_Bind(m_listener, &addr);
        ZRT_Listen(m_listener, 128);
        ZRT_ADDR_T local{};
        ZRT_GetSockAddr(m_listener, &local, nullptr);
        ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", ZRT_GetAddrPort(&local), &m_addr);
        m_thread = std::thread([this] { Serve(); });
    }
    ~CBenchDevice() {
        m_quit = true;
        m_thread.join();
        ZRT_CloseSocket(m_listener, 0);
    }
    const ZRT_ADDR_T& Address() const { return m_addr; }

private:
    void Serve() {
        std::uint8_t reply[kReplyHeader] = {};
        zrt::StoreU32Be(reply, kReplyHeader);
        zrt::StoreU32Be(reply + 8, 1);
        while (!m_quit.load()) {
            ZRT_ADDR_T peer{};
            const ZRT_SOCKET s = ZRT_Accept(m_listener, &peer, 100);
            if (s == ZRT_INVALID_SOCKET) continue;
            std::uint8_t request[kRequestHeader];
            int got = 0;
            while (got < kRequestHeader) {
                const int n = ZRT_RecvWithTimeOut(s, request + got, kRequestHeader - got, 1000);
                if (n <= 0) break;
                got += n;
            }
            if (got == kRequestHeader) ZRT_Send(s, reply, kReplyHeader);
            std::uint8_t rest;
            ZRT_RecvWithTimeOut(s, &rest, 1, 1000);  // until the client closes
            ZRT_CloseSocket(s, 0);
        }
    }

    ZRT_SOCKET m_listener = ZRT_INVALID_SOCKET;
    ZRT_ADDR_T m_addr{};
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};

CBenchDevice& Device() {
    static CBenchDevice device;
    return device;
}

void OneShotCommand(benchmark::State& state) {
    std::int64_t failed = 0;
    for (auto _ : state) {
        ShortCommandRequest req;
        req.link.command = kCmd;
        req.link.deviceAddr = Device().Address();
        req.link.connectWaitMs = 1000;
        req.link.connectTries = 1;
        std::uint8_t body[16];
        req.recv.buffer = body;
        req.recv.bufferSize = sizeof body;
        failed += ShellExecuteCommand(&req) != 0;
    }
    state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK(OneShotCommand)->UseRealTime()->Repetitions(kRepetitions);

void PeerBareExchange(benchmark::State& state) {
    std::uint8_t request[kRequestHeader] = {};
    zrt::StoreU32Be(request, kRequestHeader);
    zrt::StoreU32Be(request + 12, kCmd);
    std::int64_t failed = 0;
    for (auto _ : state) {
        const ZRT_SOCKET s = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
        ZRT_SetNoDelay(s, 1);
        ZRT_LingerOn(s, 0);
        bool ok = ZRT_ConnectWithTimeOut(s, &Device().Address(), 1000) == 0 &&
                  ZRT_SendWithTimeOut(s, request, kRequestHeader, 1000) == kRequestHeader;
        std::uint8_t reply[kReplyHeader];
        int got = 0;
        while (ok && got < kReplyHeader) {
            const int n = ZRT_RecvWithTimeOut(s, reply + got, kReplyHeader - got, 1000);
            ok = n > 0;
            got += n > 0 ? n : 0;
        }
        failed += !ok;
        ZRT_CloseSocket(s, 0);
    }
    state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK(PeerBareExchange)->UseRealTime()->Repetitions(kRepetitions);

// Keeps each benchmark's best time per iteration over its repetitions, so that the ratio can be
// printed at the end.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.benchmark_name();
            const double ns = run.GetAdjustedRealTime();
            const auto [at, fresh] = m_ns.emplace(name, ns);
            if (!fresh && ns < at->second) at->second = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& prefix) const {
        for (const auto& [name, ns] : m_ns)
            if (name.rfind(prefix, 0) == 0) return ns;
        return 0;
    }

private:
    std::map<std::string, double> m_ns;
};

}  // namespace

int main(int argc, char** argv) {
    GetGlobalCtrl()->Init();
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.Time("OneShotCommand");
    const double peer = reporter.Time("PeerBareExchange");
    if (ours > 0 && peer > 0)
        std::printf(
            "one-shot command %.1f us, bare exchange %.1f us (best of %d), ratio %.2f (goal 1.10 or less)\n",
            ours / 1000, peer / 1000, kRepetitions, ours / peer);
    benchmark::Shutdown();
    return 0;
}
