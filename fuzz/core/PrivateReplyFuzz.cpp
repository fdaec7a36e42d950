// Every reader of device replies over arbitrary bytes: none may read past what it is given.
#include <PrivatePacket.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zrt::ByteSpan bytes(data, size);
    ReplyHeader reply;
    ReadReplyHeader(bytes, reply);
    OuterHeader outer;
    ReadOuterHeader(bytes, outer);
    zrt::ByteSpan body;
    if (ReadInnerReply(bytes, reply, body) && body.data() + body.size() > data + size) __builtin_trap();
    std::uint32_t length = 0;
    ReadContentLength(bytes, length, size % 2 == 0);
    if (ReadInnerContent(bytes, body) && body.data() + body.size() > data + size) __builtin_trap();
    if (ReadInnerPiece(bytes, body) && body.data() + body.size() > data + size) __builtin_trap();
    std::size_t headerLength = 0;
    std::uint64_t bodyLength = 0;
    ParseHttpFormHead(std::string_view(reinterpret_cast<const char*>(data), size), headerLength, bodyLength);
    if (headerLength > size) __builtin_trap();
    return 0;
}
