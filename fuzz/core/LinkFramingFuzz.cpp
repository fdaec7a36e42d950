// The receive thread's framing over device bytes, in every mode: raw, framed in the link's own
// area, framed in the large buffer, and enciphered pieces. The bytes come from memory, cut into
// receives of at most a few bytes where the input asks, a cut standing for a time-out, so that a
// piece resumed after a time-out is read as often as a whole one. Each delivery is read whole.
#include <LinkBytes.h>
#include <LinkTypes.h>
#include <LinkUsers.h>
#include <QorProtocolInstance.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::int32_t kEncryptedUser = 1;
constexpr std::uint32_t kCommands[] = {0x30000, 0x30400, 0x30101, 0x30400};

bool Lookup(std::int32_t user, bool take, LinkUserFacts* out) {
    if (user != kEncryptedUser) return false;
    out->capability = 0x80;
    std::memset(out->sessionKey, 0x5C, sizeof out->sessionKey);
    if (take) out->sequence = 1;
    return true;
}

// Reads each delivery whole; a failure other than a time-out ends the run, as a closed or broken
// stream ends a real one.
int Read(void*, std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    volatile std::uint8_t sum = 0;
    for (std::uint32_t i = 0; i < length; ++i) sum = sum + buffer[i];
    return status == 0 || status == DUZ_AZU_ERR_RECEIVE_TIMEOUT ? 0 : -1;
}

}  // namespace

// The first byte: the mode (its low two bits) and the receive step (the rest; 0 for whole reads).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (RegisterLinkUserHooks({&Lookup, nullptr}), true);
    static CQorProtocolInstance* const link = new CQorProtocolInstance;
    (void)registered;
    if (size < 1) return 0;
    const std::uint8_t mode = data[0] % 4;
    LinkParam p;
    p.command = kCommands[mode];
    p.sdkUserId = mode == 3 ? kEncryptedUser : kNoSdkUser;
    CLinkBytesInMemory bytes(std::span(data + 1, size - 1), data[0] >> 2);
    link->ReceiveOver(p, bytes, &Read, nullptr);
    return 0;
}
