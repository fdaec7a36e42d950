// A get of 1000 and a set of 1001 (492 device bytes each way) through the exports against the
// simulated device on loopback, beside their peer: a bare connect, send, receive and close of
// the same bytes (a 32-byte request and a 16 + 492-byte reply, then a 32 + 492-byte request and
// a 16-byte reply) against a loopback server that does nothing but answer. Each side runs 2000
// rounds; the medians and their ratio are printed.
//
// Arguments are accepted and ignored, so the program runs beside the other benchmarks.
#include <SimDevice.h>
#include <zentnetsdk/ZentNetSDK.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtSocket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 2000;
constexpr std::uint32_t kDeviceSize = 492;
constexpr std::uint32_t kRequestHeader = 32;
constexpr std::uint32_t kReplyHeader = 16;
constexpr std::uint32_t kCmdGet = 0x110000;
constexpr std::uint32_t kCmdSet = 0x110001;
constexpr int kWaitMs = 1000;

bool RecvAll(ZRT_SOCKET s, std::uint8_t* to, std::uint32_t size) {
    std::uint32_t got = 0;
    while (got < size) {
        const int n = ZRT_RecvWithTimeOut(s, to + got, static_cast<int>(size - got), kWaitMs);
        if (n <= 0) return false;
        got += static_cast<std::uint32_t>(n);
    }
    return true;
}

// Reads a request (its length in its first word) and answers a bare header request with the
// 16 + 492-byte reply, any longer one with the 16-byte reply; until stopped.
class CPeerDevice {
public:
    CPeerDevice() {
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
    ~CPeerDevice() {
        m_quit = true;
        m_thread.join();
        ZRT_CloseSocket(m_listener, 0);
    }
    CPeerDevice(const CPeerDevice&) = delete;
    CPeerDevice& operator=(const CPeerDevice&) = delete;
    const ZRT_ADDR_T& Address() const { return m_addr; }

private:
    void Serve() {
        std::vector<std::uint8_t> longReply(kReplyHeader + kDeviceSize, 0);
        zrt::StoreU32Be(longReply.data(), kReplyHeader + kDeviceSize);
        zrt::StoreU32Be(longReply.data() + 8, 1);
        std::uint8_t shortReply[kReplyHeader] = {};
        zrt::StoreU32Be(shortReply, kReplyHeader);
        zrt::StoreU32Be(shortReply + 8, 1);
        std::vector<std::uint8_t> request(kRequestHeader + kDeviceSize);
        while (!m_quit.load()) {
            ZRT_ADDR_T peer{};
            const ZRT_SOCKET s = ZRT_Accept(m_listener, &peer, 100);
            if (s == ZRT_INVALID_SOCKET) continue;
            if (RecvAll(s, request.data(), kRequestHeader)) {
                const std::uint32_t length = zrt::LoadU32Be(request.data());
                if (length == kRequestHeader)
                    ZRT_Send(s, longReply.data(), static_cast<int>(longReply.size()));
                else if (length <= request.size() &&
                         RecvAll(s, request.data() + kRequestHeader, length - kRequestHeader))
                    ZRT_Send(s, shortReply, kReplyHeader);
            }
            std::uint8_t rest;
            ZRT_RecvWithTimeOut(s, &rest, 1, kWaitMs);  // until the client closes
            ZRT_CloseSocket(s, 0);
        }
    }

    ZRT_SOCKET m_listener = ZRT_INVALID_SOCKET;
    ZRT_ADDR_T m_addr{};
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};

bool BareExchange(const ZRT_ADDR_T& to, const std::vector<std::uint8_t>& request, std::uint32_t replySize) {
    const ZRT_SOCKET s = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
    ZRT_SetNoDelay(s, 1);
    std::vector<std::uint8_t> reply(replySize);
    const bool ok = ZRT_ConnectWithTimeOut(s, &to, kWaitMs) == 0 &&
                    ZRT_SendWithTimeOut(s, request.data(), static_cast<int>(request.size()), kWaitMs) ==
                        static_cast<int>(request.size()) &&
                    RecvAll(s, reply.data(), replySize);
    ZRT_CloseSocket(s, 0);
    return ok;
}

double MedianUs(std::vector<double>& us) {
    std::sort(us.begin(), us.end());
    return us.empty() ? 0 : us[us.size() / 2];
}

template <typename Round>
double MedianOf(Round round, int& failed) {
    std::vector<double> us;
    us.reserve(kRounds);
    for (int i = 0; i < kRounds; ++i) {
        const auto start = Clock::now();
        failed += round() ? 0 : 1;
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return MedianUs(us);
}

}  // namespace

int main() {
    simdev::SimDevice device;
    if (!device.Start(simdev::SimFamily::kIPv4) || !DUZ_AZU_Init()) return 1;
    simdev::SimScript get;
    get.reply.body.assign(kDeviceSize, 0);
    zrt::StoreU32Be(get.reply.body.data(), kDeviceSize);
    device.SetScript(kCmdGet, get);
    device.SetScript(kCmdSet, simdev::SimScript{});
    const LONG user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    if (user < 0) return 1;

    auto cfg = std::make_unique<DUZ_AZU_CMD1000_CFG>();
    int oursFailed = 0;
    const double ours = MedianOf(
        [&] {
            DWORD returned = 0;
            const bool ok = DUZ_AZU_GetDVRConfig(user, 1000, 0, cfg.get(), sizeof *cfg, &returned) &&
                            DUZ_AZU_SetDVRConfig(user, 1001, 0, cfg.get(), sizeof *cfg);
            device.ClearRequests();
            return ok;
        },
        oursFailed);
    DUZ_AZU_Logout(user);
    DUZ_AZU_Cleanup();
    device.Stop();

    ZRT_Init();
    const CPeerDevice peer;
    std::vector<std::uint8_t> getRequest(kRequestHeader, 0), setRequest(kRequestHeader + kDeviceSize, 0);
    zrt::StoreU32Be(getRequest.data(), kRequestHeader);
    zrt::StoreU32Be(getRequest.data() + 12, kCmdGet);
    zrt::StoreU32Be(setRequest.data(), kRequestHeader + kDeviceSize);
    zrt::StoreU32Be(setRequest.data() + 12, kCmdSet);
    int peerFailed = 0;
    const double bare = MedianOf(
        [&] {
            return BareExchange(peer.Address(), getRequest, kReplyHeader + kDeviceSize) &&
                   BareExchange(peer.Address(), setRequest, kReplyHeader);
        },
        peerFailed);

    std::printf("get 1000 + set 1001 through the exports: median %.1f us (%d failed)\n", ours, oursFailed);
    std::printf("bare connect/send/receive/close of the same bytes: median %.1f us (%d failed)\n", bare,
                peerFailed);
    if (bare > 0) std::printf("ratio %.2f over %d rounds each\n", ours / bare, kRounds);
    return oursFailed == 0 && peerFailed == 0 ? 0 : 1;
}
