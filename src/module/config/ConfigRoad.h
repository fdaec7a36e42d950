// The configuration roads by SDK command: a plain get or set of one structure, and a per-item
// get and set with conditions and a status list. Each finds the command's row, checks the
// caller's buffers, exchanges the device form through the one-shot road (which logs in again on
// a lost session) and converts. The device facts come from the call's view of the user, taken
// once. The last error says why a call failed.
#pragma once

#include "ConfigLookup.h"

#include <UserView.h>
#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>

bool GetDvrConfig(const UserView& user, std::uint32_t command, std::int32_t channel, void* out,
                  std::uint32_t outSize, DWORD* bytesReturned);
bool SetDvrConfig(const UserView& user, std::uint32_t command, std::int32_t channel, void* in,
                  std::uint32_t inSize);
bool GetDeviceConfig(const UserView& user, std::uint32_t command, std::uint32_t count, const void* cond,
                     std::uint32_t condSize, DWORD* statusList, void* out, std::uint32_t outSize);
// The per-item set: count items (0 counts as 1, at most 256) named by the conditions, the host
// form of all of them in in. statusList, when given, gets one error code per item.
bool SetDeviceConfig(const UserView& user, std::uint32_t command, std::uint32_t count, const void* cond,
                     std::uint32_t condSize, DWORD* statusList, const void* in, std::uint32_t inSize);
// The same through the row the caller names (null: no such command, 17); SetDeviceConfig
// hands it the command's row.
bool SetDeviceConfigByRow(const UserView& user, const ConfigRow* row, std::uint32_t count, const void* cond,
                          std::uint32_t condSize, DWORD* statusList, const void* in, std::uint32_t inSize);
