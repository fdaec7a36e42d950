// Triple-DES entries of the login ciphers.
#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/ProtocolSettings.h>

#include "CryBytes.h"
#include "Des3Cipher.h"
#include "ZeroPadDriver.h"

using namespace cry;

namespace {

enum class Des3Key { kLoginCipher, kLocalEncrypt, kLocalDecrypt };

// Sets the cipher up with a key of the settings record; the copy is wiped at once.
void SetSettingsKey(Des3Cipher& cipher, Des3Key which, DesDirection direction) {
    ProtocolSettings s = ProtocolSettingsGet();
    const std::uint8_t* key = which == Des3Key::kLoginCipher    ? s.loginCipherKey
                              : which == Des3Key::kLocalEncrypt ? s.des3LocalEncryptKey
                                                                : s.des3LocalDecryptKey;
    cipher.SetKey(key, direction);
    Wipe(&s, sizeof(s));
}

int Encrypt(const Des3Cipher& cipher, std::uint8_t* buffer, std::int32_t capacity, std::int32_t length,
            std::uint8_t* out, std::int32_t outCapacity, std::uint32_t* outLength) {
    return ZeroPadEncrypt(buffer, capacity, length, out, outCapacity, outLength,
                          [&cipher](std::uint8_t* block, std::uint8_t* to) { cipher.CryptBlock(block, to); });
}

}  // namespace

int ENCRYPT_Des3EcbEncryptGlobalKey(std::uint8_t* buffer, std::int32_t capacity, std::int32_t length,
                                    std::uint8_t* out, std::int32_t outCapacity, std::uint32_t* outLength) {
    Des3Cipher cipher;
    SetSettingsKey(cipher, Des3Key::kLoginCipher, DesDirection::kEncrypt);
    return Encrypt(cipher, buffer, capacity, length, out, outCapacity, outLength);
}

int ENCRYPT_Des3EcbEncrypt(std::uint8_t* buffer, std::int32_t capacity, std::int32_t length,
                           std::uint8_t* out, std::int32_t outCapacity, std::uint32_t* outLength,
                           const std::uint8_t* key16) {
    if (!key16) return kDriverFailed;
    Des3Cipher cipher;
    cipher.SetKey(key16, DesDirection::kEncrypt);
    return Encrypt(cipher, buffer, capacity, length, out, outCapacity, outLength);
}

int ENCRYPT_Des3EcbEncryptLocalKey(std::uint8_t* buffer, std::int32_t capacity, std::int32_t length,
                                   std::uint8_t* out, std::int32_t outCapacity, std::uint32_t* outLength) {
    Des3Cipher cipher;
    SetSettingsKey(cipher, Des3Key::kLocalEncrypt, DesDirection::kEncrypt);
    return Encrypt(cipher, buffer, capacity, length, out, outCapacity, outLength);
}

int ENCRYPT_Des3EcbDecryptLocalKey(const std::uint8_t* in, std::int32_t length, std::uint8_t* out,
                                   std::int32_t outCapacity, std::uint32_t* outLength) {
    Des3Cipher cipher;
    SetSettingsKey(cipher, Des3Key::kLocalDecrypt, DesDirection::kDecrypt);
    return BlockDecrypt(
        in, length, out, outCapacity, outLength,
        [&cipher](const std::uint8_t* from, std::uint8_t* to) { cipher.CryptBlock(from, to); });
}
