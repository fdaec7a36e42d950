#include "RtspDigest.h"

#include "RtspLog.h"

#include <qorcrypt/Base64.h>
#include <qorcrypt/CryHash.h>
#include <qorcrypt/CryWipe.h>

#include <array>
#include <cstdint>

namespace rtsp {
namespace {

constexpr std::size_t kMaxBasicText = 1500;

// The quoted value after name=" in text.
bool QuotedValue(std::string_view text, std::string_view name, std::size_t maximum, std::string& out) {
    std::size_t at = text.find(name);
    if (at == std::string_view::npos) return false;
    std::size_t start = at + name.size() + 2;  // the name, '=' and the opening quote
    if (start > text.size()) return false;
    std::size_t end = text.find('"', start);
    if (end == std::string_view::npos || end - start > maximum) return false;
    out.assign(text.substr(start, end - start));
    return true;
}

std::string Md5Hex(std::string_view text) {
    Md5Context context;
    Md5Init(&context);
    Md5Update(&context, text.data(), text.size());
    std::array<std::uint8_t, 16> digest{};
    Md5Final(&context, digest.data());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t byte : digest) {
        hex.push_back(kHex[byte >> 4]);
        hex.push_back(kHex[byte & 0xF]);
    }
    return hex;
}

}  // namespace

bool GetNonce(std::string_view challenge, std::string& realm, std::string& nonce) {
    if (!QuotedValue(challenge, "realm", kMaxRealm, realm)) {
        RtspLog(kLogError, "[GetNonce]pRealm is NULL");
        return false;
    }
    if (!QuotedValue(challenge, "nonce", kMaxNonce, nonce)) {
        RtspLog(kLogError, "[GetNonce]pNonce is NULL");
        return false;
    }
    return true;
}

bool GenerateDigestResponse(std::string_view basicText, std::string_view realm, std::string_view nonce,
                            std::string_view method, std::string_view url, std::string& value) {
    if (basicText.size() > kMaxBasicText) return false;
    std::array<std::uint8_t, kMaxBasicText> plain{};
    std::int64_t length = Base64Decode(basicText, plain, Base64BadChar::kEndsText);
    if (length < 0) return false;
    std::string_view text(reinterpret_cast<const char*>(plain.data()), static_cast<std::size_t>(length));
    std::size_t colon = text.find(':');
    bool ok = colon != std::string_view::npos;
    if (!ok) RtspLog(kLogError, "[GenerateResponceInfo]pPasswordS is NULL");
    std::string user, password;
    if (ok) {
        user.assign(text.substr(0, colon));
        password.assign(text.substr(colon + 1));
        ok = user.size() <= kMaxDigestName && password.size() <= kMaxDigestName;
    }
    if (ok) {
        std::string ha1 = Md5Hex(user + ":" + std::string(realm) + ":" + password);
        std::string ha2 = Md5Hex(std::string(method) + ":" + std::string(url));
        std::string response = Md5Hex(ha1 + ":" + std::string(nonce) + ":" + ha2);
        value = "Digest username=\"" + user + "\", realm=\"" + std::string(realm) + "\", nonce=\"" +
                std::string(nonce) + "\", uri=\"" + std::string(url) + "\", response=\"" + response + "\"";
        CryWipe(ha1.data(), ha1.size());
    }
    CryWipe(plain.data(), plain.size());
    CryWipe(password.data(), password.size());
    return ok;
}

}  // namespace rtsp
