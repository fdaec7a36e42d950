// The receive thread's framing over device bytes, in every mode: raw, framed in the link's own
// area, framed in the large buffer, and enciphered pieces. Each delivery is read whole.
#include "LinkFuzzPeer.h"

#include <CommandConnections.h>
#include <zrt/ZrtSystem.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace {

struct Watch {
    std::atomic<bool> ended{false};
    std::atomic<int> errors{0};
    static int Callback(void* context, std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
        auto* w = static_cast<Watch*>(context);
        volatile std::uint8_t sum = 0;
        for (std::uint32_t i = 0; i < length; ++i) sum = sum + buffer[i];
        if (status == 73 || (status != 0 && ++w->errors > 3)) w->ended = true;
        return 0;
    }
};

constexpr std::uint32_t kCommands[] = {0x30000, 0x30400, 0x30101, 0x30400};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CLinkFuzzPeer peer;
    if (size < 1) return 0;
    const std::uint8_t mode = data[0] % 4;
    const LinkParam p = peer.Link(kCommands[mode], mode == 3);
    // The connection goes through the table, as streams do.
    Watch watch;
    std::int32_t handle = -1;
    if (OpenCommandConnection(&p, &Watch::Callback, &watch, &handle) != 0) return 0;
    SetLinkRecvTimeOut(handle, 100);
    const ZRT_SOCKET s = peer.AcceptAndPlay(data + 1, size - 1);
    PauseResumeRecv(handle, 1);
    for (int i = 0; i < 1000 && !watch.ended.load(); ++i) ZRT_Sleep(1);
    CloseCommandConnection(handle, true);
    if (s != ZRT_INVALID_SOCKET) ZRT_CloseSocket(s, 0);
    return 0;
}
