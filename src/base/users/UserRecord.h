// What a login leaves in the user store: the blocks of one user record.
//
// DeviceInfo keeps the byte layout the feature engines read by position; the other blocks are
// the store's own and carry named fields.
#pragma once

#include <UserView.h>
#include <zrt/ZrtAddr.h>

#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::uint32_t kMaxUsers = 512;
constexpr std::size_t kCredentialLength = 64;  // longest user name or password kept
constexpr std::size_t kChallengeSize = 64;
constexpr std::size_t kSessionKeySize = 16;
constexpr std::size_t kAbilityBlockSize = 156;
constexpr std::size_t kCapabilityCount = 32;
constexpr std::size_t kSerialSize = 48;

// Device version words the roads compare with.
constexpr std::uint32_t kVersionNewLogin = 0x0300209C;

struct SessionInfo {
    std::uint32_t devTime = 0;                             // second word of the challenge reply header
    std::uint32_t random = 0;                              // second word of the final login reply header
    std::array<std::uint8_t, kChallengeSize> challenge{};  // first 16 bytes: the session key
    std::uint16_t sequence = 0;
};

struct HeartbeatInfo {
    std::uint32_t random = 0;     // the login's random, or the last keep-alive reply's
    std::uint32_t loginTime = 0;  // seconds of the tick count at login
};

// A user name and a password as texts that are always terminated; wiped when destroyed.
struct Credentials {
    char user[kCredentialLength + 1] = {};
    char password[kCredentialLength + 1] = {};
    Credentials() = default;
    Credentials(const Credentials& other);
    Credentials& operator=(const Credentials& other);
    ~Credentials();
    void Set(const char* userName, const char* pass);
    void Wipe();
};

// Everything a login produced, as AddUser copies it into a record.
struct LoginState {
    std::uint32_t deviceUserId = 0;
    ZRT_ADDR_T deviceAddr{};
    Credentials credentials;
    std::uint32_t deviceVersion = 0;
    StreamProtocolInfo stream;
    DeviceInfo device;
    SessionInfo session;
    HeartbeatInfo heartbeat;
    LoginState() = default;
    LoginState(const LoginState&) = default;
    LoginState& operator=(const LoginState&) = default;
    ~LoginState();
    void Wipe();
};

// What a road needs to address a user's device.
struct UserLinkFacts {
    std::uint32_t deviceUserId = 0;
    std::uint32_t deviceVersion = 0;
    ZRT_ADDR_T deviceAddr{};
    std::uint8_t capability = 0;
    std::uint32_t serial = 0;  // which login of the record; changes when the ID is given anew
};
