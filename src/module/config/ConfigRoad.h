// The configuration roads by SDK command: a plain get or set of one structure, and a per-item
// get with conditions and a status list. Each fills the parameter block, asks the command rows,
// checks the caller's buffers, exchanges the device form through the one-shot road (which logs
// in again on a lost session) and converts. The last error says why a call failed.
#pragma once

#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>

bool GetDvrConfig(std::int32_t userId, std::uint32_t command, std::int32_t channel, void* out,
                  std::uint32_t outSize, DWORD* bytesReturned);
bool SetDvrConfig(std::int32_t userId, std::uint32_t command, std::int32_t channel, void* in,
                  std::uint32_t inSize);
bool GetDeviceConfig(std::int32_t userId, std::uint32_t command, std::uint32_t count, const void* cond,
                     std::uint32_t condSize, DWORD* statusList, void* out, std::uint32_t outSize);
// The per-item set: count items (0 counts as 1, at most 256) named by the conditions, the host
// form of all of them in in. statusList, when given, gets one error code per item.
bool SetDeviceConfig(std::int32_t userId, std::uint32_t command, std::uint32_t count, const void* cond,
                     std::uint32_t condSize, DWORD* statusList, const void* in, std::uint32_t inSize);
