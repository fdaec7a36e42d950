#include "LoginCredentials.h"

#include <qorcrypt/CryHash.h>
#include <qorcrypt/CryWipe.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/ProtocolSettings.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kHashText = 11;
constexpr std::size_t kDigestText = 64;
constexpr std::uint32_t kNoFallbackFrom = 0x02011A0E;
constexpr std::uint32_t kNoFallbackLow = 0x01061A0E;
constexpr std::uint32_t kNoFallbackHigh = 0x0200191A;

struct PasswordInput {
    std::uint8_t bytes[kDigestText + 1] = {};
    std::size_t length = 0;
    std::size_t capacity = kPasswordField;
    ~PasswordInput() { CryWipe(bytes, sizeof bytes); }
};

using Pads = std::pair<std::uint8_t, std::uint8_t>;

void Hmac(const std::uint8_t* data, std::size_t length, const char* key, const Pads* pads,
          std::uint8_t* out) {
    const auto keyLength = static_cast<std::int32_t>(strnlen(key, kChallengeSize));
    const auto* k = reinterpret_cast<const std::uint8_t*>(key);
    if (pads)
        ENCRYPT_HmacMd5WithPads(data, static_cast<std::uint32_t>(length), k, keyLength, out, pads->first,
                                pads->second);
    else
        ENCRYPT_HmacMd5(data, static_cast<std::uint32_t>(length), k, keyLength, out);
}

using DesEntry = int (*)(std::uint8_t*, std::int32_t, std::int32_t, std::uint8_t*, std::int32_t,
                         std::uint32_t*);

// Leaves field as it was when the cipher refuses.
void Des(DesEntry entry, const std::uint8_t* text, std::size_t length, std::size_t capacity,
         std::uint8_t* field, std::size_t room) {
    std::uint8_t buffer[kDigestText + 1] = {};
    std::uint8_t out[kUserField] = {};
    std::memcpy(buffer, text, std::min(length, sizeof buffer));
    std::uint32_t outLength = 0;
    if (entry(buffer, static_cast<std::int32_t>(capacity), static_cast<std::int32_t>(length), out,
              static_cast<std::int32_t>(room), &outLength) == 0)
        std::memcpy(field, out, std::min<std::size_t>(outLength, room));
    CryWipe(buffer, sizeof buffer);
    CryWipe(out, sizeof out);
}

void LegacyHash(const std::uint8_t* text, std::size_t length, std::uint8_t* field, std::size_t room) {
    char out[kHashText + 1] = {};
    if (ENCRYPT_LegacyPasswordHash(text, out, static_cast<std::int32_t>(length)) != 0) return;
    std::memset(field, 0, room);
    std::memcpy(field, out, std::min(strnlen(out, kHashText), room));
    CryWipe(out, sizeof out);
}

void Encode(std::uint32_t mode, const char* user, const PasswordInput& pass, std::uint8_t* userOut,
            std::uint8_t* passwordOut, const char* key, std::uint32_t clientVersion, const Pads* pads) {
    const auto* u = reinterpret_cast<const std::uint8_t*>(user);
    const std::size_t userLength = strnlen(user, kUserField);
    switch (mode) {
    case kModeHmac:
        std::memset(userOut, 0, kUserField);
        Hmac(u, userLength, key, pads, userOut);
        Hmac(pass.bytes, pass.length, key, pads, passwordOut);
        return;
    case kModeDesGlobal:
    case kModeDesLocal: {
        const DesEntry entry =
            mode == kModeDesGlobal ? ENCRYPT_Des3EcbEncryptGlobalKey : ENCRYPT_Des3EcbEncryptLocalKey;
        Des(entry, u, userLength, kPasswordField, userOut, kPasswordField);
        Des(entry, pass.bytes, pass.length, pass.capacity, passwordOut, kPasswordField);
        return;
    }
    default:
        if (clientVersion >= kClientHashFrom) {
            LegacyHash(u, userLength, userOut, kUserField);
            LegacyHash(pass.bytes, pass.length, passwordOut, kPasswordField);
        } else if (clientVersion == kClientPlain) {
            std::memset(userOut, 0, kUserField);
            std::memcpy(userOut, u, userLength);
            std::memset(passwordOut, 0, kPasswordField);
            std::memcpy(passwordOut, pass.bytes, std::min(pass.length, kPasswordField));
        }
        return;
    }
}

void PlainInput(const char* password, PasswordInput& in) {
    in.length = strnlen(password, kPasswordField);
    std::memcpy(in.bytes, password, in.length);
}

}  // namespace

CredentialContext::~CredentialContext() {
    CryWipe(userOut, sizeof userOut);
    CryWipe(passwordOut, sizeof passwordOut);
    CryWipe(key, sizeof key);
}

void SaltedPasswordDigest(const char* user, const char* password, const char* salt, char* out,
                          std::size_t outSize) {
    if (!out || outSize == 0) return;
    out[0] = 0;
    if (!user || !password || !salt || outSize <= kDigestText) return;
    const std::size_t u = strnlen(user, kUserField + 1);
    const std::size_t p = strnlen(password, kPasswordField + 1);
    if (u > kUserField || p > kPasswordField || strnlen(salt, kSaltLength + 1) != kSaltLength) return;
    char text[kUserField + kSaltLength + kPasswordField] = {};
    std::memcpy(text, user, u);
    std::memcpy(text + u, salt, kSaltLength);
    std::memcpy(text + u + kSaltLength, password, p);
    Sha256ToHex(text, u + kSaltLength + p, out);
    CryWipe(text, sizeof text);
}

void EncodeLoginCredentials(CredentialContext& ctx) {
    PasswordInput pass;
    if (ctx.flags & 1) {
        char digest[kDigestText + 1] = {};
        SaltedPasswordDigest(ctx.user, ctx.password, ctx.salt, digest, sizeof digest);
        pass.length = strnlen(digest, kDigestText);
        pass.capacity = kDigestText;
        std::memcpy(pass.bytes, digest, pass.length);
        CryWipe(digest, sizeof digest);
    } else {
        PlainInput(ctx.password, pass);
    }
    const ProtocolSettings settings = ProtocolSettingsGet();
    const Pads rsaPads{settings.loginHmacInnerPad, settings.loginHmacOuterPad};
    const Pads* pads = ctx.challengeMark == kChallengeByRsa ? &rsaPads : nullptr;
    Encode(ctx.mode, ctx.user, pass, ctx.userOut, ctx.passwordOut, ctx.key, ctx.clientVersion, pads);
}

void EncodeLoginCredentialsEx(std::uint32_t mode, const char* user, const char* password,
                              std::uint8_t userOut[kUserField], std::uint8_t passwordOut[kPasswordField],
                              const char* key, std::uint32_t clientVersion) {
    PasswordInput pass;
    PlainInput(password, pass);
    Encode(mode, user, pass, userOut, passwordOut, key, clientVersion, nullptr);
}

void CopyLowerCase(const char* text, char* out) {
    std::size_t i = 0;
    for (; text && i < kUserField && text[i]; ++i)
        out[i] = (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    out[i] = 0;
}

int DowngradeLoginVersion(std::uint32_t* clientVersion) {
    const std::uint32_t v = *clientVersion;
    if (v >= kNoFallbackFrom || (v >= kNoFallbackLow && v <= kNoFallbackHigh)) return -1;
    *clientVersion = v > kClientHashFrom ? kClientHashFrom : kClientPlain;
    return 0;
}
