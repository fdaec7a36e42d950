// Address text from devices and users: every parser must stay inside its input and agree with
// the formatter on what it accepts.
#include <zrt/ZrtAddr.h>

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::uint8_t raw[16];
    char out[64];

    if (ZRT_InetPton(ZRT_AF_INET6, text.c_str(), raw) == 0) {
        // What the formatter writes must read back to the same bytes.
        if (!ZRT_InetNtop(ZRT_AF_INET6, raw, out, sizeof out)) std::abort();
        std::uint8_t again[16];
        if (ZRT_InetPton(ZRT_AF_INET6, out, again) != 0 || std::memcmp(raw, again, 16) != 0) std::abort();
    }
    if (ZRT_InetPton(ZRT_AF_INET, text.c_str(), raw) == 0) {
        if (!ZRT_InetNtop(ZRT_AF_INET, raw, out, sizeof out)) std::abort();
        std::uint8_t again[4];
        if (ZRT_InetPton(ZRT_AF_INET, out, again) != 0 || std::memcmp(raw, again, 4) != 0) std::abort();
    }
    ZRT_InetPtonAuto(text.c_str(), raw);
    ZRT_ADDR_T addr;
    for (int family : {ZRT_AF_INET, ZRT_AF_INET6})
        if (ZRT_MakeAddrByString(family, text.c_str(), 80, &addr) == 0 &&
            !ZRT_GetAddrString(&addr, out, sizeof out))
            std::abort();
    return 0;
}
