// A random record stream cut at random places: the statuses must be those of the whole stream.
#include <PassiveRecords.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the cuts' stride.
    const std::size_t stride = 1 + data[0] % 23;
    const std::vector<std::uint8_t> stream(data + 1, data + size);
    std::vector<std::uint32_t> whole, cut;
    CPassiveRecords a, b;
    a.Feed(stream, [&](std::uint32_t s) { whole.push_back(s); });
    for (std::size_t at = 0; at < stream.size(); at += stride) {
        const std::size_t n = std::min(stride, stream.size() - at);
        b.Feed(std::span(stream).subspan(at, n), [&](std::uint32_t s) { cut.push_back(s); });
    }
    if (whole != cut || a.Partial() != b.Partial() || whole.size() != stream.size() / 16) std::abort();
    return 0;
}
