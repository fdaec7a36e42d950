// The ability lists of the compression abilities: the SDK's own lists for devices that do not
// serve them, and the conversion of one device item of a list.
#pragma once

#include <zentnetsdk/ZentNetSDKConfigFixed.h>

#include <cstddef>
#include <cstdint>
#include <span>

// The device part of an item that ReadStreamNameInfo reads: u32, 32-byte name, u32.
constexpr std::size_t kStreamNamePartSize = 40;
// A device item of a list or of the disk list.
constexpr std::size_t kAbilityItemWireSize = 52;

// One item's first 40 bytes from the device form (big-endian) into the SDK item, whose other
// bytes stay as they are; the device's misspelt sub-stream name is corrected. device holds at
// least 40 bytes.
void ReadStreamNameInfo(std::span<const std::uint8_t> device, DUZ_AZU_ABILITY_ITEM& sdk);

// Seven blocks (stream types, three of resolutions, frame rates, bit-rate types, bit rates) and
// the block count 7; the size word and what no list names stay as they were. 0.
int BuildCompressionAbility(DUZ_AZU_ABILITY_LIST& list);
int BuildCompressionAbilityB(DUZ_AZU_ABILITY_LIST_LONG& list);
// One block of type 1 with the short resolution list, block count 1. 0.
int BuildResolutionAbility(DUZ_AZU_ABILITY_LIST& list);
