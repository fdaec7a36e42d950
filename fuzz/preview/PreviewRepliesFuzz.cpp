// What a device answers a live view, of any length and content: the start reply in every road,
// the RTSP port reply, and RTP over the private TCP link cut into pieces at the input's say.
#include <PreviewStartRequest.h>
#include <rtsp/TcpPacketJoiner.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zrt::ByteSpan bytes(data, size);
    for (std::uint32_t linkType : {0u, 1u, 2u})
        for (std::uint32_t linkMode : {0u, 1u, 2u}) (void)ParseStartReply(bytes, linkType, linkMode);
    const RtspPortReply port = ParseRtspPortReply(bytes);
    (void)ChooseRtspPort(port, 8, "127.0.0.1", "::1");

    static CTcpPacketJoiner joiner;
    static const bool ready = [] {
        joiner.AcceptWiderStarts();
        return joiner.Allocate();
    }();
    if (!ready) return 0;
    joiner.Allocate();  // empties it
    std::size_t at = 0;
    while (at < size) {
        // The first byte of each piece says how long the piece is.
        const std::size_t n = 1 + data[at] % 64;
        const std::size_t take = n < size - at ? n : size - at;
        joiner.Push(0, data + at, static_cast<std::uint32_t>(take),
                    [](std::uint8_t* packet, std::uint32_t length) {
                        // A packet is whole and carries at least the RTP head and the marker.
                        if (length < CTcpPacketJoiner::kHeadSize - CTcpPacketJoiner::kDeliverFrom)
                            std::abort();
                        volatile std::uint8_t last = packet[length - 1];
                        (void)last;
                    });
        at += take;
    }
    return 0;
}
