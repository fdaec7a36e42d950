// The one-shot command road of logged-in users: one request, one reply, on a link of its own,
// with the reply wait chosen by command, and a new login and a resend (at most three) when the
// device says the session is gone.
#pragma once

#include <DeviceExchange.h>
#include <UserView.h>

#include <cstdint>

// The reply wait of a command: waitMs when given and the command lets the caller choose, else
// the command's own.
std::uint32_t SimpleCommandWait(std::uint32_t command, std::uint32_t waitMs);
// The configuration road's wait: a command's own fixed wait, else the SDK's receive time-out.
std::uint32_t GetCommandWaitTime(std::uint32_t command, std::uint32_t waitMs);

// One command of a call's user: its body, the reply wait as for SimpleCommandWait, the flag
// byte of the request header and, as for ExchangeWithDevice, the reply length an enciphered link
// is told.
struct ViewRequest {
    std::uint32_t command = 0;
    zrt::ByteSpan body;
    std::uint32_t waitMs = 0;
    std::uint8_t flagByte = 0;
    std::uint32_t expectedLength = 0;
};
// The one-shot exchange of the user the call viewed, on a link made from the view
// (MakeUserLink: no second look-up), logging in again on a
// lost login: the reply read where the link received it, or into reply. 0, or -1 with the
// last error.
int ExchangeForView(const UserView& user, const ViewRequest& request, const ReplyReader& read);
int ExchangeForView(const UserView& user, const ViewRequest& request, DeviceReply& reply);

// 0, or -1 with the last error (17/47 for the user, 43 when the reply does not fit recvSize,
// else the device's or the link's). recvLength gets the reply's length in both cases.
int SimpleCommandToDvr(std::int32_t id, std::uint32_t command, const void* send, std::uint32_t sendLength,
                       std::uint32_t waitMs, void* recv, std::uint32_t recvSize, std::uint32_t* recvLength,
                       std::uint8_t flagByte = 0);
// The same with the reply in a buffer of its own; expectedLength as for ExchangeWithDevice.
int DoSimpleCommandToDvr(std::int32_t id, std::uint32_t command, const void* send, std::uint32_t sendLength,
                         std::uint32_t waitMs, DeviceReply& reply, std::uint8_t flagByte = 0,
                         std::uint32_t expectedLength = 0);
// Uploads a whole configuration file: its length in a header, then the file as content, whose
// 12-byte reply carries the device's status. A lost session logs in again and sends the file
// anew (at most three times). 17 for a missing file.
int ConfigFileCommandToDvr(std::int32_t id, std::uint32_t command, const void* file,
                           std::uint32_t fileLength);
// One XML request of the device's HTTP-form interface (commands 0x117000-0x117003) with its
// input body; the reply text (behind its 12-byte block head) lands in reply.
int SimpleSTDCommandToDvr(std::int32_t id, std::uint32_t command, std::uint32_t waitMs, const char* request,
                          std::uint32_t requestLength, const void* input, std::uint32_t inputLength,
                          DeviceReply& reply);
