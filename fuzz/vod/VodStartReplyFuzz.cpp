// The start replies of every playback kind over arbitrary bytes: a header is taken only when it
// lies inside the reply and fits the media header.
#include <VodStartRequest.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zrt::ByteSpan bytes(data, size);
    for (std::uint32_t type = kVodPlayByName; type <= kVodPlayByStreamId; ++type) {
        VodStartReply reply;
        if (!ParseVodStartReply(type, bytes, reply)) continue;
        if (reply.headerLen > kMaxMediaHeader) __builtin_trap();
        if (IsByName(type) && 16 + std::uint64_t{reply.headerLen} > size) __builtin_trap();
    }
    return 0;
}
