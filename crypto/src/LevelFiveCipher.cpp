// AES-ECB with zero padding for enciphered command links and device activation.
#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/ProtocolSettings.h>

#include <cstring>

#include "AesCipher.h"
#include "CryBytes.h"
#include "ZeroPadDriver.h"

using namespace cry;

namespace {

constexpr std::int32_t kLevelFiveRounds = 10;

// Expands the caller's key, or the built-in one for NULL; the copy of the built-in key does not
// outlive the expansion.
bool Expand(AesCipher& cipher, const std::uint8_t* key, std::int32_t rounds, bool forDecryption) {
    if (key) return cipher.ExpandKey(key, rounds, forDecryption);
    ProtocolSettings settings = ProtocolSettingsGet();
    bool ok = cipher.ExpandKey(settings.aesDefaultKey, rounds, forDecryption);
    Wipe(&settings, sizeof(settings));
    return ok;
}

}  // namespace

int ENCRYPT_AesEcbEncryptRounds(std::uint8_t* buffer, std::int32_t capacity, std::int32_t length,
                                std::uint8_t* out, std::int32_t outCapacity, std::uint32_t* outLength,
                                const std::uint8_t* key, std::int32_t rounds) {
    if (!buffer || !out || !outLength || rounds < 1 || rounds > kAesCipherMaxRounds) return kDriverFailed;
    AesCipher cipher;
    // The key is expanded before the driver so that a refused round count writes nothing.
    if (!Expand(cipher, key, rounds, false)) return kDriverFailed;
    return ZeroPadEncryptRun(buffer, capacity, length, out, outCapacity, outLength,
                             [&cipher](std::uint8_t* from, std::uint8_t* to, std::size_t blocks) {
                                 cipher.EncryptBlocks(from, from, blocks);
                                 if (to != from) std::memmove(to, from, blocks * kPadBlockBytes);
                             });
}

int ENCRYPT_AesEcbDecryptRounds(const std::uint8_t* in, std::int32_t length, std::uint8_t* out,
                                std::int32_t outCapacity, std::uint32_t* outLength, const std::uint8_t* key,
                                std::int32_t rounds) {
    if (!in || !out || !outLength || rounds < 1 || rounds > kAesCipherMaxRounds) return kDriverFailed;
    AesCipher cipher;
    if (!Expand(cipher, key, rounds, true)) return kDriverFailed;
    return BlockDecryptRun(in, length, out, outCapacity, outLength,
                           [&cipher](const std::uint8_t* from, std::uint8_t* to, std::size_t blocks) {
                               cipher.DecryptBlocks(from, to, blocks);
                           });
}

int ENCRYPT_LevelFiveEncrypt(std::uint8_t* buffer, std::int32_t capacity, std::int32_t length,
                             std::uint8_t* out, std::int32_t outCapacity, std::uint32_t* outLength,
                             const std::uint8_t* key) {
    return ENCRYPT_AesEcbEncryptRounds(buffer, capacity, length, out, outCapacity, outLength, key,
                                       kLevelFiveRounds);
}

int ENCRYPT_LevelFiveDecrypt(const std::uint8_t* in, std::int32_t length, std::uint8_t* out,
                             std::int32_t outCapacity, std::uint32_t* outLength, const std::uint8_t* key) {
    return ENCRYPT_AesEcbDecryptRounds(in, length, out, outCapacity, outLength, key, kLevelFiveRounds);
}
