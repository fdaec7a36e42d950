// Queries of a resolve server, the directory that maps device names and serial numbers to
// addresses: its own raw form, and an HTTP form for servers on port 80 (or when the raw form
// fails). The links name no user and are never enciphered.
#pragma once

#include <zrt/ZrtBytes.h>

#include <cstdint>
#include <string_view>

constexpr std::uint32_t kResolveNameLongest = 32;
constexpr std::uint32_t kResolveSerialLongest = 48;
constexpr std::uint32_t kResolveAddressRoom = 16;  // the address text the caller gets, with its NUL
constexpr std::uint32_t kResolveNameRoom = 33;

// The device's address text (at most 15 characters) and port by name or serial number.
bool ResolveDeviceAddress(const char* server, std::uint16_t serverPort, const char* name,
                          std::uint32_t nameLength, const char* serial, std::uint32_t serialLength,
                          char* outAddress, std::uint32_t* outPort);
// The device's name (at most 32 characters) by its IPv4 address text.
bool ResolveDeviceName(const char* server, std::uint16_t serverPort, const char* deviceAddress,
                       char* outName);

// The readers of the server's replies; each fills its outputs only when it succeeds, else sets
// the last error. The HTTP-form body: 97 without <ret>, an <ip> of 16 or more characters or a
// <commport> of more than 9; 96 for a refusal (<ret>1). The raw address reply (after its
// length word): 9 when it is short or finds nothing. The raw name reply: 29.
bool ParseResolveHttpReply(std::string_view text, char* outAddress, std::uint32_t* outPort);
bool ParseResolveAddressReply(zrt::ByteSpan reply, char* outAddress, std::uint32_t* outPort);
bool ParseResolveNameReply(zrt::ByteSpan reply, char* outName);
