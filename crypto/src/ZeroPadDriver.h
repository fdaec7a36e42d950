// The zero-padding block driver of the protocol ciphers: checks, zero padding to whole 16-byte
// blocks (at least one) and the walk over the blocks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cry {

constexpr std::int32_t kPadBlockBytes = 16;
constexpr int kDriverFailed = -1;

// Padded length of an encryption: 0 gives 16, 16 gives 16, 17 gives 32.
constexpr std::int64_t PaddedLength(std::int32_t length) {
    return (std::int64_t{length} / kPadBlockBytes + (length % kPadBlockBytes != 0 || length == 0 ? 1 : 0)) *
           kPadBlockBytes;
}

// run(buffer, out, blocks) transforms whole blocks of the buffer in place and into out. The
// padding bytes of the caller's buffer are zeroed: the buffer is the working area.
template <class RunFn>
int ZeroPadEncryptRun(std::uint8_t* buffer, std::int32_t capacity, std::int32_t length, std::uint8_t* out,
                      std::int32_t outCapacity, std::uint32_t* outLength, RunFn&& run) {
    if (!buffer || !out || !outLength) return kDriverFailed;
    *outLength = 0;
    if (length < 0) return kDriverFailed;
    std::int64_t padded = PaddedLength(length);
    if (capacity < padded || outCapacity < padded) return kDriverFailed;
    for (std::int64_t i = length; i < padded; ++i) buffer[i] = 0;
    run(buffer, out, static_cast<std::size_t>(padded / kPadBlockBytes));
    *outLength = static_cast<std::uint32_t>(padded);
    return 0;
}

// block(buffer block, out block) transforms one block.
template <class BlockFn>
int ZeroPadEncrypt(std::uint8_t* buffer, std::int32_t capacity, std::int32_t length, std::uint8_t* out,
                   std::int32_t outCapacity, std::uint32_t* outLength, BlockFn&& block) {
    return ZeroPadEncryptRun(buffer, capacity, length, out, outCapacity, outLength,
                             [&block](std::uint8_t* from, std::uint8_t* to, std::size_t blocks) {
                                 for (std::size_t i = 0; i < blocks; ++i)
                                     block(from + i * kPadBlockBytes, to + i * kPadBlockBytes);
                             });
}

// run(in, out, blocks) transforms whole blocks.
template <class RunFn>
int BlockDecryptRun(const std::uint8_t* in, std::int32_t length, std::uint8_t* out, std::int32_t outCapacity,
                    std::uint32_t* outLength, RunFn&& run) {
    if (!in || !out || !outLength) return kDriverFailed;
    if (length < 0 || length % kPadBlockBytes != 0 || outCapacity < length) return kDriverFailed;
    run(in, out, static_cast<std::size_t>(length / kPadBlockBytes));
    *outLength = static_cast<std::uint32_t>(length);
    return 0;
}

template <class BlockFn>
int BlockDecrypt(const std::uint8_t* in, std::int32_t length, std::uint8_t* out, std::int32_t outCapacity,
                 std::uint32_t* outLength, BlockFn&& block) {
    return BlockDecryptRun(in, length, out, outCapacity, outLength,
                           [&block](const std::uint8_t* from, std::uint8_t* to, std::size_t blocks) {
                               for (std::size_t i = 0; i < blocks; ++i)
                                   block(from + i * kPadBlockBytes, to + i * kPadBlockBytes);
                           });
}

}  // namespace cry
