#include "Processors.h"

#include <zrt/ZrtBytes.h>

namespace {

// Every message: u32 total length, counting itself; u32 status; then the status's content.
constexpr std::uint32_t kMessageHead = 8;

constexpr std::uint32_t kValueGoesOn = 1;
constexpr std::uint32_t kValueReported = 2;
constexpr std::uint32_t kValueEnd = kMessageHead + 4;

// The status of a message whose length word is the length received; false (state 1002) for a
// link event or a malformed message.
bool CheckMessage(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                  std::uint32_t& status) {
    if (!message || length < kMessageHead || zrt::LoadU32Be(message) != length) {
        session.EndWith(kLongCfgFailed);
        return false;
    }
    status = zrt::LoadU32Be(message + 4);
    return true;
}

}  // namespace

int ProcessValueReport(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                       std::uint32_t /*linkStatus*/) {
    std::uint32_t status = 0;
    if (!CheckMessage(session, message, length, status)) return 0;
    if (status == kValueGoesOn) return 1;
    if (status != kValueReported) return 0;
    // The value word follows the head; a message that ends before it is malformed.
    if (length < kValueEnd) {
        session.EndWith(kLongCfgFailed);
        return 0;
    }
    std::uint32_t value = zrt::LoadU32Be(message + kMessageHead);
    session.RecordCallback(&value, sizeof value);
    return 1;
}
