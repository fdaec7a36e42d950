#include "PtzRoads.h"

#include <CommandRoad.h>
#include <GlobalCtrl.h>
#include <PreviewEngine.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr std::uint32_t kProtocolReplySize = 4008;
constexpr std::uint32_t kProtocolRowSize = 4 + DUZ_AZU_PTZ_PROTOCOL_NAME_LEN;
constexpr std::uint32_t kProtocolCountAt = 4 + DUZ_AZU_PTZ_PROTOCOL_ROWS * kProtocolRowSize;
}  // namespace

bool PtzOneShot(std::int32_t userId, std::uint32_t command, const COneShotRequest& body) {
    const auto& bytes = body.Bytes();
    return SimpleCommandToDvr(userId, command, bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0,
                              nullptr, 0, nullptr) == 0;
}

bool PtzLookUp(std::int32_t realHandle, std::int32_t* userId, std::int32_t* channel) {
    const auto session = CNetPreviewEngine::AcquireSession(realHandle);
    if (session) session->GetUserAndChannel(userId, channel);
    return static_cast<bool>(session);
}

std::int32_t PtzLinkChannel(std::int32_t realHandle) {
    std::int32_t channel = -1;
    PtzLookUp(realHandle, nullptr, &channel);
    return channel;
}

bool PtzOnLink(std::int32_t realHandle, std::uint32_t command, const COneShotRequest& body) {
    const auto& bytes = body.Bytes();
    const auto session = CNetPreviewEngine::AcquireSession(realHandle);
    return session &&
           session->SendLinkCommand(command, bytes.data(), static_cast<std::uint32_t>(bytes.size())) == 0;
}

bool PtzSendTransparent(std::int32_t userId, std::int32_t channel, const std::uint8_t* bytes,
                        std::uint32_t length) {
    COneShotRequest body;
    if (!PtzTransparentBody(channel, bytes, length, body)) return false;
    return PtzOneShot(userId, kCmdPtzTransparent, body);
}

bool PtzSendTransparentOnLink(std::int32_t realHandle, const std::uint8_t* bytes, std::uint32_t length) {
    COneShotRequest body;
    if (!PtzTransparentBody(PtzLinkChannel(realHandle), bytes, length, body)) return false;
    return PtzOnLink(realHandle, kCmdPtzTransparent, body);
}

bool PtzGetCruise(std::int32_t userId, std::int32_t channel, std::int32_t route, void* reply) {
    COneShotRequest body;
    body.Word(static_cast<std::uint32_t>(channel)).Word(static_cast<std::uint32_t>(route));
    DeviceReply answer;
    const auto& bytes = body.Bytes();
    if (DoSimpleCommandToDvr(userId, kCmdPtzCruiseQuery, bytes.data(),
                             static_cast<std::uint32_t>(bytes.size()), 0, answer) != 0)
        return false;
    const std::size_t n = std::min<std::size_t>(answer.body.size(), DUZ_AZU_PTZ_CRUISE_REPLY_MAX);
    if (n) std::memcpy(reply, answer.body.data(), n);
    return true;
}

bool PtzGetProtocols(std::int32_t userId, DUZ_AZU_PTZCFG* list) {
    DeviceReply answer;
    if (DoSimpleCommandToDvr(userId, kCmdPtzProtocols, nullptr, 0, 0, answer) != 0) {
        if (SdkGetLastError() != DUZ_AZU_ERR_NOT_SUPPORTED) return false;
        FillBuiltInPtzProtocols(*list);
        return true;
    }
    const std::vector<std::uint8_t>& r = answer.body;
    if (r.size() != kProtocolReplySize || zrt::LoadU32Be(r.data()) != kProtocolReplySize) {
        SdkSetLastError(DUZ_AZU_ERR_VERSION);
        return false;
    }
    list->dwSize = sizeof(DUZ_AZU_PTZCFG);
    for (std::uint32_t row = 0; row < DUZ_AZU_PTZ_PROTOCOL_ROWS; ++row) {
        const std::uint8_t* at = r.data() + 4 + row * kProtocolRowSize;
        list->struPtzProtocol[row].dwType = zrt::LoadU32Be(at);
        std::memcpy(list->struPtzProtocol[row].byDescribe, at + 4, DUZ_AZU_PTZ_PROTOCOL_NAME_LEN);
    }
    // A device may claim more rows than the list holds.
    list->dwPtzNum =
        std::min<std::uint32_t>(zrt::LoadU32Be(r.data() + kProtocolCountAt), DUZ_AZU_PTZ_PROTOCOL_ROWS);
    return true;
}
