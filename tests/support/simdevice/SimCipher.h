// The device's halves of the protocol ciphers, over the crypto library's primitives.
#pragma once

#include "SimWire.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace simdev {

using Key16 = std::array<std::uint8_t, 16>;

// AES-128 ECB, zero-padded to whole blocks (one at least).
Bytes AesEncrypt(const Key16& key, std::span<const std::uint8_t> plain);
// Whole blocks only; the padding stays.
std::optional<Bytes> AesDecrypt(const Key16& key, std::span<const std::uint8_t> cipher);

// PKCS#1 v1.5 type 2 to a DER RSAPublicKey; 128 bytes for the 1024-bit keys of the login.
std::optional<Bytes> RsaEncryptTo(std::span<const std::uint8_t> publicKeyDer,
                                  std::span<const std::uint8_t> plain);

Key16 HmacMd5(std::span<const std::uint8_t> data, std::string_view key, std::uint8_t innerPad,
              std::uint8_t outerPad);
std::string Sha256Hex(std::string_view text);
std::string Base64(std::span<const std::uint8_t> data);

// The fixed-width login fields of the encodings without a challenge; nullopt when the encoder
// refuses the input (a triple-DES name over 16 characters, an empty text).
std::optional<Bytes> LegacyHashField(std::span<const std::uint8_t> text, std::size_t width);
std::optional<Bytes> DesField(std::span<const std::uint8_t> text, std::size_t capacity, bool localKey);

}  // namespace simdev
