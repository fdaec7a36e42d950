#include "PreviewStartRequest.h"

#include <DottedQuad.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstdio>
#include <cstring>

namespace {
constexpr std::uint8_t kProtocolPrivate = 0;
constexpr std::uint8_t kProtocolPrivateToo = 0x0F;
constexpr std::uint8_t kProtocolEitherWay = 0xFF;
constexpr std::uint32_t kLinkModeRtsp = 4;
constexpr std::uint32_t kLinkModeRtspHttp = 5;
constexpr std::uint8_t kDevInfo92RequestType = 0x08;
constexpr std::size_t kShortRequest = 12;
constexpr std::size_t kStreamIdRequest = 44;
constexpr std::size_t kLongRequest = 72;

std::uint8_t ProtocolByteOf(std::uint32_t streamType, const PreviewDeviceFacts& facts) {
    const std::uint32_t word = facts.streamProtocolWord;
    const std::uint8_t nibble = static_cast<std::uint8_t>(word & 0x0F);
    if (streamType == 0) return static_cast<std::uint8_t>(word >> 8);
    if (streamType == 1) return static_cast<std::uint8_t>(word);
    if (streamType >= 2 && streamType <= 5 && (facts.devInfo90 & (1u << (streamType - 2))))
        return static_cast<std::uint8_t>(0xF0 | nibble);
    return nibble;
}

std::uint8_t CapabilityByte(std::uint8_t capability) {
    if (capability & 0x04) return 4;
    if (capability & 0x01) return 2;
    if (capability & 0x02) return 3;
    return 0;
}

bool HasStreamId(const PreviewPara& para) {
    return para.streamId[0] != '\0' && para.channel == -1;
}
}  // namespace

std::uint32_t SelectStreamMode(const PreviewPara& para, const PreviewDeviceFacts& facts, StreamMode& out) {
    out = StreamMode{};
    if (para.linkMode > kLinkModeMax) return DUZ_AZU_ERR_PARAMETER;
    out.streamProtocolByte = ProtocolByteOf(para.streamType, facts);
    out.linkMode = para.linkMode == kLinkModeRtp ? kLinkModeUdp : para.linkMode;
    out.linkType = out.linkMode;
    const std::uint8_t p = out.streamProtocolByte;
    if (p == kProtocolEitherWay) {
        out.rtsp = para.protocolByte != 0 || out.linkMode == kLinkModeRtspHttp;
        if (!out.rtsp && out.linkMode == kLinkModeRtsp) out.linkType = kLinkTypeTcp;
        // Private links offer only TCP, UDP and multicast.
        if (!out.rtsp && out.linkType > kLinkModeRtp) return DUZ_AZU_ERR_PARAMETER;
    } else if (p == kProtocolPrivate || p == kProtocolPrivateToo) {
        if (out.linkMode > kLinkModeRtp) return DUZ_AZU_ERR_PARAMETER;
    } else {
        out.rtsp = true;
    }
    if (out.rtsp) {
        static constexpr std::uint32_t kRtspType[] = {4, 5, 6, 5, 7, 8};
        out.linkType = out.linkMode < 6 ? kRtspType[out.linkMode] : kLinkTypeRtspFirst;
        if (out.linkType == kLinkTypeRtspFirst && (facts.devInfo55 & 0x80)) out.linkType = 7;
    }
    return 0;
}

std::uint32_t ChooseStartCommand(std::uint32_t startMode, std::uint32_t linkType, std::uint32_t linkMode) {
    const std::uint32_t base = startMode == kStartZeroChannel ? kCmdZeroStart : kCmdPreviewStart;
    const std::uint32_t selector = startMode == kStartStreamId ? linkMode : linkType;
    if (selector == 1 || selector == 2) return base + selector;
    return base;
}

std::size_t BuildPrivateStartRequest(const PreviewPara& para, const PreviewDeviceFacts& facts,
                                     std::uint32_t linkType, StartRequest& out) {
    out.fill(0);
    const bool requestTypeKnown = (facts.devInfo92 & kDevInfo92RequestType) != 0;
    if (para.requestType == 1 && !requestTypeKnown) {
        zrt::StoreU32Be(out.data(), kLongRequest);
        zrt::StoreU32Be(out.data() + 4, static_cast<std::uint32_t>(para.channel));
        out[8] = static_cast<std::uint8_t>(para.streamType);
        out[9] = static_cast<std::uint8_t>(linkType);
        return kLongRequest;
    }
    zrt::StoreU32Be(out.data(), static_cast<std::uint32_t>(para.channel));
    zrt::StoreU32Be(out.data() + 4, para.streamType);
    out[8] = requestTypeKnown ? para.requestType : 0;
    out[9] = static_cast<std::uint8_t>(para.recordStream);
    out[10] = CapabilityByte(facts.streamCapability);
    if (!HasStreamId(para)) {
        out[11] = (linkType == kLinkTypeUdp || linkType == kLinkTypeMulticast) ? 1 : 0;
        return kShortRequest;
    }
    std::memcpy(out.data() + kShortRequest, para.streamId, kStreamIdLength);
    return kStreamIdRequest;
}

StartReply ParseStartReply(zrt::ByteSpan reply, std::uint32_t linkType, std::uint32_t linkMode) {
    // A short reply is read as if padded with zeros.
    std::array<std::uint8_t, 52> padded{};
    std::memcpy(padded.data(), reply.data(), reply.size() < padded.size() ? reply.size() : padded.size());
    StartReply out;
    out.headLength = zrt::LoadU32Be(padded.data());
    std::memcpy(out.head.data(), padded.data() + 4, kMediaHeaderSize);
    if (linkType == kLinkTypeUdp) {
        out.udpPortBase = zrt::LoadU32Be(padded.data() + 44);
        out.streamFormat = padded[48];
        out.udpPort = zrt::LoadU16Be(padded.data() + 50);
    } else {
        out.streamFormat = padded[44];
    }
    if (linkMode == kLinkModeMulticast) out.multicastPort = zrt::LoadU16Be(padded.data() + 46);
    return out;
}

std::array<std::uint8_t, kRtspPortQuerySize> BuildRtspPortQuery() {
    std::array<std::uint8_t, kRtspPortQuerySize> q{};
    zrt::StoreU32Be(q.data(), kRtspPortQuerySize);
    q[4] = 1;
    return q;
}

RtspPortReply ParseRtspPortReply(zrt::ByteSpan reply) {
    std::array<std::uint8_t, 36> p{};
    std::memcpy(p.data(), reply.data(), reply.size() < p.size() ? reply.size() : p.size());
    RtspPortReply out;
    out.rtspPort = zrt::LoadU16Be(p.data() + 4);
    out.rtspPortOutside = zrt::LoadU16Be(p.data() + 6);
    // The device writes this word in its own (little-endian) order.
    const std::uint32_t v = static_cast<std::uint32_t>(p[8]) | static_cast<std::uint32_t>(p[9]) << 8 |
                            static_cast<std::uint32_t>(p[10]) << 16 | static_cast<std::uint32_t>(p[11]) << 24;
    PrintDottedQuadWord(v, out.ipv4);
    std::memcpy(out.ipv6, p.data() + 12, sizeof out.ipv6);
    out.httpPortOutside = zrt::LoadU16Be(p.data() + 32);
    out.httpPort = zrt::LoadU16Be(p.data() + 34);
    bool empty = v == 0;
    for (std::uint8_t b : out.ipv6) empty = empty && b == 0;
    out.addressEmpty = empty;
    return out;
}

std::uint16_t ChooseRtspPort(const RtspPortReply& reply, std::uint32_t linkType, const char* deviceText,
                             const char* ipv6Text) {
    constexpr std::uint16_t kHttpDefault = 80;
    const bool http = linkType == kLinkTypeRtspHttp;
    if (reply.addressEmpty) return http ? kHttpDefault : reply.rtspPort;
    const bool same =
        std::strncmp(reply.ipv4, deviceText, 16) == 0 || std::strncmp(ipv6Text, deviceText, 128) == 0;
    if (same) {
        if (http) return reply.httpPort ? reply.httpPort : kHttpDefault;
        return reply.rtspPort;
    }
    if (http) return reply.httpPortOutside ? reply.httpPortOutside : reply.httpPort;
    return reply.rtspPortOutside ? reply.rtspPortOutside : reply.rtspPort;
}

std::uint32_t BuildRtspUrl(const PreviewPara& para, const PreviewDeviceFacts& facts, const char* addressText,
                           bool ipv6, std::uint16_t port, char (&out)[kRtspUrlMax], std::size_t* length) {
    char path[65] = {};
    if (para.startMode == kStartZeroChannel) {
        std::snprintf(path, sizeof path, "mpeg4/ch00/zero%02d", para.channel);
    } else if (HasStreamId(para)) {
        char id[kStreamIdLength + 1] = {};
        std::memcpy(id, para.streamId, kStreamIdLength);
        for (const char* c = id; *c; ++c)
            if (static_cast<unsigned char>(*c) <= 0x20 || *c == 0x7F) return DUZ_AZU_ERR_PARAMETER;
        std::snprintf(path, sizeof path, "mpeg4/streamid%s", id);
    } else {
        std::snprintf(path, sizeof path, "mpeg4/ch%02d", para.channel);
    }
    const char* open = ipv6 ? "[" : "";
    const char* close = ipv6 ? "]" : "";
    int n = 0;
    if (para.streamType <= 1 && para.recordStream == 1 && (facts.devInfo93 & 0x04)) {
        n = std::snprintf(out, sizeof out, "rtsp://%s%s%s:%d/%s/streaming/record/%s", open, addressText,
                          close, port, path, para.streamType == 0 ? "101" : "102");
    } else if (para.streamType <= 1) {
        n = std::snprintf(out, sizeof out, "rtsp://%s%s%s:%d/%s/%s/av_stream", open, addressText, close, port,
                          path, para.streamType == 0 ? "main" : "sub");
    } else {
        n = std::snprintf(out, sizeof out, "rtsp://%s%s%s:%d/%s/stream%u/av_stream", open, addressText, close,
                          port, path, para.streamType + 1);
    }
    *length = n < 0 ? 0 : std::strlen(out);
    return 0;
}
