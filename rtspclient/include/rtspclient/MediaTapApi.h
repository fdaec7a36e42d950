// The stream client's operations behind the exported MediaTapClient_* functions, one for each,
// with the same arguments and results.
#pragma once

#include <zentnetsdk/MediaTapClient.h>

#include <cstdint>

namespace rtsp::api {

LONG InitLib();
LONG FiniLib();
LONG SetWriteLogFun(MediaTapLogCallback log);
LONG CreateSession(MediaTapMsgCallback message, MediaTapDataCallback data, void* user);
LONG CreateSessionEx(MediaTapMsgCallback message, MediaTapDataCallback data, void* user);
LONG DestroySession(LONG handle);
LONG SetUDPRetrans(LONG handle, BOOL on);
LONG SetParams(LONG handle, const MediaTapReorderParam* param);
LONG Start(LONG handle, const char* url, const char* userAgent, LONG transport, const char* auth);
LONG StartEx(LONG handle, const char* url, const char* userAgent, LONG transport, const char* auth);
LONG Stop(LONG handle);
LONG Pause(LONG handle);
LONG PauseEx(LONG handle);
LONG Resume(LONG handle);
LONG ResumeEx(LONG handle);
LONG RandomPlay(LONG handle, float start, float end);
LONG RandomPlayEx(LONG handle, const char* start, const char* end);
LONG ChangeRate(LONG handle, LONG scale);
LONG ChangeRateEx(LONG handle, float scale);
LONG PlayEx(LONG handle, const char* start, const char* end, float scale, BOOL rateControl);
LONG PrivateTrans(LONG handle, const char* send, DWORD sendLength, char* reply, DWORD replySize,
                  DWORD* replyLength);
LONG ResetDataCallBack(LONG handle, MediaTapDataCallback data);
LONG ResetDataCallBackEx(LONG handle, MediaTapDataCallback data);
LONG SetTCPPortRange(std::uint16_t count, std::uint16_t first);
LONG SetUDPPortRange(std::uint16_t count, std::uint16_t first);
LONG SetPortShare(LONG mode);
LONG GetLastError(LONG handle);
LONG GetLastErrorByTls();
LONG SetLocalIP(const char* address, LONG family);
LONG SetBindPort(LONG handle, const MediaTapBindPortParam* param);
LONG SetRecvTimeout(DWORD ms);

}  // namespace rtsp::api
