// The device's configuration file: fetched as the device's reply, byte for byte, into a local
// file or a buffer, and sent back unchanged; restoring defaults and saving on the device. Each
// gives true, or false with the last error set.
#pragma once

#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>

namespace control {

// The configuration file, its reply whole and of any length.
extern const CommandRow<> kGetConfigFile;
extern const CommandRow<> kRestoreConfig;
extern const CommandRow<> kRestoreConfigOther;
extern const CommandRow<> kSaveConfig;

bool GetConfigFile(const UserView& user, const char* fileName);
// buffer and size, or neither to learn the size only; returned is required.
bool GetConfigFileV30(const UserView& user, char* buffer, std::uint32_t size, DWORD* returned);
bool GetConfigFileEx(const UserView& user, char* buffer, std::uint32_t size);
bool SetConfigFile(const UserView& user, const char* fileName);
bool SetConfigFileEx(const UserView& user, const char* buffer, std::uint32_t size);
// Mode 0 restores the defaults, mode 1 the other form the device knows; any other gives 17.
bool RestoreConfigMode(const UserView& user, std::uint32_t mode);

}  // namespace control
