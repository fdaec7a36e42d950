#include "PreviewKeyFrame.h"

#include "PreviewUserFacts.h"

#include <DeviceExchange.h>
#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

int SendKeyFrameCommand(std::int32_t userId, std::uint32_t command, std::int32_t channel) {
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
    std::uint8_t body[4];
    zrt::StoreU32Be(body, static_cast<std::uint32_t>(channel));
    DeviceReply reply;
    return ExchangeWithDevice(link, zrt::ByteSpan(body, sizeof(body)), 0, reply);
}
