// The time scan of program-stream pieces over arbitrary bytes: it may read nothing past the
// piece, whatever its pack header, stream map and descriptors claim.
#include <PsTimeInfo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> piece(data, data + size);
    PsTimeInfo info{};
    ParsePsTimeInfo(piece, info);
    GetPsStreamTimeInfo(piece.data(), static_cast<std::uint32_t>(piece.size()), &info);
    return 0;
}
