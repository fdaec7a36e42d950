// The stock RTSP server as a loopback device, in a process of its own (Linux only; the build
// names the program in ZENT_GST_RTSP_PEER).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>

namespace rtsptest {

// The device process; it ends when its standard input closes.
class GstPeer {
public:
    explicit GstPeer(const char* mode) {
        const std::string portFile =
            testing::TempDir() + "GstRtspPeer-" + std::to_string(std::random_device{}()) + ".port";
        std::string command = std::string(ZENT_GST_RTSP_PEER) + " '" + portFile + "' " + mode;
        m_process = popen(command.c_str(), "w");
        // The device names its port once it listens; starting the server's libraries can take
        // seconds on a loaded machine.
        for (int i = 0; i < 600 && m_process && m_port == 0; ++i) {
            std::ifstream file(portFile);
            if (!(file >> m_port)) {
                m_port = 0;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        std::remove(portFile.c_str());
    }
    ~GstPeer() { Cut(); }
    void Cut() {
        if (m_process) pclose(m_process);
        m_process = nullptr;
    }
    std::string Url(const char* mount = "/audio") const {
        return "rtsp://127.0.0.1:" + std::to_string(m_port) + mount;
    }
    std::uint16_t Port() const { return m_port; }

private:
    std::uint16_t m_port = 0;
    FILE* m_process = nullptr;
};

}  // namespace rtsptest
