// The blocks every device link is made from and every exchange is described by.
#pragma once

#include <zrt/ZrtAddr.h>

#include <cstdint>

// Link types of LinkParam::linkType.
constexpr std::uint32_t kLinkTcp = 0;
constexpr std::uint32_t kLinkUdp = 1;
constexpr std::uint32_t kLinkMulticast = 2;
constexpr std::uint32_t kLinkUdpAlt = 3;
constexpr std::uint32_t kLinkRtspFrom = 4;  // 4 and above may become RTSP links

// No user: such a link is never enciphered.
constexpr std::int32_t kNoSdkUser = -1;

// The parameters a link is made from. The caller fills what it uses; the link keeps a copy.
struct LinkParam {
    std::uint32_t linkType = kLinkTcp;
    std::uint32_t command = 0;        // the command the link serves: class, framing, cipher exemptions
    std::uint32_t deviceUserId = 0;   // the ID the device gave at login; in every request header
    std::uint32_t deviceVersion = 0;  // chooses the version byte of the headers
    std::uint32_t streamProtocolWord = 0;
    std::uint32_t clientWord = 0;         // login headers only
    std::uint8_t flagBytes[4] = {};       // [1] is the link flag of the request header
    std::int32_t sdkUserId = kNoSdkUser;  // the user record whose cipher facts the link uses
    std::uint8_t headerBytes[4] = {};     // [0] goes into byte 6 of an IPv4 request header
    ZRT_ADDR_T deviceAddr{};
    ZRT_ADDR_T localAddr{};           // bind address; filled from the selected one when empty
    ZRT_ADDR_T groupAddr{};           // the multicast group of a multicast link
    std::uint32_t connectWaitMs = 0;  // 0: the SDK's connect wait
    std::uint32_t connectTries = 0;   // 0: the SDK's connect tries
    std::uint32_t lastWord = 0;
    // The user's link capability byte as the call's view of the user gave it; the link then asks
    // the user store only for the key of an enciphered link. Unset: the link looks it up.
    bool capabilityKnown = false;
    std::uint8_t capability = 0;
};

// The statuses a link hands its owner's callback.
constexpr std::uint32_t kLinkStatusData = 0;         // length bytes at buffer, valid during the call only
constexpr std::uint32_t kLinkStatusRecvError = 9;    // a receive or framing error
constexpr std::uint32_t kLinkStatusTimeout = 10;     // a receive time-out
constexpr std::uint32_t kLinkStatusPeerClosed = 73;  // the device closed the connection

// Device statuses of a reply that say the device lost the user's login: the user is logged in
// again and the command sent again, at most kMaxResends times.
constexpr std::uint32_t kStatusSessionLost = 30;
constexpr std::uint32_t kStatusCommunication = 151;
constexpr std::uint32_t kMaxResends = 3;

constexpr bool IsSessionLost(std::uint32_t status) {
    return status == kStatusSessionLost || status == kStatusCommunication;
}

// Received data, time-outs and errors reach the owner of a link here, on the link's receive
// thread, with one of the kLinkStatus values (or 41 when there was no memory for the data).
// 0 means go on.
using LinkDataCallBack = int (*)(void* context, std::uint8_t* buffer, std::uint32_t length,
                                 std::uint32_t status);

// One buffer to send.
struct SendDesc {
    const std::uint8_t* buffer = nullptr;
    std::uint32_t length = 0;
    std::uint32_t sent = 0;  // out
    // Content sends: wire bytes of this same content that an earlier call already sent. The
    // content is framed and enciphered as before (the cipher gives the same bytes again) and only
    // the rest goes, so that a packet cut short by a time-out is finished, not sent twice.
    std::uint32_t resumeAt = 0;
    // The "user:password" text of an RTSP stream start, kept apart from the reply buffer.
    const char* credential = nullptr;
};

// Receive type asking for an HTTP-form reply.
constexpr std::uint32_t kRecvHttpForm = 5;
// Wait of a reply when the descriptor gives none.
constexpr std::uint32_t kDefaultReplyWaitMs = 5000;

// One reply to receive. Without a caller buffer the link keeps the body in a buffer of its own,
// which `buffer` then points at until FreeRecvBuffer or the link's end.
struct RecvDesc {
    std::uint32_t waitMs = 0;        // 0: 5000 ms
    std::uint32_t status = 0;        // out: the device status
    std::uint32_t receiveType = 0;   // in: kRecvHttpForm for an HTTP-form reply
    std::uint32_t replyValue = 0;    // out
    std::uint8_t* buffer = nullptr;  // in: the caller's buffer, or null; out: where the body is
    std::uint32_t bufferSize = 0;    // in: size of the caller's buffer
    std::uint32_t received = 0;      // out: bytes placed into the caller's buffer
    std::uint32_t lastPart = 0;      // out: the body length when there was a body, else the header's
    bool hostOrderLength = false;    // in: the reply length is read without byte swapping
    std::uint32_t random = 0;        // out: the reply's random value
    std::uint32_t bodyLength = 0;    // out: length of the body (or of the whole HTTP-form reply)
};
