// The block every live-view start builds and hands to the preview engine.
#pragma once

#include <PlayerInterface.h>
#include <zentnetsdk/ZentNetSDKPreview.h>

#include <cstdint>

enum PreviewStartMode : std::uint32_t { kStartOrdinary = 0, kStartZeroChannel = 1, kStartStreamId = 2 };

constexpr std::uint32_t kLinkModeTcp = 0;
constexpr std::uint32_t kLinkModeUdp = 1;
constexpr std::uint32_t kLinkModeMulticast = 2;
constexpr std::uint32_t kLinkModeRtp = 3;  // taken as UDP
constexpr std::uint32_t kLinkModeMax = 8;
constexpr std::size_t kStreamIdLength = 32;
constexpr std::size_t kGroupV4Length = 16;
constexpr std::size_t kGroupV6Length = 128;

struct PreviewDataTarget {
    DUZ_AZU_REALDATACALLBACK callback = nullptr;
    void* user = nullptr;
};

struct PreviewPara {
    std::int32_t userId = -1;
    std::int32_t channel = -1;
    std::uint32_t blocking = 0;
    std::uint32_t cardFlag = 0;     // 1: decoded on a decode-card channel
    std::int32_t cardChannel = -1;  // that channel
    std::uint32_t linkMode = 0;
    std::uint32_t streamType = 0;
    PlayerWindowBlock windowBlock{};        // the window, then the card player's display words
    char groupV4[kGroupV4Length + 1] = {};  // card forms: the multicast group text
    char groupV6[kGroupV6Length + 1] = {};
    PreviewDataTarget data;          // given with the start
    PreviewDataTarget secondData;    // DUZ_AZU_SetRealDataCallBack
    PreviewDataTarget standardData;  // DUZ_AZU_SetStandardDataCallBack
    std::uint32_t startMode = kStartOrdinary;
    std::uint8_t requestType = 0;
    std::uint32_t recordStream = 0;
    std::uint8_t protocolByte = 0;
    char streamId[kStreamIdLength + 1] = {};
    std::uint32_t displayBuffers = 0;
    std::uint8_t decodeEngine = 0;
};
