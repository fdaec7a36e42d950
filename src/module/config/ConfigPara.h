// The configuration-parameter block of the device: a word and a byte behind its length word,
// read by device command 0x111090 and written by 0x111091. Devices too old for the device
// information of SDK 1100/1101 keep there the byte that the older form of 100/101 lacks.
#pragma once

#include <FieldMap.h>
#include <UserView.h>

#include <cstdint>

namespace config {

struct ConfigParaBlock {
    std::uint32_t dwSize;
    std::uint32_t dwValue4;
    std::uint8_t byValue8;
    std::uint8_t byRes9[99];
};
static_assert(sizeof(ConfigParaBlock) == 108);

// The device form: length word 108, the word at 4, the byte at 8 (its word's other bytes zero).
extern const FieldMapping<ConfigParaBlock> kConfigParaMap;

// False with the last error set: the device's, or 6 for a reply whose length word is not 108.
bool GetConfigPara(const UserView& user, ConfigParaBlock& out);
// 6 unless in.dwSize is 108 (nothing is sent).
bool SetConfigPara(const UserView& user, const ConfigParaBlock& in);

}  // namespace config
