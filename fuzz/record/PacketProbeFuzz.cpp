// Random stream bytes through the stream-analysis library, fed in two inputs so that packets
// split across them.
#include <packetprobe/PacketProbe.h>

#include <cstddef>
#include <cstdint>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    void* handle = QORANA_CreateStreamEx(1 << 16, 0);
    if (!handle) return 0;
    const std::size_t half = size / 2;
    QORANA_PACKET_INFO info;
    for (const auto& [from, length] : {std::pair{data, half}, std::pair{data + half, size - half}}) {
        if (QORANA_InputData(handle, from, static_cast<uint32_t>(length)) != 0) break;
        while (QORANA_GetOnePacketEx(handle, &info) == 0) {
            volatile std::uint8_t last = info.pPacketData[info.dwPacketLen - 1];
            (void)last;
        }
    }
    QORANA_Destroy(handle);
    return 0;
}
