// A pushed message of any length and content through the dispatch, delivered to a callback that
// reads every byte it is given.
#include <ListenDispatch.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
volatile std::uint8_t g_sink;

BOOL ZENT_CALL Touch(LONG, DUZ_AZU_ALARMER* alarmer, char* buffer, DWORD length, void*) {
    std::uint8_t x = alarmer->byValue372;
    for (DWORD i = 0; i < length; ++i) x ^= static_cast<std::uint8_t>(buffer[i]);
    g_sink = x;
    return TRUE;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An exact-size copy, so that any read past the message is caught.
    std::vector<std::uint8_t> message(data, data + size);
    ZRT_ADDR_T peer{};
    ZRT_MakeAddrByString(2, "127.0.0.1", 9000, &peer);
    const ListenTarget target{Touch, nullptr, false};
    ListenRecvDispatch(target, message.data(), static_cast<std::uint32_t>(message.size()), peer);
    return 0;
}
