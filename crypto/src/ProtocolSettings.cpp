#include <qorcrypt/CryWipe.h>
#include <qorcrypt/ProtocolSettings.h>
#include <qorcrypt/ProtocolSettingsDefaults.h>
#include <zrt/ZrtMutex.h>

#include <array>
#include <cstring>

namespace {

constexpr int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <std::size_t N>
constexpr bool IsKeyText(const char (&text)[N]) {
    if (N != 2 * kProtoKeyBytes + 1) return false;
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (HexValue(text[i]) < 0) return false;
    return true;
}

template <std::size_t N>
constexpr std::array<std::uint8_t, kProtoKeyBytes> KeyFromText(const char (&text)[N]) {
    std::array<std::uint8_t, kProtoKeyBytes> key{};
    for (int i = 0; i < kProtoKeyBytes; ++i)
        key[i] = static_cast<std::uint8_t>(HexValue(text[2 * i]) * 16 + HexValue(text[2 * i + 1]));
    return key;
}

static_assert(IsKeyText(ZENT_PROTO_AES_DEFAULT_KEY), "ZENT_PROTO_AES_DEFAULT_KEY needs 32 hex digits");
static_assert(IsKeyText(ZENT_PROTO_DES3_LOCAL_ENCRYPT_KEY),
              "ZENT_PROTO_DES3_LOCAL_ENCRYPT_KEY needs 32 hex digits");
static_assert(IsKeyText(ZENT_PROTO_DES3_LOCAL_DECRYPT_KEY),
              "ZENT_PROTO_DES3_LOCAL_DECRYPT_KEY needs 32 hex digits");
static_assert(IsKeyText(ZENT_PROTO_LOGIN_CIPHER_KEY), "ZENT_PROTO_LOGIN_CIPHER_KEY needs 32 hex digits");
static_assert(sizeof(ZENT_PROTO_LEGACY_DIGIT_MAP) == kProtoDigitCount + 1,
              "ZENT_PROTO_LEGACY_DIGIT_MAP needs ten characters");

void CopyKey(std::uint8_t* to, const std::array<std::uint8_t, kProtoKeyBytes>& from) {
    std::memcpy(to, from.data(), from.size());
}

struct SettingsStore {
    CZrtMutex lock;
    ProtocolSettings current = ProtocolSettingsBuiltIn();
};

SettingsStore& Store() {
    static SettingsStore store;
    return store;
}

}  // namespace

ProtocolSettings ProtocolSettingsBuiltIn() {
    ProtocolSettings s{};
    CopyKey(s.aesDefaultKey, KeyFromText(ZENT_PROTO_AES_DEFAULT_KEY));
    CopyKey(s.des3LocalEncryptKey, KeyFromText(ZENT_PROTO_DES3_LOCAL_ENCRYPT_KEY));
    CopyKey(s.des3LocalDecryptKey, KeyFromText(ZENT_PROTO_DES3_LOCAL_DECRYPT_KEY));
    CopyKey(s.loginCipherKey, KeyFromText(ZENT_PROTO_LOGIN_CIPHER_KEY));
    s.legacyHashMultiplier = ZENT_PROTO_LEGACY_HASH_MULTIPLIER;
    std::memcpy(s.legacyDigitMap, ZENT_PROTO_LEGACY_DIGIT_MAP, kProtoDigitCount);
    s.scrambleConstant = ZENT_PROTO_SCRAMBLE_CONSTANT;
    s.hmacInnerPad = ZENT_PROTO_HMAC_INNER_PAD;
    s.hmacOuterPad = ZENT_PROTO_HMAC_OUTER_PAD;
    s.loginHmacInnerPad = ZENT_PROTO_LOGIN_HMAC_INNER_PAD;
    s.loginHmacOuterPad = ZENT_PROTO_LOGIN_HMAC_OUTER_PAD;
    return s;
}

ProtocolSettings ProtocolSettingsGet() {
    SettingsStore& store = Store();
    CZrtLockGuard guard(&store.lock);
    return store.current;
}

void ProtocolSettingsSetLoginCipherKey(const std::uint8_t* key16) {
    SettingsStore& store = Store();
    CZrtLockGuard guard(&store.lock);
    std::memcpy(store.current.loginCipherKey, key16, kProtoKeyBytes);
}

void ProtocolSettingsSetHmacPads(std::uint8_t inner, std::uint8_t outer) {
    SettingsStore& store = Store();
    CZrtLockGuard guard(&store.lock);
    store.current.hmacInnerPad = inner;
    store.current.hmacOuterPad = outer;
}
