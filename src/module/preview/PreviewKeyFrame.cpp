#include "PreviewKeyFrame.h"

#include "PreviewUserFacts.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

int PreviewDeviceCommand(std::int32_t userId, std::uint32_t command, zrt::ByteSpan body, DeviceReply& reply) {
    PreviewDeviceFacts facts;
    if (!LookUpPreviewUser(userId, facts)) {
        SdkSetLastError(DUZ_AZU_ERR_USER_NOT_FOUND);
        return -1;
    }
    LinkParam link;
    link.command = command;
    link.deviceUserId = facts.deviceUserId;
    link.deviceVersion = facts.deviceVersion;
    link.streamProtocolWord = facts.streamProtocolWord;
    link.sdkUserId = userId;
    link.deviceAddr = facts.deviceAddr;
    return ExchangeWithDevice(link, body, 0, reply);
}

int SendKeyFrameCommand(std::int32_t userId, std::uint32_t command, std::int32_t channel) {
    std::uint8_t body[4];
    zrt::StoreU32Be(body, static_cast<std::uint32_t>(channel));
    DeviceReply reply;
    return PreviewDeviceCommand(userId, command, zrt::ByteSpan(body, sizeof(body)), reply);
}

namespace {
constexpr std::uint8_t kEffectBytes[10] = {0, 25, 50, 75, 100, 128, 160, 192, 224, 255};
}

std::uint8_t VideoEffectByte(DWORD value) {
    if (value == 0) return 0;
    if (value > 10) return 255;
    return kEffectBytes[value - 1];
}

DWORD VideoEffectValue(std::uint8_t byte) {
    for (DWORD v = 10; v >= 1; --v)
        if (kEffectBytes[v - 1] <= byte) return v;
    return 1;
}

int GetDeviceVideoEffect(std::int32_t userId, std::int32_t channel, VideoEffect& out) {
    std::uint8_t body[4];
    zrt::StoreU32Be(body, static_cast<std::uint32_t>(channel));
    DeviceReply reply;
    if (PreviewDeviceCommand(userId, kCmdGetVideoEffect, zrt::ByteSpan(body, sizeof body), reply) != 0)
        return -1;
    if (reply.body.size() != 4) {
        SdkSetLastError(DUZ_AZU_ERR_VERSION);
        return -1;
    }
    for (int i = 0; i < 4; ++i) out.values[i] = VideoEffectValue(reply.body[i]);
    return 0;
}

int SetDeviceVideoEffect(std::int32_t userId, std::int32_t channel, const VideoEffect& in) {
    std::uint8_t body[8];
    zrt::StoreU32Be(body, static_cast<std::uint32_t>(channel));
    for (int i = 0; i < 4; ++i) body[4 + i] = VideoEffectByte(in.values[i]);
    DeviceReply reply;
    return PreviewDeviceCommand(userId, kCmdSetVideoEffect, zrt::ByteSpan(body, sizeof body), reply);
}
