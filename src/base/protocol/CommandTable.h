// One row per device command that the private protocol treats specially: stream framing,
// which roads are exempt from link encryption, and a reply wait of its own. A command without a
// row is framed in the link's own 1024-byte area, enciphered on every road, and waits as the
// caller or the configuration says.
#pragma once

#include <cstdint>

constexpr std::uint32_t kCmdLogin = 0x10000;
constexpr std::uint32_t kCmdLoginLegacy = 0x10010;
constexpr std::uint32_t kCmdKeepAlive = 0x10200;
constexpr std::uint32_t kCmdContentExchange = 0x20A01;
constexpr std::uint32_t kCmdFixedLength184 = 0x111095;
constexpr std::uint32_t kFixedLength184 = 184;

enum class StreamFraming : std::uint8_t {
    OwnArea,      // framed pieces in the link's 1024-byte area (a longer piece gets its own buffer)
    Raw,          // whatever one receive returns is one piece; never enciphered
    FramedLarge,  // framed pieces in a 256 KB buffer
};

constexpr std::uint32_t kOwnAreaSize = 1024;
constexpr std::uint32_t kStreamBufferSize = 256 * 1024;

struct CommandTraits {
    std::uint32_t command;
    StreamFraming framing;
    bool plainRequest;       // the request goes unenciphered on an encrypted link
    bool plainContent;       // content sends go unenciphered
    bool plainContentReply;  // content replies are not deciphered
    bool plainStream;        // framed stream pieces are not deciphered
    std::uint32_t waitMs;    // the command's reply wait; 0: the caller's, or the configured one
    bool callerWins;         // a wait the caller gives goes before waitMs
};

// The row of a command; a default row for commands that have none.
const CommandTraits& FindCommand(std::uint32_t command);

inline bool IsLoginCommand(std::uint32_t command) {
    return command == kCmdLogin || command == kCmdLoginLegacy;
}
