// The activation reply over arbitrary bytes: the device's key, enciphered to our RSA key, is
// deciphered into a 128-byte room that nothing may pass.
#include <QOREncrypt.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::size_t kKeyRoom = 128;

// One key for the run; a fresh one for each input would cost far more than the reply.
NetSDK::CQorCryptInterface* ActivationKey() {
    static NetSDK::CQorCryptInterface* const rsa = [] {
        NetSDK::CQorCryptInterface* object = Core_CreateQOREncrypt();
        std::uint8_t publicKey[NetSDK::kQorKeyRoom] = {};
        std::uint32_t length = 0;
        if (!object || Interim_GeneratePublicKey(object, publicKey, &length) != 1) std::abort();
        return object;
    }();
    return rsa;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> reply(data, data + size);
    std::vector<std::uint8_t> key(kKeyRoom);
    std::uint32_t keyLength = 0;
    if (Interim_DecryptByPrivateKey(ActivationKey(), static_cast<std::uint32_t>(reply.size()), reply.data(),
                                    key.data(), static_cast<std::uint32_t>(key.size()), &keyLength) == 1 &&
        keyLength > kKeyRoom)
        std::abort();
    return 0;
}
