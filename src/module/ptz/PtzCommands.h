// The PTZ operations as the exports run them, in three forms each: by user and channel, by the
// live view's handle as a one-shot command for the view's user and channel ("OfView"), and on
// the live view's own link ("OnLink"). Each checks its arguments (17 for a command that no
// operation takes, a stop flag other than 0 or 1, or a missing buffer), builds its body and
// takes its road; true on success, else false with the last error set.
#pragma once

#include <zentnetsdk/ZentNetSDKDefs.h>
#include <zentnetsdk/ZentNetSDKPtz.h>

#include <cstdint>

bool PtzControl(std::int32_t userId, std::int32_t channel, DWORD command, DWORD stop);
bool PtzControlOfView(std::int32_t realHandle, DWORD command, DWORD stop);
bool PtzControlOnLink(std::int32_t realHandle, DWORD command, DWORD stop);

bool PtzControlWithSpeed(std::int32_t userId, std::int32_t channel, DWORD command, DWORD stop, DWORD speed);
bool PtzControlWithSpeedOfView(std::int32_t realHandle, DWORD command, DWORD stop, DWORD speed);
bool PtzControlWithSpeedOnLink(std::int32_t realHandle, DWORD command, DWORD stop, DWORD speed);

bool PtzPreset(std::int32_t userId, std::int32_t channel, DWORD command, DWORD preset);
bool PtzPresetOfView(std::int32_t realHandle, DWORD command, DWORD preset);
bool PtzPresetOnLink(std::int32_t realHandle, DWORD command, DWORD preset);

bool PtzCruise(std::int32_t userId, std::int32_t channel, DWORD command, std::uint8_t route,
               std::uint8_t point, std::uint16_t value);
bool PtzCruiseOfView(std::int32_t realHandle, DWORD command, std::uint8_t route, std::uint8_t point,
                     std::uint16_t value);
bool PtzCruiseOnLink(std::int32_t realHandle, DWORD command, std::uint8_t route, std::uint8_t point,
                     std::uint16_t value);

bool PtzTrack(std::int32_t userId, std::int32_t channel, DWORD command);
bool PtzTrackOfView(std::int32_t realHandle, DWORD command);
bool PtzTrackOnLink(std::int32_t realHandle, DWORD command);

bool PtzTransparent(std::int32_t userId, std::int32_t channel, const char* bytes, DWORD length);
bool PtzTransparentOfView(std::int32_t realHandle, const char* bytes, DWORD length);
bool PtzTransparentOnLink(std::int32_t realHandle, const char* bytes, DWORD length);

// Takes the control of the channel's PTZ.
bool PtzControlRight(std::int32_t userId, std::int32_t channel);
bool PtzControlRightOfView(std::int32_t realHandle);

bool PtzZoomIn(std::int32_t userId, std::int32_t channel, const DUZ_AZU_POINT_FRAME* frame);
bool PtzZoomInOfView(std::int32_t realHandle, const DUZ_AZU_POINT_FRAME* frame);

// The cruise route's description, at most DUZ_AZU_PTZ_CRUISE_REPLY_MAX bytes, unconverted.
bool PtzCruiseRoute(std::int32_t userId, std::int32_t channel, std::int32_t route, void* reply);
// The device's protocol list, or the built-in one when the device does not answer the command.
bool PtzProtocolList(std::int32_t userId, DUZ_AZU_PTZCFG* list);
