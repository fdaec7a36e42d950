// The alarm header and alarmer block of an alarm that came over a logged-in user's own link (an
// alarm or motion-area channel): who the user is and where the device is, from the user store.
#pragma once

#include <AlarmMsgHeader.h>

#include <cstdint>

// Zeroes the block, then: the user ID and its valid byte; the serial number (the first 48 bytes
// of the device information) and its valid byte; the device address text, link port and
// address family with their valid bytes when the user's address can be read. The bytes the
// listen server alone fills stay 0. 0, or -1 for a null block.
int FillAlarmerInfo(std::int32_t userId, DUZ_AZU_ALARMER* alarmer);
// Zeroes the header, then: the command, the user ID, the device address text and port, and the
// alarmer block above. 0, or -1 for a null header.
int FillSessionAlarmHeader(std::int32_t userId, AlarmMsgHeader* header, std::uint32_t command);
