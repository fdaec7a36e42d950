// The private start exchange of a live view: which road the stream takes, the start command,
// the request body and the reply. Pure functions of the request and the device's facts.
#pragma once

#include "PreviewPara.h"
#include "PreviewUserFacts.h"

#include <zrt/ZrtBytes.h>

#include <array>
#include <cstdint>

// LinkType of a session.
constexpr std::uint32_t kLinkTypeTcp = 0;
constexpr std::uint32_t kLinkTypeUdp = 1;
constexpr std::uint32_t kLinkTypeMulticast = 2;
constexpr std::uint32_t kLinkTypeRtspFirst = 4;

constexpr std::uint32_t kCmdPreviewStart = 0x30000;
constexpr std::uint32_t kCmdPreviewStartUdp = 0x30001;
constexpr std::uint32_t kCmdPreviewStartMulticast = 0x30002;
constexpr std::uint32_t kCmdZeroStart = 0x130000;
constexpr std::uint32_t kCmdRtspPortQuery = 0x20C04;
constexpr std::uint32_t kLinkTypeRtspHttp = 8;
constexpr std::uint32_t kCmdPreviewKeepAlive = 0x30006;
constexpr std::uint32_t kCmdMakeKeyFrame = 0x90100;
constexpr std::uint32_t kCmdMakeKeyFrameSub = 0x90101;

constexpr std::size_t kMediaHeaderSize = 40;
constexpr std::uint16_t kStreamFormatRtp = 4;

struct StreamMode {
    std::uint32_t linkMode = 0;  // after RTP became UDP
    std::uint32_t linkType = kLinkTypeTcp;
    bool rtsp = false;
    std::uint8_t streamProtocolByte = 0;
};

// 0 with the road, or the error: 17 for a link mode above 8 or one the private road lacks.
std::uint32_t SelectStreamMode(const PreviewPara& para, const PreviewDeviceFacts& facts, StreamMode& out);

std::uint32_t ChooseStartCommand(std::uint32_t startMode, std::uint32_t linkType, std::uint32_t linkMode);

constexpr std::size_t kStartRequestMax = 72;
using StartRequest = std::array<std::uint8_t, kStartRequestMax>;
// The body of the private start command; its length (12, 44 or 72).
std::size_t BuildPrivateStartRequest(const PreviewPara& para, const PreviewDeviceFacts& facts,
                                     std::uint32_t linkType, StartRequest& out);

struct StartReply {
    std::uint32_t headLength = 0;  // as the device gave it
    std::array<std::uint8_t, kMediaHeaderSize> head{};
    std::uint16_t streamFormat = 0;
    std::uint32_t udpPortBase = 0;
    std::uint16_t udpPort = 0;
    std::uint16_t multicastPort = 0;
};
// Bytes the device left out read as 0.
StartReply ParseStartReply(zrt::ByteSpan reply, std::uint32_t linkType, std::uint32_t linkMode);

// The device's answer to the RTSP port query; bytes it left out read as 0.
struct RtspPortReply {
    std::uint16_t rtspPort = 0;
    std::uint16_t rtspPortOutside = 0;
    std::uint16_t httpPortOutside = 0;
    std::uint16_t httpPort = 0;
    char ipv4[16] = {};          // the device's own address as text
    std::uint8_t ipv6[16] = {};  // and its IPv6 address
    bool addressEmpty = true;    // both addresses all zero
};
constexpr std::size_t kRtspPortQuerySize = 16;
std::array<std::uint8_t, kRtspPortQuerySize> BuildRtspPortQuery();
RtspPortReply ParseRtspPortReply(zrt::ByteSpan reply);
// The port to reach: inside or outside, RTSP or HTTP (link type 8), as the device's own address
// matches the one we reach it at. ipv6Text is the text of reply.ipv6.
std::uint16_t ChooseRtspPort(const RtspPortReply& reply, std::uint32_t linkType, const char* deviceText,
                             const char* ipv6Text);

constexpr std::size_t kRtspUrlMax = 1024;
// The stream URL; 0 with its length in *length, or 17 for a stream ID with a space or control
// character (it would change the request line).
std::uint32_t BuildRtspUrl(const PreviewPara& para, const PreviewDeviceFacts& facts, const char* addressText,
                           bool ipv6, std::uint16_t port, char (&out)[kRtspUrlMax], std::size_t* length);
