#include "PrivatePacket.h"

#include "CommandTable.h"

#include <algorithm>
#include <charconv>

using zrt::ByteSpan;
using zrt::CZrtByteReader;
using zrt::CZrtByteWriter;

namespace {

constexpr std::uint8_t kFormIPv4 = 0;
constexpr std::uint8_t kFormIPv6 = 1;
constexpr std::uint8_t kLoginMarker[2] = {'Z', 'K'};
constexpr std::uint8_t kLoginBit23 = 0x01;
constexpr std::uint8_t kLoginBit34 = 0x80;
constexpr std::uint8_t kStdNotSupported = 0x01;
constexpr std::uint8_t kStdRefused = 0x02;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kContentLength = "Content-Length: ";

std::uint8_t ProtocolVersion(const RequestFields& f) {
    return f.deviceVersion >= kNewProtocolFrom ? kProtocolVersionNew : kProtocolVersionOld;
}

bool WriteLength(CZrtByteWriter& out, std::uint64_t total) {
    return total <= 0xFFFFFFFFu && out.U32Be(static_cast<std::uint32_t>(total));
}

bool WriteLoginHeader(CZrtByteWriter& out, const RequestFields& f, std::uint64_t total) {
    WriteLength(out, total);
    out.U8(ProtocolVersion(f));
    out.U8(f.ipv6 ? kFormIPv6 : kFormIPv4);
    out.Bytes(kLoginMarker);
    out.Zeros(4);
    out.U32Be(f.command);
    out.U32Be(f.clientWord);
    out.Zeros(3);
    out.U8(kLoginBit23);
    if (f.ipv6)
        out.Zeros(4);
    else
        out.U32Le(f.localIPv4);
    out.Bytes(f.localMac);
    out.U8(f.ipv6 ? 0 : kLoginBit34);
    out.Zeros(1);
    if (f.ipv6) out.Bytes(f.localIPv6);
    return out.Ok();
}

// The 32- or 48-byte header; the link byte and flag only when wanted (the STD form omits them).
bool WriteCommandHeader(CZrtByteWriter& out, const RequestFields& f, std::uint64_t total, bool linkBytes) {
    WriteLength(out, total);
    out.U8(ProtocolVersion(f));
    out.U8(f.ipv6 ? kFormIPv6 : kFormIPv4);
    if (f.ipv6 || !linkBytes) {
        out.Zeros(2);
    } else {
        out.U8(f.linkByte);
        out.U8(f.linkFlag == 1 ? 1 : 0);
    }
    out.Zeros(4);
    out.U32Be(f.command);
    if (f.ipv6)
        out.Zeros(4);
    else
        out.U32Le(f.localIPv4);
    out.U32Be(f.deviceUserId);
    out.Bytes(f.localMac);
    out.Zeros(2);
    if (f.ipv6) out.Bytes(f.localIPv6);
    return out.Ok();
}

// (length + 12), length, 0, then the bytes.
void WriteStdBlock(CZrtByteWriter& out, ByteSpan block) {
    WriteLength(out, block.size() + kStdBlockHeader);
    WriteLength(out, block.size());
    out.Zeros(4);
    out.Bytes(block);
}

std::uint32_t Load32(ByteSpan bytes, bool hostOrder) {
    return hostOrder ? zrt::LoadU32Le(bytes.data()) : zrt::LoadU32Be(bytes.data());
}

}  // namespace

std::uint32_t RequestHeaderLength(std::uint32_t command, bool ipv6) {
    if (IsLoginCommand(command)) return ipv6 ? kLoginHeaderV6 : kLoginHeaderV4;
    return ipv6 ? kRequestHeaderV6 : kRequestHeaderV4;
}

bool WriteRequestHeader(CZrtByteWriter& out, const RequestFields& f, std::uint64_t bodyLength) {
    const std::uint64_t total = RequestHeaderLength(f.command, f.ipv6) + bodyLength;
    if (IsLoginCommand(f.command)) return WriteLoginHeader(out, f, total);
    // Devices expect this one command to announce 184 bytes whatever it carries.
    const std::uint64_t announced = f.linkCommand == kCmdFixedLength184 ? kFixedLength184 : total;
    return WriteCommandHeader(out, f, announced, true);
}

std::uint64_t StdRequestLength(bool ipv6, std::uint64_t requestLength, std::uint64_t inputLength) {
    const std::uint64_t area = (ipv6 ? kRequestHeaderV6 : kRequestHeaderV4) + kStdExtra;
    return area + kStdBlockHeader + requestLength + (inputLength ? kStdBlockHeader + inputLength : 0);
}

bool WriteStdRequest(CZrtByteWriter& out, const RequestFields& f, StdFlags flags, ByteSpan request,
                     ByteSpan input) {
    const std::uint64_t area = (f.ipv6 ? kRequestHeaderV6 : kRequestHeaderV4) + kStdExtra;
    const std::uint64_t total = flags.refused ? area : StdRequestLength(f.ipv6, request.size(), input.size());
    WriteCommandHeader(out, f, total, false);
    out.U8(static_cast<std::uint8_t>((flags.notSupported ? kStdNotSupported : 0) |
                                     (flags.refused ? kStdRefused : 0)));
    out.Zeros(kStdExtra - 1);
    WriteStdBlock(out, request);
    if (!input.empty()) WriteStdBlock(out, input);
    return out.Ok();
}

bool ReadReplyHeader(ByteSpan bytes, ReplyHeader& h, bool hostOrderLength) {
    if (bytes.size() < kReplyHeader) return false;
    h.totalLength = Load32(bytes, hostOrderLength);
    CZrtByteReader r(bytes.subspan(4, 12));
    r.U32Be(h.random);
    r.U32Be(h.status);
    r.U32Be(h.value);
    return h.totalLength >= kReplyHeader;
}

bool WriteOuterHeader(CZrtByteWriter& out, std::uint64_t cipherLength, std::uint32_t deviceUserId,
                      std::uint16_t linkValue) {
    WriteLength(out, cipherLength + kOuterHeader);
    out.U32Be(deviceUserId);
    out.U16Be(linkValue);
    out.Zeros(2);
    return out.Ok();
}

bool ReadOuterHeader(ByteSpan bytes, OuterHeader& h) {
    CZrtByteReader r(bytes);
    r.U32Be(h.totalLength);
    r.U32Be(h.deviceUserId);
    r.U16Be(h.linkValue);
    if (!r.Ok() || bytes.size() < kOuterHeader || h.totalLength < kOuterHeader) return false;
    return !h.Enciphered() || h.PayloadLength() % kCipherBlock == 0;
}

bool ReadInnerReply(ByteSpan plaintext, ReplyHeader& h, ByteSpan& body) {
    body = {};
    if (!ReadReplyHeader(plaintext, h)) return false;
    const std::uint64_t end = std::min<std::uint64_t>(h.totalLength, plaintext.size());
    body = plaintext.subspan(kReplyHeader, static_cast<std::size_t>(end - kReplyHeader));
    return true;
}

bool ReadContentLength(ByteSpan bytes, std::uint32_t& contentLength, bool hostOrderLength) {
    contentLength = 0;
    if (bytes.size() < kContentLengthWord) return false;
    const std::uint32_t length = Load32(bytes, hostOrderLength);
    if (length < kContentLengthWord) return false;
    contentLength = length - kContentLengthWord;
    return true;
}

bool ReadInnerContent(ByteSpan plaintext, ByteSpan& content) {
    content = {};
    if (plaintext.size() < kContentLengthWord) return false;
    const std::uint32_t length = zrt::LoadU32Le(plaintext.data());
    if (length < kContentLengthWord) return false;
    const std::uint64_t end = std::min<std::uint64_t>(length, plaintext.size());
    content = plaintext.subspan(kContentLengthWord, static_cast<std::size_t>(end - kContentLengthWord));
    return true;
}

bool ReadInnerPiece(ByteSpan plaintext, ByteSpan& data) {
    data = {};
    if (plaintext.size() < kContentLengthWord) return false;
    const std::uint32_t length = zrt::LoadU32Be(plaintext.data());
    if (length <= kContentLengthWord) return false;
    const std::uint64_t end = std::min<std::uint64_t>(length, plaintext.size());
    data = plaintext.subspan(kContentLengthWord, static_cast<std::size_t>(end - kContentLengthWord));
    return true;
}

std::array<std::uint8_t, 16> ComposeLinkKey(const std::uint8_t sessionKey[16], std::uint16_t linkValue) {
    std::array<std::uint8_t, 16> key{};
    std::copy(sessionKey, sessionKey + 14, key.begin());
    key[14] = static_cast<std::uint8_t>(linkValue);
    key[15] = static_cast<std::uint8_t>(linkValue >> 8);
    return key;
}

HttpFormHead ParseHttpFormHead(std::string_view received, std::size_t& headerLength,
                               std::uint64_t& bodyLength) {
    headerLength = 0;
    bodyLength = 0;
    const std::size_t end = received.find(kHeadEnd);
    if (end == std::string_view::npos) return HttpFormHead::Incomplete;
    const std::string_view head = received.substr(0, end + kHeadEnd.size());
    const std::size_t at = head.find(kContentLength);
    if (at == std::string_view::npos) return HttpFormHead::NoContentLength;
    const std::size_t valueAt = at + kContentLength.size();
    const std::size_t lineEnd = head.find("\r\n", valueAt);
    if (lineEnd == std::string_view::npos) return HttpFormHead::BadContentLength;
    std::uint64_t value = 0;
    const char* first = head.data() + valueAt;
    const char* last = head.data() + lineEnd;
    const auto parsed = std::from_chars(first, last, value);
    if (parsed.ec != std::errc() || parsed.ptr != last || value == 0) return HttpFormHead::BadContentLength;
    headerLength = head.size();
    bodyLength = value;
    return HttpFormHead::Ok;
}
