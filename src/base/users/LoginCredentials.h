// The credential encodings of the login: what goes into the 32-byte user field and the 16-byte
// password field of a credential request, by login mode.
#pragma once

#include "UserRecord.h"

#include <cstdint>

enum LoginMode : std::uint32_t {
    kModeLegacy = 0,  // legacy hash, or plain text for the oldest clients
    kModeDesGlobal = 1,
    kModeHmac = 2,
    kModeDesLocal = 3,
};

constexpr std::size_t kUserField = 32;
constexpr std::size_t kPasswordField = 16;
constexpr std::size_t kSaltLength = 64;
constexpr std::uint8_t kChallengeByRsa = 127;

constexpr std::uint32_t kClientHashFrom = 0x010214CF;
constexpr std::uint32_t kClientPlain = 0x01001284;

struct CredentialContext {
    std::uint32_t mode = kModeHmac;
    const char* user = nullptr;
    const char* password = nullptr;
    std::uint8_t userOut[kUserField] = {};
    std::uint8_t passwordOut[kPasswordField] = {};
    char key[kChallengeSize + 1] = {};  // the decoded challenge, used as a terminated text
    std::uint32_t clientVersion = 0;
    std::uint8_t challengeMark = 0;  // kChallengeByRsa when the challenge came by RSA
    std::uint8_t flags = 0;          // of the first reply; bit 0: salted
    char salt[kSaltLength + 1] = {};
    CredentialContext() = default;
    CredentialContext(const CredentialContext&) = delete;
    CredentialContext& operator=(const CredentialContext&) = delete;
    ~CredentialContext();
};

void EncodeLoginCredentials(CredentialContext& ctx);
// The same with explicit arguments, without salt and without the RSA pads.
void EncodeLoginCredentialsEx(std::uint32_t mode, const char* user, const char* password,
                              std::uint8_t userOut[kUserField], std::uint8_t passwordOut[kPasswordField],
                              const char* key, std::uint32_t clientVersion);
// 64 lower-case hex digits of SHA-256 over user, salt and password; empty unless the user has
// at most 32 characters, the password at most 16, the salt exactly 64 and out room for 65.
void SaltedPasswordDigest(const char* user, const char* password, const char* salt, char* out,
                          std::size_t outSize);
// A-Z to a-z, at most 32 bytes, terminated (out holds 33).
void CopyLowerCase(const char* text, char* out);
// 0 with the word lowered, or -1 when the client version may not fall back.
int DowngradeLoginVersion(std::uint32_t* clientVersion);
