// Child process of the key-source tests: makes one key with each generator and prints, one line
// each, the clock it saw and every result with the public key in hexadecimal:
//   time SECONDS
//   wrapper RESULT HEX      (RSA wrapper of the login road)
//   generator RESULT HEX    (self-contained key-pair generator, modulus)
//   sm2 RESULT HEX          (SM2 key pair of the crypto library, public form)
#include "AlignedBlock.h"
#include "QOREncrypt.h"

#include <qorcrypt/QorCrypto.h>
#include <qorcrypt/RsaKeyPair.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

void PrintLine(const char* name, long long result, const std::uint8_t* bytes, std::size_t length) {
    std::printf("%s %lld ", name, result);
    for (std::size_t i = 0; i < length; ++i) std::printf("%02x", bytes[i]);
    std::printf("\n");
}

void Wrapper() {
    NetSDK::CQorCryptInterface* object = Core_CreateQOREncrypt();
    std::uint8_t key[1024] = {};
    std::uint32_t length = 0;
    const int rc = Interim_GeneratePublicKey(object, key, &length);
    PrintLine("wrapper", rc, key, rc == 1 ? length : 0);
    Core_DestroyQOREncrypt(object);
}

void Generator() {
    auto pub = std::make_unique<RsaPublicKeyRecord>();
    auto priv = std::make_unique<RsaPrivateKeyRecord>();
    const RsaKeyRequest request{1024, 1};
    const int rc = ENCRYPT_GenerateRsaKeyPair(pub.get(), priv.get(), &request);
    PrintLine("generator", rc, pub->modulus, rc == 0 ? sizeof pub->modulus : 0);
}

void Sm2() {
    QORCRY_PARAM param{CRY_ALG_SM2, {}};
    QORCRY_MEM_TAB tabs[2] = {};
    QORCRY_GetMemSize(&param, tabs);
    constexpr std::size_t kAlignment = 16;
    tabs[0].base = NetSDK::AlignMalloc(tabs[0].size, kAlignment);
    tabs[1].base = NetSDK::AlignMalloc(tabs[1].size, kAlignment);
    void* lib = nullptr;
    QORCRY_Create(&param, tabs, &lib);
    std::uint8_t priv[35], pub[67];
    QORCRY_PROC_OUT out{};
    out.privateKey = priv;
    out.privateKeyCapacity = sizeof priv;
    out.publicKey = pub;
    out.publicKeyCapacity = sizeof pub;
    const std::uint32_t rc = QORCRY_Process(lib, CRY_PROC_SM2_KEY_PAIR, nullptr, 0, &out, sizeof out);
    PrintLine("sm2", rc, pub, rc == CRY_OK ? sizeof pub : 0);
    NetSDK::AlignFree(tabs[0].base, tabs[0].size);
    NetSDK::AlignFree(tabs[1].base, tabs[1].size);
}

}  // namespace

int main() {
    std::printf("time %lld\n", static_cast<long long>(std::time(nullptr)));
    Wrapper();
    Generator();
    Sm2();
    return 0;
}
