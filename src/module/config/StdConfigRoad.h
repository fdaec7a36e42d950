// The XML configuration road: a request line (method and path) and an XML body in device
// commands 0x117000-0x117003, through the one-shot XML exchange, which logs in again on a lost
// session. The reply's 12-byte block head is checked and skipped.
#pragma once

#include <StdXmlDispatch.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

#include <cstdint>

// How the user's device numbers its channels (its device information).
DeviceNumbering NumberingOf(const UserView& user);

bool StdXmlConfig(const UserView& user, const DUZ_AZU_XML_CONFIG_INPUT* input,
                  DUZ_AZU_XML_CONFIG_OUTPUT* output);
bool GetStdConfig(const UserView& user, std::uint32_t stdCommand, DUZ_AZU_STD_CONFIG* param);
bool SetStdConfig(const UserView& user, std::uint32_t stdCommand, DUZ_AZU_STD_CONFIG* param);
bool GetStdAbility(const UserView& user, std::uint32_t abilityType, DUZ_AZU_STD_ABILITY* param);
