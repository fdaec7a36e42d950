// The player library binding: the process-wide table of its 80 entry points (row 33 is never
// bound) and the reference count that keeps it loaded while any holder lives.
#pragma once

#include "CompanionBinder.h"
#include "RendoKitApi.h"

#include <cstddef>

inline constexpr const char* kPlayerEntryNames[] = {
    "Rendo_GetCaps",
    "Rendo_OpenFile",
    "Rendo_CloseFile",
    "Rendo_Play",
    "Rendo_Stop",
    "Rendo_Pause",
    "Rendo_Fast",
    "Rendo_Slow",
    "Rendo_OneByOne",
    "Rendo_SetPlayPos",
    "Rendo_GetPlayPos",
    "Rendo_SetVolume",
    "Rendo_StopSound",
    "Rendo_PlaySound",
    "Rendo_PlaySoundShare",
    "Rendo_StopSoundShare",
    "Rendo_OpenStream",
    "Rendo_OpenStreamEx",
    "Rendo_InputData",
    "Rendo_CloseStream",
    "Rendo_CloseStreamEx",
    "Rendo_InputAudioData",
    "Rendo_InputVideoData",
    "Rendo_GetFileTime",
    "Rendo_GetPlayedTime",
    "Rendo_GetPlayedFrames",
    "Rendo_GetPort",
    "Rendo_FreePort",
    "Rendo_SetStreamOpenMode",
    "Rendo_RefreshPlay",
    "Rendo_SetDisplayBuf",
    "Rendo_GetDisplayBuf",
    "Rendo_ThrowBFrameNum",
    nullptr,  // the volume query: no name binds it
    "Rendo_CheckDiscontinuousFrameNum",
    "Rendo_SetDecodeFrameType",
    "Rendo_SyncToAudio",
    "Rendo_GetSourceBufferRemain",
    "Rendo_ResetSourceBuffer",
    "Rendo_ResetBuffer",
    "Rendo_GetFileTotalFrames",
    "Rendo_SetFileEndCallback",
    "Rendo_ConvertToBmpFile",
    "Rendo_ConvertToJpegFile",
    "Rendo_OneByOneBack",
    "Rendo_SetDecCallBack",
    "Rendo_SetDisplayCallBack",
    "Rendo_SetOverlayMode",
    "Rendo_GetSpecialData",
    "Rendo_GetPictureSize",
    "Rendo_RigisterDrawFun",
    "Rendo_GetLastError",
    "Rendo_InitDDrawDevice",
    "Rendo_ReleaseDDrawDevice",
    "Rendo_GetDDrawDeviceTotalNums",
    "Rendo_SetDDrawDevice",
    "Rendo_GetBMP",
    "Rendo_GetJPEG",
    "Rendo_SetSecretKey",
    "Rendo_SetSyncRef",
    "Rendo_SyncToRef",
    "Rendo_EnableIVS",
    "Rendo_ClearIVS",
    "Rendo_GetTimeZone",
    "Rendo_ReversePlay",
    "Rendo_GetSystemTime",
    "Rendo_SetPlayedTimeEx",
    "Rendo_SetDisplayRegion",
    "Rendo_GetVideoTrackCnt",
    "Rendo_SetVideoTrack",
    "Rendo_SetSycGroup",
    "Rendo_GetAudioTrackCnt",
    "Rendo_SetAudioTrack",
    "Rendo_GetKeyFramePos",
    "Rendo_SetKeyFrameDecodeLevel",
    "Rendo_SetVehDecodeLevel",
    "Rendo_SetRevPlayFluency",
    "Rendo_GetDecodeEngine",
    "Rendo_SetDecodeEngineEx",
    "Rendo_SetRunTimeInfoCallBack",
};
inline constexpr std::size_t kPlayerRowCount = std::size(kPlayerEntryNames);
static_assert(kPlayerRowCount == 80, "the player table has 80 rows");
inline constexpr std::size_t kPlayerVolumeRow = 33;

CompanionBinder& PlayerBinder();

// One reference: 0, or -1 with last error 64.
int LoadPlayerLib();
int UnloadPlayerLib();

// The entry of a player-library function, or null while it is not bound.
template <typename Fn, std::size_t Row>
Fn PlayerEntry() {
    static_assert(Row < kPlayerRowCount);
    return reinterpret_cast<Fn>(PlayerBinder().Entry(Row));
}
#define RENDO_ENTRY(fn) PlayerEntry<decltype(&fn), RowOf(kPlayerEntryNames, #fn)>()
