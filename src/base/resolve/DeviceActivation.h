// Activation: giving a new device its first password. The device sends a key enciphered to a
// fresh RSA key of ours; the password goes back under that key (AES-128). The link names no
// user and is never enciphered.
#pragma once

#include <cstdint>

constexpr std::uint32_t kCmdActivate = 0x117100;
constexpr std::uint32_t kActivatePasswordField = 16;

// password: the 16-byte field of the application's structure (a text of at most 16
// characters); it is not changed. False with the last error: 17 for a missing or unusable
// address, 41 for key faults, else the link's or the device's.
bool ActivateDevice(const char* address, std::uint16_t port, const char* password);
