// Base64 decoding of outside text: the login entry with a capacity from the input, both core
// options, and encode-decode round trips.
#include <qorcrypt/Base64.h>
#include <qorcrypt/ProtocolCiphers.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    std::size_t capacity = data[0];
    const char* text = reinterpret_cast<const char*>(data + 1);
    std::size_t length = size - 1;

    // Exact-size copies so that any read past the text is caught.
    std::vector<char> exact(text, text + length);
    std::vector<std::uint8_t> out(capacity ? capacity : 1);
    int n = ENCRYPT_Base64Decode(exact.data(), out.data(), static_cast<std::int32_t>(length),
                                 static_cast<std::int32_t>(capacity));
    if (n >= 0 && (static_cast<std::size_t>(n) + 1 > capacity || out[static_cast<std::size_t>(n)] != 0))
        std::abort();

    std::vector<std::uint8_t> core(length);
    for (auto bad : {Base64BadChar::kAsZero, Base64BadChar::kEndsText}) {
        std::int64_t m = Base64Decode({exact.data(), exact.size()}, {core.data(), core.size()}, bad);
        if (m < 0 || static_cast<std::size_t>(m) > length) std::abort();
    }

    for (auto lines : {Base64Lines::kNone, Base64Lines::kCrLfEvery80}) {
        std::vector<char> encoded(Base64EncodedSize(length, lines));
        std::int64_t e = Base64Encode({data + 1, length}, {encoded.data(), encoded.size()}, lines);
        if (e != static_cast<std::int64_t>(encoded.size())) std::abort();
        std::vector<std::uint8_t> back(length);
        std::int64_t d = Base64Decode({encoded.data(), encoded.size()}, {back.data(), back.size()},
                                      Base64BadChar::kAsZero);
        if (d != static_cast<std::int64_t>(length) ||
            (length && std::memcmp(back.data(), data + 1, length) != 0))
            std::abort();
    }
    return 0;
}
