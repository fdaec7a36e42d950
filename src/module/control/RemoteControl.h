// The actions named by an SDK command (DUZ_AZU_RemoteControl), and the search of a local directory for the
// package file the device asks for: the device names a key, and the file whose unscrambled 64-byte header
// carries it is the one.
#pragma once

#include <OneShot.h>
#include <UserView.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace control {

// The action of SDK command `command` with the caller's record: looked up, converted and sent.
// size 0 (or a command without a record) sends the command without a body. 17 for an unknown
// command or a null or short record, 41 when memory is short, else the converter's or the
// device's error.
bool RemoteControl(const UserView& user, std::uint32_t command, void* input, std::uint32_t size);

// The full path of the matching file into output, with its terminating zero. The output is
// zeroed first (size bytes). 17 for a null directory or output or a directory above 260
// characters, 40 when the directory cannot be listed, 6 for a reply of the wrong length or a key
// that does not fit the header, 121 when no file matches, 43 when the path does not fit size.
bool FindTargetFile(const UserView& user, std::uint32_t channel, const char* directory, char* output,
                    std::uint32_t size);

// The device's answer to the search: the key, how to find it (mode 0: at byte 44, up to 18
// bytes; 1: at the place given; any other: nowhere, an empty key) and where it lies in a header.
struct TargetKey {
    std::string key;
    std::uint8_t mode = 0;
    std::size_t at = 0;
    std::size_t length = 0;
};
constexpr std::size_t kPackHeaderBytes = 64;
// The device's answer as it came: exactly 116 bytes, read by ReadTargetReply.
constexpr std::size_t kTargetReplySize = 116;
struct TargetReply {
    std::uint8_t bytes[kTargetReplySize];
};
// The search's command: the channel word; a reply of any other length gives 6.
extern const CommandRow<TargetReply> kFindTarget;
// False (6) for a reply of the wrong length, a key without its zero, or a place beyond the header.
bool ReadTargetReply(std::span<const std::uint8_t> reply, TargetKey& target);
// The key a package header carries at the target's place, read from its unscrambled bytes.
std::string KeyInHeader(const std::array<std::uint8_t, kPackHeaderBytes>& header, const TargetKey& target);

}  // namespace control
