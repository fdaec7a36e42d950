// The process-wide holder of the RTSP client: the first link that needs it starts the client,
// the last one stops it; every other call goes straight through.
#pragma once

#include <zentnetsdk/MediaTapClient.h>

#include <cstdint>

class CTransUnitMgr {
public:
    // Counted start and stop of the client, under one process-wide lock.
    bool LoadTransUnitLib();
    bool UnloadTransUnitLib();
    std::int32_t InitCount();

    LONG InitLib();
    LONG FiniLib();
    LONG CreateSessionEx(MediaTapMsgCallback message, MediaTapDataCallback data, void* user);
    LONG DestroySession(LONG handle);
    LONG SetUDPRetrans(LONG handle, BOOL on);
    LONG Start(LONG handle, const char* url, const char* userAgent, LONG transMethod, const char* credential);
    LONG Stop(LONG handle);
    LONG Pause(LONG handle);
    LONG Resume(LONG handle);
    LONG RandomPlay(LONG handle, float start, float end);
    LONG ChangeRate(LONG handle, LONG rate);
    LONG PrivateTrans(LONG handle, const char* send, DWORD sendLength, char* reply, DWORD replySize,
                      DWORD* replyLength);
    LONG ResetDataCallBack(LONG handle, MediaTapDataCallback data);
    LONG SetTCPPortRange(std::uint16_t count, std::uint16_t first);
    LONG SetUDPPortRange(std::uint16_t count, std::uint16_t first);
};

CTransUnitMgr* GetTransUnitMgr();
