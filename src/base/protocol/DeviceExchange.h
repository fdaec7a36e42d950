// The device exchange under every one-shot road: open a link, send one command, take the
// reply into a buffer the caller owns, close. A device that reports the login lost (statuses 30
// and 151) gets the user logged in again through the session recovery and the command sent
// again, at most kMaxResends times; then the status's own error stands (47 or 151).
#pragma once

#include "LinkTypes.h"

#include <zrt/ZrtBytes.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct DeviceReply {
    std::vector<std::uint8_t> body;  // empty when the reply had none
    std::uint32_t status = 0;
    std::uint32_t value = 0;
};

// Logs the link's user in again and refreshes the block for the resend (the device may hand
// out a new device user ID). True when the command may go again; false with the last error set.
using SessionRecovery = std::function<bool(std::int32_t sdkUserId, LinkParam& link)>;

// The user store installs its re-login here; an empty function removes it.
void SetSessionRecovery(SessionRecovery recovery);

// A caller's own line before a login again, in place of the common one: the device's status
// and the number of the resend to come.
using ResendLog = std::function<void(std::uint32_t status, std::uint32_t resend)>;

// After a start the device refused with status: when the status says the login was lost and
// fewer than kMaxResends resends went, logs the user in again and refreshes link. True when the
// start may go again; false leaves the failed start's last error (or the re-login's). log, when
// set, writes the line before the login again.
bool RecoverForResend(LinkParam& link, std::uint32_t status, std::uint32_t resends,
                      const ResendLog& log = {});

// Sends link.command with body over a link made from link and receives its reply within waitMs
// (0: 5000 ms). 0 when the device answered with success, else -1 with the last error; reply
// holds what the device answered in either case. A non-zero expectedLength is handed to the
// link as the size of the reply buffer: the body is received straight into it, and a longer
// one is refused by the link (43).
int ExchangeWithDevice(LinkParam link, zrt::ByteSpan body, std::uint32_t waitMs, DeviceReply& reply,
                       std::uint32_t expectedLength = 0);

// What a reader of a reply gets: the result of the exchange (0 when the device answered with
// success), the device's status and value, and the body as the link received it, valid during
// the call only. It answers the exchange's result: result itself, or -1 with the last error set.
struct ReplyInLink {
    int result = 0;
    std::uint32_t status = 0;
    std::uint32_t value = 0;
    zrt::ByteSpan body;
};
using ReplyReader = std::function<int(const ReplyInLink& reply)>;

// The same exchange with the reply read where the link received it, so that nothing copies it
// first: read runs once for every try (a resend's included), before the link closes; a link that
// did not open reads an empty reply.
int ExchangeWithDevice(LinkParam link, zrt::ByteSpan body, std::uint32_t waitMs, const ReplyReader& read,
                       std::uint32_t expectedLength = 0);
