// The largest V42 rule list, 256 items of 5049 (a 19460-byte request and a 4,123,648-byte
// reply), fetched through DUZ_AZU_GetDeviceConfig from the simulated device on loopback, beside a
// bare connect, send, receive and close of the same request bytes to the same device. The
// medians of kRounds rounds are compared as a ratio; the goal is at most 1.5.
//
// Arguments are accepted and ignored, so the program runs beside the other benchmarks.
#include <PrivatePacket.h>
#include <SimDevice.h>
#include <zentnetsdk/ZentNetSDK.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtSocket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

constexpr std::uint32_t kItems = 256;
constexpr std::uint32_t kCmdRuleList = 0x115045;
constexpr std::uint32_t kDeviceItem = 16104;
constexpr std::uint32_t kCondition = 76;
constexpr std::size_t kBodyRuleLists = 86;  // login body byte that becomes device-information byte 102
constexpr int kRounds = 30;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// 256 version 0 items, every rule's lists empty, then the 256 status words.
simdev::Bytes Reply() {
    simdev::Bytes b(std::size_t{kItems} * (kDeviceItem + 4), 0);
    for (std::uint32_t i = 0; i < kItems; ++i) {
        std::uint8_t* item = b.data() + std::size_t{i} * kDeviceItem;
        zrt::StoreU16Be(item, static_cast<std::uint16_t>(kDeviceItem));
        for (std::size_t r = 0; r < 16; ++r)
            for (std::size_t k = 0; k < 64; ++k) {
                zrt::StoreU32Be(item + 12 + 996 * r + 356 + 4 * k, 0xFFFFFFFFu);
                zrt::StoreU32Be(item + 12 + 996 * r + 680 + 4 * k, 0xFFFFFFFFu);
            }
    }
    for (std::uint32_t i = 0; i < kItems; ++i)
        zrt::StoreU32Be(b.data() + std::size_t{kItems} * kDeviceItem + 4 * i, 1);
    return b;
}

// One exchange of the recorded request over a fresh connection: the reply header, then the
// rest of the length it names.
bool BareExchange(std::uint16_t port, const simdev::Bytes& request, std::vector<std::uint8_t>& reply) {
    ZRT_ADDR_T addr{};
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", port, &addr);
    ZRT_SOCKET s = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_STREAM, 0);
    bool ok =
        ZRT_ConnectWithTimeOut(s, &addr, 10000) == 0 &&
        ZRT_Send(s, request.data(), static_cast<int>(request.size())) == static_cast<int>(request.size());
    std::size_t got = 0;
    std::size_t want = kReplyHeader;
    while (ok && got < want) {
        const int n =
            ZRT_Recv(s, reply.data() + got, static_cast<int>(std::min(reply.size() - got, want - got)));
        if (n <= 0) {
            ok = false;
            break;
        }
        got += static_cast<std::size_t>(n);
        if (want == kReplyHeader && got >= kReplyHeader) want = zrt::LoadU32Be(reply.data());
        if (want > reply.size()) ok = false;
    }
    ZRT_CloseSocket(s, 0);
    return ok;
}

}  // namespace

int main() {
    simdev::SimDevice device;
    device.EditLogin([](simdev::SimLogin& l) {
        l.infoBody.assign(256, 0);
        l.infoBody[kBodyRuleLists] = 0x01;
    });
    simdev::SimScript script;
    script.reply.status = 1;
    script.reply.body = Reply();
    device.SetScript(kCmdRuleList, script);
    if (!device.Start(simdev::SimFamily::kIPv4) || !DUZ_AZU_Init()) {
        std::fprintf(stderr, "set-up failed\n");
        return 1;
    }
    const LONG user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    if (user < 0) {
        std::fprintf(stderr, "login failed (error %u)\n", DUZ_AZU_GetLastError());
        return 1;
    }
    std::vector<DUZ_AZU_CHANNEL_GROUP> conds(kItems);
    std::memset(conds.data(), 0, conds.size() * sizeof conds[0]);
    for (std::uint32_t i = 0; i < kItems; ++i) conds[i].dwSize = sizeof conds[i], conds[i].dwValue4 = i + 1;
    std::vector<DUZ_AZU_VCA_RULECFG_V42> items(kItems);
    std::vector<DWORD> status(kItems);

    std::vector<double> ours;
    for (int i = 0; i < kRounds; ++i) {
        const auto start = Clock::now();
        const BOOL ok =
            DUZ_AZU_GetDeviceConfig(user, 5049, kItems, conds.data(), kItems * kCondition, status.data(),
                                    items.data(), static_cast<DWORD>(items.size() * sizeof items[0]));
        ours.push_back(Seconds(Clock::now() - start));
        if (!ok || items[kItems - 1].dwSize != sizeof items[0]) {
            std::fprintf(stderr, "the get failed (error %u)\n", DUZ_AZU_GetLastError());
            return 1;
        }
    }

    // The request as the library sent it: its header fields and its body.
    simdev::SimRequest sent;
    for (const simdev::SimRequest& r : device.Requests())
        if (r.command == kCmdRuleList) sent = r;
    RequestFields fields;
    fields.command = kCmdRuleList;
    fields.deviceVersion = sent.protocolVersion == kProtocolVersionNew ? kNewProtocolFrom : 0;
    fields.linkByte = sent.linkByte;
    fields.linkFlag = sent.linkFlag;
    fields.deviceUserId = sent.deviceUserId;
    std::memcpy(fields.localMac, sent.mac.data(), sizeof fields.localMac);
    fields.localIPv4 = zrt::LoadU32Le(sent.localAddress.data());
    simdev::Bytes request(RequestHeaderLength(kCmdRuleList, false) + sent.body.size());
    zrt::CZrtByteWriter out(request.data(), request.size());
    if (!WriteRequestHeader(out, fields, sent.body.size()) || !out.Bytes(sent.body)) {
        std::fprintf(stderr, "the bare request could not be built\n");
        return 1;
    }
    std::vector<std::uint8_t> reply(kReplyHeader + script.reply.body.size());
    std::vector<double> bare;
    for (int i = 0; i < kRounds; ++i) {
        const auto start = Clock::now();
        if (!BareExchange(device.Port(), request, reply)) {
            std::fprintf(stderr, "the bare exchange failed\n");
            return 1;
        }
        bare.push_back(Seconds(Clock::now() - start));
    }

    const double o = Median(ours), b = Median(bare);
    std::printf("5049, %u items: request %zu bytes, reply %zu bytes\n", kItems, sent.body.size(),
                script.reply.body.size());
    std::printf(
        "  DUZ_AZU_GetDeviceConfig median %.3f ms, bare exchange median %.3f ms: %.2fx (goal <= 1.5x)\n",
        o * 1e3, b * 1e3, o / b);
    DUZ_AZU_Logout_V30(user);
    DUZ_AZU_Cleanup();
    device.Stop();
    return 0;
}
