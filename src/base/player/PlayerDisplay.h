// Player-library functions that belong to no player: the display devices, the device of one
// port and the library's capability mask. Each device-list initialisation holds one library
// reference until its own release; a release without one is refused (12), so it can never give
// back a reference a live player holds. The other calls keep the library loaded while they run.
#pragma once

#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>

// 0, or -1: 64 library not loadable, 65 entry missing, 51 the library refused. The reference
// stays held after a 65 or 51 until the matching release.
int PlayerInitDDrawDevice();
// 0, or -1 with 12 when no initialisation is outstanding.
int PlayerReleaseDDrawDevice();
// 0, or -1: 12 library not loaded or entry missing, 17 null pointer.
int PlayerGetDDrawDeviceTotalNums(LONG* count);
// 0, or -1: 12 library not loaded or entry missing, 51 the library refused.
int PlayerSetDDrawDevice(LONG port, DWORD device);
// The library's capability mask, all nine bits (511) when it answers 0. 0, or -1: 12 library
// not loaded or entry missing, 17 null pointer.
int GetPlayerCaps(std::uint32_t* mask);
