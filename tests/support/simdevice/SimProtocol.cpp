#include "SimProtocol.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace simdev {

namespace {

constexpr std::size_t kRequestHeader4 = 32;
constexpr std::size_t kRequestHeader6 = 48;
constexpr std::size_t kLoginHeader4 = 36;
constexpr std::size_t kLoginHeader6 = 52;
constexpr std::size_t kReplyHeader = 16;
constexpr std::size_t kStdFlagBytes = 8;
constexpr std::size_t kStdBlockHead = 12;

// One STD block: u32 (length + 12), u32 length, u32 0, then the bytes. The end, or 0 when the
// block does not fit.
std::size_t TakeStdBlock(std::span<const std::uint8_t> body, std::size_t at, Bytes& out) {
    if (at + kStdBlockHead > body.size()) return 0;
    const std::uint64_t length = GetBe32(body, at + 4);
    if (at + kStdBlockHead + length > body.size()) return 0;
    out.assign(body.begin() + static_cast<std::ptrdiff_t>(at + kStdBlockHead),
               body.begin() + static_cast<std::ptrdiff_t>(at + kStdBlockHead + length));
    return at + kStdBlockHead + static_cast<std::size_t>(length);
}

}  // namespace

bool IsStreamStart(std::uint32_t c) {
    return (c >= 0x30000 && c <= 0x30005) || (c >= 0x130000 && c <= 0x130003);
}

bool IsVoiceStart(std::uint32_t c) {
    return c == 0x30500 || c == 0x111030;
}

bool DecodeRequest(std::span<const std::uint8_t> p, SimRequest& r) {
    if (p.size() < kRequestHeader4) return false;
    r.totalLength = GetBe32(p, 0);
    r.protocolVersion = p[4];
    r.addressForm = p[5];
    r.command = GetBe32(p, 12);
    r.loginHeader = IsLoginCommand(r.command) && p[6] == 'Z' && p[7] == 'K';
    const bool v6 = r.addressForm == 1;
    std::size_t header =
        r.loginHeader ? (v6 ? kLoginHeader6 : kLoginHeader4) : (v6 ? kRequestHeader6 : kRequestHeader4);
    if (p.size() < header) return false;
    if (r.loginHeader) {
        r.clientWord = GetBe32(p, 16);
        std::copy_n(p.begin() + 28, 6, r.mac.begin());
        if (v6)
            std::copy_n(p.begin() + 36, 16, r.localAddress.begin());
        else
            std::copy_n(p.begin() + 24, 4, r.localAddress.begin());
    } else {
        r.linkByte = p[6];
        r.linkFlag = p[7];
        r.deviceUserId = GetBe32(p, 20);
        std::copy_n(p.begin() + 24, 6, r.mac.begin());
        if (v6)
            std::copy_n(p.begin() + 32, 16, r.localAddress.begin());
        else
            std::copy_n(p.begin() + 16, 4, r.localAddress.begin());
    }
    const std::size_t end = std::min<std::size_t>(std::max<std::size_t>(r.totalLength, header), p.size());
    r.body.assign(p.begin() + static_cast<std::ptrdiff_t>(header),
                  p.begin() + static_cast<std::ptrdiff_t>(end));
    if (r.command >= kCmdStdFirst && r.command <= kCmdStdLast && r.body.size() >= kStdFlagBytes) {
        std::size_t next = TakeStdBlock(r.body, kStdFlagBytes, r.stdRequest);
        if (next) TakeStdBlock(r.body, next, r.stdInput);
    }
    return true;
}

Bytes BuildReply(const SimReply& reply) {
    Bytes out;
    PutBe32(out, static_cast<std::uint32_t>(kReplyHeader + reply.body.size()));
    PutBe32(out, reply.randomValue);
    PutBe32(out, reply.status);
    PutBe32(out, reply.replyValue);
    PutBytes(out, reply.body);
    return out;
}

Bytes WrapCipher(const Key16& key, std::uint32_t deviceUserId, std::uint16_t linkValue, const Bytes& packet) {
    Bytes cipher = AesEncrypt(key, packet);
    Bytes out;
    PutBe32(out, static_cast<std::uint32_t>(12 + cipher.size()));
    PutBe32(out, deviceUserId);
    PutBe16(out, linkValue);
    PutZeros(out, 2);
    PutBytes(out, cipher);
    return out;
}

Bytes WrapPlain(std::uint16_t linkValue, const Bytes& packet) {
    Bytes out;
    PutBe32(out, static_cast<std::uint32_t>(12 + packet.size()));
    PutZeros(out, 4);
    PutBe16(out, linkValue);
    PutZeros(out, 2);
    PutBytes(out, packet);
    return out;
}

Bytes WrapPiece(const Key16& key, const Bytes& piece) {
    Bytes cipher = AesEncrypt(key, piece);
    Bytes out;
    PutBe32(out, static_cast<std::uint32_t>(4 + cipher.size()));
    PutBytes(out, cipher);
    return out;
}

void ApplyFault(Bytes& wire, const SimFault& fault) {
    if (fault.lengthDelta) SetBe32(wire, 0, GetBe32(wire, 0) + static_cast<std::uint32_t>(fault.lengthDelta));
    if (fault.corruptAt && *fault.corruptAt < wire.size()) wire[*fault.corruptAt] ^= 0xFF;
}

std::array<std::uint8_t, kMediaHeader> DefaultMediaHeader() {
    // Current-form magic, then container type 2, video codec 1, audio codec 0x7110, one
    // channel, 16 bits, 8000 Hz, 64000 bit/s; little-endian as the header is.
    std::array<std::uint8_t, kMediaHeader> h{};
    std::memcpy(h.data(), "IMRQ", 4);
    h[8] = 2;
    h[10] = 1;
    h[12] = 0x10;
    h[13] = 0x71;
    h[14] = 1;
    h[15] = 16;
    h[16] = 0x40;
    h[17] = 0x1F;
    h[20] = 0x00;
    h[21] = 0xFA;
    return h;
}

Bytes PatternPiece(std::uint8_t seed, std::size_t length) {
    Bytes piece(length);
    for (std::size_t i = 0; i < length; ++i) piece[i] = static_cast<std::uint8_t>(seed * 31 + i * 7);
    return piece;
}

std::string DefaultHttpReply() {
    const std::string body = "<ret>0</ret><ip>127.0.0.1</ip><commport>8000</commport>";
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

Bytes DefaultResolveReply() {
    // u32 length (little-endian, counting itself), two copied words around the result code 1,
    // the address 127.0.0.1 in network order and port 8000 as stored.
    Bytes out;
    PutLe32(out, 19);
    PutZeros(out, 4);
    out.push_back(1);
    PutZeros(out, 4);
    out.insert(out.end(), {127, 0, 0, 1});
    out.push_back(0x40);
    out.push_back(0x1F);
    return out;
}

std::size_t HttpContentLength(const Bytes& head) {
    static constexpr std::string_view kField = "Content-Length: ";
    std::string_view text(reinterpret_cast<const char*>(head.data()), head.size());
    std::size_t at = text.find(kField);
    if (at == std::string_view::npos) return 0;
    std::size_t value = 0;
    for (std::size_t i = at + kField.size(); i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + static_cast<std::size_t>(text[i] - '0');
        if (value > (1u << 24)) break;
    }
    return value;
}

Bytes AlarmMessage(std::uint32_t type, const Bytes& record) {
    Bytes out;
    PutBe32(out, static_cast<std::uint32_t>(8 + record.size()));
    PutBe32(out, type);
    PutBytes(out, record);
    return out;
}

Bytes ListenMessage(std::uint8_t flags, std::uint8_t type, const Bytes& payload) {
    Bytes out;
    PutLe32(out, static_cast<std::uint32_t>(7 + payload.size()));
    out.push_back(flags);
    out.push_back(0);
    out.push_back(type);
    PutBytes(out, payload);
    return out;
}

Bytes StdReplyBody(const std::string& text) {
    Bytes out;
    PutBe32(out, static_cast<std::uint32_t>(12 + text.size()));
    PutBe32(out, static_cast<std::uint32_t>(text.size()));
    PutZeros(out, 4);
    PutText(out, text);
    return out;
}

}  // namespace simdev
