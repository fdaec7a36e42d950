// 512 users, each with an armed alarm channel to the simulated device on loopback. The device
// pushes rounds of alarms on every channel; each alarm carries its sequence number, and the
// callback checks that every channel receives every number once and in order. Then the channels
// sit idle, the device sending an exchange message now and then as a live device does, and the
// process's CPU time over a quiet period is compared with the wall time: the goal is under 2% of
// one core. The device runs in this process, so its own idle threads are counted too (their
// polling slowed to once every ten seconds; a stop still wakes them at once).
//
// Arguments are accepted and ignored, so the program runs beside the other benchmarks.
#include <SimDevice.h>
#include <zentnetsdk/ZentNetSDK.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kUsers = 512;
constexpr std::uint32_t kRounds = 40;
constexpr int kLoginThreads = 3;
constexpr auto kExchangePeriod = 15s;
constexpr auto kDeviceReadSlice = 10s;
constexpr auto kSettle = 3s;
constexpr auto kIdle = 20s;

struct Tally {
    std::atomic<std::uint32_t> next[kUsers] = {};
    std::atomic<std::uint64_t> delivered{0};
    std::atomic<std::uint64_t> outOfOrder{0};
    std::atomic<std::uint64_t> strangers{0};
};
Tally g_tally;

BOOL ZENT_CALL OnAlarm(LONG command, DUZ_AZU_ALARMER* alarmer, char* data, DWORD length, void*) {
    if (command != DUZ_AZU_COMM_ALARM || !alarmer || length < sizeof(DUZ_AZU_ALARMINFO) ||
        alarmer->lUserId < 0 || alarmer->lUserId >= kUsers) {
        ++g_tally.strangers;
        return TRUE;
    }
    DUZ_AZU_ALARMINFO info;
    std::memcpy(&info, data, sizeof info);
    // One receive thread per channel: the callbacks of one user never overlap.
    std::atomic<std::uint32_t>& next = g_tally.next[alarmer->lUserId];
    if (info.dwAlarmType != next.load()) ++g_tally.outOfOrder;
    next = info.dwAlarmType + 1;
    ++g_tally.delivered;
    return TRUE;
}

simdev::Bytes AlarmRecord(std::uint32_t sequence) {
    simdev::Bytes record(24, 0);
    for (int i = 0; i < 4; ++i) record[i] = static_cast<std::uint8_t>(sequence >> (24 - 8 * i));
    return record;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

int main() {
    simdev::SetReadSlice(kDeviceReadSlice);
    simdev::SimDevice device;
    device.SetAlarmExchange(kExchangePeriod);
    if (!device.Start(simdev::SimFamily::kIPv4) || !DUZ_AZU_Init()) {
        std::fprintf(stderr, "set-up failed\n");
        return 1;
    }
    DUZ_AZU_SetDVRMessageCallBack_V30(&OnAlarm, nullptr);

    std::vector<LONG> users(kUsers, -1);
    const auto loginStart = Clock::now();
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < kLoginThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = t; i < kUsers; i += kLoginThreads)
                    users[i] = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
            });
        for (auto& th : threads) th.join();
    }
    const double loginSeconds = Seconds(Clock::now() - loginStart);
    for (int i = 0; i < kUsers; ++i)
        if (users[i] < 0) {
            std::fprintf(stderr, "login %d failed (error %u)\n", i, DUZ_AZU_GetLastError());
            return 1;
        }

    std::vector<LONG> channels(kUsers, -1);
    const auto armStart = Clock::now();
    for (int i = 0; i < kUsers; ++i) {
        channels[i] = DUZ_AZU_SetupAlarmChan_V30(users[i]);
        if (channels[i] < 0) {
            std::fprintf(stderr, "arming user %d failed (error %u)\n", i, DUZ_AZU_GetLastError());
            return 1;
        }
    }
    const double armSeconds = Seconds(Clock::now() - armStart);
    while (device.ArmedLinks() < kUsers) std::this_thread::sleep_for(10ms);

    const std::uint64_t expected = std::uint64_t{kUsers} * kRounds;
    const auto pushStart = Clock::now();
    for (std::uint32_t round = 0; round < kRounds; ++round)
        device.PushAlarm(simdev::AlarmMessage(20, AlarmRecord(round)));
    const auto deadline = Clock::now() + 60s;
    while (g_tally.delivered.load() < expected && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
    const double deliverSeconds = Seconds(Clock::now() - pushStart);
    std::uint32_t incomplete = 0;
    for (const auto& n : g_tally.next) incomplete += n.load() != kRounds;

    std::this_thread::sleep_for(kSettle);
    const double cpuBefore = CpuSeconds();
    const auto idleStart = Clock::now();
    std::this_thread::sleep_for(kIdle);
    const double idleCpu = CpuSeconds() - cpuBefore;
    const double idleWall = Seconds(Clock::now() - idleStart);
    DUZ_AZU_SDKSTATE state{};
    DUZ_AZU_GetSDKState(&state);

    std::printf("alarm channels: %d users logged in in %.2f s (%d threads), %d channels armed in %.2f s\n",
                kUsers, loginSeconds, kLoginThreads, kUsers, armSeconds);
    std::printf(
        "delivery: %llu of %llu alarms in %.3f s (%.0f alarms/s), %llu out of order, %u channels "
        "incomplete, %llu strangers\n",
        static_cast<unsigned long long>(g_tally.delivered.load()), static_cast<unsigned long long>(expected),
        deliverSeconds, g_tally.delivered.load() / deliverSeconds,
        static_cast<unsigned long long>(g_tally.outOfOrder.load()), incomplete,
        static_cast<unsigned long long>(g_tally.strangers.load()));
    std::printf("idle: %.3f s of CPU in %.1f s = %.2f%% of one core (goal < 2%%), %u channels still armed\n",
                idleCpu, idleWall, 100.0 * idleCpu / idleWall, state.dwAlarmChannels);

    for (LONG c : channels) DUZ_AZU_CloseAlarmChan(c);
    for (LONG u : users) DUZ_AZU_Logout_V30(u);
    DUZ_AZU_Cleanup();
    device.Stop();
    const bool ok = g_tally.delivered.load() == expected && g_tally.outOfOrder.load() == 0 &&
                    incomplete == 0 && 100.0 * idleCpu / idleWall < 2.0;
    return ok ? 0 : 2;
}
