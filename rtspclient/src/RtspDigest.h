// Digest authorisation without qop: the challenge's realm and nonce, and the value for a method.
#pragma once

#include <string>
#include <string_view>

namespace rtsp {

constexpr std::size_t kMaxRealm = 31;
constexpr std::size_t kMaxNonce = 63;
constexpr std::size_t kMaxDigestName = 31;

// Realm and nonce of a "WWW-Authenticate" value; false when either is missing or too long.
bool GetNonce(std::string_view challenge, std::string& realm, std::string& nonce);

// The "Digest username=..." value for method; basicText is the caller's Base64 of
// "user:password". False when it does not decode to a user and a password of at most 31
// characters each.
bool GenerateDigestResponse(std::string_view basicText, std::string_view realm, std::string_view nonce,
                            std::string_view method, std::string_view url, std::string& value);

}  // namespace rtsp
