// The device's built-in answers: the login exchange in each of its modes, the keep-alive,
// alarm arming, live-view starts, activation and STD requests.
#include "SimConnection.h"
#include "SimDevice.h"
#include "SimProtocol.h"
#include "SimSearch.h"

#include <qorcrypt/ProtocolSettings.h>

#include <algorithm>
#include <cctype>
#include <random>

namespace simdev {

namespace {

constexpr std::size_t kInfoBody = 256;
constexpr std::size_t kChannelsAt = 52;
constexpr std::size_t kSerialWidth = 48;
constexpr std::size_t kMainStreamAt = 58;
constexpr std::size_t kSubStreamAt = 61;
constexpr std::size_t kCapabilityAt = 86;
constexpr std::size_t kLevelQueryAt = 123;
constexpr std::uint8_t kLevelQueryBit = 0x80;
constexpr std::size_t kLevelReply = 164;
constexpr std::size_t kLevelAt = 4;
constexpr std::uint8_t kPrivateStream = 0x0F;
constexpr std::size_t kActivationKey = 16;
constexpr std::size_t kPublicKeyMin = 64;
constexpr std::uint8_t kDerSequence = 0x30;
constexpr std::uint32_t kKeepAliveRandomBase = 0x5A5A0000;
constexpr std::size_t kStartReplyTail = 8;

std::span<const std::uint8_t> AsBytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string Cut(const std::string& s, std::size_t n) {
    return s.substr(0, std::min(n, s.size()));
}

std::string Lower(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

std::string SaltText(const SimLogin& login) {
    if (!login.salt.empty()) return login.salt;
    std::string salt;
    for (std::size_t i = 0; i < kSaltLength; ++i) salt.push_back("0123456789abcdefSALT"[i % 20]);
    return salt;
}

bool FieldEquals(std::span<const std::uint8_t> field, std::span<const std::uint8_t> expected) {
    return expected.size() <= field.size() && std::equal(expected.begin(), expected.end(), field.begin());
}

Bytes Padded(std::span<const std::uint8_t> text, std::size_t width) {
    Bytes out(text.begin(), text.end());
    out.resize(width, 0);
    return out;
}

}  // namespace

std::array<std::uint8_t, 16> SimDevice::SessionKey(std::uint16_t linkValue) const {
    Key16 key{};
    std::copy_n(sessionKey_.begin(), std::min<std::size_t>(14, sessionKey_.size()), key.begin());
    key[14] = static_cast<std::uint8_t>(linkValue & 0xFF);
    key[15] = static_cast<std::uint8_t>(linkValue >> 8);
    return key;
}

Bytes SimDevice::LoginInfoBody() const {
    if (!login_.infoBody.empty()) {
        Bytes body = login_.infoBody;
        SetBe32(body, 0, login_.deviceUserId);
        if (login_.abilityLevel && body.size() > kLevelQueryAt) body[kLevelQueryAt] |= kLevelQueryBit;
        return body;
    }
    Bytes body;
    PutBe32(body, login_.deviceUserId);
    PutField(body, login_.serial, kSerialWidth);
    body.resize(kInfoBody, 0);
    body[kChannelsAt] = 4;
    body[kMainStreamAt] = kPrivateStream;
    body[kSubStreamAt] = kPrivateStream;
    body[kCapabilityAt] = login_.capability;
    if (login_.abilityLevel) body[kLevelQueryAt] |= kLevelQueryBit;
    return body;
}

SimDevice::Answer SimDevice::LoginAnswer(Connection& c, SimRequest& r) {
    Answer a;
    const auto& body = r.body;
    const bool keyStep = c.challenge.empty() && !c.lowerCase &&
                         body.size() > kCredentialBody + kPublicKeyMin &&
                         body[kCredentialBody] == kDerSequence;
    const std::uint32_t flags = login_.salted && login_.mode != LoginMode::kNoChallenge ? kFlagSalted : 0;
    auto challengeBody = [&](Bytes text) {
        if (flags) PutText(text, SaltText(login_));
        return text;
    };
    auto success = [&]() {
        a.reply = SimReply{kStatusOk, LoginInfoBody(), login_.deviceVersion, login_.loginRandom};
        sessionKey_.assign(16, 0);
        std::copy_n(c.challenge.begin(), std::min<std::size_t>(16, c.challenge.size()), sessionKey_.begin());
        dropStatus_ = 0;
    };
    if (keyStep) {
        r.credential = SimCredential::kNone;
        c.publicKey.assign(body.begin() + kCredentialBody, body.end());
        switch (login_.mode) {
        case LoginMode::kNoChallenge:
            if (FieldEquals(body, Padded(AsBytes(Cut(login_.user, kUserField)), kUserField)))
                success();
            else
                a.reply = SimReply{login_.badPasswordStatus, login_.refusalBody, 0, 0};
            return a;
        case LoginMode::kRefuseRsa:
            a.reply = SimReply{kStatusRefused | flags, challengeBody(login_.refusalBody), 0, 0};
            return a;
        case LoginMode::kRsaChallenge:
            return Challenge(c, kStatusRsaChallenge, flags);
        case LoginMode::kBase64Challenge:
            return Challenge(c, kStatusBase64Challenge, flags);
        case LoginMode::kLowerCase:
            return Challenge(c, kStatusLowerCase, flags);
        }
    }

    // A credential step: the 32-byte user field, then the 16-byte password field.
    std::span<const std::uint8_t> userField(body.data(), std::min(body.size(), kUserField));
    std::span<const std::uint8_t> passField;
    if (body.size() >= kCredentialBody) passField = {body.data() + kUserField, kPasswordField};
    const bool saltedInput = login_.salted && !c.lowerCase;
    const std::string name = Cut(c.lowerCase ? Lower(login_.user) : login_.user, kUserField);
    const std::string password = saltedInput ? Sha256Hex(login_.user + SaltText(login_) + login_.password)
                                             : Cut(login_.password, kPasswordField);
    const ProtocolSettings settings = ProtocolSettingsGet();
    r.credential = SimCredential::kNoMatch;
    auto matches = [&](const std::optional<Bytes>& user, const std::optional<Bytes>& pass) {
        return user && pass && FieldEquals(userField, *user) && FieldEquals(passField, *pass);
    };
    if (!c.challenge.empty()) {
        const std::uint8_t inner = c.rsaChallenge ? settings.loginHmacInnerPad : settings.hmacInnerPad;
        const std::uint8_t outer = c.rsaChallenge ? settings.loginHmacOuterPad : settings.hmacOuterPad;
        auto hu = HmacMd5(AsBytes(name), c.challenge, inner, outer);
        auto hp = HmacMd5(AsBytes(password), c.challenge, inner, outer);
        if (matches(Bytes(hu.begin(), hu.end()), Bytes(hp.begin(), hp.end())))
            r.credential = c.rsaChallenge ? SimCredential::kHmacRsaPads : SimCredential::kHmac;
    } else {
        const std::size_t passCapacity = saltedInput ? kSaltLength : kPasswordField;
        if (matches(LegacyHashField(AsBytes(name), kUserField),
                    LegacyHashField(AsBytes(password), kPasswordField)))
            r.credential = SimCredential::kLegacyHash;
        else if (matches(DesField(AsBytes(name), 16, true), DesField(AsBytes(password), passCapacity, true)))
            r.credential = SimCredential::kDesLocal;
        else if (matches(DesField(AsBytes(name), 16, false),
                         DesField(AsBytes(password), passCapacity, false)))
            r.credential = SimCredential::kDesGlobal;
        else if (matches(Padded(AsBytes(name), kUserField),
                         Padded(AsBytes(Cut(login_.password, kPasswordField)), kPasswordField)))
            r.credential = SimCredential::kPlain;
    }
    if (!login_.refusals.empty()) {
        const std::uint32_t status = login_.refusals.front();
        login_.refusals.pop_front();
        if (status == kStatusRsaChallenge || status == kStatusBase64Challenge || status == kStatusLowerCase)
            return Challenge(c, status, 0);
        a.reply = SimReply{status, login_.refusalBody, 0, 0};
        return a;
    }
    if (r.credential == SimCredential::kNoMatch) {
        a.reply = SimReply{login_.badPasswordStatus, login_.refusalBody, 0, 0};
        return a;
    }
    success();
    return a;
}

SimDevice::Answer SimDevice::Challenge(Connection& c, std::uint32_t status, std::uint32_t flags) {
    Answer a;
    const std::string challenge = Cut(login_.challenge, 64);
    Bytes payload;
    if (status == kStatusRsaChallenge) {
        auto cipher = RsaEncryptTo(c.publicKey, AsBytes(challenge));
        if (!cipher) {
            a.reply = SimReply{kStatusRefused, {}, 0, 0};
            return a;
        }
        payload = std::move(*cipher);
    } else {
        const std::string text = Base64(AsBytes(challenge));
        payload.assign(text.begin(), text.end());
    }
    if (flags) PutText(payload, SaltText(login_));
    c.challenge = challenge;
    c.rsaChallenge = status == kStatusRsaChallenge;
    c.lowerCase = status == kStatusLowerCase;
    a.reply = SimReply{status | flags, std::move(payload), 0, login_.loginRandom};
    return a;
}

SimDevice::Answer SimDevice::ActivationAnswer(Connection& c, const SimRequest& r) {
    Answer a;
    if (c.activationKey.empty() && !r.body.empty() && r.body[0] == kDerSequence) {
        std::random_device random;
        c.activationKey.resize(kActivationKey);
        for (auto& b : c.activationKey) b = static_cast<std::uint8_t>(random());
        auto cipher = RsaEncryptTo(r.body, c.activationKey);
        if (!cipher) {
            a.reply.status = kStatusRefused;
            return a;
        }
        a.reply.body = *cipher;
        return a;
    }
    Key16 key{};
    std::copy_n(c.activationKey.begin(), std::min(c.activationKey.size(), key.size()), key.begin());
    auto plain = c.activationKey.empty() ? std::nullopt : AesDecrypt(key, r.body);
    if (!plain) {
        a.reply.status = kStatusRefused;
        return a;
    }
    auto end = std::find(plain->begin(), plain->end(), 0);
    activated_.assign(plain->begin(), end);
    return a;
}

SimDevice::Answer SimDevice::BuiltInAnswer(Connection& c, SimRequest& r) {
    Answer a;
    if (r.command == kCmdKeepAlive) {
        a.reply.randomValue = kKeepAliveRandomBase + ++keepAliveCount_;
    } else if (r.command == kCmdStreamKeepAlive) {
        a.silent = true;
    } else if (IsAlarmArming(r.command)) {
        a.arm = true;
        a.exchange = alarmExchange_;
    } else if (IsStreamStart(r.command)) {
        PutBe32(a.reply.body, kMediaHeader);
        a.reply.body.insert(a.reply.body.end(), stream_.mediaHeader.begin(), stream_.mediaHeader.end());
        a.reply.body.push_back(stream_.streamFormat);
        PutZeros(a.reply.body, kStartReplyTail - 1);
        a.stream = true;
    } else if (IsSearchCommand(r.command)) {
        a.stream = true;
        a.search = true;
    } else if (IsVoiceStart(r.command)) {
        a.stream = true;
        a.voice = true;
    } else if (r.command == kCmdAbilityLevel && login_.abilityLevel) {
        a.reply.body.assign(kLevelReply, 0);
        a.reply.body[kLevelAt] = *login_.abilityLevel;
    } else if (r.command == kCmdActivate) {
        return ActivationAnswer(c, r);
    } else if (r.command >= kCmdStdFirst && r.command <= kCmdStdLast) {
        a.reply.body = StdReplyBody("");
    } else if (scripts_.contains(r.command)) {
        // A scripted answer takes the place of the kept record's.
    } else if (const auto got = records_.find(r.command); got != records_.end()) {
        a.reply.body = got->second;
    } else if (const auto set = recordSets_.find(r.command); set != recordSets_.end()) {
        Bytes& record = records_[set->second];
        if (r.body.size() >= record.size())
            record.assign(r.body.end() - static_cast<std::ptrdiff_t>(record.size()), r.body.end());
        else
            a.reply.status = kStatusRefused;
    }
    return a;
}

}  // namespace simdev
