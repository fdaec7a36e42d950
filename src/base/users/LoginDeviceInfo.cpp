#include "LoginDeviceInfo.h"

#include <SdkLog.h>

#include <algorithm>

namespace {

constexpr std::size_t kLateFieldsFrom = 252;
constexpr std::size_t kShortBody = 58;
constexpr std::uint8_t kPrivateKind = 0x0F;
constexpr std::uint8_t kStandardKind = 0xF0;
constexpr std::uint32_t kStatusRefused = 3;
constexpr std::uint32_t kStatusLocked = 153;
constexpr std::uint8_t kLockInfoBit = 0x04;

struct Body {
    zrt::ByteSpan bytes;
    std::uint8_t operator()(std::size_t n) const { return n < bytes.size() ? bytes[n] : 0; }
    // The copy of the late fields holds at most 252 bytes.
    std::uint8_t Late(std::size_t n) const {
        return n < std::min(bytes.size(), kLateFieldsFrom) ? bytes[n] : 0;
    }
};

// The kind byte of a stream value; the value may change (0xF1..0xFE becomes 0xFF).
std::uint8_t StreamKind(std::uint8_t& value, std::uint8_t& nibble, const char* which) {
    if (value == kPrivateKind) return 0;
    if (value == kStandardKind) return 1;
    if (value >= 0xF1 && value <= 0xFE) {
        nibble = value & 0x0F;
        value = 0xFF;
        return 2;
    }
    SDK_LOG_ERR("Error %s stream protocol 0x%x", which, value);
    return 0;
}

}  // namespace

void ParseLoginDeviceInfo(zrt::ByteSpan bytes, std::uint32_t deviceVersion, LoginDeviceInfo& info,
                          StreamProtocolInfo& stream) {
    info = LoginDeviceInfo{};
    stream = StreamProtocolInfo{};
    const Body B{bytes};
    auto& L = info.bytes;
    for (std::size_t i = 0; i < kSerialSize; ++i) L[i] = B(4 + i);
    L[48] = B(55), L[49] = B(56), L[50] = B(57);
    L[51] = B(52), L[52] = B(53), L[53] = B(54);
    if (bytes.size() == kShortBody) {
        L[54] = 1;
        stream.word = kPrivateKind << 8 | kPrivateKind;
        L[62] = B(52);
        return;
    }
    const bool newForm = deviceVersion >= kVersionNewLogin;
    std::uint8_t main = B(58) < 16 ? kPrivateKind : B(58);
    std::uint8_t sub = newForm ? B(61) : B(59);
    if (sub == 0) sub = main;
    L[kLoginMainKind] = StreamKind(main, stream.nibble, "main");
    L[kLoginSubKind] = StreamKind(sub, stream.nibble, "sub");
    stream.word = static_cast<std::uint32_t>(main) << 8 | sub;
    std::uint16_t channels = B(52);
    if (newForm && channels == 0) channels = static_cast<std::uint16_t>(B(66) << 8 | B(67));
    L[kLoginChannelWord] = static_cast<std::uint8_t>(channels);
    L[kLoginChannelWord + 1] = static_cast<std::uint8_t>(channels >> 8);
    L[68] = B(72);
    if (newForm) {
        L[54] = B(59), L[55] = B(60), L[56] = B(62);
        L[59] = B(63), L[60] = B(64), L[61] = B(65);
        L[64] = B(68), L[65] = B(69);
        L[69] = B(73);
        for (std::size_t i = 0; i < 5; ++i) L[70 + i] = B(75 + i);
        L[79] = bytes.empty() ? 0 : B.Late(bytes.size() - 1);
        L[kLoginCapability] = B(86);
    } else {
        L[54] = 1;
    }
    L[65] ^= 0xC0;
    if (B(70) != 0)
        L[66] = B(70);
    else
        L[66] = L[55] == 0 ? 0 : (L[55] < 64 ? 0x21 : 1);
    if (bytes.size() >= kLateFieldsFrom) {
        for (std::size_t i = 0; i < kCapabilityCount; ++i) L[kLoginCapabilities + i] = B(92 + i);
        L[120] = B(124);
    }
}

void ParseLoginLockInfo(zrt::ByteSpan bytes, std::uint32_t status, LoginDeviceInfo& info) {
    const Body B{bytes};
    if ((status != kStatusRefused && status != kStatusLocked) || !(B(86) & kLockInfoBit)) return;
    info.bytes[kLoginLocked] = 1;
    info.bytes[kLoginTriesLeft] = B(87);
    const std::uint32_t lockTime = static_cast<std::uint32_t>(B(88)) << 24 | B(89) << 16 | B(90) << 8 | B(91);
    for (std::size_t i = 0; i < 4; ++i)
        info.bytes[kLoginLockTime + i] = static_cast<std::uint8_t>(lockTime >> (8 * i));
}

DeviceInfo BuildDeviceInfo(const LoginDeviceInfo& L, bool lowerCase) {
    DeviceInfo d;
    auto& D = d.bytes;
    std::copy_n(L.bytes.begin(), kSerialSize, D.begin());
    D[48] = L[51], D[49] = L[52], D[50] = L[53];
    D[51] = L[48], D[52] = L[49], D[53] = L[50];
    D[54] = L[54], D[55] = L[59], D[57] = L[60];
    D[90] = L[65], D[91] = L[66], D[92] = L[64], D[93] = L[61];
    D[94] = L[62], D[95] = L[63];
    D[97] = L[69], D[98] = L[73], D[99] = L[74];
    D[kDevInfoLinkCapability] = L[kLoginCapability];
    D[kDevInfoWord108] = L[55];
    D[kDevInfoWord108 + 1] = L[68];
    D[kDevInfoLowerCase] = lowerCase ? 1 : 0;
    D[111] = L[79];
    std::copy_n(L.bytes.begin() + kLoginCapabilities, kCapabilityCount, D.begin() + kDevInfoCapabilities);
    return d;
}
