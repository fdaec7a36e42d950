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
    std::atomic<bool> halt{false};  // set by Stop and CutLinks: every wait on the socket ends
    std::mutex writeLock;

    // Login state of this connection.
    std::string challenge;  // issued on this connection; empty when none
    bool rsaChallenge = false;
    bool lowerCase = false;
    Bytes publicKey;  // of the key step, for later RSA challenges
    // Activation key of this connection.
    Bytes activationKey;
    // The request being answered.
    bool encrypted = false;
    std::uint16_t linkValue = 0;
    // What the link became.
    std::atomic<bool> armed{false};
    std::atomic<bool> streaming{false};
    std::atomic<bool> cipherLink{false};
    std::atomic<bool> voice{false};            // a voice link: what arrives is recorded as audio bytes
    std::atomic<bool> playback{false};         // a playback link: controls are not answered
    std::atomic<bool> playbackPaused{false};   // 0x30107 came, 0x30108 not yet
    std::atomic<bool> playbackStarted{false};  // a play start control came
    // A search link: 12-byte flow-control messages may arrive, and pause the results.
    std::atomic<bool> searching{false};
    std::atomic<bool> paused{false};
    std::atomic<std::uint32_t> flowMessages{0};
    std::atomic<bool> taskLink{false};  // a held task link (SimScript::holdLink)
    Bytes ackFrame;                     // its acknowledgement, set before the link is held
    std::size_t ackAfterBytes = 0;      // SimScript::ackAfterBytes
    std::size_t heldBytes = 0;          // bytes read on the held link so far
    std::atomic<bool> plainFrames{false};
    std::chrono::milliseconds readPause{0};  // before the held link's first read
};

// The socket waits run in short slices and give up once halt is set, so that a stop never
// depends on a shut-down socket waking a blocked call (platforms differ there).
//
// Exactly n bytes, or false when the peer closed, the socket failed or halt was set.
bool ReadExact(int socket, const std::atomic<bool>& halt, std::uint8_t* out, std::size_t n);
// Writes the bytes with the fault's pieces, cut and pauses; false when the link was cut or
// the write failed.
bool WriteWithFault(int socket, const std::atomic<bool>& halt, const Bytes& bytes, const SimFault& fault);
// Whatever arrives first, up to n bytes: the count, or 0 when the peer closed, the socket failed
// or halt was set.
int ReadSome(int socket, const std::atomic<bool>& halt, std::uint8_t* out, std::size_t n);
bool WriteAll(int socket, const std::atomic<bool>& halt, const std::uint8_t* data, std::size_t n);

}  // namespace simdev
