// What the login exports do: turn an address text into a device address, log in, register the
// user, ask the device's ability level, and log out again.
#pragma once

#include <zentnetsdk/ZentNetSDKCore.h>
#include <zentnetsdk/ZentNetSDKLogin.h>

#include <cstdint>
#include <string>

constexpr std::size_t kLongestAddressText = 128;
constexpr std::size_t kLongestIPv4Text = 16;

// The text a device address is made from: a host name (a letter and a '.') is resolved to its
// first address other than "::1". False with 17 (or 41) when it is missing or unusable.
bool ResolveAddressText(const char* text, std::size_t longest, std::string& out);

// The user ID, or -1 with the last error.
std::int32_t LoginUser(const char* address, std::uint16_t port, const char* user, const char* password,
                       DUZ_AZU_DEVICEINFO_V30* info);
// What a logout does with the sessions and links that feature engines hold for the user.
enum class UserLinks { kLeaveOpen, kClose };
// Closes the user's links in every module when asked (a failure to do so fails the logout),
// logs off at the device and frees the ID. Links left open go on with the device user ID they
// had; they are closed by their own stop or by the final clean-up.
bool LogoutUser(std::int32_t id, UserLinks links);
void FillSdkState(DUZ_AZU_SDKSTATE& state);
// The SDK's limits: the user table's size for each kind of session, 100 broadcasts, 10 listen
// servers. Fields the SDK does not count are left as the caller had them.
void FillSdkAbility(DUZ_AZU_SDKABILITY& ability);
