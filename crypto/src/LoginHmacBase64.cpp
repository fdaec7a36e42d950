// HMAC-MD5 and Base64 entries of the login ciphers.
#include <qorcrypt/Base64.h>
#include <qorcrypt/Hmac.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/ProtocolSettings.h>

namespace {

constexpr int kFailed = -1;

}  // namespace

void ENCRYPT_HmacMd5WithPads(const std::uint8_t* data, std::uint32_t dataLength, const std::uint8_t* key,
                             std::int32_t keyLength, std::uint8_t* out, std::uint32_t innerPad,
                             std::uint32_t outerPad) {
    if (!out) return;
    std::size_t keyBytes = key && keyLength > 0 ? static_cast<std::size_t>(keyLength) : 0;
    std::size_t dataBytes = data ? dataLength : 0;
    HmacCompute<Md5Digest>(data, dataBytes, key, keyBytes, static_cast<std::uint8_t>(innerPad),
                           static_cast<std::uint8_t>(outerPad), out);
}

void ENCRYPT_HmacMd5(const std::uint8_t* data, std::uint32_t dataLength, const std::uint8_t* key,
                     std::int32_t keyLength, std::uint8_t* out) {
    ProtocolSettings s = ProtocolSettingsGet();
    std::uint8_t inner = s.hmacInnerPad, outer = s.hmacOuterPad;
    CryWipe(&s, sizeof(s));
    ENCRYPT_HmacMd5WithPads(data, dataLength, key, keyLength, out, inner, outer);
}

void ENCRYPT_SetHmacPads(std::uint32_t innerPad, std::uint32_t outerPad) {
    ProtocolSettingsSetHmacPads(static_cast<std::uint8_t>(innerPad), static_cast<std::uint8_t>(outerPad));
}

std::int32_t ENCRYPT_Base64EncodedLength(std::int32_t length) {
    if (length <= 0) return 0;
    return static_cast<std::int32_t>(
        Base64EncodedSize(static_cast<std::size_t>(length), Base64Lines::kCrLfEvery80));
}

int ENCRYPT_Base64Encode(const std::uint8_t* input, std::int32_t length, char* output) {
    if (!input || !output || length <= 0) return kFailed;
    auto bytes = static_cast<std::size_t>(length);
    std::span<char> out(output, Base64EncodedSize(bytes, Base64Lines::kCrLfEvery80));
    return static_cast<int>(Base64Encode({input, bytes}, out, Base64Lines::kCrLfEvery80));
}

int ENCRYPT_Base64Decode(const char* text, std::uint8_t* output, std::int32_t textLength,
                         std::int32_t outCapacity) {
    if (!text || !output || textLength == 0 || outCapacity < 1) return kFailed;
    if (textLength < 0) {
        output[0] = 0;
        return 0;
    }
    // One byte of the capacity is kept for the terminating zero.
    std::span<std::uint8_t> room(output, static_cast<std::size_t>(outCapacity) - 1);
    std::int64_t decoded =
        Base64Decode({text, static_cast<std::size_t>(textLength)}, room, Base64BadChar::kAsZero);
    if (decoded < 0) return kFailed;
    output[decoded] = 0;
    return static_cast<int>(decoded);
}
