// The login's readers of device replies over arbitrary bodies: the device information of an
// accepted login, the lock information of a refusal, and a challenge with its salt taken into
// the credential encodings. None may read or write past what it is given.
#include <LoginCredentials.h>
#include <LoginDeviceInfo.h>
#include <qorcrypt/ProtocolCiphers.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint32_t kOldDevice = 0x03000000;

void EncodeFromReply(const std::uint8_t* body, std::size_t size, std::uint8_t choice) {
    CredentialContext ctx;
    ctx.user = "admin";
    ctx.password = "Password-16bytes+more";
    ctx.mode = choice % 4;
    ctx.clientVersion = choice & 0x10 ? kClientPlain : kClientHashFrom;
    ctx.challengeMark = choice & 0x20 ? kChallengeByRsa : 0;
    std::size_t text = size;
    // A salted reply carries its salt in the last 64 bytes.
    if ((choice & 0x40) && size >= kSaltLength) {
        text -= kSaltLength;
        std::memcpy(ctx.salt, body + text, kSaltLength);
        ctx.flags = 1;
    }
    const int n =
        ENCRYPT_Base64Decode(reinterpret_cast<const char*>(body), reinterpret_cast<std::uint8_t*>(ctx.key),
                             static_cast<std::int32_t>(text), sizeof ctx.key);
    if (n > static_cast<int>(kChallengeSize) || ctx.key[kChallengeSize] != 0) std::abort();
    EncodeLoginCredentials(ctx);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t choice = data[0];
    // An exact-size copy, so that the sanitizer sees any read past the body.
    const std::vector<std::uint8_t> body(data + 1, data + size);
    const zrt::ByteSpan bytes(body.data(), body.size());

    LoginDeviceInfo info;
    StreamProtocolInfo stream;
    ParseLoginDeviceInfo(bytes, choice & 1 ? kVersionNewLogin : kOldDevice, info, stream);
    ParseLoginLockInfo(bytes, choice & 2 ? 153 : 3, info);
    const DeviceInfo device = BuildDeviceInfo(info, choice & 4);
    volatile std::uint8_t sink = device.bytes[0];
    (void)sink;

    EncodeFromReply(body.data(), body.size(), choice);
    return 0;
}
