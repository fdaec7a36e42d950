// Who pushed a listen message: the alarmer prefix in front of its body, and the alarm header
// built from it.
#pragma once

#include <AlarmMsgHeader.h>

#include <zrt/ZrtAddr.h>
#include <zrt/ZrtBytes.h>

#include <cstdint>

enum class AlarmerPrefix { Old, New };

constexpr std::uint32_t kOldPrefixSize = 4;
constexpr std::uint32_t kNewPrefixSize = 125;

// The time a type-18 prefix carries, and the byte after it.
struct AlarmerTime {
    std::uint32_t values[6];  // year (2000 + the signed byte), month, day, hour, minute, second
    std::uint32_t extra;
};

// Finds the logged-in user whose device address, as text, equals `address`: the user ID, or -1.
// When `port` is given it receives that device's port. The user store registers it.
using ListenUserLookup = std::int32_t (*)(const char* address, std::uint16_t* port);
void RegisterListenUserLookup(ListenUserLookup lookup);

// Consumes the prefix from `payload` and fills the block. False when the payload is shorter than
// the prefix; `time` (new form only) receives the time fields.
bool ParseListenAlarmer(zrt::ByteSpan& payload, AlarmerPrefix form, const ZRT_ADDR_T& peer,
                        DUZ_AZU_ALARMER& alarmer, AlarmerTime* time);
void BuildAlarmer(AlarmMsgHeader& header, const DUZ_AZU_ALARMER& alarmer, std::uint32_t command);
