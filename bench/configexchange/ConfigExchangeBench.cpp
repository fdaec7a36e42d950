// Gets and sets through DUZ_AZU_GetDVRConfig and DUZ_AZU_SetDVRConfig against the simulated
// device on loopback, beside a bare exchange of the same bytes with the same device: connect,
// send the request the exports sent, receive the whole reply, close. The two sides take turns,
// one pair of rounds at a time, so that both meet the same load on the machine; the medians are
// compared. Two records: 1000/1001 (492 device bytes) and 51057/51058 (7176). Goal: the exports
// take at most 1.5 times the bare exchange.
//
// Arguments are accepted and ignored, so the program runs beside the other benchmarks.
#include <SimDevice.h>
#include <zentnetsdk/ZentNetSDK.h>
#include <zrt/ZrtSocket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPairs = 2000;
constexpr std::size_t kRequestHeader = 32;
constexpr std::size_t kReplyHeader = 16;
constexpr std::uint32_t kWaitMs = 5000;

struct Record {
    const char* name;
    DWORD sdkGet, sdkSet;
    std::uint32_t cmdGet, cmdSet;
    std::uint32_t deviceSize;
    std::size_t hostSize;
    bool u16Head;  // the device record opens with a u16 size and a version byte, else a u32 size
};

const Record kRecords[] = {
    {"1000/1001", 1000, 1001, 0x110000, 0x110001, 492, sizeof(DUZ_AZU_CMD1000_CFG), false},
    {"51057/51058", 51057, 51058, 0x51103B, 0x51103C, 7176, sizeof(DUZ_AZU_CFG51057), true},
};

// The device record: its size word, the rest zero for the u32 form and a pattern for the other.
simdev::Bytes DeviceRecord(const Record& r) {
    simdev::Bytes b(r.deviceSize, 0);
    if (r.u16Head) {
        b[0] = static_cast<std::uint8_t>(r.deviceSize >> 8);
        b[1] = static_cast<std::uint8_t>(r.deviceSize & 0xFF);
        for (std::size_t i = 4; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 7);
    } else {
        simdev::SetBe32(b, 0, r.deviceSize);
    }
    return b;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A request the exports sent, framed again as the device reads it (a 32-byte header, then the
// body), and the whole reply read back.
bool BareExchange(const ZRT_ADDR_T& device, const simdev::SimRequest& sent) {
    const simdev::Bytes& body = sent.body;
    simdev::Bytes packet(kRequestHeader, 0);
    simdev::SetBe32(packet, 0, static_cast<std::uint32_t>(kRequestHeader + body.size()));
    packet[4] = sent.protocolVersion;
    packet[6] = sent.linkByte;
    packet[7] = sent.linkFlag;
    simdev::SetBe32(packet, 12, sent.command);
    std::copy(sent.localAddress.begin(), sent.localAddress.begin() + 4, packet.begin() + 16);
    simdev::SetBe32(packet, 20, sent.deviceUserId);
    std::copy(sent.mac.begin(), sent.mac.end(), packet.begin() + 24);
    packet.insert(packet.end(), body.begin(), body.end());
    ZRT_SOCKET s = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0);
    bool ok = ZRT_ConnectWithTimeOut(s, &device, kWaitMs) == 0 && ZRT_SetNoDelay(s, 1) == 0 &&
              ZRT_SendWithTimeOut(s, packet.data(), static_cast<int>(packet.size()), kWaitMs) ==
                  static_cast<int>(packet.size());
    std::uint8_t head[kReplyHeader];
    ok = ok && ZRT_RecvWithTimeOut(s, head, sizeof head, kWaitMs) == static_cast<int>(sizeof head);
    if (ok) {
        const std::uint32_t total = simdev::GetBe32(head, 0);
        std::vector<std::uint8_t> rest(total > kReplyHeader ? total - kReplyHeader : 0);
        std::size_t got = 0;
        while (ok && got < rest.size()) {
            const int n =
                ZRT_RecvWithTimeOut(s, rest.data() + got, static_cast<int>(rest.size() - got), kWaitMs);
            ok = n > 0;
            if (ok) got += static_cast<std::size_t>(n);
        }
    }
    ZRT_CloseSocket(s, 1);
    return ok;
}

// One record's pairs of rounds; false when a round failed.
bool Measure(simdev::SimDevice& device, LONG user, const Record& r) {
    simdev::SimScript get;
    get.reply.body = DeviceRecord(r);
    device.SetScript(r.cmdGet, get);
    device.SetScript(r.cmdSet, simdev::SimScript{});
    std::vector<std::uint8_t> host(r.hostSize, 0);
    DWORD returned = 0;
    auto exports = [&] {
        return DUZ_AZU_GetDVRConfig(user, r.sdkGet, 0, host.data(), static_cast<DWORD>(host.size()),
                                    &returned) &&
               DUZ_AZU_SetDVRConfig(user, r.sdkSet, 0, host.data(), static_cast<DWORD>(host.size()));
    };
    device.ClearRequests();
    if (!exports()) {
        std::fprintf(stderr, "%s: the first get and set failed (error %u)\n", r.name,
                     static_cast<unsigned>(DUZ_AZU_GetLastError()));
        return false;
    }
    // The bare side sends exactly what the exports sent.
    simdev::SimRequest getSent, setSent;
    for (const simdev::SimRequest& q : device.Requests()) {
        if (q.command == r.cmdGet) getSent = q;
        if (q.command == r.cmdSet) setSent = q;
    }
    ZRT_ADDR_T address{};
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", device.Port(), &address);
    std::vector<double> ours, bare;
    for (int i = 0; i < kPairs; ++i) {
        device.ClearRequests();
        auto start = Clock::now();
        const bool ok = exports();
        ours.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        start = Clock::now();
        const bool bareOk = BareExchange(address, getSent) && BareExchange(address, setSent);
        bare.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (!ok || !bareOk) {
            std::fprintf(stderr, "%s: pair %d failed (error %u)\n", r.name, i,
                         static_cast<unsigned>(DUZ_AZU_GetLastError()));
            return false;
        }
    }
    const double oursMedian = Median(ours), bareMedian = Median(bare);
    std::printf(
        "%s get and set (%u device bytes each), median of %d pairs: exports %.1f us, bare exchange "
        "%.1f us, ratio %.2f (goal at most 1.50)\n",
        r.name, r.deviceSize, kPairs, oursMedian, bareMedian, oursMedian / bareMedian);
    return true;
}

}  // namespace

int main() {
    simdev::SimDevice device;
    if (!device.Start(simdev::SimFamily::kIPv4) || !DUZ_AZU_Init()) {
        std::fprintf(stderr, "set-up failed\n");
        return 1;
    }
    const LONG user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    if (user < 0) {
        std::fprintf(stderr, "login failed (error %u)\n", static_cast<unsigned>(DUZ_AZU_GetLastError()));
        return 1;
    }
    bool ok = true;
    for (const Record& r : kRecords) ok = Measure(device, user, r) && ok;
    DUZ_AZU_Logout(user);
    DUZ_AZU_Cleanup();
    device.Stop();
    return ok ? 0 : 1;
}
