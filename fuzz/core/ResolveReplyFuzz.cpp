// The readers of resolve-server replies over arbitrary bytes: the HTTP-form body and the raw
// address and name replies. Texts handed to the caller must stay inside their room and be
// terminated.
#include <ResolveServer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

void CheckText(const char* text, std::size_t room) {
    if (!std::memchr(text, '\0', room)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    char address[kResolveAddressRoom + 8];
    std::memset(address, 0x7E, sizeof address);
    std::uint32_t port = 0;
    if (ParseResolveHttpReply(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                              address, &port))
        CheckText(address, kResolveAddressRoom);
    if (ParseResolveAddressReply(bytes, address, &port)) CheckText(address, kResolveAddressRoom);
    char name[kResolveNameRoom + 8];
    std::memset(name, 0x7E, sizeof name);
    if (ParseResolveNameReply(bytes, name)) CheckText(name, kResolveNameRoom);
    for (std::size_t i = kResolveAddressRoom; i < sizeof address; ++i)
        if (address[i] != 0x7E) std::abort();
    for (std::size_t i = kResolveNameRoom; i < sizeof name; ++i)
        if (name[i] != 0x7E) std::abort();
    return 0;
}
