#include "PreviewKeyFrame.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

int PreviewDeviceCommand(std::int32_t userId, const PreviewDeviceFacts& facts, std::uint32_t command,
                         zrt::ByteSpan body, DeviceReply& reply) {
    LinkParam link;
    link.command = command;
    link.deviceUserId = facts.deviceUserId;
    link.deviceVersion = facts.deviceVersion;
    link.streamProtocolWord = facts.streamProtocolWord;
    link.sdkUserId = userId;
    link.deviceAddr = facts.deviceAddr;
    link.capabilityKnown = true;
    link.capability = facts.linkCapability;
    return ExchangeWithDevice(link, body, 0, reply);
}

namespace {
int UserCommand(const UserView& user, std::uint32_t command, zrt::ByteSpan body, DeviceReply& reply) {
    return PreviewDeviceCommand(user.id, PreviewFactsOf(user), command, body, reply);
}
}  // namespace

int SendKeyFrameCommand(const UserView& user, std::uint32_t command, std::int32_t channel) {
    std::uint8_t body[4];
    zrt::StoreU32Be(body, static_cast<std::uint32_t>(channel));
    DeviceReply reply;
    return UserCommand(user, command, zrt::ByteSpan(body, sizeof(body)), reply);
}

int ZeroTurnOver(const UserView& user, std::int32_t zeroChannel, DWORD word) {
    std::uint8_t body[8];
    zrt::StoreU32Be(body, static_cast<std::uint32_t>(zeroChannel));
    zrt::StoreU32Be(body + 4, word);
    DeviceReply reply;
    return UserCommand(user, kCmdZeroTurnOver, zrt::ByteSpan(body, sizeof body), reply);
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

int GetDeviceVideoEffect(const UserView& user, std::int32_t channel, VideoEffect& out) {
    std::uint8_t body[4];
    zrt::StoreU32Be(body, static_cast<std::uint32_t>(channel));
    DeviceReply reply;
    if (UserCommand(user, kCmdGetVideoEffect, zrt::ByteSpan(body, sizeof body), reply) != 0) return -1;
    if (reply.body.size() != 4) return Fail(DUZ_AZU_ERR_VERSION, -1);
    for (int i = 0; i < 4; ++i) out.values[i] = VideoEffectValue(reply.body[i]);
    return 0;
}

int SetDeviceVideoEffect(const UserView& user, std::int32_t channel, const VideoEffect& in) {
    std::uint8_t body[8];
    zrt::StoreU32Be(body, static_cast<std::uint32_t>(channel));
    for (int i = 0; i < 4; ++i) body[4 + i] = VideoEffectByte(in.values[i]);
    DeviceReply reply;
    return UserCommand(user, kCmdSetVideoEffect, zrt::ByteSpan(body, sizeof body), reply);
}
