// The message header of an alarm that came over a user's channel: the command, the user and
// the device's address, from the user's record.
#pragma once

#include <AlarmMsgHeader.h>

#include <cstdint>

void FillChannelAlarmHeader(AlarmMsgHeader& header, std::int32_t userId, std::uint32_t command);
