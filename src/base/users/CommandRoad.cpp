#include "CommandRoad.h"

#include "Logonoff.h"
#include "UserCtrl.h"

#include <CommandConnections.h>
#include <GlobalCtrl.h>
#include <LinkOpener.h>
#include <PrivatePacket.h>
#include <StatusConvertErrorCode.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <new>

namespace {

constexpr std::uint32_t kCmdLongConfig = 0x20140;
constexpr std::uint32_t kLongConfigWait = 60000;
constexpr std::uint32_t kDefaultWait = 5000;
constexpr std::uint32_t kStdClientWord = 0x04013049;
constexpr std::uint8_t kXmlNotSupportedBit = 0x01;
constexpr std::uint32_t kBytesPerKb = 1024;
constexpr std::uint32_t kFileReplySize = 12;
constexpr std::uint32_t kFileReplyStatusAt = 4;
constexpr std::uint32_t kFileWait = 60000;
constexpr std::uint32_t kCmdConfigFileGet = 0x20a00;
constexpr std::uint32_t kCmdConfigFileSet = 0x20a01;

struct WaitRow {
    std::uint32_t wait;
    bool callerWins;
    std::initializer_list<std::uint32_t> commands;
};

const WaitRow kWaits[] = {
    {300000,
     true,
     {0x30009, 0x110150, 0x110151, 0x110152, 0x110153, 0x110160, 0x110161, 0x110170, 0x110171, 0x20140}},
    {15000, false, {0x40000, 0x111070}},
    {25000, false, {0x111072}},
    {30000, true, {0x1110aa, 0x100032, 0x40550, 0x40551, 0x1110e7, 0x100080}},
    {15000, true, {0x20211, 0x20210, 0x110041, 0x110040, 0x20219, 0x2011a, 0x212086, 0x121044, 0x12104a}},
    {120000, true, {0x30700, 0x30701}},
    {180000, false, {0x30115, 0x30114}},
    {60000, false, {0x20a00, 0x20a01}},
};

bool UserLink(std::int32_t id, std::uint32_t command, LinkParam& link) {
    UserLinkFacts facts;
    if (GetUserCtrl()->CheckUserIndex(id) != 0) return false;
    if (!GetUserCtrl()->GetLinkFacts(id, facts)) return Fail(DUZ_AZU_ERR_USER_NOT_FOUND);
    link.command = command;
    link.deviceUserId = facts.deviceUserId;
    link.deviceVersion = facts.deviceVersion;
    link.sdkUserId = id;
    link.deviceAddr = facts.deviceAddr;
    return true;
}

}  // namespace

std::uint32_t SimpleCommandWait(std::uint32_t command, std::uint32_t waitMs) {
    for (const WaitRow& row : kWaits)
        for (std::uint32_t c : row.commands)
            if (c == command) return row.callerWins && waitMs ? waitMs : row.wait;
    return waitMs ? waitMs : kDefaultWait;
}

std::uint32_t GetCommandWaitTime(std::uint32_t command, std::uint32_t /*waitMs*/) {
    if (command == kCmdLongConfig) return kLongConfigWait;
    std::uint32_t timeout = 0, count = 0;
    GetGlobalCtrl()->GetRecvTimeOutEx(&timeout, &count);
    return timeout;
}

int DoSimpleCommandToDvr(std::int32_t id, std::uint32_t command, const void* send, std::uint32_t sendLength,
                         std::uint32_t waitMs, DeviceReply& reply, std::uint8_t flagByte,
                         std::uint32_t expectedLength) {
    reply = DeviceReply{};
    LinkParam link;
    if (!UserLink(id, command, link)) return -1;
    link.headerBytes[0] = flagByte;
    const zrt::ByteSpan body(static_cast<const std::uint8_t*>(send), send ? sendLength : 0);
    return ExchangeWithDevice(link, body, SimpleCommandWait(command, waitMs), reply, expectedLength);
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
    const bool longWait = command == kCmdConfigFileGet || command == kCmdConfigFileSet;
    recv.waitMs = longWait ? kFileWait : 0;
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
    if (GetUserCtrl()->CheckUserIndex(id) != 0) return -1;
    if (!file || fileLength == 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    LinkOpen open;
    if (!UserLink(id, command, open.link)) return -1;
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
    if (store->CheckUserIndex(id) != 0) return -1;
    if (!request || requestLength == 0) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    LinkOpen open;
    if (!UserLink(id, command, open.link)) return -1;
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
