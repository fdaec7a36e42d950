// The simulated device against the hand-written client: the login in each mode, the keep-alive,
// re-login on status 30, the enciphered form, alarms, live view, activation, resolve and UDP.
#include "SimClient.h"
#include "SimDevice.h"

#include <qorcrypt/CryHash.h>
#include <qorcrypt/Hmac.h>
#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/ProtocolSettings.h>
#include <zrt/ZrtAddr.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtSocket.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <thread>

using namespace simtest;
using simdev::LoginMode;
using simdev::SimCredential;
using simdev::SimDevice;
using simdev::SimFamily;

namespace {

// The tests run a SimDevice on loopback, drive it through hand-built packets on real sockets, and
// check both the reply bytes and the decoded copy in Requests(). ChallengeLogin performs the
// two-step login and hands back the challenge in LoginResult::key, from which the cipher test
// derives its link key, so that login has to come before any enciphered request. FallbackBody
// builds the credentials that need no challenge. Where a test reads Requests() straight after a
// reply, it relies on the device recording a request before answering it; where no reply comes, it
// waits with WaitForRequests.
constexpr std::uint32_t kLogin = 0x10000;
constexpr std::uint32_t kLoginOld = 0x10010;
constexpr std::uint32_t kKeepAlive = 0x10200;
// Must equal the default SimLogin::deviceUserId, since the login test compares the two.
constexpr std::uint32_t kDeviceUser = 0x4D2;
// An upper limit: WaitForRequests returns as soon as the requests are there.
constexpr auto kWait = std::chrono::milliseconds(3000);

// The settings hold two pairs of pads, and the device reports which pair matched (kHmac or
// kHmacRsaPads). The wrong pair gives another digest from the same key and text, so the login
// would be refused.
Bytes Hmac(const std::string& data, const std::string& key, bool rsaPads) {
    ProtocolSettings s = ProtocolSettingsGet();
    Bytes out(16);
    HmacCompute<Md5Digest>(data.data(), data.size(), key.data(), key.size(),
                           rsaPads ? s.loginHmacInnerPad : s.hmacInnerPad,
                           rsaPads ? s.loginHmacOuterPad : s.hmacOuterPad, out.data());
    return out;
}

// Gives 64 lower-case hex characters. The salted login feeds this text, not the 32 raw bytes, to
// the HMAC, so the letter case matters.
std::string HexSha256(const std::string& text) {
    Sha256Context ctx;
    Sha256Start(&ctx, false);
    Sha256Update(&ctx, text.data(), text.size());
    std::uint8_t d[32];
    Sha256Finish(&ctx, d, false);
    std::string hex;
    // Two digits and the terminating zero that snprintf writes.
    char two[3];
    for (auto b : d) {
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    return hex;
}

// A status left at 0 means that the exchange broke off before that step. key holds the challenge
// in the clear, and it stays empty when the first reply already logs the client in.
struct LoginResult {
    std::uint32_t firstStatus = 0;
    std::uint32_t status = 0;
    std::string key;
    Reply reply;
};

// The login as the tables give it: the public-key step, then one credential step keyed with
// the challenge.
LoginResult ChallengeLogin(Client& client, bool v6, std::string user, const std::string& password) {
    // Each early return below hands back what was learnt so far, so a caller can check firstStatus
    // even when the second step never took place.
    LoginResult result;
    RsaPair rsa;
    // The key request is the name in 32 bytes, 16 zero bytes, then the public key from byte 48.
    Bytes body = Text(user, 32);
    body.resize(48, 0);
    body.insert(body.end(), rsa.PublicKey().begin(), rsa.PublicKey().end());
    Bytes packet = LoginHeader(kLogin, body.size(), v6);
    packet.insert(packet.end(), body.begin(), body.end());
    // Kept for the lower-case form, whose second body has to be as long as this one.
    const std::size_t firstLength = body.size();
    if (!client.Send(packet)) return result;
    auto first = client.ReadReply();
    if (!first) return result;
    // The top byte of the status word carries flags and the low 24 bits the status: 0x01000063
    // reads as salted with status 99.
    const bool salted = (first->status >> 24) & 1;
    result.firstStatus = first->status & 0xFFFFFF;
    std::string salt;
    Bytes challenge = first->body;
    if (salted && challenge.size() >= 64) {
        // The salt is the last 64 bytes of the body, so it is copied out before the resize drops
        // it. What stays in front is the challenge, still enciphered or in Base64.
        salt.assign(challenge.end() - 64, challenge.end());
        challenge.resize(challenge.size() - 64);
    }
    // Without a challenge the first reply is the whole login, so it becomes the final reply and no
    // credentials are sent.
    if (result.firstStatus == 1) {
        result.status = 1;
        result.reply = *first;
        return result;
    }
    bool rsaPads = false;
    // Status 99 brings the challenge enciphered to the key just sent. Its plain bytes become the
    // HMAC key, and this form goes with the login's own pads.
    if (result.firstStatus == 99) {
        auto plain = rsa.Decrypt(challenge);
        if (!plain) return result;
        result.key.assign(plain->begin(), plain->end());
        rsaPads = true;
    } else {
        // Large enough for a decoded challenge, which SimLogin limits to 64 characters.
        std::uint8_t decoded[80] = {};
        int n = ENCRYPT_Base64Decode(reinterpret_cast<const char*>(challenge.data()), decoded,
                                     static_cast<std::int32_t>(challenge.size()), sizeof decoded);
        if (n < 0) return result;
        result.key.assign(reinterpret_cast<char*>(decoded), static_cast<std::size_t>(n));
    }
    const bool lower = result.firstStatus == 200;
    // The first request carried the name as given; from here on the proof is made over the
    // lower-case form, so "Admin" is proved as "admin".
    if (lower)
        for (char& c : user) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A salted login proves the hash of name, salt and whole password; otherwise the first 16
    // characters of the password go in directly. The lower-case form leaves the salt out even when
    // the reply brought one.
    const std::string input = salted && !lower ? HexSha256(user + salt + password) : password.substr(0, 16);
    // The second body is the name's 16-byte MAC padded to 32 bytes, then the password's 16-byte
    // MAC: 48 bytes in all, with the same field widths as the fall-back bodies.
    Bytes credential = Hmac(user.substr(0, 32), result.key, rsaPads);
    credential.resize(32, 0);
    Bytes pass = Hmac(input, result.key, rsaPads);
    credential.insert(credential.end(), pass.begin(), pass.end());
    // Zeros fill the body up to the length of the key request.
    if (lower) credential.resize(firstLength, 0);
    packet = LoginHeader(kLogin, credential.size(), v6);
    packet.insert(packet.end(), credential.begin(), credential.end());
    if (!client.Send(packet)) return result;
    auto last = client.ReadReply();
    if (!last) return result;
    // Taken whole, without the mask used on the first reply, so a flag in the top byte would make
    // the callers' comparisons fail.
    result.status = last->status;
    result.reply = *last;
    return result;
}

// One row of the login table. user is both the name set on the device and the name the client
// sends, firstStatus is what the key request must answer, and credential is the proof the device
// must recognise in the last request.
struct LoginCase {
    const char* name;
    LoginMode mode;
    bool salted;
    bool v6;
    const char* user;
    std::uint32_t firstStatus;
    SimCredential credential;
};

class DeviceLogin : public ::testing::TestWithParam<LoginCase> {};

// Logs in with the right password, checks the reply and the record, then tries a wrong password on
// a second connection to the same device.
TEST_P(DeviceLogin, EachModeAcceptsTheRightCredentialsAndRefusesAWrongPassword) {
    const LoginCase& c = GetParam();
    SimDevice device;
    device.EditLogin([&](simdev::SimLogin& l) {
        l.mode = c.mode;
        l.salted = c.salted;
        l.user = c.user;
    });
    ASSERT_TRUE(device.Start(c.v6 ? SimFamily::kIPv6 : SimFamily::kIPv4));

    Client good;
    ASSERT_TRUE(good.Connect(c.v6, device.Port()));
    // The password is SimLogin's default; the edit above changes the name but not the password.
    LoginResult ok = ChallengeLogin(good, c.v6, c.user, "12345");
    EXPECT_EQ(ok.firstStatus, c.firstStatus);
    ASSERT_EQ(ok.status, 1u);
    // The built-in login body starts with the device user id, and the serial follows from byte 4.
    // The version and random values below travel in the reply header and are SimLogin's defaults
    // too.
    EXPECT_EQ(ReadBe32(ok.reply.body, 0), kDeviceUser);
    EXPECT_EQ(ok.reply.value, 0x0300209Cu);
    EXPECT_EQ(ok.reply.random, 0x11223344u);
    EXPECT_EQ(ok.reply.body.size(), 256u);
    EXPECT_EQ(Bytes(ok.reply.body.begin() + 4, ok.reply.body.begin() + 10), Text("SIMDEV", 6));

    auto requests = device.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_TRUE(requests.front().loginHeader);
    EXPECT_EQ(requests.front().clientWord, 0x05024689u);
    EXPECT_EQ(requests.front().addressForm, c.v6 ? 1 : 0);
    // The last request is the credential step. Without a challenge there is one request, so front
    // and back are the same and its credential is kNone.
    EXPECT_EQ(requests.back().credential, c.credential);

    // This mode checks just the name, so a wrong password would be accepted and there is no
    // refusal to test.
    if (c.mode == LoginMode::kNoChallenge) return;
    Client bad;
    ASSERT_TRUE(bad.Connect(c.v6, device.Port()));
    // 3 is the default badPasswordStatus, and kNoMatch shows that no encoding fitted, so the
    // refusal is due to the password.
    EXPECT_EQ(ChallengeLogin(bad, c.v6, c.user, "54321").status, 3u);
    EXPECT_EQ(device.Requests().back().credential, SimCredential::kNoMatch);
}

// Covers the four modes that can end in a login here, the RSA and Base64 forms with and without
// salt, and both address families; kRefuseRsa has its own test below. The lower-case row uses
// "Admin" so that the change of case matters. The names become test name suffixes, so they must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, DeviceLogin,
    ::testing::Values(
        LoginCase{"none", LoginMode::kNoChallenge, false, false, "admin", 1, SimCredential::kNone},
        LoginCase{"rsa", LoginMode::kRsaChallenge, false, false, "admin", 99, SimCredential::kHmacRsaPads},
        LoginCase{"rsa_salted", LoginMode::kRsaChallenge, true, false, "admin", 99,
                  SimCredential::kHmacRsaPads},
        LoginCase{"base64", LoginMode::kBase64Challenge, false, false, "admin", 100, SimCredential::kHmac},
        LoginCase{"base64_salted_v6", LoginMode::kBase64Challenge, true, true, "admin", 100,
                  SimCredential::kHmac},
        LoginCase{"lower_case", LoginMode::kLowerCase, false, false, "Admin", 200, SimCredential::kHmac},
        LoginCase{"rsa_v6", LoginMode::kRsaChallenge, false, true, "admin", 99, SimCredential::kHmacRsaPads}),
    [](const auto& info) { return std::string(info.param.name); });

// The encodings without a challenge, each on a connection of its own as the fall-backs make them.
struct FallbackCase {
    const char* name;
    // Command and client word go with the encoding: see the table in the test, where two encodings
    // travel under kLogin and two under kLoginOld.
    std::uint32_t command;
    std::uint32_t clientWord;
    SimCredential credential;
};

// Builds the 48-byte body: the name in 32 bytes, then the password in 16, both in the encoding
// that c.credential selects.
Bytes FallbackBody(const FallbackCase& c, const std::string& user, const std::string& password) {
    Bytes u, p;
    // The text sits in a 16-byte buffer, two cipher blocks, and its real length is passed beside
    // it. The two kinds differ in the key alone.
    auto des = [](const std::string& text, SimCredential kind) {
        Bytes buffer = Text(text, 16), out(16);
        std::uint32_t n = 0;
        if (kind == SimCredential::kDesLocal)
            ENCRYPT_Des3EcbEncryptLocalKey(buffer.data(), 16, static_cast<std::int32_t>(text.size()),
                                           out.data(), 16, &n);
        else
            ENCRYPT_Des3EcbEncryptGlobalKey(buffer.data(), 16, static_cast<std::int32_t>(text.size()),
                                            out.data(), 16, &n);
        return out;
    };
    auto hash = [](const std::string& text, std::size_t width) {
        // Starts as zeros, so a hash shorter than the buffer is followed by zeros.
        char h[16] = {};
        ENCRYPT_LegacyPasswordHash(reinterpret_cast<const std::uint8_t*>(text.data()), h,
                                   static_cast<std::int32_t>(text.size()));
        return Text(h, width);
    };
    switch (c.credential) {
    case SimCredential::kLegacyHash:
        u = hash(user, 32), p = hash(password, 16);
        break;
    case SimCredential::kDesLocal:
    case SimCredential::kDesGlobal:
        u = des(user, c.credential), p = des(password, c.credential);
        break;
    // Reached for kPlain: name and password go in as they are.
    default:
        u = Text(user, 32), p = Text(password, 16);
        break;
    }
    // A triple DES name is 16 bytes long, so it is widened here to keep the password at byte 32 in
    // every encoding.
    u.resize(32, 0);
    u.insert(u.end(), p.begin(), p.end());
    return u;
}

TEST(DeviceLoginFallback, RefusedKeyStepThenEachEncodingOnItsOwnConnection) {
    SimDevice device;
    device.EditLogin([](simdev::SimLogin& l) { l.mode = LoginMode::kRefuseRsa; });
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    {
        Client client;
        ASSERT_TRUE(client.Connect(false, device.Port()));
        // The key step is refused with 3 and gives no usable challenge, which is why the encodings
        // below need none.
        EXPECT_EQ(ChallengeLogin(client, false, "admin", "12345").firstStatus, 3u);
    }
    const FallbackCase cases[] = {
        {"legacy", kLogin, 0x05024689, SimCredential::kLegacyHash},
        {"des_local", kLogin, 0x05024689, SimCredential::kDesLocal},
        {"des_global", kLoginOld, 0x05024689, SimCredential::kDesGlobal},
        {"plain", kLoginOld, 0x01001284, SimCredential::kPlain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Client client;
        ASSERT_TRUE(client.Connect(false, device.Port()));
        Bytes body = FallbackBody(c, "admin", "12345");
        Bytes packet = LoginHeader(c.command, body.size(), false, c.clientWord);
        packet.insert(packet.end(), body.begin(), body.end());
        ASSERT_TRUE(client.Send(packet));
        auto reply = client.ReadReply();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 1u);
        // Status 1 alone would not show which encoding was accepted; the recorded credential shows
        // that it was the intended one.
        EXPECT_EQ(device.Requests().back().credential, c.credential);
        EXPECT_EQ(device.Requests().back().command, c.command);
    }
    // Scripted refusals come first, whatever the credentials: 39 and then 6.
    device.EditLogin([](simdev::SimLogin& l) { l.refusals = {39, 6}; });
    // The credentials are right every time. The first two logins take 39 and 6 from the front of
    // the queue, and the third finds it empty and succeeds.
    for (std::uint32_t expected : {39u, 6u, 1u}) {
        Client client;
        ASSERT_TRUE(client.Connect(false, device.Port()));
        Bytes body = FallbackBody(cases[0], "admin", "12345");
        Bytes packet = LoginHeader(kLogin, body.size(), false);
        packet.insert(packet.end(), body.begin(), body.end());
        ASSERT_TRUE(client.Send(packet));
        auto reply = client.ReadReply();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, expected);
    }
}

TEST(DeviceLoginFallback, RefusalsCanRechallengeAndCarryLockInformation) {
    SimDevice device;
    // The test compares this block as a whole, so what counts is that the device returns it byte
    // for byte.
    Bytes lockInfo(92, 0);
    lockInfo[86] = 0x04;
    lockInfo[87] = 2;
    lockInfo[91] = 30;
    device.EditLogin([&](simdev::SimLogin& l) {
        // The queue serves credential requests, not the key step: the default mode answers the key
        // step with its own 100, and this one answers the right credentials that follow.
        l.refusals = {100};
        l.refusalBody = lockInfo;
    });
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    Client client;
    ASSERT_TRUE(client.Connect(false, device.Port()));
    LoginResult again = ChallengeLogin(client, false, "admin", "12345");
    EXPECT_EQ(again.status, 100u);
    // A refusal with status 100 brings a new challenge as its body, in place of refusalBody.
    EXPECT_EQ(std::string(again.reply.body.begin(), again.reply.body.end()),
              "U2ltQ2hhbGxlbmdlS2V5MDEyMzQ1Njc4OWFiY2RlZg==");
    Client wrong;
    ASSERT_TRUE(wrong.Connect(false, device.Port()));
    LoginResult refused = ChallengeLogin(wrong, false, "admin", "wrong");
    // The single queued refusal is used up by now, so the wrong password gets badPasswordStatus,
    // and refusalBody comes with it.
    EXPECT_EQ(refused.status, 3u);
    EXPECT_EQ(refused.reply.body, lockInfo);
}

TEST(DeviceCommands, KeepAliveIsRecordedFieldForField) {
    SimDevice device;
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    Client client;
    ASSERT_TRUE(client.Connect(false, device.Port()));
    ASSERT_TRUE(client.SendRequest(kKeepAlive, {}, false, kDeviceUser));
    auto reply = client.ReadReply();
    ASSERT_TRUE(reply);
    // An empty answer is the 16-byte reply header alone, just as the empty request below is 32
    // bytes, the IPv4 request header.
    EXPECT_EQ(reply->length, 16u);
    EXPECT_EQ(reply->status, 1u);
    EXPECT_NE(reply->random, 0u);

    // The fields below must come back as the client wrote them. at(0) throws when nothing was
    // recorded, so the test fails instead of reading past the end.
    auto r = device.Requests().at(0);
    EXPECT_EQ(r.command, kKeepAlive);
    EXPECT_EQ(r.totalLength, 32u);
    EXPECT_EQ(r.protocolVersion, 99);
    EXPECT_EQ(r.addressForm, 0);
    EXPECT_EQ(r.linkByte, 7);
    EXPECT_EQ(r.linkFlag, 1);
    EXPECT_EQ(r.deviceUserId, kDeviceUser);
    EXPECT_EQ(r.mac, (std::array<std::uint8_t, 6>{0x02, 0x11, 0x22, 0x33, 0x44, 0x55}));
    EXPECT_EQ(r.localAddress[0], 127);
    EXPECT_FALSE(r.encrypted);
    EXPECT_TRUE(r.body.empty());
}

// A kept record answers its get, takes what follows the lead of its set, and refuses a set too
// short to hold it.
TEST(DeviceCommands, StoredRecordIsReadWrittenAndReadBack) {
    SimDevice device;
    device.StoreRecord(0x20100, 0x20101, Bytes{1, 2, 3, 4});
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    Client client;
    ASSERT_TRUE(client.Connect(false, device.Port()));
    const auto exchange = [&](std::uint32_t command, const Bytes& body) {
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void and
        // this lambda returns the reply.
        EXPECT_TRUE(client.SendRequest(command, body, false, kDeviceUser));
        return client.ReadReply();
    };
    auto reply = exchange(0x20100, {});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 1u);
    EXPECT_EQ(reply->body, (Bytes{1, 2, 3, 4}));
    // The record is 4 bytes long, so the last 4 of these 8 become the new record and the first 4
    // are taken as the lead.
    reply = exchange(0x20101, {0, 0, 0, 9, 5, 6, 7, 8});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 1u);
    // Two bytes cannot fill a 4-byte record: the set is refused, and the read that follows shows
    // that the kept record did not change.
    reply = exchange(0x20101, {1, 2});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 3u);
    reply = exchange(0x20100, {});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, (Bytes{5, 6, 7, 8}));
    EXPECT_EQ(device.StoredRecord(0x20100), (Bytes{5, 6, 7, 8}));
}

TEST(DeviceCommands, ScriptedStatus30ThenReloginThenSuccess) {
    SimDevice device;
    simdev::SimScript script;
    // Used for the first 0x20000 request; later ones get script.reply.
    script.once.push_back(simdev::SimReply{30, {}, 0, 0});
    script.reply.body = {'d', 'o', 'n', 'e'};
    script.reply.replyValue = 77;
    device.SetScript(0x20000, script);
    ASSERT_TRUE(device.Start(SimFamily::kIPv6));
    // Each command goes on a connection of its own, so what carries over between the calls is the
    // device's state and not the link's.
    auto oneShot = [&](std::uint32_t command) {
        Client client;
        EXPECT_TRUE(client.Connect(true, device.Port()));
        EXPECT_TRUE(client.SendRequest(command, {1, 2, 3}, true, kDeviceUser));
        return client.ReadReply();
    };
    auto first = oneShot(0x20000);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 30u);
    {
        Client client;
        ASSERT_TRUE(client.Connect(true, device.Port()));
        // The scripted 30 was used up by the first request, so this login is not what makes the
        // next one succeed. It shows that a login in between leaves the script as it was.
        ASSERT_EQ(ChallengeLogin(client, true, "admin", "12345").status, 1u);
    }
    auto second = oneShot(0x20000);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 1u);
    EXPECT_EQ(second->value, 77u);
    EXPECT_EQ(second->body, (Bytes{'d', 'o', 'n', 'e'}));
    auto r = device.Requests().back();
    EXPECT_EQ(r.addressForm, 1);
    // The IPv6 request header takes 48 bytes against 32 for IPv4, and 3 bytes of body make 51.
    EXPECT_EQ(r.totalLength, 51u);
    EXPECT_EQ(r.body, (Bytes{1, 2, 3}));
    // The address is ::1, so its last byte is 1.
    EXPECT_EQ(r.localAddress[15], 1);

    // A dropped session answers every command with its status until the next login.
    device.DropSession(151);
    // The keep-alive has no script here and would answer 1. Unlike the scripted 30, this status
    // stays until the login below ends it.
    EXPECT_EQ(oneShot(kKeepAlive)->status, 151u);
    {
        Client client;
        ASSERT_TRUE(client.Connect(true, device.Port()));
        ASSERT_EQ(ChallengeLogin(client, true, "admin", "12345").status, 1u);
    }
    EXPECT_EQ(oneShot(kKeepAlive)->status, 1u);
}

TEST(DeviceCipher, EncipheredRequestsRepliesAndAlarmsUseTheLinkKey) {
    SimDevice device;
    // Set before the login, because the login reply announces the capability and its challenge
    // becomes the device's key.
    device.EditLogin([](simdev::SimLogin& l) { l.capability = 0x80; });
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    std::string challenge;
    {
        Client client;
        ASSERT_TRUE(client.Connect(false, device.Port()));
        LoginResult login = ChallengeLogin(client, false, "admin", "12345");
        ASSERT_EQ(login.status, 1u);
        EXPECT_EQ(login.reply.body.at(86), 0x80);
        // The device takes its key from the last login's challenge. Another login on this device
        // would change the key if its challenge differed, so this value has to come from the
        // latest one.
        challenge = login.key;
    }
    // The two bytes differ on purpose: the key ends in 02 01, so a swapped byte order would give
    // another key and the decryption would fail.
    const std::uint16_t linkValue = 0x0102;
    const Key key = LinkKey(challenge, linkValue);
    {
        Client client;
        ASSERT_TRUE(client.Connect(false, device.Port()));
        Bytes body(100, 0xAB);
        ASSERT_TRUE(client.SendCipherRequest(0x20000, body, kDeviceUser, linkValue, key));
        auto outer = client.Read(12);
        ASSERT_TRUE(outer);
        // 16-byte reply header alone: one block.
        EXPECT_EQ(ReadBe32(*outer, 0), 28u);
        // An enciphered answer carries the device user id here, while the answer in the clear
        // further down has zero. The length above is 12 bytes of outer header and 16 of
        // ciphertext.
        EXPECT_EQ(ReadBe32(*outer, 4), kDeviceUser);
        auto cipher = client.Read(16);
        ASSERT_TRUE(cipher);
        auto plain = AesEcbDecrypt(key, *cipher);
        ASSERT_TRUE(plain);
        EXPECT_EQ(ReadBe32(*plain, 0), 16u);
        EXPECT_EQ(ReadBe32(*plain, 8), 1u);
        auto r = device.Requests().back();
        EXPECT_TRUE(r.encrypted);
        EXPECT_EQ(r.linkValue, linkValue);
        // The inner length: 32 bytes of header and 100 of body, without the outer header and the
        // cipher padding. The ciphertext is 144 bytes long, so the equal body below shows that the
        // padding was cut off.
        EXPECT_EQ(r.totalLength, 132u);
        EXPECT_EQ(r.body, body);
    }
    {
        // Content after an enciphered header: u32 (ciphertext + 4), then the ciphertext.
        simdev::SimScript upload;
        upload.expectContent = true;
        device.SetScript(0x20a01, upload);
        Client client;
        ASSERT_TRUE(client.Connect(false, device.Port()));
        Bytes length;
        // Announces the plain size. The frame that follows counts ciphertext instead: 20 bytes
        // become 32, and with the length word itself that makes 36.
        Be32(length, 20);
        ASSERT_TRUE(client.SendCipherRequest(0x20a01, length, kDeviceUser, linkValue, key));
        Bytes content(20, 0x42);
        Bytes cipher = AesEcb(key, content);
        Bytes wire;
        Be32(wire, static_cast<std::uint32_t>(cipher.size() + 4));
        wire.insert(wire.end(), cipher.begin(), cipher.end());
        ASSERT_TRUE(client.Send(wire));
        auto reply = client.ReadCipherReply(key);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 1u);
        // The announced 20 tells the device to drop the 12 bytes of padding after deciphering.
        EXPECT_EQ(device.Requests().back().content, content);
    }
    {
        // A reply may come in the clear behind an outer header whose bytes 4-7 are zero.
        simdev::SimScript clear;
        clear.plainInOuter = true;
        clear.reply.body = {7, 7};
        device.SetScript(0x20002, clear);
        Client client;
        ASSERT_TRUE(client.Connect(false, device.Port()));
        ASSERT_TRUE(client.SendCipherRequest(0x20002, {}, kDeviceUser, linkValue, key));
        // 12 bytes of outer header, 16 of reply header and 2 of body. The inner reply therefore
        // starts at byte 12, with its status at 20 and its body at 28.
        auto wire = client.Read(12 + 18);
        ASSERT_TRUE(wire);
        EXPECT_EQ(ReadBe32(*wire, 0), 30u);
        EXPECT_EQ(ReadBe32(*wire, 4), 0u);
        EXPECT_EQ(ReadBe32(*wire, 12), 18u);
        EXPECT_EQ(ReadBe32(*wire, 20), 1u);
        EXPECT_EQ(Bytes(wire->begin() + 28, wire->end()), (Bytes{7, 7}));
    }
    {
        // A command of the plain list still goes plain and is answered plain.
        Client client;
        ASSERT_TRUE(client.Connect(false, device.Port()));
        // This device offers enciphered links, yet a plain request is still taken, and the reply
        // comes back in the form the request had.
        ASSERT_TRUE(client.SendRequest(0x30103, {}, false, kDeviceUser));
        auto reply = client.ReadReply();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 1u);
        EXPECT_FALSE(device.Requests().back().encrypted);
    }
    // Arming: the set-up reply and every alarm come enciphered, the alarm as a framed piece.
    Client alarm;
    // Declared outside the blocks above so that the link stays open for the alarm pushed below.
    ASSERT_TRUE(alarm.Connect(false, device.Port()));
    // The link is armed with an enciphered request, and that is what makes its alarms go
    // enciphered.
    ASSERT_TRUE(alarm.SendCipherRequest(0x30400, {}, kDeviceUser, linkValue, key));
    auto setup = alarm.ReadCipherReply(key);
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->status, 1u);
    Bytes record(30, 0x5C);
    simdev::SimFault bytewise;
    // One byte per write, so the client has to put the piece together from many short reads.
    bytewise.pieceBytes = 1;
    EXPECT_EQ(device.PushAlarm(simdev::AlarmMessage(20, record), bytewise), 1);
    auto piece = alarm.Read(4);
    ASSERT_TRUE(piece);
    // The alarm is 8 bytes of head and 30 of record, 38 in all, padded to 48. The length word
    // counts itself, so it says 52.
    EXPECT_EQ(ReadBe32(*piece, 0), 4u + 48u);
    auto cipher = alarm.Read(48);
    ASSERT_TRUE(cipher);
    auto plain = AesEcbDecrypt(key, *cipher);
    ASSERT_TRUE(plain);
    // The inner length leaves the padding out, so a reader knows that the last 10 of the 48 bytes
    // are not part of the alarm.
    EXPECT_EQ(ReadBe32(*plain, 0), 38u);
    EXPECT_EQ(ReadBe32(*plain, 4), 20u);
    EXPECT_EQ(Bytes(plain->begin() + 8, plain->begin() + 38), record);
}

TEST(DeviceStreams, AlarmArmingAndLiveViewLinksStayOpenForData) {
    SimDevice device;
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    Client alarm;
    ASSERT_TRUE(alarm.Connect(false, device.Port()));
    ASSERT_TRUE(alarm.SendRequest(0x111020, {}, false, kDeviceUser));
    ASSERT_EQ(alarm.ReadReply()->status, 1u);
    // Read straight after the reply, so the device has to mark the link as armed by the time the
    // client sees the answer. A flag set later would make this check fail now and then.
    EXPECT_EQ(device.ArmedLinks(), 1);
    EXPECT_EQ(device.PushAlarm(simdev::AlarmMessage(2, {})), 1);
    auto message = alarm.Read(8);
    ASSERT_TRUE(message);
    // With an empty record the message is its 8-byte head: the length 8, which counts itself, and
    // the type 2, both big-endian.
    EXPECT_EQ(*message, (Bytes{0, 0, 0, 8, 0, 0, 0, 2}));

    Client live;
    ASSERT_TRUE(live.Connect(false, device.Port()));
    Bytes start;
    Be32(start, 1);
    Be32(start, 0);
    start.insert(start.end(), {0, 0, 0, 0});
    ASSERT_TRUE(live.SendRequest(0x30000, start, false, kDeviceUser));
    auto reply = live.ReadReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 1u);
    // A 4-byte length, the 40-byte media header and the format byte at 44 make 45.
    ASSERT_GE(reply->body.size(), 45u);
    EXPECT_EQ(ReadBe32(reply->body, 0), 40u);
    EXPECT_EQ(Bytes(reply->body.begin() + 4, reply->body.begin() + 8), (Bytes{'I', 'M', 'R', 'Q'}));
    // Then the stream pieces, raw, exactly as the device holds them.
    Bytes expected;
    // Built from the device's own settings, so the test still holds when the default pieces
    // change.
    for (const auto& p : device.GetStream().pieces) expected.insert(expected.end(), p.begin(), p.end());
    // Reading all the pieces first leaves the link empty, so the bytes pushed next are the next to
    // arrive.
    auto data = live.Read(expected.size());
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, expected);
    // The count is 1 although two links are open: the armed link is not a streaming one.
    EXPECT_EQ(device.PushStream({9, 9, 9}), 1);
    EXPECT_EQ(*live.Read(3), (Bytes{9, 9, 9}));
    // The stream keep-alive on the same link is read and recorded, and never answered: an
    // answer would land in the stream.
    ASSERT_TRUE(live.SendRequest(0x30006, {}, false, kDeviceUser));
    // No reply comes to wait for, so the test waits for the third request: the arming, the
    // live-view start and this keep-alive.
    ASSERT_TRUE(device.WaitForRequests(3, kWait));
    EXPECT_EQ(device.Requests().back().command, 0x30006u);
    // Request 1 is the live-view start, so equal numbers show that the keep-alive came in on the
    // stream's own link.
    EXPECT_EQ(device.Requests().back().connection, device.Requests().at(1).connection);
    // Nothing for 200 ms while the link stays open: ReadSome gives no value on a timeout and an
    // empty piece when the peer has closed.
    EXPECT_FALSE(live.ReadSome(200));
}

// A playback that awaits play start sends its start reply, then nothing until the start comes.
TEST(DeviceStreams, APlaybackAwaitingPlayStartHoldsItsFramesUntilThen) {
    SimDevice device;
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    simdev::SimPlayback playback;
    playback.startReply = {1, 2, 3};
    // A frame of 10 bytes: 4 of length, 4 of status and 2 of payload. The length counts the whole
    // frame.
    playback.frames = {simdev::PlaybackFrame(20, {5, 6})};
    playback.awaitPlayStart = true;
    device.SetPlayback(std::move(playback));
    Client link;
    ASSERT_TRUE(link.Connect(false, device.Port()));
    ASSERT_TRUE(link.SendRequest(0x12101F, Bytes(264, 0), false, kDeviceUser));
    auto reply = link.ReadReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 1u);
    EXPECT_EQ(reply->body, (Bytes{1, 2, 3}));
    // The start reply has been read, so anything arriving now would be a frame sent too early.
    EXPECT_FALSE(link.ReadSome(200));
    ASSERT_TRUE(link.SendRequest(0x30103, {0, 0, 0, 0}, false, kDeviceUser));
    auto frame = link.Read(10);
    ASSERT_TRUE(frame);
    // The frame is the first thing to arrive after the play start, so the play start itself got no
    // reply on this link.
    EXPECT_EQ(*frame, (Bytes{0, 0, 0, 10, 0, 0, 0, 20, 5, 6}));
}

// The writer of a repeating stream ends with its connection: a later connection, which may get
// the same socket number, never receives the old stream.
TEST(DeviceStreams, RepeatingStreamStopsWithItsConnection) {
    SimDevice device;
    device.EditStream([](simdev::SimStream& s) {
        s.pieces = {Bytes(64, 0x5A)};
        // A short period makes it likely that the writer is at work when the client closes.
        s.repeat = std::chrono::milliseconds(2);
    });
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    // Several rounds give a socket number more chances to be used again by the next connection.
    for (int round = 0; round < 5; ++round) {
        Client live;
        ASSERT_TRUE(live.Connect(false, device.Port()));
        ASSERT_TRUE(live.SendRequest(0x130000, Bytes(12, 0), false, kDeviceUser));
        ASSERT_EQ(live.ReadReply()->status, 1u);
        // One whole piece proves that the repeating writer is running before the link is closed.
        EXPECT_EQ(*live.Read(64), Bytes(64, 0x5A));
        live.Close();
        Client next;
        ASSERT_TRUE(next.Connect(false, device.Port()));
        // 100 ms is about fifty periods of the old stream, long enough for a writer left running
        // to show itself.
        EXPECT_FALSE(next.ReadSome(100)) << "round " << round;
    }
}

TEST(DeviceStreams, RepeatingStreamCutLinksAndARestartOnTheSamePort) {
    SimDevice device;
    device.EditStream([](simdev::SimStream& s) {
        // Different lengths and values, so a piece that is lost or out of order changes the bytes
        // compared below.
        s.pieces = {Bytes(10, 1), Bytes(20, 2)};
        s.repeat = std::chrono::milliseconds(5);
    });
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    const std::uint16_t port = device.Port();
    Client live;
    ASSERT_TRUE(live.Connect(false, port));
    ASSERT_TRUE(live.SendRequest(0x130000, Bytes(12, 0), false, kDeviceUser));
    ASSERT_EQ(live.ReadReply()->status, 1u);
    // The two pieces once, then again, one each period.
    Bytes expected;
    // Three rounds of 10 and 20 bytes, 90 in all: the first round could come from a single
    // sending, the next two need the repeat.
    for (int round = 0; round < 3; ++round) {
        expected.insert(expected.end(), 10, 1);
        expected.insert(expected.end(), 20, 2);
    }
    EXPECT_EQ(*live.Read(expected.size()), expected);

    // An armed link gets exchange messages, one each period.
    device.SetAlarmExchange(std::chrono::milliseconds(5));
    Client alarm;
    ASSERT_TRUE(alarm.Connect(false, port));
    ASSERT_TRUE(alarm.SendRequest(0x30400, {}, false, kDeviceUser));
    ASSERT_EQ(alarm.ReadReply()->status, 1u);
    const Bytes exchange = {0, 0, 0, 8, 0, 0, 0, 2};
    EXPECT_EQ(*alarm.Read(8), exchange);
    // The second message shows that the exchange goes on by itself: nothing was sent to ask for
    // it.
    EXPECT_EQ(*alarm.Read(8), exchange);
    // The live-view link and the armed link, the two connections open at this point.
    EXPECT_EQ(device.CutLinks(), 2);
    // Whatever was in flight, the links end.
    bool closed = false;
    // Pieces already sent may still arrive, so the loop drains them. An empty piece means closed;
    // a timeout ends the loop with closed still false, and the check after it fails.
    while (auto piece = live.ReadSome(2000))
        if ((closed = piece->empty())) break;
    EXPECT_TRUE(closed);
    closed = false;
    while (auto piece = alarm.ReadSome(2000))
        if ((closed = piece->empty())) break;
    EXPECT_TRUE(closed);

    device.Stop();
    // Stop comes first because it shuts the connections and joins the threads; the same port can
    // then be asked for by number.
    ASSERT_TRUE(device.Start(SimFamily::kIPv4, port));
    EXPECT_EQ(device.Port(), port);
    Client again;
    ASSERT_TRUE(again.Connect(false, port));
    ASSERT_TRUE(again.SendRequest(kKeepAlive, {}, false, kDeviceUser));
    EXPECT_EQ(again.ReadReply()->status, 1u);
}

TEST(DeviceMaintenance, ActivationSetsThePasswordSentUnderTheDeviceKey) {
    SimDevice device;
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    Client client;
    ASSERT_TRUE(client.Connect(false, device.Port()));
    RsaPair rsa;
    // The first of two requests with the same command on one connection: it sends the public key
    // and gets the device's key back, enciphered to it.
    ASSERT_TRUE(client.SendRequest(0x117100, rsa.PublicKey(), false, 0));
    auto first = client.ReadReply();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->body.size(), 128u);
    auto key = rsa.Decrypt(first->body);
    ASSERT_TRUE(key);
    // 16 bytes, so it can serve directly as the AES key of the second request.
    ASSERT_EQ(key->size(), 16u);
    Key aes;
    std::memcpy(aes.data(), key->data(), 16);
    // The 8 characters are padded to one cipher block; the comparison below shows that the device
    // stores the password without that padding.
    ASSERT_TRUE(client.SendRequest(0x117100, AesEcb(aes, Text("NewPass1", 8)), false, 0));
    EXPECT_EQ(client.ReadReply()->status, 1u);
    EXPECT_EQ(device.ActivatedPassword(), "NewPass1");
}

TEST(DeviceMaintenance, ContentAfterTheHeaderIsReadAsAnnounced) {
    SimDevice device;
    simdev::SimScript upload;
    upload.expectContent = true;
    upload.reply.body = Bytes(12, 0);
    device.SetScript(0x20a01, upload);
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    Client client;
    ASSERT_TRUE(client.Connect(false, device.Port()));
    Bytes length;
    // The body is a 4-byte count of the content and not the content itself, which follows the
    // request as 5 raw bytes.
    Be32(length, 5);
    ASSERT_TRUE(client.SendRequest(0x20a01, length, false, kDeviceUser));
    // Sent apart from the request. The reply is read after it, because the device answers once the
    // announced content is in.
    ASSERT_TRUE(client.Send({'c', 'o', 'n', 'f', 'g'}));
    auto reply = client.ReadReply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 1u);
    EXPECT_EQ(reply->body.size(), 12u);
    EXPECT_EQ(device.Requests().back().content, (Bytes{'c', 'o', 'n', 'f', 'g'}));
}

TEST(DeviceMaintenance, StdRequestBlocksAreDecoded) {
    SimDevice device;
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    Client client;
    ASSERT_TRUE(client.Connect(false, device.Port()));
    const std::string line = "GET /config/system/info\r\n";
    const std::string xml = "<a/>";
    // Eight zero bytes lead the body, then come two blocks of the same form: the block length, the
    // text length, a zero word and the text. The request line has 25 characters, so its block says
    // 37 and 25; the input has 4 and says 16 and 4.
    Bytes body(8, 0);
    Be32(body, static_cast<std::uint32_t>(line.size() + 12));
    Be32(body, static_cast<std::uint32_t>(line.size()));
    Be32(body, 0);
    body.insert(body.end(), line.begin(), line.end());
    Be32(body, static_cast<std::uint32_t>(xml.size() + 12));
    Be32(body, static_cast<std::uint32_t>(xml.size()));
    Be32(body, 0);
    body.insert(body.end(), xml.begin(), xml.end());
    ASSERT_TRUE(client.SendRequest(0x117001, body, false, kDeviceUser));
    auto reply = client.ReadReply();
    ASSERT_TRUE(reply);
    // The length in the reply's 12-byte head counts the head as well, so it equals the size of the
    // whole body.
    EXPECT_EQ(ReadBe32(reply->body, 0), reply->body.size());
    auto r = device.Requests().back();
    EXPECT_EQ(std::string(r.stdRequest.begin(), r.stdRequest.end()), line);
    EXPECT_EQ(std::string(r.stdInput.begin(), r.stdInput.end()), xml);
}

TEST(DeviceMaintenance, ResolveQueriesInRawAndHttpForm) {
    SimDevice device;
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    {
        Client client;
        ASSERT_TRUE(client.Connect(false, device.Port()));
        const std::string name = "cam1", serial = "SN42";
        // The query is little-endian and its first word is the total length: 25 fixed bytes and 8
        // of text make 33. One byte is enough for the total as long as it stays below 256.
        Bytes q = {static_cast<std::uint8_t>(name.size() + serial.size() + 25), 0, 0, 0};
        q.insert(q.end(), 8, 0);
        // The 4 here is the length of name, and the 4 in the word after the name is that of
        // serial. Both are written out, so they have to change with the strings.
        q.insert(q.end(), {1, 4, 0, 0, 0});
        q.insert(q.end(), name.begin(), name.end());
        q.insert(q.end(), {4, 0, 0, 0});
        q.insert(q.end(), serial.begin(), serial.end());
        q.insert(q.end(), 4, 0);
        ASSERT_TRUE(client.Send(q));
        // The answer is 19 bytes long and its first word, little-endian again, counts them all.
        // The address is in bytes 13 to 16.
        auto reply = client.Read(19);
        ASSERT_TRUE(reply);
        EXPECT_EQ(ReadLe32(*reply, 0), 19u);
        EXPECT_EQ((*reply)[8], 1);
        EXPECT_EQ(Bytes(reply->begin() + 13, reply->begin() + 17), (Bytes{127, 0, 0, 1}));
        auto r = device.Requests().back();
        EXPECT_EQ(r.kind, simdev::SimRequestKind::kResolve);
        EXPECT_EQ(r.raw, q);
    }
    // The HTTP form gets a connection of its own; the device tells the two forms apart by their
    // first bytes.
    Client client;
    ASSERT_TRUE(client.Connect(false, device.Port()));
    const std::string body = "<request nickname=\"cam1\" version=\"1.0\"></request>";
    const std::string req =
        "POST /deviceService/queryDeviceInfoByNickName.do HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    ASSERT_TRUE(client.Send(Bytes(req.begin(), req.end())));
    std::string got;
    // The loop does not read a length from the answer: it collects until the device closes the
    // link, or until nothing comes for 3 seconds.
    while (auto piece = client.ReadSome(3000)) {
        if (piece->empty()) break;
        got.append(piece->begin(), piece->end());
    }
    EXPECT_NE(got.find("<ip>127.0.0.1</ip><commport>8000</commport>"), std::string::npos);
    auto r = device.Requests().back();
    EXPECT_EQ(r.kind, simdev::SimRequestKind::kHttp);
    EXPECT_EQ(std::string(r.raw.begin(), r.raw.end()), req);
}

TEST(DeviceUdp, DatagramRequestIsAnsweredFromTheScript) {
    SimDevice device;
    simdev::SimScript script;
    script.reply.body = {4, 5};
    device.SetScript(0x30010, script);
    ASSERT_TRUE(device.Start(SimFamily::kIPv4));
    // This test opens a ZRT socket itself, so it starts the library itself too; the ZRT_Fini below
    // is its counterpart.
    ASSERT_EQ(ZRT_Init(), 0);
    int s = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, 0);
    ZRT_ADDR_T to{};
    // The device takes datagrams on the same port number as its TCP connections.
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", device.Port(), &to);
    Bytes packet = RequestHeader(0x30010, 0, false, kDeviceUser);
    ASSERT_EQ(ZRT_SendTo(s, packet.data(), static_cast<int>(packet.size()), &to), 32);
    // Without a time limit a lost datagram would hang the test instead of failing it.
    ZRT_SetTimeOut(s, 0, 3000);
    Bytes reply(64);
    ZRT_ADDR_T from{};
    int n = ZRT_RecvFrom(s, reply.data(), static_cast<int>(reply.size()), &from);
    // Closed before the assertion on n, since a failed ASSERT leaves the function at once and
    // would skip the clean-up.
    ZRT_CloseSocket(s, 0);
    ZRT_Fini();
    // 16 bytes of reply header and the 2 of the scripted body, so the body starts at byte 16.
    ASSERT_EQ(n, 18);
    reply.resize(18);
    EXPECT_EQ(ReadBe32(reply, 8), 1u);
    EXPECT_EQ(reply[16], 4);
    ASSERT_TRUE(device.WaitForRequests(1, kWait));
    EXPECT_EQ(device.Requests().back().kind, simdev::SimRequestKind::kUdp);
    EXPECT_EQ(device.Requests().back().command, 0x30010u);
}

TEST(DevicePusher, MessagesReachAListenerLengthPrefixedLittleEndian) {
    ASSERT_EQ(ZRT_Init(), 0);
    int listener = ZRT_CreateSocket(ZRT_AF_INET6, ZRT_SOCK_STREAM, 0);
    ZRT_ADDR_T addr{};
    ZRT_MakeAddrByString(ZRT_AF_INET6, "::1", 0, &addr);
    ASSERT_EQ(ZRT_Bind(listener, &addr), 0);
    ASSERT_EQ(ZRT_Listen(listener, 4), 0);
    ZRT_ADDR_T bound{};
    // The bind asked for port 0, so the port the system chose has to be read back before the
    // pusher can connect to it.
    ZRT_GetSockAddr(listener, &bound, nullptr);
    const Bytes prefix(125, 0x11);
    // The head of a listen message is 7 bytes, so these are 132 and 11 bytes long.
    std::vector<Bytes> messages = {simdev::ListenMessage(0, 3, prefix),
                                   simdev::ListenMessage(0xFF, 2, {1, 2, 3, 4})};
    int whole = 0;
    simdev::SimFault split;
    // Five bytes is less than the 7-byte head, so even the head arrives in two writes.
    split.pieceBytes = 5;
    // The push runs on a thread of its own, because it connects and sends while this thread
    // accepts and reads.
    std::thread pusher(
        [&] { whole = simdev::PushToListener(SimFamily::kIPv6, ZRT_GetAddrPort(&bound), messages, split); });
    ZRT_ADDR_T peer{};
    int s = ZRT_Accept(listener, &peer, 3000);
    ASSERT_NE(s, -1);
    Bytes got;
    Bytes buffer(512);
    int n;
    ZRT_SetTimeOut(s, 0, 3000);
    // Reads until the peer closes, so both messages end up in one buffer however the stream was
    // split.
    while ((n = ZRT_Recv(s, buffer.data(), static_cast<int>(buffer.size()))) > 0)
        got.insert(got.end(), buffer.begin(), buffer.begin() + n);
    // The join comes before whole is read, as the other thread writes it.
    pusher.join();
    ZRT_CloseSocket(s, 0);
    ZRT_CloseSocket(listener, 0);
    ZRT_Fini();
    EXPECT_EQ(whole, 2);
    ASSERT_EQ(got.size(), 132u + 11u);
    EXPECT_EQ(ReadLe32(got, 0), 132u);
    EXPECT_EQ(got[6], 3);
    // The second message starts at byte 132, so its flags are at 136 and its type at 138, the same
    // places as bytes 4 and 6 of the first.
    EXPECT_EQ(ReadLe32(got, 132), 11u);
    EXPECT_EQ(got[136], 0xFF);
    EXPECT_EQ(got[138], 2);
}

}  // namespace
