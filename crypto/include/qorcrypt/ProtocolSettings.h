// The one settings record of the protocol ciphers: keys, pads and constants that devices share
// with the SDK. Defaults and how to set them at build time are in ProtocolSettingsDefaults.h.
// The record is process-wide and read and written under a lock; copies that callers take hold
// key material, so they wipe them (CryWipe) when done.
#pragma once

#include <cstdint>

constexpr int kProtoKeyBytes = 16;
constexpr int kProtoDigitCount = 10;

struct ProtocolSettings {
    std::uint8_t aesDefaultKey[kProtoKeyBytes];
    std::uint8_t des3LocalEncryptKey[kProtoKeyBytes];
    std::uint8_t des3LocalDecryptKey[kProtoKeyBytes];
    std::uint8_t loginCipherKey[kProtoKeyBytes];  // changed by the key loader
    std::uint32_t legacyHashMultiplier;
    char legacyDigitMap[kProtoDigitCount];
    std::uint32_t scrambleConstant;
    std::uint8_t hmacInnerPad;  // changed by ENCRYPT_SetHmacPads
    std::uint8_t hmacOuterPad;
    std::uint8_t loginHmacInnerPad;
    std::uint8_t loginHmacOuterPad;
};

// The record as built, before anything changed it.
ProtocolSettings ProtocolSettingsBuiltIn();

// A consistent copy of the current record.
ProtocolSettings ProtocolSettingsGet();

void ProtocolSettingsSetLoginCipherKey(const std::uint8_t* key16);
void ProtocolSettingsSetHmacPads(std::uint8_t inner, std::uint8_t outer);
