// Login, logout and re-login over the private protocol.
#pragma once

#include "LoginDeviceInfo.h"
#include "UserRecord.h"

#include <LinkOpener.h>
#include <LinkTypes.h>
#include <UserView.h>

#include <zrt/ZrtAddr.h>

#include <cstdint>

constexpr std::uint32_t kCmdLogoff = 0x10100;
// Requests one login may send before it gives up (a device that keeps challenging).
constexpr std::uint32_t kMaxLoginRequests = 8;

struct LoginResult {
    LoginDeviceInfo info;  // also the lock information of a refusal
    LoginState state;      // every block but the address and the credentials
    bool lowerCase = false;
};

// 0 with result filled, else -1 with the last error (the device's refusal, the link's error,
// 9 for a challenge that is too long or a device that keeps challenging, 41 for RSA faults).
int LoginDevice(const ZRT_ADDR_T& address, const char* user, const char* password, LoginResult& result);
// One command without body or reply buffer to the user's device; status gets the device's.
int OneShot(const UserLinkFacts& facts, std::int32_t id, std::uint32_t command, std::uint32_t& status);
// Tells the device that the user leaves: 0 when it agreed or already had dropped the session.
int LogoffDevice(std::int32_t id);

// The parameters of a TCP link that carries command to the device of the call's user.
LinkParam MakeUserLink(const UserView& user, std::uint32_t command);
// The same for logged-in user id, looked up in the store: false, with last error 47, when the
// user is not logged in. For callers that hold no view of the user.
bool MakeUserLink(std::int32_t id, std::uint32_t command, LinkParam& param);
// Opens a link that stays open to the device of logged-in user id through OpenDeviceLink: command
// with body, the network environment's receive time-out, receive(context) attached with the
// receive thread paused. 0 with opened filled and timeoutLimit set to the environment's count of
// time-outs, or -1 with the last error (47 when the user is not logged in).
int OpenUserLink(std::int32_t id, std::uint32_t command, zrt::ByteSpan body, LinkDataCallBack receive,
                 void* context, LinkOpened& opened, std::uint32_t& timeoutLimit);
// The same for a device user ID the store does not hold (a login that could not be registered).
int LogoffDeviceUser(const ZRT_ADDR_T& address, std::uint32_t deviceUserId, std::uint32_t deviceVersion);
// Makes the user's session usable again: probes with the keep-alive, logs in again with the
// stored credentials when the device dropped the session. 0, or -1 (47 when re-login is off or
// the user left meanwhile).
int ReLogonDevice(std::int32_t id);
// Installs ReLogonDevice as the session recovery of the device exchange.
void InstallSessionRecovery();
