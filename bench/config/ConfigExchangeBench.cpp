// A get and a set of the 7176-byte record of 51057/51058 through DUZ_AZU_GetDVRConfig and
// DUZ_AZU_SetDVRConfig against the simulated device on loopback, beside a bare exchange of the
// same bytes with the same device: connect, send the request, receive the whole reply, close.
// The two sides take turns, kPairs pairs each; the medians of one pair are compared. Goal: the exports
// take at most 1.5 times the bare exchange.
//
// Arguments are accepted and ignored, so the program runs beside the other benchmarks.
#include <SimDevice.h>
#include <zentnetsdk/ZentNetSDK.h>
#include <zrt/ZrtSocket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPairs = 400;
constexpr DWORD kSdkGet = 51057;
constexpr DWORD kSdkSet = 51058;
constexpr std::uint32_t kCmdGet = 0x51103B;
constexpr std::uint32_t kCmdSet = 0x51103C;
constexpr std::uint32_t kRecordSize = 7176;
constexpr std::size_t kRequestHeader = 32;
constexpr std::size_t kReplyHeader = 16;
constexpr std::uint32_t kWaitMs = 5000;

// The device record: its u16 size and a zero version byte, the rest a pattern.
simdev::Bytes DeviceRecord() {
    simdev::Bytes b(kRecordSize, 0);
    b[0] = static_cast<std::uint8_t>(kRecordSize >> 8);
    b[1] = static_cast<std::uint8_t>(kRecordSize & 0xFF);
    for (std::size_t i = 4; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 7);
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
        ok = rest.empty() || ZRT_RecvWithTimeOut(s, rest.data(), static_cast<int>(rest.size()), kWaitMs) ==
                                 static_cast<int>(rest.size());
    }
    ZRT_CloseSocket(s, 1);
    return ok;
}

}  // namespace

int main() {
    simdev::SimDevice device;
    if (!device.Start(simdev::SimFamily::kIPv4) || !DUZ_AZU_Init()) {
        std::fprintf(stderr, "set-up failed\n");
        return 1;
    }
    simdev::SimScript get;
    get.reply.body = DeviceRecord();
    device.SetScript(kCmdGet, get);
    device.SetScript(kCmdSet, simdev::SimScript{});
    const LONG user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    if (user < 0) {
        std::fprintf(stderr, "login failed (error %u)\n", DUZ_AZU_GetLastError());
        return 1;
    }
    auto record = std::make_unique<DUZ_AZU_CFG51057>();
    DWORD returned = 0;
    if (!DUZ_AZU_GetDVRConfig(user, kSdkGet, 0, record.get(), sizeof *record, &returned) ||
        !DUZ_AZU_SetDVRConfig(user, kSdkSet, 0, record.get(), sizeof *record)) {
        std::fprintf(stderr, "the first get and set failed (error %u)\n", DUZ_AZU_GetLastError());
        return 1;
    }
    // The bare side sends exactly what the exports sent.
    simdev::SimRequest getSent, setSent;
    for (const simdev::SimRequest& r : device.Requests()) {
        if (r.command == kCmdGet) getSent = r;
        if (r.command == kCmdSet) setSent = r;
    }
    device.ClearRequests();

    ZRT_ADDR_T address{};
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", device.Port(), &address);
    // The two sides take turns, so that both meet the same load on the machine.
    std::vector<double> ours, bare;
    for (int i = 0; i < kPairs; ++i) {
        auto start = Clock::now();
        const bool ok = DUZ_AZU_GetDVRConfig(user, kSdkGet, 0, record.get(), sizeof *record, &returned) &&
                        DUZ_AZU_SetDVRConfig(user, kSdkSet, 0, record.get(), sizeof *record);
        ours.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        start = Clock::now();
        const bool bareOk = BareExchange(address, getSent) && BareExchange(address, setSent);
        bare.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (!ok || !bareOk) {
            std::fprintf(stderr, "pair %d failed (error %u)\n", i, DUZ_AZU_GetLastError());
            return 1;
        }
    }
    const double oursMedian = Median(ours), bareMedian = Median(bare);
    std::printf(
        "51057/51058 get and set (%u bytes each), median of %d pairs: exports %.1f us, bare "
        "exchange %.1f us, ratio %.2f (goal at most 1.50)\n",
        kRecordSize, kPairs, oursMedian, bareMedian, oursMedian / bareMedian);
    DUZ_AZU_Logout(user);
    DUZ_AZU_Cleanup();
    device.Stop();
    return 0;
}
