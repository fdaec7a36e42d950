// The actions named by an SDK command (DUZ_AZU_RemoteControl), and the search of a local directory for the
// package file the device asks for: the device names a key, and the file whose unscrambled 64-byte header
// carries it is the one.
#pragma once

#include <UserView.h>

#include <cstdint>

namespace control {

// The full path of the matching file into output, with its terminating zero. The output is
// zeroed first (size bytes). 17 for a null directory or output or a directory above 260
// characters, 40 when the directory cannot be listed, 6 for a reply of the wrong length or a key
// that does not fit the header, 121 when no file matches, 43 when the path does not fit size.
// The action of SDK command `command` with the caller's record: looked up, converted and sent.
// size 0 (or a command without a record) sends the command without a body. 17 for an unknown
// command or a null or short record, 41 when memory is short, else the converter's or the
// device's error.
bool RemoteControl(const UserView& user, std::uint32_t command, void* input, std::uint32_t size);

bool FindTargetFile(const UserView& user, std::uint32_t channel, const char* directory, char* output,
                    std::uint32_t size);

}  // namespace control
