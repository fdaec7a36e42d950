// Random pieces of the serial channel's link through the message reader: the data it finds
// must lie inside the piece.
#include <Serial.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly the piece's size, so that a read past it is caught.
    const std::vector<std::uint8_t> piece(data, data + size);
    SerialMessage message;
    if (!ReadSerialMessage(piece.data(), static_cast<std::uint32_t>(piece.size()), message)) return 0;
    if (message.data < piece.data() || message.data + message.size > piece.data() + piece.size())
        std::abort();
    volatile std::uint8_t sum = 0;
    for (std::uint32_t i = 0; i < message.size; ++i) sum = static_cast<std::uint8_t>(sum + message.data[i]);
    return 0;
}
