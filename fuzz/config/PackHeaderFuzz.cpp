// The package header check over any bytes, in a buffer of exactly their size.
#include <LocalTime.h>

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    DWORD version = 0;
    std::uint8_t language = 0;
    config::ReadPackHeader(bytes, &version, &language);
    return 0;
}
