// What a link needs to know of its user, and how it learns it.
//
// A link is enciphered when its user's capability byte has kCapEncryptedLinks. It takes the
// user's session key and next sequence number once, when its socket is made, and keeps its own
// copy of the key, so a logout during a long link cannot change or free what the link uses.
// The user store registers the hooks; until it does, no user is known and nothing is enciphered.
#pragma once

#include <cstdint>

constexpr std::uint8_t kCapEncryptedLinks = 0x80;
constexpr std::uint8_t kCapHeartbeatRandom = 0x40;

struct LinkUserFacts {
    std::uint8_t capability = 0;
    std::uint8_t sessionKey[16] = {};
    std::uint16_t sequence = 0;  // drawn only when asked for
};

struct LinkUserHooks {
    // Fills the user's facts and, when takeSequence, draws the user's next sequence number.
    // False when the ID names no logged-in user.
    bool (*lookup)(std::int32_t sdkUserId, bool takeSequence, LinkUserFacts* out) = nullptr;
    // Keeps the random value of a keep-alive reply for the user.
    void (*storeHeartbeatRandom)(std::int32_t sdkUserId, std::uint32_t random) = nullptr;
};

void RegisterLinkUserHooks(const LinkUserHooks& hooks);
// False, with facts zeroed, for user -1, an unknown user or no hooks.
bool LookUpLinkUser(std::int32_t sdkUserId, bool takeSequence, LinkUserFacts& out);
void StoreHeartbeatRandom(std::int32_t sdkUserId, std::uint32_t random);
