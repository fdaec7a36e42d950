// The simulated device as a program, for the demo:
//
//   zent-simdevice [port] [-6] [--stream-ms N] [--exchange-ms N] [--cipher] [--user NAME]
//                  [--password TEXT] [--silent-playback] [--media FILE]
//                  [--alarms N [--alarm-ms N] [--listen-port N]]
//                  [--records] [--tasks]
//
// Listens on the loopback port (none or 0: any free port; -6: ::1), prints "port N" and serves
// the built-in answers until interrupted or until standard input reads "quit". With
// --stream-ms a live view keeps receiving stream pieces, one every N ms; --cipher makes the
// login ask for enciphered links; armed alarm links get an exchange message every
// --exchange-ms (2000 by default, 0 for none). With --silent-playback a playback start gets a
// by-time start reply and then nothing, as a paused recording. For the example programs: --media
// serves a program stream as the live view (a picture each --stream-ms, 40 by default) and as the
// one recording to search, download and play back; --alarms pushes N alarms, one each --alarm-ms
// (500 by default), once a link is armed, each also to the listen server on --listen-port; --records keeps
// the network record of SDK commands 102/103 and answers a disk list; --tasks accepts upgrades and formats
// and reports their progress. Other commands read from standard input: "alarm" pushes an exchange message on
// every armed link, "cut" shuts every open connection.
#include "SimDemo.h"
#include "SimDevice.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

namespace {

constexpr std::uint32_t kAlarmExchange = 2;
constexpr std::uint8_t kCapabilityCipher = 0x80;
constexpr auto kStopPoll = std::chrono::milliseconds(100);
constexpr auto kDefaultExchange = std::chrono::milliseconds(2000);
constexpr auto kDefaultPicture = std::chrono::milliseconds(40);
constexpr auto kDefaultAlarmPeriod = std::chrono::milliseconds(500);

std::atomic<bool> g_stop{false};

void OnSignal(int) {
    g_stop = true;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint16_t port = 0;
    simdev::SimFamily family = simdev::SimFamily::kIPv4;
    simdev::SimDevice device;
    device.SetAlarmExchange(kDefaultExchange);
    std::string media;
    int alarms = 0;
    auto alarmPeriod = kDefaultAlarmPeriod;
    std::uint16_t listenPort = 0;
    bool records = false, tasks = false;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "-6") == 0) {
            family = simdev::SimFamily::kIPv6;
        } else if (std::strcmp(argv[i], "--stream-ms") == 0 && hasValue) {
            const auto ms = std::chrono::milliseconds(std::strtoul(argv[++i], nullptr, 10));
            device.EditStream([ms](simdev::SimStream& s) { s.repeat = ms; });
        } else if (std::strcmp(argv[i], "--exchange-ms") == 0 && hasValue) {
            device.SetAlarmExchange(std::chrono::milliseconds(std::strtoul(argv[++i], nullptr, 10)));
        } else if (std::strcmp(argv[i], "--silent-playback") == 0) {
            simdev::SimPlayback playback;
            playback.startReply.assign(28, 0);
            playback.startReply[27] = 40;  // header length; the header would come in the stream
            device.SetPlayback(std::move(playback));
        } else if (std::strcmp(argv[i], "--media") == 0 && hasValue) {
            media = argv[++i];
        } else if (std::strcmp(argv[i], "--alarms") == 0 && hasValue) {
            alarms = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--alarm-ms") == 0 && hasValue) {
            alarmPeriod = std::chrono::milliseconds(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--listen-port") == 0 && hasValue) {
            listenPort = static_cast<std::uint16_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--records") == 0) {
            records = true;
        } else if (std::strcmp(argv[i], "--tasks") == 0) {
            tasks = true;
        } else if (std::strcmp(argv[i], "--cipher") == 0) {
            device.EditLogin([](simdev::SimLogin& l) { l.capability |= kCapabilityCipher; });
        } else if (std::strcmp(argv[i], "--user") == 0 && hasValue) {
            std::string user = argv[++i];
            device.EditLogin([&](simdev::SimLogin& l) { l.user = user; });
        } else if (std::strcmp(argv[i], "--password") == 0 && hasValue) {
            std::string password = argv[++i];
            device.EditLogin([&](simdev::SimLogin& l) { l.password = password; });
        } else {
            port = static_cast<std::uint16_t>(std::strtoul(argv[i], nullptr, 10));
        }
    }
    if (!media.empty()) {
        simdev::Bytes bytes;
        if (!simdev::demo::LoadMedia(media, bytes)) {
            std::fprintf(stderr, "cannot read %s\n", media.c_str());
            return 1;
        }
        const auto period =
            device.GetStream().repeat.count() > 0 ? device.GetStream().repeat : kDefaultPicture;
        simdev::demo::ServeMedia(device, bytes, period);
    }
    if (records) simdev::demo::ServeRecords(device);
    simdev::demo::Pushers pushers(device);
    if (alarms > 0) pushers.Alarms(alarms, alarmPeriod, listenPort);
    if (tasks) pushers.Tasks();
    if (!device.Start(family, port)) {
        std::fprintf(stderr, "cannot listen on port %u\n", static_cast<unsigned>(port));
        return 1;
    }
    std::printf("port %u\n", static_cast<unsigned>(device.Port()));
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Standard input may stay open or be closed at once (a background run); either way the
    // program runs until told to stop. The reader may be blocked at exit, so it is not joined.
    std::thread commands([&device] {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line == "quit") break;
            if (line == "alarm")
                std::printf("alarm sent on %d links\n",
                            device.PushAlarm(simdev::AlarmMessage(kAlarmExchange, {})));
            if (line == "cut") std::printf("cut %d links\n", device.CutLinks());
            std::fflush(stdout);
        }
        if (line == "quit") g_stop = true;
    });
    commands.detach();
    while (!g_stop) std::this_thread::sleep_for(kStopPoll);
    device.Stop();
    return 0;
}
