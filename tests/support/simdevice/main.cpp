// The simulated device as a program, for the demo: zent-simdevice [port] [-6]
// Listens on the loopback port (0 or none: any free port), prints "port N" and serves the
// built-in answers until standard input closes or reads "quit".
#include "SimDevice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::uint16_t port = 0;
    simdev::SimFamily family = simdev::SimFamily::kIPv4;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-6") == 0) family = simdev::SimFamily::kIPv6;
        else port = static_cast<std::uint16_t>(std::strtoul(argv[i], nullptr, 10));
    }
    simdev::SimDevice device;
    if (!device.Start(family, port)) {
        std::fprintf(stderr, "cannot listen on port %u\n", static_cast<unsigned>(port));
        return 1;
    }
    std::printf("port %u\n", static_cast<unsigned>(device.Port()));
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
        if (line == "alarm") device.PushAlarm(simdev::AlarmMessage(2, {}));
    }
    device.Stop();
    return 0;
}
