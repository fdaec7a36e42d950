#include "CommandRoad.h"

#include "Logonoff.h"
#include "UserCtrl.h"

#include <CommandConnections.h>
#include <CommandTable.h>
#include <GlobalCtrl.h>
#include <HookRegistry.h>
#include <LinkOpener.h>
#include <PrivatePacket.h>
#include <StatusConvertErrorCode.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <new>

namespace {

constexpr std::uint32_t kDefaultWait = 5000;
constexpr std::uint32_t kStdClientWord = 0x04013049;
constexpr std::uint8_t kXmlNotSupportedBit = 0x01;
constexpr std::uint32_t kBytesPerKb = 1024;
constexpr std::uint32_t kFileReplySize = 12;
constexpr std::uint32_t kFileReplyStatusAt = 4;

// The link of the user, from one view of the user.
bool UserLink(std::int32_t id, std::uint32_t command, LinkParam& link) {
    UserView user;
    if (const std::uint32_t error = ViewUser(id, user)) return Fail(error);
    link = MakeUserLink(user, command);
    return true;
}

}  // namespace

std::uint32_t SimpleCommandWait(std::uint32_t command, std::uint32_t waitMs) {
    const CommandTraits& row = FindCommand(command);
    if (row.waitMs && !(row.callerWins && waitMs)) return row.waitMs;
    return waitMs ? waitMs : kDefaultWait;
}

std::uint32_t GetCommandWaitTime(std::uint32_t command, std::uint32_t /*waitMs*/) {
    const CommandTraits& row = FindCommand(command);
    if (row.waitMs && !row.callerWins) return row.waitMs;
    std::uint32_t timeout = 0, count = 0;
    GetGlobalCtrl()->GetRecvTimeOutEx(&timeout, &count);
    return timeout;
}

int ExchangeForView(const UserView& user, const ViewRequest& request, const ReplyReader& read) {
    LinkParam link = MakeUserLink(user, request.command);
    link.headerBytes[0] = request.flagByte;
    return ExchangeWithDevice(link, request.body, SimpleCommandWait(request.command, request.waitMs), read,
                              request.expectedLength);
}

int ExchangeForView(const UserView& user, const ViewRequest& request, DeviceReply& reply) {
    LinkParam link = MakeUserLink(user, request.command);
    link.headerBytes[0] = request.flagByte;
    return ExchangeWithDevice(link, request.body, SimpleCommandWait(request.command, request.waitMs), reply,
                              request.expectedLength);
}

int DoSimpleCommandToDvr(std::int32_t id, std::uint32_t command, const void* send, std::uint32_t sendLength,
                         std::uint32_t waitMs, DeviceReply& reply, std::uint8_t flagByte,
                         std::uint32_t expectedLength) {
    reply = DeviceReply{};
    UserView user;
    if (const std::uint32_t error = ViewUser(id, user)) return Fail(error, -1);
    const zrt::ByteSpan body(static_cast<const std::uint8_t*>(send), send ? sendLength : 0);
    return ExchangeForView(user, {command, body, waitMs, flagByte, expectedLength}, reply);
}

int SimpleCommandToDvr(std::int32_t id, std::uint32_t command, const void* send, std::uint32_t sendLength,
                       std::uint32_t waitMs, void* recv, std::uint32_t recvSize, std::uint32_t* recvLength,
                       std::uint8_t flagByte) {
    DeviceReply reply;
    int result = DoSimpleCommandToDvr(id, command, send, sendLength, waitMs, reply, flagByte);
    const std::size_t n = reply.body.size();
    if (recvLength) *recvLength = static_cast<std::uint32_t>(n);
    if (n == 0) return result;
    if (!recv || n > recvSize) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL, -1);
    std::memcpy(recv, reply.body.data(), n);
    return result;
}

namespace {

// The upload on a link: the length word, then the file, and the 12-byte reply whose second word
// is the device status. 0, or -1 with the device status in status.
int Upload(std::int32_t handle, std::uint32_t command, const void* file, std::uint32_t fileLength,
           std::uint32_t& status) {
    status = 0;
    std::uint8_t lengthWord[4];
    zrt::StoreU32Be(lengthWord, fileLength);
    SendDesc head;
    head.buffer = lengthWord;
    head.length = sizeof lengthWord;
    std::uint8_t reply[kFileReplySize] = {};
    SendDesc content;
    content.buffer = static_cast<const std::uint8_t*>(file);
    content.length = fileLength;
    RecvDesc recv;
    recv.buffer = reply;
    recv.bufferSize = sizeof reply;
    recv.waitMs = FindCommand(command).waitMs;
    if (SendHeaderWithoutRecv(handle, command, &head) != 0 ||
        SendContentWithRecv(handle, &content, &recv) != 0)
        return -1;
    if (recv.bodyLength < kFileReplySize) return Fail(DUZ_AZU_ERR_RECEIVE, -1);
    status = zrt::LoadU32Be(reply + kFileReplyStatusAt);
    if (status == kStatusSuccess) return 0;
    ConvertCommandStatusToErrorCode(&status);
    return -1;
}

// Closes the link of an exchange that went through; the exchange's last error stands.
void CloseExchangeLink(std::int32_t handle) {
    const CKeepLastError keep;
    CloseCommandConnection(handle, true);
}

}  // namespace

int ConfigFileCommandToDvr(std::int32_t id, std::uint32_t command, const void* file,
                           std::uint32_t fileLength) {
    LinkOpen open;
    if (!UserLink(id, command, open.link)) return -1;
    if (!file || fileLength == 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    open.link.clientWord = kLoginClientWord;
    open.exchange = [&](std::int32_t handle, std::uint32_t& status) {
        return Upload(handle, command, file, fileLength, status);
    };
    LinkOpened opened;
    if (OpenDeviceLink(open, opened) != 0) return -1;
    CloseExchangeLink(opened.handle);
    return 0;
}

int SimpleSTDCommandToDvr(std::int32_t id, std::uint32_t command, std::uint32_t waitMs, const char* request,
                          std::uint32_t requestLength, const void* input, std::uint32_t inputLength,
                          DeviceReply& reply) {
    reply = DeviceReply{};
    UserCtrl* store = GetUserCtrl();
    LinkOpen open;
    if (!UserLink(id, command, open.link)) return -1;
    if (!request || requestLength == 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    open.link.clientWord = kStdClientWord;
    // The reply limit and the not-supported flag as the device's login gave them, read again
    // after a login again. A limit of 0 keeps the link's own; the flag is applied either way.
    open.opened = [&](std::int32_t handle) {
        const std::int16_t segmentKb = store->GetDevInfoWord100(id);
        const std::uint8_t notSupported = store->GetDevInfoByte(id, kDevInfoXmlFlags) & kXmlNotSupportedBit;
        const std::uint32_t limit = segmentKb > 0 ? static_cast<std::uint32_t>(segmentKb) * kBytesPerKb : 0;
        SetSTDReplyLimit(handle, limit, notSupported);
        return 0;
    };
    open.exchange = [&](std::int32_t handle, std::uint32_t& status) {
        SendDesc req;
        req.buffer = reinterpret_cast<const std::uint8_t*>(request);
        req.length = requestLength;
        SendDesc in;
        in.buffer = static_cast<const std::uint8_t*>(input);
        in.length = input ? inputLength : 0;
        RecvDesc recv;
        recv.waitMs = waitMs;
        const int result = SendSTDCommandWithRecv(handle, command, &req, &in, &recv);
        reply.status = recv.status;
        reply.value = recv.replyValue;
        status = recv.status;
        if (recv.buffer && recv.bodyLength) {
            try {
                reply.body.assign(recv.buffer, recv.buffer + recv.bodyLength);
            } catch (const std::bad_alloc&) {
                // Not sent again: the device answered.
                status = 0;
                return Fail(DUZ_AZU_ERR_RESOURCES, -1);
            }
        }
        return result;
    };
    LinkOpened opened;
    if (OpenDeviceLink(open, opened) != 0) return -1;
    CloseExchangeLink(opened.handle);
    return 0;
}
