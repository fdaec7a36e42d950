#include "SimClient.h"

#include <qorcrypt/ProtocolCiphers.h>
#include <qorcrypt/QorCrypto.h>
#include <zrt/ZrtAddr.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtSocket.h>

#include <algorithm>
#include <cstring>

namespace simtest {

void Be32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t ReadBe32(const Bytes& b, std::size_t at) {
    if (b.size() < at + 4) return 0;
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
           b[at + 3];
}

std::uint32_t ReadLe32(const Bytes& b, std::size_t at) {
    if (b.size() < at + 4) return 0;
    return std::uint32_t{b[at + 3]} << 24 | std::uint32_t{b[at + 2]} << 16 | std::uint32_t{b[at + 1]} << 8 |
           b[at];
}

Bytes Text(const std::string& s, std::size_t width) {
    Bytes out(width, 0);
    std::memcpy(out.data(), s.data(), std::min(width, s.size()));
    return out;
}

Bytes RequestHeader(std::uint32_t command, std::size_t bodyLength, bool v6, std::uint32_t deviceUserId,
                    std::uint8_t version) {
    Bytes h;
    Be32(h, static_cast<std::uint32_t>((v6 ? 48 : 32) + bodyLength));
    h.push_back(version);
    h.push_back(v6 ? 1 : 0);
    h.push_back(v6 ? 0 : 7);  // link byte
    h.push_back(v6 ? 0 : 1);  // link flag
    h.insert(h.end(), 4, 0);
    Be32(h, command);
    if (v6)
        h.insert(h.end(), 4, 0);
    else
        h.insert(h.end(), {127, 0, 0, 1});
    Be32(h, deviceUserId);
    h.insert(h.end(), {0x02, 0x11, 0x22, 0x33, 0x44, 0x55, 0, 0});
    if (v6) {
        h.insert(h.end(), 15, 0);
        h.push_back(1);
    }
    return h;
}

Bytes LoginHeader(std::uint32_t command, std::size_t bodyLength, bool v6, std::uint32_t clientWord) {
    Bytes h;
    Be32(h, static_cast<std::uint32_t>((v6 ? 52 : 36) + bodyLength));
    h.push_back(99);
    h.push_back(v6 ? 1 : 0);
    h.push_back('Z');
    h.push_back('K');
    h.insert(h.end(), 4, 0);
    Be32(h, command);
    Be32(h, clientWord);
    h.insert(h.end(), {0, 0, 0, 1});
    if (v6)
        h.insert(h.end(), 4, 0);
    else
        h.insert(h.end(), {127, 0, 0, 1});
    h.insert(h.end(), {0x02, 0x11, 0x22, 0x33, 0x44, 0x55});
    h.push_back(v6 ? 0 : 0x80);
    h.push_back(0);
    if (v6) {
        h.insert(h.end(), 15, 0);
        h.push_back(1);
    }
    return h;
}

namespace {

void* Align(Bytes& v) {
    auto p = reinterpret_cast<std::uintptr_t>(v.data());
    return reinterpret_cast<void*>((p + 15) & ~std::uintptr_t{15});
}

}  // namespace

RsaPair::RsaPair() {
    QORCRY_PARAM param{CRY_ALG_RSA, {}};
    QORCRY_MEM_TAB tabs[2] = {};
    if (QORCRY_GetMemSize(&param, tabs) != CRY_OK) return;
    persistent_.resize(tabs[0].size + 16);
    scratch_.resize(tabs[1].size + 16);
    tabs[0].base = Align(persistent_);
    tabs[1].base = Align(scratch_);
    if (QORCRY_Create(&param, tabs, &handle_) != CRY_OK) {
        handle_ = nullptr;
        return;
    }
    private_.resize(1024);
    public_.resize(1024);
    QORCRY_PROC_IN in{};
    in.hashIdOrBits = 1024;
    QORCRY_PROC_OUT out{};
    out.privateKey = private_.data();
    out.privateKeyCapacity = 1024;
    out.publicKey = public_.data();
    out.publicKeyCapacity = 1024;
    if (QORCRY_Process(handle_, CRY_PROC_RSA_KEY_PAIR, &in, sizeof in, &out, sizeof out) != CRY_OK) {
        public_.clear();
        return;
    }
    private_.resize(out.privateKeyLength);
    public_.resize(out.publicKeyLength);
}

RsaPair::~RsaPair() = default;

std::optional<Bytes> RsaPair::Decrypt(const Bytes& cipher) {
    if (!handle_ || QORCRY_SetParam(handle_, CRY_SET_CFG_RSA_PRIVATE_KEY, private_.data(),
                                    static_cast<std::int32_t>(private_.size())) != CRY_OK)
        return std::nullopt;
    QORCRY_PROC_IN in{};
    in.data = cipher.data();
    in.dataLength = static_cast<std::int32_t>(cipher.size());
    Bytes plain(256, 0);
    QORCRY_PROC_OUT out{};
    out.out = plain.data();
    out.outCapacity = 256;
    if (QORCRY_Process(handle_, CRY_PROC_RSA_V15_DECRYPT, &in, sizeof in, &out, sizeof out) != CRY_OK)
        return std::nullopt;
    plain.resize(out.outLength);
    return plain;
}

Client::~Client() {
    Close();
}

bool Client::Connect(bool v6, std::uint16_t port) {
    ZRT_Init();
    ZRT_ADDR_T addr{};
    ZRT_MakeAddrByString(v6 ? ZRT_AF_INET6 : ZRT_AF_INET, v6 ? "::1" : "127.0.0.1", port, &addr);
    socket_ = ZRT_CreateSocket(v6 ? ZRT_AF_INET6 : ZRT_AF_INET, ZRT_SOCK_STREAM, 0);
    if (socket_ == -1) return false;
    ZRT_SetNoDelay(socket_, 1);
    return ZRT_ConnectWithTimeOut(socket_, &addr, 3000) == 0;
}

void Client::Close() {
    if (socket_ == -1) return;
    ZRT_CloseSocket(socket_, 1);
    socket_ = -1;
    ZRT_Fini();
}

bool Client::Send(const Bytes& bytes) {
    return ZRT_SendWithTimeOut(socket_, bytes.data(), static_cast<int>(bytes.size()), 3000) ==
           static_cast<int>(bytes.size());
}

std::optional<Bytes> Client::Read(std::size_t n, std::uint32_t waitMs) {
    Bytes out(n);
    std::size_t got = 0;
    while (got < n) {
        int r = ZRT_RecvWithTimeOut(socket_, out.data() + got, static_cast<int>(n - got), waitMs);
        if (r <= 0) return std::nullopt;
        got += static_cast<std::size_t>(r);
    }
    return out;
}

std::optional<Bytes> Client::ReadSome(std::uint32_t waitMs) {
    ZRT_FD_SET set;
    ZRT_FdZero(&set);
    ZRT_FdSet(socket_, &set);
    ZRT_TIMEVAL_T tv{static_cast<std::int32_t>(waitMs / 1000),
                     static_cast<std::int32_t>(waitMs % 1000 * 1000)};
    if (ZRT_Select(socket_ + 1, &set, nullptr, nullptr, &tv) <= 0) return std::nullopt;
    Bytes out(65536);
    int r = ZRT_Recv(socket_, out.data(), static_cast<int>(out.size()));
    out.resize(r > 0 ? static_cast<std::size_t>(r) : 0);
    return out;
}

namespace {

std::optional<Reply> ParseReply(const Bytes& head, const Bytes& body) {
    Reply r;
    r.length = ReadBe32(head, 0);
    r.random = ReadBe32(head, 4);
    r.status = ReadBe32(head, 8);
    r.value = ReadBe32(head, 12);
    r.body = body;
    return r;
}

}  // namespace

std::optional<Reply> Client::ReadReply(std::uint32_t waitMs) {
    auto head = Read(16, waitMs);
    if (!head) return std::nullopt;
    const std::uint32_t length = ReadBe32(*head, 0);
    if (length < 16 || length > (1u << 24)) return std::nullopt;
    Bytes body;
    if (length > 16) {
        auto b = Read(length - 16, waitMs);
        if (!b) return std::nullopt;
        body = *b;
    }
    return ParseReply(*head, body);
}

std::optional<Reply> Client::ReadCipherReply(const Key& key, std::uint32_t waitMs) {
    auto outer = Read(12, waitMs);
    if (!outer) return std::nullopt;
    const std::uint32_t length = ReadBe32(*outer, 0);
    if (length < 28 || length > (1u << 24)) return std::nullopt;
    auto cipher = Read(length - 12, waitMs);
    if (!cipher) return std::nullopt;
    auto plain = AesEcbDecrypt(key, *cipher);
    if (!plain || plain->size() < 16) return std::nullopt;
    const std::uint32_t inner =
        std::min<std::uint32_t>(ReadBe32(*plain, 0), static_cast<std::uint32_t>(plain->size()));
    if (inner < 16) return std::nullopt;
    Bytes head(plain->begin(), plain->begin() + 16);
    return ParseReply(head, Bytes(plain->begin() + 16, plain->begin() + inner));
}

bool Client::SendRequest(std::uint32_t command, const Bytes& body, bool v6, std::uint32_t deviceUserId) {
    Bytes packet = RequestHeader(command, body.size(), v6, deviceUserId);
    packet.insert(packet.end(), body.begin(), body.end());
    return Send(packet);
}

bool Client::SendCipherRequest(std::uint32_t command, const Bytes& body, std::uint32_t deviceUserId,
                               std::uint16_t linkValue, const Key& key) {
    Bytes packet = RequestHeader(command, body.size(), false, deviceUserId);
    packet.insert(packet.end(), body.begin(), body.end());
    Bytes cipher = AesEcb(key, packet);
    Bytes wire;
    Be32(wire, static_cast<std::uint32_t>(12 + cipher.size()));
    Be32(wire, deviceUserId);
    wire.push_back(static_cast<std::uint8_t>(linkValue >> 8));
    wire.push_back(static_cast<std::uint8_t>(linkValue));
    wire.insert(wire.end(), 2, 0);
    wire.insert(wire.end(), cipher.begin(), cipher.end());
    return Send(wire);
}

Bytes AesEcb(const Key& key, const Bytes& plain) {
    std::size_t padded = std::max<std::size_t>(16, (plain.size() + 15) / 16 * 16);
    Bytes buffer(plain);
    buffer.resize(padded, 0);
    Bytes out(padded);
    std::uint32_t n = 0;
    ENCRYPT_LevelFiveEncrypt(buffer.data(), static_cast<std::int32_t>(padded),
                             static_cast<std::int32_t>(plain.size()), out.data(),
                             static_cast<std::int32_t>(padded), &n, key.data());
    out.resize(n);
    return out;
}

std::optional<Bytes> AesEcbDecrypt(const Key& key, const Bytes& cipher) {
    Bytes out(cipher.size());
    std::uint32_t n = 0;
    if (ENCRYPT_LevelFiveDecrypt(cipher.data(), static_cast<std::int32_t>(cipher.size()), out.data(),
                                 static_cast<std::int32_t>(out.size()), &n, key.data()) != 0)
        return std::nullopt;
    out.resize(n);
    return out;
}

Key LinkKey(const std::string& challenge, std::uint16_t linkValue) {
    Key key{};
    std::memcpy(key.data(), challenge.data(), std::min<std::size_t>(14, challenge.size()));
    key[14] = static_cast<std::uint8_t>(linkValue);
    key[15] = static_cast<std::uint8_t>(linkValue >> 8);
    return key;
}

}  // namespace simtest
