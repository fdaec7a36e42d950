// Packet formats of the private command protocol: request, login and STD headers, the reply
// header, the 12-byte outer header of enciphered links, content replies, stream pieces and the
// HTTP-form reply head. Builders write through a bounded writer and readers read through a
// bounded reader; every length from the wire is checked against its own header before use.
// Multi-byte fields are big-endian except where a field says otherwise.
#pragma once

#include <zrt/ZrtBytes.h>

#include <array>
#include <cstdint>
#include <string_view>

constexpr std::uint32_t kRequestHeaderV4 = 32;
constexpr std::uint32_t kRequestHeaderV6 = 48;
constexpr std::uint32_t kLoginHeaderV4 = 36;
constexpr std::uint32_t kLoginHeaderV6 = 52;
constexpr std::uint32_t kStdExtra = 8;
constexpr std::uint32_t kStdBlockHeader = 12;
constexpr std::uint32_t kReplyHeader = 16;
constexpr std::uint32_t kOuterHeader = 12;
constexpr std::uint32_t kContentLengthWord = 4;
constexpr std::uint32_t kCipherBlock = 16;
constexpr std::uint32_t kStdPieceSize = 1400;
constexpr std::uint32_t kLongestStreamPiece = 0x700000;

constexpr std::uint32_t kNewProtocolFrom = 0x0300209C;
constexpr std::uint8_t kProtocolVersionNew = 99;
constexpr std::uint8_t kProtocolVersionOld = 90;
constexpr std::uint32_t kLoginClientWord = 0x05024689;

// What a link puts into the headers it sends.
struct RequestFields {
    std::uint32_t command = 0;
    std::uint32_t linkCommand = 0;  // the link's own command
    std::uint32_t deviceVersion = 0;
    std::uint8_t linkByte = 0;
    std::uint8_t linkFlag = 0;  // 1 for the flagged playback links
    std::uint32_t deviceUserId = 0;
    std::uint32_t clientWord = 0;  // login headers only
    std::uint32_t localIPv4 = 0;   // as the address table holds it; sent little-endian
    std::uint8_t localMac[6] = {};
    std::uint8_t localIPv6[16] = {};
    bool ipv6 = false;
};

std::uint32_t RequestHeaderLength(std::uint32_t command, bool ipv6);
// The request header (or the login header for the login commands) for a body of bodyLength.
bool WriteRequestHeader(zrt::CZrtByteWriter& out, const RequestFields& fields, std::uint64_t bodyLength);

// An STD request: header area, flag byte, request block and, when there is input, the input
// block. Once refused the total length counts the header area alone.
struct StdFlags {
    bool notSupported = false;
    bool refused = false;
};
std::uint64_t StdRequestLength(bool ipv6, std::uint64_t requestLength, std::uint64_t inputLength);
bool WriteStdRequest(zrt::CZrtByteWriter& out, const RequestFields& fields, StdFlags flags,
                     zrt::ByteSpan request, zrt::ByteSpan input);

struct ReplyHeader {
    std::uint32_t totalLength = 0;
    std::uint32_t random = 0;
    std::uint32_t status = 0;
    std::uint32_t value = 0;
};
// False when fewer than 16 bytes are given or the length is below the header's own 16.
bool ReadReplyHeader(zrt::ByteSpan bytes, ReplyHeader& header, bool hostOrderLength = false);

struct OuterHeader {
    std::uint32_t totalLength = 0;
    std::uint32_t deviceUserId = 0;  // received: non-zero when the payload is ciphertext
    std::uint16_t linkValue = 0;
    std::uint32_t PayloadLength() const { return totalLength - kOuterHeader; }
    bool Enciphered() const { return deviceUserId != 0; }
};
bool WriteOuterHeader(zrt::CZrtByteWriter& out, std::uint64_t cipherLength, std::uint32_t deviceUserId,
                      std::uint16_t linkValue);
// False when the length is below 12, or the payload is ciphertext that is not whole blocks.
bool ReadOuterHeader(zrt::ByteSpan bytes, OuterHeader& header);

// A deciphered reply: its header and the body that both the inner length and the payload hold.
// False when the plaintext is shorter than a reply header or names a length below it.
bool ReadInnerReply(zrt::ByteSpan plaintext, ReplyHeader& header, zrt::ByteSpan& body);

// A content reply's length word (which counts itself); false below 4.
bool ReadContentLength(zrt::ByteSpan bytes, std::uint32_t& contentLength, bool hostOrderLength = false);
// The content inside deciphered content: a little-endian length counting itself, clamped to
// the plaintext. False when the plaintext cannot hold the word or the word is below 4.
bool ReadInnerContent(zrt::ByteSpan plaintext, zrt::ByteSpan& content);

inline bool ValidPieceLength(std::uint32_t length) {
    return length > 4 && length <= kLongestStreamPiece;
}
// The data of a deciphered stream piece: a big-endian length counting itself, then the data,
// clamped to the plaintext. False when the inner length is 4 or less.
bool ReadInnerPiece(zrt::ByteSpan plaintext, zrt::ByteSpan& data);

// Zero padding to whole 16-byte blocks, one block at least.
constexpr std::uint64_t PaddedLength(std::uint64_t length) {
    return length == 0 ? kCipherBlock : (length + kCipherBlock - 1) / kCipherBlock * kCipherBlock;
}
// The most ciphertext that can carry plain bytes: their padding, and a block more for a peer
// that pads a length already whole.
constexpr std::uint64_t MostCipherFor(std::uint64_t plain) {
    return PaddedLength(plain) + kCipherBlock;
}
// The link key: the first 14 bytes of the user's session key, then the link value, low byte first.
std::array<std::uint8_t, 16> ComposeLinkKey(const std::uint8_t sessionKey[16], std::uint16_t linkValue);

enum class HttpFormHead { Incomplete, Ok, NoContentLength, BadContentLength };
// Looks for the blank line and the "Content-Length: " value in what has arrived so far.
HttpFormHead ParseHttpFormHead(std::string_view received, std::size_t& headerLength,
                               std::uint64_t& bodyLength);
