// What a live view needs to know of its user's device, and the user-store services it calls.
//
// The device facts come from the user's view (UserView), taken once by the export that starts
// the live view. The user store registers the hooks below when it is linked in; until it does,
// nothing is counted and no exception is reported.
#pragma once

#include <UserView.h>
#include <zrt/ZrtAddr.h>

#include <cstddef>
#include <cstdint>

struct PreviewDeviceFacts {
    ZRT_ADDR_T deviceAddr{};
    std::uint32_t deviceUserId = 0;
    std::uint32_t deviceVersion = 0;
    std::uint32_t streamProtocolWord = 0;  // first word of the login's stream-protocol block
    std::uint8_t streamCapability = 0;     // byte 4 of that block
    std::uint8_t devInfo55 = 0;            // bit 0x80: interleaved RTSP preferred
    std::uint8_t devInfo57 = 0;            // bit 0x20: RTSP over HTTP offered
    std::uint8_t devInfo90 = 0;            // bits 0x01..0x08: streams 2..5 may be standard
    std::uint8_t devInfo92 = 0;            // bit 0x08: the request type byte is understood
    std::uint8_t devInfo93 = 0;            // bit 0x04: recording streams over RTSP
    std::uint8_t linkCapability = 0;       // the links' capability byte: the link asks no more
};

// Bytes of the login's device information that decide how a live view asks for its stream.
constexpr DevInfoByte kDevInfoInterleave = static_cast<DevInfoByte>(55);
constexpr DevInfoByte kDevInfoHttpTunnel = static_cast<DevInfoByte>(57);
constexpr DevInfoByte kDevInfoStandardStreams = static_cast<DevInfoByte>(90);
constexpr DevInfoByte kDevInfoRequestType = static_cast<DevInfoByte>(92);
constexpr DevInfoByte kDevInfoRecordStreams = static_cast<DevInfoByte>(93);

PreviewDeviceFacts PreviewFactsOf(const UserView& user);
// The user as it stands now, for what a running live view asks of its device after the start
// (a reconnect, a login again, a command of its own); false, with error 47, when the user is no
// longer logged in.
bool ViewPreviewUser(std::int32_t userId, UserView& out);

struct PreviewUserHooks {
    void (*incPreviewLink)(std::int32_t userId) = nullptr;
    void (*decPreviewLink)(std::int32_t userId) = nullptr;
    // Writes "user:password" of the login (zero-terminated, cut to cap - 1) for an RTSP start.
    bool (*credential)(std::int32_t userId, char* out, std::size_t cap) = nullptr;
    // Hands an exception (0x8003, 0x8005, 0x8015) of a live view to the application.
    void (*notifyException)(std::uint32_t type, std::int32_t userId, std::int32_t handle) = nullptr;
};

void RegisterPreviewUserHooks(const PreviewUserHooks& hooks);
void IncPreviewLink(std::int32_t userId);
void DecPreviewLink(std::int32_t userId);
// False when no user store is linked in or the user is not logged in.
bool PreviewCredential(std::int32_t userId, char* out, std::size_t cap);
void NotifyPreviewException(std::uint32_t type, std::int32_t userId, std::int32_t handle);
