#include "Logonoff.h"

#include "LoginCredentials.h"
#include "UserCtrl.h"

#include <CommandConnections.h>
#include <CommandTable.h>
#include <DeviceExchange.h>
#include <GlobalCtrl.h>
#include <PrivatePacket.h>
#include <QOREncrypt.h>
#include <SdkLog.h>
#include <ShellExecuteCommand.h>
#include <StatusConvertErrorCode.h>
#include <qorcrypt/CryWipe.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtMutex.h>
#include <zrt/ZrtTime.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kLinkVersionLogin = 0x020220CE;
constexpr std::uint32_t kStatusRefused = 3;
constexpr std::uint32_t kStatusRefusedOther = 6;
constexpr std::uint32_t kStatusOldLogin = 39;
constexpr std::uint32_t kStatusRsaChallenge = 99;
constexpr std::uint32_t kStatusBase64Challenge = 100;
constexpr std::uint32_t kStatusLowerCase = 200;
constexpr std::uint32_t kFlagShift = 24;
constexpr std::uint32_t kStatusMask = 0x00FFFFFF;
constexpr std::uint8_t kFlagSalted = 0x01;
constexpr std::size_t kBodyRoom = 512;
constexpr std::size_t kReplyRoom = 1024;
constexpr std::size_t kRsaPlainRoom = 128;
constexpr std::uint32_t kMsPerSecond = 1000;

// The RSA object of one login, released at every end.
class RsaObject {
public:
    RsaObject() = default;
    ~RsaObject() {
        if (m_object) Core_DestroyQOREncrypt(m_object);
    }
    RsaObject(const RsaObject&) = delete;
    RsaObject& operator=(const RsaObject&) = delete;
    NetSDK::CQorCryptInterface* Make() {
        if (!m_object) m_object = Core_CreateQOREncrypt();
        return m_object;
    }
    NetSDK::CQorCryptInterface* Get() const { return m_object; }

private:
    NetSDK::CQorCryptInterface* m_object = nullptr;
};

class Connection {
public:
    ~Connection() { Close(); }
    int Open(const LinkParam& link) {
        Close();
        return OpenCommandConnection(&link, nullptr, nullptr, &m_handle);
    }
    void Close() {
        if (m_handle < 0) return;
        const CKeepLastError keep;
        CloseCommandConnection(m_handle, true);
        m_handle = -1;
    }
    std::int32_t Handle() const { return m_handle; }

private:
    std::int32_t m_handle = -1;
};

enum class Next { kSameLink, kReconnect, kFallBack, kEnd };

class LoginRun {
public:
    LoginRun(const ZRT_ADDR_T& address, const char* user, const char* password, LoginResult& result)
        : m_result(result) {
        m_ctx.user = user;
        m_ctx.password = password;
        m_ctx.clientVersion = kLoginClientWord;
        m_link.command = kCmdLogin;
        m_link.deviceVersion = kLinkVersionLogin;
        m_link.clientWord = kLoginClientWord;
        m_link.deviceAddr = address;
        std::uint32_t wait = 0, tries = 0;
        GetGlobalCtrl()->GetConnectTime(&wait, &tries);
        m_link.connectWaitMs = wait;
    }
    ~LoginRun() {
        CryWipe(m_body, sizeof m_body);
        CryWipe(m_reply, sizeof m_reply);
    }

    int Run() {
        for (;;) {
            if (m_conn.Open(m_link) != 0) return -1;
            m_lowerRoad = false;
            std::memset(m_ctx.key, 0, sizeof m_ctx.key);
            Next next = Next::kSameLink;
            while (next == Next::kSameLink) {
                if (++m_requests > kMaxLoginRequests) {
                    SDK_LOG_ERR("login gave up after %u requests", kMaxLoginRequests);
                    return Fail(DUZ_AZU_ERR_RECEIVE, -1);
                }
                int result = 0;
                if (!Exchange(result)) return -1;
                if (result == 0) return Succeed();
                next = Refused();
            }
            if (next == Next::kFallBack) next = FallBack();
            if (next == Next::kEnd) return -1;
        }
    }

private:
    bool BuildRequest(std::size_t& length) {
        if (m_lowerRoad) {
            std::memset(m_body, 0, sizeof m_body);
            EncodeLoginCredentialsEx(m_ctx.mode, m_lowerUser, m_ctx.password, m_ctx.userOut,
                                     m_ctx.passwordOut, m_ctx.key, m_ctx.clientVersion);
            std::memcpy(m_body, m_ctx.userOut, kUserField);
            std::memcpy(m_body + kUserField, m_ctx.passwordOut, kPasswordField);
            length = std::max(m_lastLength, kUserField + kPasswordField);
            return true;
        }
        if (m_rsaPending) return BuildRsaRequest(length);
        EncodeLoginCredentials(m_ctx);
        std::memset(m_body, 0, sizeof m_body);
        std::memcpy(m_body, m_ctx.userOut, kUserField);
        std::memcpy(m_body + kUserField, m_ctx.passwordOut, kPasswordField);
        length = kUserField + kPasswordField;
        return true;
    }

    bool BuildRsaRequest(std::size_t& length) {
        std::memset(m_body, 0, sizeof m_body);
        std::memcpy(m_body, m_ctx.user, strnlen(m_ctx.user, kUserField));
        std::uint8_t key[NetSDK::kQorKeyRoom] = {};
        std::uint32_t keyLength = 0;
        NetSDK::CQorCryptInterface* rsa = m_rsa.Make();
        const std::size_t room = kBodyRoom - kUserField - kPasswordField;
        if (!rsa || Interim_GeneratePublicKey(rsa, key, &keyLength) != 1 || keyLength > room) {
            SDK_LOG_ERR("generate rsa publickey error");
            return Fail(DUZ_AZU_ERR_RESOURCES);
        }
        std::memcpy(m_body + kUserField + kPasswordField, key, keyLength);
        length = kUserField + kPasswordField + keyLength;
        return true;
    }

    bool Exchange(int& result) {
        std::size_t length = 0;
        if (!BuildRequest(length)) return false;
        m_lastLength = length;
        m_firstReply = m_rsaPending;
        m_rsaPending = false;
        SendDesc send;
        send.buffer = m_body;
        send.length = static_cast<std::uint32_t>(length);
        m_recv = RecvDesc{};
        m_recv.buffer = m_reply;
        m_recv.bufferSize = kReplyRoom;
        result = SendCommandWithRecv(m_conn.Handle(), m_link.command, &send, &m_recv);
        m_bodyLength = std::min<std::size_t>(m_recv.bodyLength, kReplyRoom);
        return true;
    }

    zrt::ByteSpan Body() const { return zrt::ByteSpan(m_reply, m_bodyLength); }

    int Succeed() {
        const zrt::ByteSpan body = Body();
        LoginState& s = m_result.state;
        s.deviceUserId = body.size() >= 4 ? zrt::LoadU32Be(body.data()) : 0;
        s.deviceVersion = m_recv.replyValue;
        s.session.random = m_recv.random;
        s.heartbeat.random = m_recv.random;
        ParseLoginDeviceInfo(body, s.deviceVersion, m_result.info, s.stream);
        s.device = BuildDeviceInfo(m_result.info, m_result.lowerCase);
        return 0;
    }

    // The flags of the first reply; false when they end the login.
    bool ReadFlags(std::uint32_t& status) {
        const auto flags = static_cast<std::uint8_t>(status >> kFlagShift);
        if (flags == 0) return true;
        status &= kStatusMask;
        ConvertCommandStatusToErrorCode(&status);
        if (!(flags & kFlagSalted) || m_bodyLength < kSaltLength) return false;
        m_bodyLength -= kSaltLength;
        std::memcpy(m_ctx.salt, m_reply + m_bodyLength, kSaltLength);
        m_ctx.salt[kSaltLength] = 0;
        m_ctx.flags = flags;
        return true;
    }

    Next Refused() {
        std::uint32_t status = m_recv.status;
        if (m_firstReply) {
            if (!ReadFlags(status)) return Next::kEnd;
            if (status == kStatusRefused) {
                m_link.command = kCmdLogin;
                m_ctx.mode = kModeLegacy;
                return Next::kReconnect;
            }
        }
        ParseLoginLockInfo(Body(), status, m_result.info);
        if (m_ctx.mode == kModeDesGlobal) return Next::kEnd;
        switch (status) {
        case kStatusBase64Challenge:
        case kStatusLowerCase:
            return TakeBase64Challenge(status == kStatusLowerCase);
        case kStatusRsaChallenge:
            return TakeRsaChallenge();
        case kStatusRefused:
        case kStatusRefusedOther:
            if (m_accepted) return Next::kFallBack;
            if (m_refusals++ == 0) {
                m_ctx.mode = kModeDesLocal;
                return Next::kReconnect;
            }
            if (m_refusals == 2) {
                m_link.command = kCmdLoginLegacy;
                m_ctx.mode = kModeDesGlobal;
                return Next::kReconnect;
            }
            return Next::kFallBack;
        case kStatusOldLogin:
            m_link.command = kCmdLoginLegacy;
            m_ctx.mode = kModeDesGlobal;
            return Next::kReconnect;
        default:
            return Next::kEnd;
        }
    }

    Next FallBack() {
        if (m_fellBack || DowngradeLoginVersion(&m_ctx.clientVersion) != 0) return Next::kEnd;
        m_fellBack = true;
        return Next::kReconnect;
    }

    void KeepChallenge() {
        m_ctx.mode = kModeHmac;
        SessionInfo& session = m_result.state.session;
        session.devTime = m_recv.random;
        std::memcpy(session.challenge.data(), m_ctx.key, kChallengeSize);
        m_result.state.heartbeat.loginTime = ZRT_GetTickCount32() / kMsPerSecond;
    }

    Next TakeBase64Challenge(bool lowerCase) {
        m_accepted = true;
        m_link.deviceVersion = kNewProtocolFrom;
        ResetLinkParam(m_conn.Handle(), &m_link);
        std::memset(m_ctx.key, 0, sizeof m_ctx.key);
        const int n = ENCRYPT_Base64Decode(reinterpret_cast<const char*>(m_reply),
                                           reinterpret_cast<std::uint8_t*>(m_ctx.key),
                                           static_cast<std::int32_t>(m_bodyLength), kChallengeSize + 1);
        if (n < 0) {
            SDK_LOG_ERR("login challenge of %u characters refused", static_cast<unsigned>(m_bodyLength));
            SdkSetLastError(DUZ_AZU_ERR_RECEIVE);
            return Next::kEnd;
        }
        if (lowerCase) {
            CopyLowerCase(m_ctx.user, m_lowerUser);
            m_result.lowerCase = true;
            m_lowerRoad = true;
        }
        KeepChallenge();
        return Next::kSameLink;
    }

    Next TakeRsaChallenge() {
        ResetLinkParam(m_conn.Handle(), &m_link);
        std::uint8_t plain[kRsaPlainRoom] = {};
        std::uint32_t n = 0;
        const bool ok =
            m_rsa.Get() && Interim_DecryptByPrivateKey(m_rsa.Get(), static_cast<std::uint32_t>(m_bodyLength),
                                                       m_reply, plain, sizeof plain, &n) == 1;
        if (!ok) {
            SDK_LOG_ERR("decrypt by privatekey error");
            SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
            return Next::kEnd;
        }
        if (n > kChallengeSize) {
            CryWipe(plain, sizeof plain);
            SDK_LOG_ERR("login challenge of %u bytes refused", n);
            SdkSetLastError(DUZ_AZU_ERR_RECEIVE);
            return Next::kEnd;
        }
        std::memset(m_ctx.key, 0, sizeof m_ctx.key);
        std::memcpy(m_ctx.key, plain, n);
        CryWipe(plain, sizeof plain);
        m_ctx.challengeMark = kChallengeByRsa;
        KeepChallenge();
        return Next::kSameLink;
    }

    LoginResult& m_result;
    CredentialContext m_ctx;
    LinkParam m_link;
    Connection m_conn;
    RsaObject m_rsa;
    RecvDesc m_recv;
    std::uint8_t m_body[kBodyRoom] = {};
    std::uint8_t m_reply[kReplyRoom] = {};
    std::size_t m_bodyLength = 0;
    std::size_t m_lastLength = 0;
    char m_lowerUser[kUserField + 1] = {};
    bool m_rsaPending = true;
    bool m_firstReply = false;
    bool m_lowerRoad = false;
    bool m_accepted = false;
    bool m_fellBack = false;
    std::uint32_t m_refusals = 0;
    std::uint32_t m_requests = 0;
};

CZrtMutex g_reloginLocks[kMaxUsers];

}  // namespace

int OneShot(const UserLinkFacts& facts, std::int32_t id, std::uint32_t command, std::uint32_t& status) {
    ShortCommandRequest request;
    request.link.command = command;
    request.link.deviceUserId = facts.deviceUserId;
    request.link.deviceVersion = facts.deviceVersion;
    request.link.sdkUserId = id;
    request.link.deviceAddr = facts.deviceAddr;
    const int result = ShellExecuteCommand(&request);
    status = request.recv.status;
    return result;
}

int LoginDevice(const ZRT_ADDR_T& address, const char* user, const char* password, LoginResult& result) {
    result = LoginResult{};
    if (!user || !password) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    LoginRun run(address, user, password, result);
    if (run.Run() == 0) return 0;
    // A refusal whose status means success in the table still failed.
    if (SdkGetLastError() == DUZ_AZU_NOERROR) SdkSetLastError(DUZ_AZU_ERR_VERSION);
    return -1;
}

int LogoffDeviceUser(const ZRT_ADDR_T& address, std::uint32_t deviceUserId, std::uint32_t deviceVersion) {
    UserLinkFacts facts;
    facts.deviceUserId = deviceUserId;
    facts.deviceVersion = deviceVersion;
    facts.deviceAddr = address;
    std::uint32_t status = 0;
    return OneShot(facts, kNoSdkUser, kCmdLogoff, status) == 0 || status == kStatusSessionLost ? 0 : -1;
}

int LogoffDevice(std::int32_t id) {
    UserLinkFacts facts;
    if (!GetUserCtrl()->GetLinkFacts(id, facts)) return Fail(DUZ_AZU_ERR_USER_NOT_FOUND, -1);
    std::uint32_t status = 0;
    return OneShot(facts, id, kCmdLogoff, status) == 0 || status == kStatusSessionLost ? 0 : -1;
}

int ReLogonDevice(std::int32_t id) {
    if (GetGlobalCtrl()->IsRelogonEnabled() != 0) return Fail(DUZ_AZU_ERR_USER_NOT_FOUND, -1);
    UserCtrl* store = GetUserCtrl();
    if (store->CheckUserIndex(id) != 0) return -1;
    CZrtLockGuard serial(&g_reloginLocks[id]);
    UserLinkFacts facts;
    LoginState current;
    if (!store->GetLinkFacts(id, facts) || !store->GetLoginState(id, current))
        return Fail(DUZ_AZU_ERR_USER_NOT_FOUND, -1);
    std::uint32_t status = 0;
    if (OneShot(facts, id, kCmdKeepAlive, status) == 0) return 0;
    if (status != kStatusSessionLost && status != kStatusCommunication) return -1;
    SDK_LOG_INF("user[%d] lost its session (status %u): logging in again", id, status);
    LoginResult fresh;
    if (LoginDevice(current.deviceAddr, current.credentials.user, current.credentials.password, fresh) != 0)
        return -1;
    if (!store->ReplaceSession(id, facts.serial, fresh.state)) return Fail(DUZ_AZU_ERR_USER_NOT_FOUND, -1);
    return 0;
}

void InstallSessionRecovery() {
    SetSessionRecovery([](std::int32_t id, LinkParam& link) {
        if (id < 0) return false;
        if (ReLogonDevice(id) != 0) return false;
        UserLinkFacts facts;
        if (!GetUserCtrl()->GetLinkFacts(id, facts)) return Fail(DUZ_AZU_ERR_USER_NOT_FOUND);
        link.deviceUserId = facts.deviceUserId;
        link.deviceVersion = facts.deviceVersion;
        link.capability = facts.capability;
        return true;
    });
}

namespace {
LinkParam UserLink(std::int32_t id, std::uint32_t deviceUserId, std::uint32_t deviceVersion,
                   const ZRT_ADDR_T& deviceAddr, std::uint8_t capability, std::uint32_t command) {
    LinkParam param;
    param.capabilityKnown = true;
    param.capability = capability;
    param.linkType = kLinkTcp;
    param.command = command;
    param.deviceUserId = deviceUserId;
    param.deviceVersion = deviceVersion;
    param.clientWord = kLoginClientWord;
    param.sdkUserId = id;
    param.deviceAddr = deviceAddr;
    return param;
}
}  // namespace

bool MakeUserLink(std::int32_t id, std::uint32_t command, LinkParam& param) {
    UserLinkFacts facts;
    if (!GetUserCtrl()->GetLinkFacts(id, facts)) return Fail(DUZ_AZU_ERR_USER_NOT_FOUND);
    param =
        UserLink(id, facts.deviceUserId, facts.deviceVersion, facts.deviceAddr, facts.capability, command);
    return true;
}

int OpenUserLink(std::int32_t id, std::uint32_t command, zrt::ByteSpan body, LinkDataCallBack receive,
                 void* context, LinkOpened& opened, std::uint32_t& timeoutLimit) {
    const LinkTimeouts timeouts = LinkTimeoutsByEnvironment();
    timeoutLimit = timeouts.limit;
    LinkOpen open;
    if (!MakeUserLink(id, command, open.link)) return -1;
    open.body = body;
    open.recvTimeoutMs = timeouts.receiveMs;
    open.receive = receive;
    open.context = context;
    return OpenDeviceLink(open, opened);
}

LinkParam MakeUserLink(const UserView& user, std::uint32_t command) {
    return UserLink(user.id, user.deviceUserId, user.deviceVersion, user.deviceAddr,
                    user.Byte(kDevInfoLinkCapability), command);
}
