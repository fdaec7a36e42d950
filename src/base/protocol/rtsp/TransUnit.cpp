#include "TransUnit.h"

#include <SdkLog.h>
#include <rtspclient/MediaTapApi.h>

#include <mutex>

namespace {

struct UnitState {
    std::mutex lock;
    std::int32_t initCount = 0;
};

// Never destroyed: a link may be closed from another static's destructor.
UnitState& State() {
    static UnitState* const state = new UnitState;
    return *state;
}

}  // namespace

CTransUnitMgr* GetTransUnitMgr() {
    static CTransUnitMgr manager;
    return &manager;
}

bool CTransUnitMgr::LoadTransUnitLib() {
    UnitState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.initCount < 1) {
        if (rtsp::api::InitLib() == -1) return false;
        ++s.initCount;
        return true;
    }
    ++s.initCount;
    SDK_LOG_INF("CTransUnitMgr::LoadTransUnitLib dll(MediaTapClient.dll) Already Load, m_iInitCount = %d",
                static_cast<int>(s.initCount));
    return true;
}

bool CTransUnitMgr::UnloadTransUnitLib() {
    UnitState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.initCount == 0) {
        SDK_LOG_INF("CTransUnitMgr::UnloadTransUnitLib Not Load, m_iInitCount = %d",
                    static_cast<int>(s.initCount));
    } else if (s.initCount == 1) {
        rtsp::api::FiniLib();
        s.initCount = 0;
    } else {
        --s.initCount;
        SDK_LOG_INF("CTransUnitMgr::UnloadTransUnitLib, m_iInitCount = %d", static_cast<int>(s.initCount));
    }
    return true;
}

std::int32_t CTransUnitMgr::InitCount() {
    UnitState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.initCount;
}

LONG CTransUnitMgr::InitLib() {
    return rtsp::api::InitLib();
}
LONG CTransUnitMgr::FiniLib() {
    return rtsp::api::FiniLib();
}

LONG CTransUnitMgr::CreateSessionEx(MediaTapMsgCallback message, MediaTapDataCallback data, void* user) {
    return rtsp::api::CreateSessionEx(message, data, user);
}

LONG CTransUnitMgr::DestroySession(LONG handle) {
    return rtsp::api::DestroySession(handle);
}
LONG CTransUnitMgr::SetUDPRetrans(LONG handle, BOOL on) {
    return rtsp::api::SetUDPRetrans(handle, on);
}

LONG CTransUnitMgr::Start(LONG handle, const char* url, const char* userAgent, LONG transMethod,
                          const char* credential) {
    return rtsp::api::Start(handle, url, userAgent, transMethod, credential);
}

LONG CTransUnitMgr::Stop(LONG handle) {
    return rtsp::api::Stop(handle);
}
LONG CTransUnitMgr::Pause(LONG handle) {
    return rtsp::api::Pause(handle);
}
LONG CTransUnitMgr::Resume(LONG handle) {
    return rtsp::api::Resume(handle);
}

LONG CTransUnitMgr::RandomPlay(LONG handle, float start, float end) {
    return rtsp::api::RandomPlay(handle, start, end);
}

LONG CTransUnitMgr::ChangeRate(LONG handle, LONG rate) {
    return rtsp::api::ChangeRate(handle, rate);
}

LONG CTransUnitMgr::PrivateTrans(LONG handle, const char* send, DWORD sendLength, char* reply,
                                 DWORD replySize, DWORD* replyLength) {
    return rtsp::api::PrivateTrans(handle, send, sendLength, reply, replySize, replyLength);
}

LONG CTransUnitMgr::ResetDataCallBack(LONG handle, MediaTapDataCallback data) {
    return rtsp::api::ResetDataCallBack(handle, data);
}

LONG CTransUnitMgr::SetTCPPortRange(std::uint16_t count, std::uint16_t first) {
    return rtsp::api::SetTCPPortRange(count, first);
}

LONG CTransUnitMgr::SetUDPPortRange(std::uint16_t count, std::uint16_t first) {
    return rtsp::api::SetUDPPortRange(count, first);
}
