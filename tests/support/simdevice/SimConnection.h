// One accepted TCP connection of the simulated device and its socket I/O.
#pragma once

#include "SimDevice.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace simdev {

struct SimDevice::Connection {
    int socket = -1;
    int id = 0;
    std::thread thread;
    std::thread streamer;  // the repeating stream of a live-view link, or an armed link's exchanges
    std::atomic<bool> done{false};
    std::mutex writeLock;

    // Login state of this connection.
    std::string challenge;     // issued on this connection; empty when none
    bool rsaChallenge = false;
    bool lowerCase = false;
    Bytes publicKey;           // of the key step, for later RSA challenges
    // Activation key of this connection.
    Bytes activationKey;
    // The request being answered.
    bool encrypted = false;
    std::uint16_t linkValue = 0;
    // What the link became.
    std::atomic<bool> armed{false};
    std::atomic<bool> streaming{false};
    std::atomic<bool> cipherLink{false};
};

// Exactly n bytes, or false when the peer closed or the socket failed.
bool ReadExact(int socket, std::uint8_t* out, std::size_t n);
// Writes the bytes with the fault's pieces, cut and pauses; false when the link was cut or
// the write failed.
bool WriteWithFault(int socket, const Bytes& bytes, const SimFault& fault);
bool WriteAll(int socket, const std::uint8_t* data, std::size_t n);

}  // namespace simdev
