#include "SimSerialBridge.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <vector>

extern char** environ;

namespace simdev {

namespace {

std::uint32_t U32(const Bytes& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

Bytes SerialDataFrame(const std::uint8_t* data, std::size_t n) {
    Bytes f(8 + n);
    const auto length = static_cast<std::uint32_t>(f.size());
    for (int i = 0; i < 4; ++i) {
        f[i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
        f[4 + i] = static_cast<std::uint8_t>(20u >> (24 - 8 * i));
    }
    std::copy(data, data + n, f.begin() + 8);
    return f;
}

bool WriteLine(int fd, const std::uint8_t* data, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, data, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

bool SimSerialBridge::Start(const std::string& folder) {
    const std::string tty = folder + "/serial-line";
    const std::string pty = "PTY,raw,echo=0,link=" + tty;
    std::vector<std::string> args = {"socat", pty, "EXEC:cat"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, "socat", nullptr, nullptr, argv.data(), environ) != 0) return false;
    socat_ = pid;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (line_ < 0 && std::chrono::steady_clock::now() < end) {
        line_ = ::open(tty.c_str(), O_RDWR | O_NOCTTY);
        if (line_ < 0) ::usleep(10000);
    }
    if (line_ < 0) {
        Stop();
        return false;
    }
    termios t{};
    if (::tcgetattr(line_, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(line_, TCSANOW, &t);
    }
    halt_ = false;
    thread_ = std::thread([this] { Loop(); });
    return true;
}

void SimSerialBridge::Stop() {
    halt_ = true;
    if (thread_.joinable()) thread_.join();
    if (line_ >= 0) ::close(line_);
    line_ = -1;
    if (socat_ > 0) {
        ::kill(static_cast<pid_t>(socat_), SIGTERM);
        int status = 0;
        ::waitpid(static_cast<pid_t>(socat_), &status, 0);
    }
    socat_ = -1;
}

void SimSerialBridge::Loop() {
    std::size_t at = 0;
    std::uint8_t chunk[4096];
    while (!halt_) {
        const Bytes wire = device_.VoiceBytes();
        while (at + 8 <= wire.size()) {
            const std::uint32_t length = U32(wire, at);
            if (length < 8 || at + length > wire.size()) break;
            ++packets_;
            if (length > largest_) largest_ = length;
            if (!WriteLine(line_, wire.data() + at + 8, length - 8)) return;
            at += length;
        }
        pollfd p{line_, POLLIN, 0};
        if (::poll(&p, 1, 2) > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(line_, chunk, sizeof chunk);
            if (n > 0) device_.PushFrame(SerialDataFrame(chunk, static_cast<std::size_t>(n)));
        }
    }
}

}  // namespace simdev
