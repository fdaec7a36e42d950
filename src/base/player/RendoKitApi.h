// Entry points of the run-time loaded player library, as the SDK calls them. The library is not
// linked: the SDK looks each name up at load and calls it through these prototypes, and the
// stand-in libraries of the tests define them. Every entry uses the standard calling convention
// of the SDK's own exports; ports, counts and results are 32 bits, windows, user values and
// display-region values pointer-sized.
#pragma once

#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>

extern "C" {

using RendoDecCallBack = void(ZENT_CALL*)(LONG port, char* buffer, LONG size, void* frameInfo, void* user,
                                          LONG reserved);
using RendoDisplayCallBack = void(ZENT_CALL*)(LONG port, char* buffer, LONG size, LONG width, LONG height,
                                              LONG stamp, LONG type, LONG reserved);
using RendoFileEndCallBack = void(ZENT_CALL*)(LONG port, void* user);
// Passed through unchanged: the library calls the application's own functions.
using RendoDrawCallBack = void(ZENT_CALL*)(LONG port, void* dc, void* user);
using RendoRunTimeInfoCallBack = void(ZENT_CALL*)(LONG port, void* info, void* user);

DWORD ZENT_CALL Rendo_GetCaps();
BOOL ZENT_CALL Rendo_OpenFile(LONG port, const char* fileName);
BOOL ZENT_CALL Rendo_CloseFile(LONG port);
BOOL ZENT_CALL Rendo_Play(LONG port, std::uintptr_t window);
BOOL ZENT_CALL Rendo_Stop(LONG port);
BOOL ZENT_CALL Rendo_Pause(LONG port, DWORD pause);
BOOL ZENT_CALL Rendo_Fast(LONG port);
BOOL ZENT_CALL Rendo_Slow(LONG port);
BOOL ZENT_CALL Rendo_OneByOne(LONG port);
BOOL ZENT_CALL Rendo_SetPlayPos(LONG port, float position);
float ZENT_CALL Rendo_GetPlayPos(LONG port);
BOOL ZENT_CALL Rendo_SetVolume(LONG port, std::uint16_t volume);
BOOL ZENT_CALL Rendo_StopSound();
BOOL ZENT_CALL Rendo_PlaySound(LONG port);
BOOL ZENT_CALL Rendo_PlaySoundShare(LONG port);
BOOL ZENT_CALL Rendo_StopSoundShare(LONG port);
BOOL ZENT_CALL Rendo_OpenStream(LONG port, const std::uint8_t* header, DWORD headerLength, DWORD bufferSize);
BOOL ZENT_CALL Rendo_OpenStreamEx(LONG port, const std::uint8_t* header, DWORD headerLength,
                                  DWORD bufferSize);
BOOL ZENT_CALL Rendo_InputData(LONG port, const std::uint8_t* buffer, DWORD length);
BOOL ZENT_CALL Rendo_CloseStream(LONG port);
BOOL ZENT_CALL Rendo_CloseStreamEx(LONG port);
BOOL ZENT_CALL Rendo_InputAudioData(LONG port, const std::uint8_t* buffer, DWORD length);
BOOL ZENT_CALL Rendo_InputVideoData(LONG port, const std::uint8_t* buffer, DWORD length);
DWORD ZENT_CALL Rendo_GetFileTime(LONG port);
DWORD ZENT_CALL Rendo_GetPlayedTime(LONG port);
DWORD ZENT_CALL Rendo_GetPlayedFrames(LONG port);
BOOL ZENT_CALL Rendo_GetPort(LONG* port);
BOOL ZENT_CALL Rendo_FreePort(LONG port);
BOOL ZENT_CALL Rendo_SetStreamOpenMode(LONG port, DWORD mode);
BOOL ZENT_CALL Rendo_RefreshPlay(LONG port);
BOOL ZENT_CALL Rendo_SetDisplayBuf(LONG port, DWORD count);
DWORD ZENT_CALL Rendo_GetDisplayBuf(LONG port);
BOOL ZENT_CALL Rendo_ThrowBFrameNum(LONG port, DWORD count);
BOOL ZENT_CALL Rendo_CheckDiscontinuousFrameNum(LONG port, BOOL check);
BOOL ZENT_CALL Rendo_SetDecodeFrameType(LONG port, DWORD type);
BOOL ZENT_CALL Rendo_SyncToAudio(LONG port, BOOL sync);
DWORD ZENT_CALL Rendo_GetSourceBufferRemain(LONG port);
BOOL ZENT_CALL Rendo_ResetSourceBuffer(LONG port);
BOOL ZENT_CALL Rendo_ResetBuffer(LONG port, DWORD kind);
DWORD ZENT_CALL Rendo_GetFileTotalFrames(LONG port);
BOOL ZENT_CALL Rendo_SetFileEndCallback(LONG port, RendoFileEndCallBack callback, void* user);
BOOL ZENT_CALL Rendo_ConvertToBmpFile(char* buffer, LONG size, LONG width, LONG height, LONG type,
                                      const char* fileName);
BOOL ZENT_CALL Rendo_ConvertToJpegFile(char* buffer, LONG size, LONG width, LONG height, LONG type,
                                       const char* fileName);
BOOL ZENT_CALL Rendo_OneByOneBack(LONG port);
BOOL ZENT_CALL Rendo_SetDecCallBack(LONG port, RendoDecCallBack callback);
BOOL ZENT_CALL Rendo_SetDisplayCallBack(LONG port, RendoDisplayCallBack callback);
BOOL ZENT_CALL Rendo_SetOverlayMode(LONG port, BOOL overlay, DWORD colourKey);
DWORD ZENT_CALL Rendo_GetSpecialData(LONG port);
BOOL ZENT_CALL Rendo_GetPictureSize(LONG port, LONG* width, LONG* height);
BOOL ZENT_CALL Rendo_RigisterDrawFun(LONG port, RendoDrawCallBack callback, void* user);
DWORD ZENT_CALL Rendo_GetLastError(LONG port);
BOOL ZENT_CALL Rendo_InitDDrawDevice();
void ZENT_CALL Rendo_ReleaseDDrawDevice();
LONG ZENT_CALL Rendo_GetDDrawDeviceTotalNums();
BOOL ZENT_CALL Rendo_SetDDrawDevice(LONG port, DWORD device);
BOOL ZENT_CALL Rendo_GetBMP(LONG port, std::uint8_t* buffer, DWORD size, DWORD* pictureSize);
BOOL ZENT_CALL Rendo_GetJPEG(LONG port, std::uint8_t* buffer, DWORD size, DWORD* pictureSize);
BOOL ZENT_CALL Rendo_SetSecretKey(LONG port, LONG type, const char* key, LONG keyBits);
BOOL ZENT_CALL Rendo_SetSyncRef(LONG port, LONG first, LONG second);
BOOL ZENT_CALL Rendo_SyncToRef(LONG port, LONG first, LONG second);
BOOL ZENT_CALL Rendo_EnableIVS(LONG port, DWORD enable);
BOOL ZENT_CALL Rendo_ClearIVS(LONG port);
BOOL ZENT_CALL Rendo_GetTimeZone(LONG port, void* out);
BOOL ZENT_CALL Rendo_ReversePlay(LONG port);
BOOL ZENT_CALL Rendo_GetSystemTime(LONG port, void* record);
BOOL ZENT_CALL Rendo_SetPlayedTimeEx(LONG port, DWORD time);
BOOL ZENT_CALL Rendo_SetDisplayRegion(LONG port, std::uintptr_t a, std::uintptr_t b, std::uintptr_t c,
                                      std::uintptr_t d);
LONG ZENT_CALL Rendo_GetVideoTrackCnt(LONG port);
BOOL ZENT_CALL Rendo_SetVideoTrack(LONG port, LONG track);
BOOL ZENT_CALL Rendo_SetSycGroup(LONG port, DWORD group);
LONG ZENT_CALL Rendo_GetAudioTrackCnt(LONG port);
BOOL ZENT_CALL Rendo_SetAudioTrack(LONG port, LONG track);
BOOL ZENT_CALL Rendo_GetKeyFramePos(LONG port, DWORD value, DWORD kind, void* record);
BOOL ZENT_CALL Rendo_SetKeyFrameDecodeLevel(LONG port, DWORD level);
BOOL ZENT_CALL Rendo_SetVehDecodeLevel(LONG port, DWORD level);
BOOL ZENT_CALL Rendo_SetRevPlayFluency(LONG port, DWORD value);
LONG ZENT_CALL Rendo_GetDecodeEngine(LONG port);
BOOL ZENT_CALL Rendo_SetDecodeEngineEx(LONG port, DWORD engine);
BOOL ZENT_CALL Rendo_SetRunTimeInfoCallBack(LONG port, RendoRunTimeInfoCallBack callback, void* user);

}  // extern "C"
