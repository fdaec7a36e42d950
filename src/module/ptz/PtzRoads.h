// The three roads of a PTZ command: a one-shot command by user and channel, the live view's
// user and channel by real-play handle, and the live view's own link. Each returns true on
// success, else false with the last error set.
#pragma once

#include "PtzBodies.h"

#include <zentnetsdk/ZentNetSDKPtz.h>

#include <cstdint>

// One-shot command with no reply data.
bool PtzOneShot(std::int32_t userId, std::uint32_t command, const COneShotRequest& body);
// The live view's user and channel.
bool PtzLookUp(std::int32_t realHandle, std::int32_t* userId, std::int32_t* channel);
// The live view's channel, -1 when there is none: the send then fails on the same handle.
std::int32_t PtzLinkChannel(std::int32_t realHandle);
// Sends on the live view's own link without waiting for an answer.
bool PtzOnLink(std::int32_t realHandle, std::uint32_t command, const COneShotRequest& body);

bool PtzSendTransparent(std::int32_t userId, std::int32_t channel, const std::uint8_t* bytes,
                        std::uint32_t length);
bool PtzSendTransparentOnLink(std::int32_t realHandle, const std::uint8_t* bytes, std::uint32_t length);
// The cruise route's description, at most DUZ_AZU_PTZ_CRUISE_REPLY_MAX bytes, unconverted.
bool PtzGetCruise(std::int32_t userId, std::int32_t channel, std::int32_t route, void* reply);
bool PtzGetProtocols(std::int32_t userId, DUZ_AZU_PTZCFG* list);
// Rows 0..102 of the built-in list, size and row count.
void FillBuiltInPtzProtocols(DUZ_AZU_PTZCFG& list);
