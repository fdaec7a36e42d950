// The device side of the packet formats: request decoding, reply and cipher framing, and the
// built-in payloads.
#pragma once

#include "SimCipher.h"
#include "SimDevice.h"

namespace simdev {

constexpr std::uint8_t kVersionOld = 90;
constexpr std::uint8_t kVersionNew = 99;
constexpr std::uint32_t kVersionWordNew = 0x0300209C;
constexpr std::uint8_t kCapabilityCipher = 0x80;
constexpr std::uint32_t kStatusOk = 1;
constexpr std::uint32_t kAlarmExchange = 2;

constexpr std::uint32_t kCmdLogin = 0x10000;
constexpr std::uint32_t kCmdLoginOld = 0x10010;
constexpr std::uint32_t kCmdLogout = 0x10100;
constexpr std::uint32_t kCmdKeepAlive = 0x10200;
constexpr std::uint32_t kCmdStreamKeepAlive = 0x30006;
constexpr std::uint32_t kCmdAlarmSetup = 0x30400;
constexpr std::uint32_t kCmdAlarmSetupV30 = 0x111020;
constexpr std::uint32_t kCmdActivate = 0x117100;
constexpr std::uint32_t kCmdAbilityLevel = 0x1110ff;
constexpr std::uint32_t kCmdStdFirst = 0x117000;
constexpr std::uint32_t kCmdStdLast = 0x117003;

constexpr std::uint32_t kStatusRsaChallenge = 99;
constexpr std::uint32_t kStatusBase64Challenge = 100;
constexpr std::uint32_t kStatusLowerCase = 200;
constexpr std::uint32_t kStatusRefused = 3;
constexpr std::uint32_t kFlagSalted = 0x01000000;

constexpr std::size_t kUserField = 32;
constexpr std::size_t kPasswordField = 16;
constexpr std::size_t kCredentialBody = kUserField + 16;
constexpr std::size_t kSaltLength = 64;
constexpr std::size_t kMediaHeader = 40;

inline bool IsLoginCommand(std::uint32_t c) {
    return c == kCmdLogin || c == kCmdLoginOld;
}
bool IsStreamStart(std::uint32_t command);
// Voice talk and broadcast starts: after the reply the link carries raw audio packets.
bool IsVoiceStart(std::uint32_t command);
// A set-up after which the link carries pushed alarms (SimAlarmChannel.cpp).
bool IsAlarmArming(std::uint32_t command);

// Fills the header fields and the body; false when the packet is shorter than its header.
bool DecodeRequest(std::span<const std::uint8_t> packet, SimRequest& r);
// A reply header and body in the plain form.
Bytes BuildReply(const SimReply& reply);
// A whole packet enciphered behind the 12-byte outer header.
Bytes WrapCipher(const Key16& key, std::uint32_t deviceUserId, std::uint16_t linkValue, const Bytes& packet);
// A whole packet in the clear behind an outer header whose bytes 4-7 are zero.
Bytes WrapPlain(std::uint16_t linkValue, const Bytes& packet);
// A framed piece enciphered: its u32 length (counting itself), then the ciphertext.
Bytes WrapPiece(const Key16& key, const Bytes& piece);
// The reply's total length change and corrupted byte.
void ApplyFault(Bytes& wire, const SimFault& fault);

std::array<std::uint8_t, kMediaHeader> DefaultMediaHeader();
Bytes PatternPiece(std::uint8_t seed, std::size_t length);
std::string DefaultHttpReply();
Bytes DefaultResolveReply();
std::size_t HttpContentLength(const Bytes& head);

}  // namespace simdev
