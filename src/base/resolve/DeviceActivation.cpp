#include "DeviceActivation.h"

#include <CommandConnections.h>
#include <GlobalCtrl.h>
#include <PrivatePacket.h>
#include <QOREncrypt.h>
#include <SdkLog.h>
#include <qorcrypt/CryWipe.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>

namespace {

constexpr std::size_t kReplyRoom = 1024;
constexpr std::size_t kKeyRoom = 128;
constexpr std::size_t kAesKey = 16;
constexpr std::uint32_t kActivateLinkVersion = kProtocolVersionNew;

// Key material and the RSA object of one activation, wiped and released at every end.
struct ActivationRun {
    NetSDK::CQorCryptInterface* rsa = nullptr;
    std::int32_t handle = -1;
    std::uint8_t reply[kReplyRoom] = {};
    std::uint8_t key[kKeyRoom] = {};
    std::uint8_t plain[kActivatePasswordField] = {};
    std::uint8_t cipher[kActivatePasswordField] = {};
    ~ActivationRun() {
        if (handle >= 0) {
            const CKeepLastError keep;
            CloseCommandConnection(handle, true);
        }
        if (rsa) Core_DestroyQOREncrypt(rsa);
        CryWipe(reply, sizeof reply);
        CryWipe(key, sizeof key);
        CryWipe(plain, sizeof plain);
        CryWipe(cipher, sizeof cipher);
    }
};

bool Request(std::int32_t handle, const std::uint8_t* body, std::uint32_t length, RecvDesc& recv,
             std::uint8_t* reply) {
    SendDesc send;
    send.buffer = body;
    send.length = length;
    recv = RecvDesc{};
    recv.buffer = reply;
    recv.bufferSize = kReplyRoom;
    return SendCommandWithRecv(handle, kCmdActivate, &send, &recv) == 0;
}

}  // namespace

bool ActivateDevice(const char* address, std::uint16_t port, const char* password) {
    if (!address || !password || !*address) return Fail(DUZ_AZU_ERR_PARAMETER);
    LinkParam link;
    link.command = kCmdActivate;
    link.deviceVersion = kActivateLinkVersion;
    link.clientWord = kLoginClientWord;
    const int family = std::strchr(address, ':') ? ZRT_AF_INET6 : ZRT_AF_INET;
    if (ZRT_MakeAddrByString(family, address, port, &link.deviceAddr) != 0)
        return Fail(DUZ_AZU_ERR_PARAMETER);

    ActivationRun run;
    run.rsa = Core_CreateQOREncrypt();
    if (!run.rsa) return Fail(DUZ_AZU_ERR_RESOURCES);
    std::uint8_t publicKey[NetSDK::kQorKeyRoom] = {};
    std::uint32_t publicLength = 0;
    if (Interim_GeneratePublicKey(run.rsa, publicKey, &publicLength) != 1) {
        SDK_LOG_ERR("generate rsa publickey error");
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    if (OpenCommandConnection(&link, nullptr, nullptr, &run.handle) != 0) {
        run.handle = -1;
        return false;
    }
    RecvDesc recv;
    if (!Request(run.handle, publicKey, publicLength, recv, run.reply)) return false;
    std::uint32_t keyLength = 0;
    if (Interim_DecryptByPrivateKey(run.rsa, recv.bodyLength, run.reply, run.key, sizeof run.key,
                                    &keyLength) != 1) {
        SDK_LOG_ERR("decrypt by privatekey error");
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    const std::size_t length = strnlen(password, kActivatePasswordField);
    std::memcpy(run.plain, password, length);
    std::uint32_t cipherLength = 0;
    std::uint8_t aesKey[kAesKey] = {};
    std::memcpy(aesKey, run.key, kAesKey);
    const int rc = ENCRYPT_LevelFiveEncrypt(run.plain, sizeof run.plain, static_cast<std::int32_t>(length),
                                            run.cipher, sizeof run.cipher, &cipherLength, aesKey);
    CryWipe(aesKey, sizeof aesKey);
    if (rc != 0) {
        SDK_LOG_ERR("level four encrypt error");
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    return Request(run.handle, run.cipher, cipherLength, recv, run.reply);
}
