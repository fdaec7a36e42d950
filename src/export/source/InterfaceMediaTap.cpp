// The stream client's exports: each forwards to the client's operation of the same name.
#include <zentnetsdk/MediaTapClient.h>

#include <rtspclient/MediaTapApi.h>

LONG ZENT_CALL MediaTapClient_InitLib(void) {
    return rtsp::api::InitLib();
}
LONG ZENT_CALL MediaTapClient_FiniLib(void) {
    return rtsp::api::FiniLib();
}
LONG ZENT_CALL MediaTapClient_SetWriteLogFun(MediaTapLogCallback log) {
    return rtsp::api::SetWriteLogFun(log);
}
LONG ZENT_CALL MediaTapClient_CreateSession(MediaTapMsgCallback message, MediaTapDataCallback data,
                                            void* user) {
    return rtsp::api::CreateSession(message, data, user);
}
LONG ZENT_CALL MediaTapClient_CreateSessionEx(MediaTapMsgCallback message, MediaTapDataCallback data,
                                              void* user) {
    return rtsp::api::CreateSessionEx(message, data, user);
}
LONG ZENT_CALL MediaTapClient_DestroySession(LONG handle) {
    return rtsp::api::DestroySession(handle);
}
LONG ZENT_CALL MediaTapClient_SetUDPRetrans(LONG handle, BOOL on) {
    return rtsp::api::SetUDPRetrans(handle, on);
}
LONG ZENT_CALL MediaTapClient_SetParams(LONG handle, const MediaTapReorderParam* param) {
    return rtsp::api::SetParams(handle, param);
}
LONG ZENT_CALL MediaTapClient_Start(LONG handle, const char* url, const char* userAgent, LONG transport,
                                    const char* auth) {
    return rtsp::api::Start(handle, url, userAgent, transport, auth);
}
LONG ZENT_CALL MediaTapClient_StartEx(LONG handle, const char* url, const char* userAgent, LONG transport,
                                      const char* auth) {
    return rtsp::api::StartEx(handle, url, userAgent, transport, auth);
}
LONG ZENT_CALL MediaTapClient_Stop(LONG handle) {
    return rtsp::api::Stop(handle);
}
LONG ZENT_CALL MediaTapClient_Pause(LONG handle) {
    return rtsp::api::Pause(handle);
}
LONG ZENT_CALL MediaTapClient_PauseEx(LONG handle) {
    return rtsp::api::PauseEx(handle);
}
LONG ZENT_CALL MediaTapClient_Resume(LONG handle) {
    return rtsp::api::Resume(handle);
}
LONG ZENT_CALL MediaTapClient_ResumeEx(LONG handle) {
    return rtsp::api::ResumeEx(handle);
}
LONG ZENT_CALL MediaTapClient_RandomPlay(LONG handle, float start, float end) {
    return rtsp::api::RandomPlay(handle, start, end);
}
LONG ZENT_CALL MediaTapClient_RandomPlayEx(LONG handle, const char* start, const char* end) {
    return rtsp::api::RandomPlayEx(handle, start, end);
}
LONG ZENT_CALL MediaTapClient_ChangeRate(LONG handle, LONG scale) {
    return rtsp::api::ChangeRate(handle, scale);
}
LONG ZENT_CALL MediaTapClient_ChangeRateEx(LONG handle, float scale) {
    return rtsp::api::ChangeRateEx(handle, scale);
}
LONG ZENT_CALL MediaTapClient_PlayEx(LONG handle, const char* start, const char* end, float scale,
                                     BOOL rateControl) {
    return rtsp::api::PlayEx(handle, start, end, scale, rateControl);
}
LONG ZENT_CALL MediaTapClient_PrivateTrans(LONG handle, const char* send, DWORD sendLength, char* reply,
                                           DWORD replySize, DWORD* replyLength) {
    return rtsp::api::PrivateTrans(handle, send, sendLength, reply, replySize, replyLength);
}
LONG ZENT_CALL MediaTapClient_ResetDataCallBack(LONG handle, MediaTapDataCallback data) {
    return rtsp::api::ResetDataCallBack(handle, data);
}
LONG ZENT_CALL MediaTapClient_ResetDataCallBackEx(LONG handle, MediaTapDataCallback data) {
    return rtsp::api::ResetDataCallBackEx(handle, data);
}
LONG ZENT_CALL MediaTapClient_SetTCPPortRange(std::uint16_t count, std::uint16_t first) {
    return rtsp::api::SetTCPPortRange(count, first);
}
LONG ZENT_CALL MediaTapClient_SetUDPPortRange(std::uint16_t count, std::uint16_t first) {
    return rtsp::api::SetUDPPortRange(count, first);
}
LONG ZENT_CALL MediaTapClient_SetPortShare(LONG mode) {
    return rtsp::api::SetPortShare(mode);
}
LONG ZENT_CALL MediaTapClient_GetLastError(LONG handle) {
    return rtsp::api::GetLastError(handle);
}
LONG ZENT_CALL MediaTapClient_GetLastErrorByTls(void) {
    return rtsp::api::GetLastErrorByTls();
}
LONG ZENT_CALL MediaTapClient_SetLocalIP(const char* address, LONG family) {
    return rtsp::api::SetLocalIP(address, family);
}
LONG ZENT_CALL MediaTapClient_SetBindPort(LONG handle, const MediaTapBindPortParam* param) {
    return rtsp::api::SetBindPort(handle, param);
}
LONG ZENT_CALL MediaTapClient_SetRecvTimeout(DWORD ms) {
    return rtsp::api::SetRecvTimeout(ms);
}
