// Entry points of the run-time loaded decode-card library, as the SDK calls them; the stand-in
// libraries of the tests define them. Standard calling convention; every entry answers 0 for
// success and a failure code otherwise, except HW_InputData, which answers the bytes taken.
#pragma once

#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>

// The card's display parameter: seven values made from the caller's display record.
struct HdcDisplayPara {
    std::uintptr_t words[7];
};

extern "C" {

using HdcDrawCallBack = void(ZENT_CALL*)(DWORD handle, void* dc, void* user);

LONG ZENT_CALL HW_InitDirectDraw(std::uintptr_t first, std::uintptr_t second);
LONG ZENT_CALL HW_ReleaseDirectDraw();
LONG ZENT_CALL HW_InitDecDevice(LONG* count);
LONG ZENT_CALL HW_ReleaseDecDevice();
LONG ZENT_CALL HW_ChannelOpen(LONG number, DWORD* handle);
LONG ZENT_CALL HW_ChannelClose(DWORD handle);
LONG ZENT_CALL HW_OpenStream(DWORD handle, const std::uint8_t* header, DWORD length);
LONG ZENT_CALL HW_CloseStream(DWORD handle);
LONG ZENT_CALL HW_InputData(DWORD handle, const std::uint8_t* buffer, DWORD length);
LONG ZENT_CALL HW_OpenFile(DWORD handle, const char* fileName);
LONG ZENT_CALL HW_CloseFile(DWORD handle);
LONG ZENT_CALL HW_OpenStreamEx(DWORD handle, const std::uint8_t* header, DWORD length);
LONG ZENT_CALL HW_CloseStreamEx(DWORD handle);
LONG ZENT_CALL HW_InputAudioData(DWORD handle, const std::uint8_t* buffer, DWORD length);
LONG ZENT_CALL HW_InputVideoData(DWORD handle, const std::uint8_t* buffer, DWORD length);
LONG ZENT_CALL HW_SetDisplayPara(DWORD handle, void* para);
LONG ZENT_CALL HW_Play(DWORD handle);
LONG ZENT_CALL HW_Stop(DWORD handle);
LONG ZENT_CALL HW_Pause(DWORD handle, DWORD pause);
LONG ZENT_CALL HW_PlaySound(DWORD handle);
LONG ZENT_CALL HW_StopSound(DWORD handle);
LONG ZENT_CALL HW_SetVolume(DWORD handle, DWORD volume);
LONG ZENT_CALL HW_GetPictureSize(DWORD handle, LONG* width, LONG* height);
LONG ZENT_CALL HW_GetYV12Image(DWORD handle, std::uint8_t* buffer, DWORD size);
LONG ZENT_CALL HW_ConvertToBmpFile(char* buffer, LONG size, LONG width, LONG height, const char* fileName,
                                   DWORD reserved);
LONG ZENT_CALL GetJpegImage(DWORD handle, std::uint8_t* buffer, DWORD size);
LONG ZENT_CALL HW_GetSpeed(DWORD handle, LONG* speed);
LONG ZENT_CALL HW_SetSpeed(DWORD handle, LONG speed);
LONG ZENT_CALL HW_SetPlayPos(DWORD handle, DWORD percent);
LONG ZENT_CALL HW_GetPlayPos(DWORD handle, DWORD* percent);
LONG ZENT_CALL HW_GetFileTotalFrames(DWORD handle, DWORD* frames);
LONG ZENT_CALL HW_GetFileTime(DWORD handle, DWORD* time);
LONG ZENT_CALL HW_GetCurrentFrameTime(DWORD handle, DWORD* time);
LONG ZENT_CALL HW_GetPlayedFrames(DWORD handle, DWORD* frames);
LONG ZENT_CALL HW_SetStreamOpenMode(DWORD handle, DWORD mode);
LONG ZENT_CALL SetDecoderAudioOutput(DWORD handle, DWORD on, DWORD output);
LONG ZENT_CALL HW_SetAudioPreview(DWORD handle, DWORD on);
LONG ZENT_CALL HW_RegisterDrawFun(DWORD handle, HdcDrawCallBack callback, void* user);
LONG ZENT_CALL HW_StopRegisterDrawFun(DWORD handle);
LONG ZENT_CALL HW_RefreshSurface();
LONG ZENT_CALL HW_RestoreSurface();
LONG ZENT_CALL HW_ClearSurface();
LONG ZENT_CALL HW_ResetDsp(LONG channel);
LONG ZENT_CALL HW_SetDspDeadlockMsg(std::uintptr_t first, std::uintptr_t second);
LONG ZENT_CALL HW_GetDeviceSerialNo(DWORD handle, void* out);

}  // extern "C"
