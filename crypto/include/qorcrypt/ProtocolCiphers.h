// The protocol cipher utilities of the device login and the enciphered command links.
//
// The entries return 0 for success and -1 for failure and set no last error. The cipher
// entries take (buffer, capacity, length, out, out capacity, out length) and pad with zeros to
// whole 16-byte blocks, at least one. All are reentrant; the process-wide login cipher key and
// HMAC pads live in the protocol settings record (ProtocolSettings.h), under its lock.
#pragma once

#include <cstdint>

// ---- AES-128 ECB of command links and device activation ----

// Encrypts length bytes of buffer, zero-padded to whole blocks, in place and into out; the
// buffer ends up holding the ciphertext as well. A NULL key takes the built-in default key.
// Rounds 1 to 10; -1 for NULL buffers, a negative length or a capacity below the padded length
// (out length 0 then).
int ENCRYPT_AesEcbEncryptRounds(std::uint8_t* buffer, std::int32_t capacity, std::int32_t length,
                                std::uint8_t* out, std::int32_t outCapacity, std::uint32_t* outLength,
                                const std::uint8_t* key, std::int32_t rounds);
// Decrypts whole blocks into out; the padding stays. -1 for a length that is negative or not
// a multiple of 16, or an out capacity below it (out length untouched).
int ENCRYPT_AesEcbDecryptRounds(const std::uint8_t* in, std::int32_t length, std::uint8_t* out,
                                std::int32_t outCapacity, std::uint32_t* outLength, const std::uint8_t* key,
                                std::int32_t rounds);
// AES-128 exactly: the above with 10 rounds.
int ENCRYPT_LevelFiveEncrypt(std::uint8_t* buffer, std::int32_t capacity, std::int32_t length,
                             std::uint8_t* out, std::int32_t outCapacity, std::uint32_t* outLength,
                             const std::uint8_t* key);
int ENCRYPT_LevelFiveDecrypt(const std::uint8_t* in, std::int32_t length, std::uint8_t* out,
                             std::int32_t outCapacity, std::uint32_t* outLength, const std::uint8_t* key);

// ---- Login ciphers ----

// Two-key triple DES on 16-byte blocks. The buffer keeps its plain text (its padding bytes are
// zeroed); -1 for NULL buffers, a negative length or a short capacity (out length 0 then).
int ENCRYPT_Des3EcbEncryptGlobalKey(std::uint8_t* buffer, std::int32_t capacity, std::int32_t length,
                                    std::uint8_t* out, std::int32_t outCapacity, std::uint32_t* outLength);
int ENCRYPT_Des3EcbEncrypt(std::uint8_t* buffer, std::int32_t capacity, std::int32_t length,
                           std::uint8_t* out, std::int32_t outCapacity, std::uint32_t* outLength,
                           const std::uint8_t* key16);
int ENCRYPT_Des3EcbEncryptLocalKey(std::uint8_t* buffer, std::int32_t capacity, std::int32_t length,
                                   std::uint8_t* out, std::int32_t outCapacity, std::uint32_t* outLength);
int ENCRYPT_Des3EcbDecryptLocalKey(const std::uint8_t* in, std::int32_t length, std::uint8_t* out,
                                   std::int32_t outCapacity, std::uint32_t* outLength);

// HMAC-MD5 into 16 bytes of out, with the process-wide pads or the given ones. A NULL key or
// a negative key length counts as an empty key; NULL data as empty data.
void ENCRYPT_HmacMd5(const std::uint8_t* data, std::uint32_t dataLength, const std::uint8_t* key,
                     std::int32_t keyLength, std::uint8_t* out);
void ENCRYPT_HmacMd5WithPads(const std::uint8_t* data, std::uint32_t dataLength, const std::uint8_t* key,
                             std::int32_t keyLength, std::uint8_t* out, std::uint32_t innerPad,
                             std::uint32_t outerPad);
// The low byte of each value counts.
void ENCRYPT_SetHmacPads(std::uint32_t innerPad, std::uint32_t outerPad);

// Base64 with CR LF after every 80 characters; no terminating zero. Returns the characters
// written, or -1 for NULL arguments or a length that is not positive. The output needs room
// for ENCRYPT_Base64EncodedLength(length) characters.
int ENCRYPT_Base64Encode(const std::uint8_t* input, std::int32_t length, char* output);
std::int32_t ENCRYPT_Base64EncodedLength(std::int32_t length);
// Decodes textLength characters (CR and LF skipped, bad characters as 0) and writes a
// terminating zero. Returns the bytes decoded, or -1 for NULL arguments, an empty text, or
// when the bytes and the zero need more than outCapacity. A negative text length writes only
// the zero and gives 0.
int ENCRYPT_Base64Decode(const char* text, std::uint8_t* output, std::int32_t textLength,
                         std::int32_t outCapacity);

// Replaces the login cipher key and the HMAC pads from a 128-byte key blob stamped within the
// last 60 seconds; -1 and nothing changed otherwise.
int ENCRYPT_LoadLoginKeys(const std::uint8_t* blob, std::int32_t blobLength);

// ---- Legacy password hash and configuration field scrambler ----

// Writes the hash text (1 to 10 characters and a zero; out holds at least 11) and returns 0;
// -1 with out empty for length 0.
int ENCRYPT_LegacyPasswordHash(const std::uint8_t* text, char* out, std::int32_t length);
int ENCRYPT_LegacyPasswordHashWithFactor(const std::uint8_t* text, char* out, std::int32_t length,
                                         std::int32_t multiplier);
// XORs every whole 4-byte group with the scrambler constant; its own inverse. Returns the
// address just past the last group processed.
std::uint8_t* ENCRYPT_XorScramble32(std::uint8_t* buffer, std::uint32_t length);
