// The login key loader on arbitrary blobs: it must never read or write out of bounds, and a
// refused blob must leave the login cipher key as it was.
#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/ProtocolSettings.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> blob(data, data + size);
    ProtocolSettings before = ProtocolSettingsGet();
    int r = ENCRYPT_LoadLoginKeys(blob.data(), static_cast<std::int32_t>(blob.size()));
    ProtocolSettings after = ProtocolSettingsGet();
    if (r != 0 &&
        std::memcmp(before.loginCipherKey, after.loginCipherKey, sizeof(before.loginCipherKey)) != 0)
        std::abort();
    return 0;
}
