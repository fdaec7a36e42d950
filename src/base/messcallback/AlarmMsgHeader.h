// The header that travels with every alarm to the message-callback manager: the command, who
// sent it and from where. It is the SDK's own record; callbacks receive fields of it.
#pragma once

#include <zentnetsdk/ZentNetSDKAlarm.h>

#include <cstdint>

struct AlarmMsgHeader {
    std::uint32_t dwCommand;
    std::int32_t lUserId;  // -1 when the alarm belongs to no logged-in user
    char sDeviceIp[128];
    char sSocketIp[128];  // listen server only
    std::uint16_t wDevicePort;
    std::uint16_t wSocketPort;  // listen server only
    DUZ_AZU_ALARMER struAlarmer;
    std::uint8_t byRes644[16];
};
static_assert(sizeof(AlarmMsgHeader) == 660);

// Copies at most size - 1 bytes of text into a field of `size` bytes, zero-terminated.
void CopyHeaderText(char* field, std::uint32_t size, const char* text);
