// Playback frames over arbitrary bytes: a frame's payload and its header lie inside what came.
#include <VodFrames.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zrt::ByteSpan piece(data, size);
    VodFrame frame;
    if (!ReadVodFrame(piece, frame)) return 0;
    if (frame.payload.data() + frame.payload.size() != data + size) __builtin_trap();
    VodHeaderFrame header;
    if (ReadVodHeaderFrame(frame.payload, header)) {
        if (header.header.size() > kMaxMediaHeader) __builtin_trap();
        if (header.header.data() + header.header.size() > data + size) __builtin_trap();
    }
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    if (ReadVodWords(frame.payload, low, &high) && frame.payload.size() < 8) __builtin_trap();
    return 0;
}
