#include "SimCipher.h"

#include <qorcrypt/CryHash.h>
#include <qorcrypt/Hmac.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/QorCrypto.h>

#include <cstring>

namespace simdev {

Bytes AesEncrypt(const Key16& key, std::span<const std::uint8_t> plain) {
    std::size_t padded = (plain.size() / 16 + (plain.size() % 16 ? 1 : 0)) * 16;
    if (padded == 0) padded = 16;
    Bytes buffer(padded, 0);
    std::memcpy(buffer.data(), plain.data(), plain.size());
    Bytes out(padded, 0);
    std::uint32_t outLength = 0;
    ENCRYPT_LevelFiveEncrypt(buffer.data(), static_cast<std::int32_t>(padded),
                             static_cast<std::int32_t>(plain.size()), out.data(),
                             static_cast<std::int32_t>(padded), &outLength, key.data());
    out.resize(outLength);
    return out;
}

std::optional<Bytes> AesDecrypt(const Key16& key, std::span<const std::uint8_t> cipher) {
    if (cipher.empty() || cipher.size() % 16) return std::nullopt;
    Bytes out(cipher.size(), 0);
    std::uint32_t outLength = 0;
    if (ENCRYPT_LevelFiveDecrypt(cipher.data(), static_cast<std::int32_t>(cipher.size()), out.data(),
                                 static_cast<std::int32_t>(out.size()), &outLength, key.data()) != 0)
        return std::nullopt;
    out.resize(outLength);
    return out;
}

namespace {

// One crypto-library instance with RSA, in blocks it owns.
class RsaInstance {
public:
    RsaInstance() {
        QORCRY_PARAM param{CRY_ALG_RSA, {}};
        QORCRY_MEM_TAB tabs[2] = {};
        if (QORCRY_GetMemSize(&param, tabs) != CRY_OK) return;
        persistent_.resize(tabs[0].size + 16);
        scratch_.resize(tabs[1].size + 16);
        tabs[0].base = Align(persistent_);
        tabs[1].base = Align(scratch_);
        if (QORCRY_Create(&param, tabs, &handle_) != CRY_OK) handle_ = nullptr;
    }
    void* Handle() const { return handle_; }

private:
    static void* Align(Bytes& v) {
        auto p = reinterpret_cast<std::uintptr_t>(v.data());
        return reinterpret_cast<void*>((p + 15) & ~std::uintptr_t{15});
    }
    Bytes persistent_, scratch_;
    void* handle_ = nullptr;
};

}  // namespace

std::optional<Bytes> RsaEncryptTo(std::span<const std::uint8_t> publicKeyDer,
                                  std::span<const std::uint8_t> plain) {
    RsaInstance rsa;
    if (!rsa.Handle()) return std::nullopt;
    if (QORCRY_SetParam(rsa.Handle(), CRY_SET_CFG_RSA_PUBLIC_KEY, publicKeyDer.data(),
                        static_cast<std::int32_t>(publicKeyDer.size())) != CRY_OK)
        return std::nullopt;
    QORCRY_PROC_IN in{};
    in.data = plain.data();
    in.dataLength = static_cast<std::int32_t>(plain.size());
    Bytes cipher(256, 0);
    QORCRY_PROC_OUT out{};
    out.out = cipher.data();
    out.outCapacity = static_cast<std::int32_t>(cipher.size());
    if (QORCRY_Process(rsa.Handle(), CRY_PROC_RSA_V15_ENCRYPT, &in, sizeof in, &out, sizeof out) != CRY_OK)
        return std::nullopt;
    cipher.resize(out.outLength ? out.outLength : 128);
    return cipher;
}

Key16 HmacMd5(std::span<const std::uint8_t> data, std::string_view key, std::uint8_t innerPad,
              std::uint8_t outerPad) {
    Key16 out{};
    HmacCompute<Md5Digest>(data.data(), data.size(), key.data(), key.size(), innerPad, outerPad, out.data());
    return out;
}

std::string Sha256Hex(std::string_view text) {
    Sha256Context ctx;
    Sha256Start(&ctx, false);
    Sha256Update(&ctx, text.data(), text.size());
    std::uint8_t digest[32];
    Sha256Finish(&ctx, digest, false);
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t b : digest) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 15]);
    }
    return hex;
}

std::string Base64(std::span<const std::uint8_t> data) {
    std::string text(
        static_cast<std::size_t>(ENCRYPT_Base64EncodedLength(static_cast<std::int32_t>(data.size()))) + 4,
        '\0');
    int n = ENCRYPT_Base64Encode(data.data(), static_cast<std::int32_t>(data.size()), text.data());
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
}

std::optional<Bytes> LegacyHashField(std::span<const std::uint8_t> text, std::size_t width) {
    char hash[16] = {};
    if (text.empty() ||
        ENCRYPT_LegacyPasswordHash(text.data(), hash, static_cast<std::int32_t>(text.size())) != 0)
        return std::nullopt;
    Bytes field;
    PutField(field, hash, width);
    return field;
}

std::optional<Bytes> DesField(std::span<const std::uint8_t> text, std::size_t capacity, bool localKey) {
    Bytes buffer(capacity > text.size() ? capacity : text.size(), 0);
    std::memcpy(buffer.data(), text.data(), text.size());
    Bytes out(16, 0);
    std::uint32_t outLength = 0;
    auto cap = static_cast<std::int32_t>(capacity);
    auto len = static_cast<std::int32_t>(text.size());
    int rc = localKey ? ENCRYPT_Des3EcbEncryptLocalKey(buffer.data(), cap, len, out.data(), 16, &outLength)
                      : ENCRYPT_Des3EcbEncryptGlobalKey(buffer.data(), cap, len, out.data(), 16, &outLength);
    if (rc != 0) return std::nullopt;
    return out;
}

}  // namespace simdev
