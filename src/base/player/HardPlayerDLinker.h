// The decode-card library binding: 45 entries by name, loaded with the first holder (a card
// player, an initialised card device, an applied DirectDraw output) and unloaded with the last.
#pragma once

#include "CompanionBinder.h"
#include "HdcKitApi.h"

inline constexpr const char* kCardEntryNames[] = {
    "HW_InitDirectDraw",
    "HW_ReleaseDirectDraw",
    "HW_InitDecDevice",
    "HW_ReleaseDecDevice",
    "HW_ChannelOpen",
    "HW_ChannelClose",
    "HW_OpenStream",
    "HW_CloseStream",
    "HW_InputData",
    "HW_OpenFile",
    "HW_CloseFile",
    "HW_OpenStreamEx",
    "HW_CloseStreamEx",
    "HW_InputAudioData",
    "HW_InputVideoData",
    "HW_SetDisplayPara",
    "HW_Play",
    "HW_Stop",
    "HW_Pause",
    "HW_PlaySound",
    "HW_StopSound",
    "HW_SetVolume",
    "HW_GetPictureSize",
    "HW_GetYV12Image",
    "HW_ConvertToBmpFile",
    "GetJpegImage",
    "HW_GetSpeed",
    "HW_SetSpeed",
    "HW_SetPlayPos",
    "HW_GetPlayPos",
    "HW_GetFileTotalFrames",
    "HW_GetFileTime",
    "HW_GetCurrentFrameTime",
    "HW_GetPlayedFrames",
    "HW_SetStreamOpenMode",
    "SetDecoderAudioOutput",
    "HW_SetAudioPreview",
    "HW_RegisterDrawFun",
    "HW_StopRegisterDrawFun",
    "HW_RefreshSurface",
    "HW_RestoreSurface",
    "HW_ClearSurface",
    "HW_ResetDsp",
    "HW_SetDspDeadlockMsg",
    "HW_GetDeviceSerialNo",
};
static_assert(std::size(kCardEntryNames) == 45, "the card table has 45 rows");

CompanionBinder& CardBinder();
// One reference: 0, or -1 with last error 66.
int LoadCardLib();
int UnloadCardLib();

template <typename Fn, std::size_t Row>
Fn CardEntry() {
    return reinterpret_cast<Fn>(CardBinder().Entry(Row));
}
#define HDC_ENTRY(fn) CardEntry<decltype(&fn), RowOf(kCardEntryNames, #fn)>()
