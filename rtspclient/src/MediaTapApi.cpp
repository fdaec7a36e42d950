#include <rtspclient/MediaTapApi.h>

#include "RtspErrors.h"
#include "RtspLog.h"
#include "RtspSdp.h"
#include "RtspSettings.h"
#include "TransClientMgr.h"

#include <zrt/ZrtInit.h>
#include <zrt/ZrtMutex.h>

#include <atomic>
#include <cstddef>

namespace rtsp::api {
namespace {

static_assert(sizeof(MediaTapSdpInfo) == sizeof(SdpInfo));
static_assert(offsetof(MediaTapSdpInfo, szAudioControl) == offsetof(SdpInfo, audioControl));
static_assert(sizeof(MediaTapBindPortParam) == 10);
static_assert(sizeof(MediaTapReorderParam) == 8);

constexpr int kMaxSessions = TransClientMgr::kMaxSessions;
constexpr char kVersion[] = "this RTSP version is 1.1.3.5 2016_04_25.";

struct Library {
    CZrtMutex lock;
    std::atomic<bool> initialised{false};
    std::atomic<bool> finishing{false};
    std::atomic<std::uint32_t> processError{0};
    std::atomic<MediaTapLogCallback> log{nullptr};
    std::atomic<int> shareMode{kShareInProcess};
};

Library g_library;

Library& Lib() {
    return g_library;
}

void ForwardLog(int level, const char* text) {
    if (MediaTapLogCallback log = Lib().log.load()) log(level, text);
}

bool Usable(bool allowFinishing) {
    Library& lib = Lib();
    return lib.initialised || (allowFinishing && lib.finishing);
}

// The shared handle check: initialised, handle in range, session present. On success the
// handle's lock is held until the check object goes.
class HandleCall {
public:
    HandleCall(LONG handle, bool allowFinishing = false) {
        if (!Usable(allowFinishing)) {
            Lib().processError = kErrNotInit;
            return;
        }
        if (handle < 0 || handle >= kMaxSessions) return;
        m_lock = &TransClientMgr::Instance().HandleLock(handle);
        m_lock->Lock();
        m_session = TransClientMgr::Instance().Find(handle);
    }
    ~HandleCall() {
        if (m_lock) m_lock->Unlock();
    }
    HandleCall(const HandleCall&) = delete;
    HandleCall& operator=(const HandleCall&) = delete;

    CTransClient* operator->() const { return m_session.get(); }
    explicit operator bool() const { return m_session != nullptr; }

private:
    CZrtMutex* m_lock = nullptr;
    std::shared_ptr<CTransClient> m_session;
};

template <typename Fn>
LONG WithSession(LONG handle, Fn fn) {
    HandleCall call(handle);
    if (!call) return -1;
    return fn(call);
}

LONG Create(MediaTapMsgCallback message, MediaTapDataCallback data, void* user, bool extended) {
    if (!Lib().initialised) {
        Lib().processError = kErrNotInit;
        RtspLog(kLogError, "MediaTapClient_CreateSession fail. no init!");
        return -1;
    }
    if (!message || !data) {
        Lib().processError = kErrBadArgument;
        SetThreadError(kErrBadArgument);
        return -1;
    }
    int handle = TransClientMgr::Instance().Create(message, data, user, extended);
    if (handle < 0) {
        RtspLog(kLogError,
                extended ? "rtsp MediaTapClient_CreateSession CreateClient failed!" : "Create transclient.");
        if (!extended) SetRemedyError(kErrNoMemory);
        return -1;
    }
    if (!extended) SetThreadError(kErrNone);
    return handle;
}

// The checks Start and StartEx share; 0 to go on.
LONG CheckStart(LONG handle, const char* url, const char* userAgent, LONG transport, bool setErrors) {
    if (!Lib().initialised) {
        Lib().processError = kErrNotInit;
        RtspLog(kLogError, "(MediaTapClient_Start)No init!");
        return -1;
    }
    if (handle < 0 || handle >= kMaxSessions) {
        if (setErrors) SetThreadError(kErrHandleRange);
        return -1;
    }
    if (!url || !userAgent) {
        RtspLog(kLogError, "(MediaTapClient_Start)url||useragent is NULL!");
        if (setErrors) SetThreadError(kErrBadArgument);
        return -1;
    }
    if (transport < kTransRtspTcp || transport > kTransRtspHttp) {
        RtspLog(kLogError, "(MediaTapClient_Start)Transmethod=%d", static_cast<int>(transport));
        if (setErrors) SetThreadError(kErrBadArgument);
        return -1;
    }
    return 0;
}

}  // namespace

LONG InitLib() {
    Library& lib = Lib();
    CZrtLockGuard guard(&lib.lock);
    if (lib.initialised) {
        SetThreadError(kErrNone);
        RtspLog(kLogInfo, "version:%s.", kVersion);
        return 0;
    }
    if (!ThreadErrorCreate()) {
        RtspLog(kLogError, "rtsp--------ZRT_ThreadTls_Create failed");
        return -1;
    }
    ZRT_Init2();
    TransClientMgr& manager = TransClientMgr::Instance();
    if (!manager.SetPortShare(lib.shareMode)) {
        ZRT_Fini();
        ThreadErrorDestroy();
        RtspLog(kLogError, "rtsp--------GetTransClientMgr SetPortShare failed");
        return -1;
    }
    if (!manager.Init()) {
        manager.Fini();
        ZRT_Fini();
        ThreadErrorDestroy();
        RtspLog(kLogError, "Rtsp--------GetTransClientMgr Init failed");
        return -1;
    }
    lib.initialised = true;
    SetThreadError(kErrNone);
    RtspLog(kLogInfo, "version:%s.", kVersion);
    return 0;
}

LONG FiniLib() {
    Library& lib = Lib();
    CZrtLockGuard guard(&lib.lock);
    if (!lib.initialised) return 0;
    lib.initialised = false;
    lib.finishing = true;
    for (LONG handle = 0; handle < kMaxSessions; ++handle) {
        Stop(handle);
        DestroySession(handle);
    }
    TransClientMgr::Instance().Fini();
    lib.finishing = false;
    ThreadErrorDestroy();
    lib.log = nullptr;
    SetRtspLogFunction(nullptr);
    ZRT_Fini();
    return 0;
}

LONG SetWriteLogFun(MediaTapLogCallback log) {
    if (!log) return -1;
    Library& lib = Lib();
    CZrtLockGuard guard(&lib.lock);
    lib.log = log;
    SetRtspLogFunction(&ForwardLog);
    return 0;
}

LONG CreateSession(MediaTapMsgCallback message, MediaTapDataCallback data, void* user) {
    return Create(message, data, user, false);
}

LONG CreateSessionEx(MediaTapMsgCallback message, MediaTapDataCallback data, void* user) {
    return Create(message, data, user, true);
}

LONG DestroySession(LONG handle) {
    HandleCall call(handle, true);
    if (!call) return -1;
    TransClientMgr::Instance().Destroy(handle);
    return 0;
}

LONG SetUDPRetrans(LONG handle, BOOL on) {
    return WithSession(handle, [on](HandleCall& s) {
        s->SetUdpRetrans(on != 0);
        return 0;
    });
}

LONG SetParams(LONG handle, const MediaTapReorderParam* param) {
    if (Lib().initialised && (handle < 0 || handle >= kMaxSessions)) {
        RtspLog(kLogError, "(MediaTapClient_Start)SessionHandle=%d > OVER_MAX_SESSION!",
                static_cast<int>(handle));
        SetThreadError(kErrHandleRange);
        return -1;
    }
    return WithSession(handle, [param](HandleCall& s) {
        if (!param) return -1;
        s->SetReorder(param->dwRoomCount, param->dwReorderOn != 0);
        return 0;
    });
}

LONG Start(LONG handle, const char* url, const char* userAgent, LONG transport, const char* auth) {
    if (CheckStart(handle, url, userAgent, transport, true) != 0) return -1;
    HandleCall call(handle);
    if (!call) {
        RtspLog(kLogError, "Get session(CTransClient)[%d] fail.", static_cast<int>(handle));
        SetThreadError(kErrBadArgument);
        return -1;
    }
    int result = call->Start(url, userAgent, static_cast<int>(transport), auth);
    if (result != 0) {
        RtspLog(kLogError, "MediaTapClient_Start failed. SetRemedyError:%d", kErrStartFailed);
        SetRemedyError(kErrStartFailed);
        return result;
    }
    SetThreadError(kErrNone);
    return 0;
}

LONG StartEx(LONG handle, const char* url, const char* userAgent, LONG transport, const char* auth) {
    if (CheckStart(handle, url, userAgent, transport, false) != 0) return -1;
    return WithSession(
        handle, [&](HandleCall& s) { return s->StartEx(url, userAgent, static_cast<int>(transport), auth); });
}

LONG Stop(LONG handle) {
    if (!Usable(true)) {
        Lib().processError = kErrNotInit;
        return -1;
    }
    // Raise the stop flag before waiting for the handle, so a start in progress gives up.
    if (std::shared_ptr<CTransClient> early = TransClientMgr::Instance().Find(handle)) early->RaiseStop();
    HandleCall call(handle, true);
    if (!call) return -1;
    int result = call->Stop();
    if (result == 0) SetThreadError(kErrNone);
    return result;
}

LONG Pause(LONG handle) {
    return WithSession(handle, [](HandleCall& s) { return s->Pause(); });
}
LONG PauseEx(LONG handle) {
    return WithSession(handle, [](HandleCall& s) { return s->PauseEx(); });
}
LONG Resume(LONG handle) {
    return WithSession(handle, [](HandleCall& s) { return s->Resume(); });
}
LONG ResumeEx(LONG handle) {
    return WithSession(handle, [](HandleCall& s) { return s->ResumeEx(); });
}

LONG RandomPlay(LONG handle, float start, float end) {
    return WithSession(handle, [=](HandleCall& s) { return s->RandomPlay(start, end); });
}

LONG RandomPlayEx(LONG handle, const char* start, const char* end) {
    return WithSession(handle, [=](HandleCall& s) { return s->RandomPlayEx(start, end); });
}

LONG ChangeRate(LONG handle, LONG scale) {
    return WithSession(handle, [=](HandleCall& s) { return s->ChangeRate(static_cast<int>(scale)); });
}

LONG ChangeRateEx(LONG handle, float scale) {
    return WithSession(handle, [=](HandleCall& s) { return s->ChangeRateEx(scale); });
}

LONG PlayEx(LONG handle, const char* start, const char* end, float scale, BOOL rateControl) {
    return WithSession(handle, [=](HandleCall& s) { return s->PlayEx(start, end, scale, rateControl != 0); });
}

LONG PrivateTrans(LONG handle, const char* send, DWORD sendLength, char* reply, DWORD replySize,
                  DWORD* replyLength) {
    return WithSession(handle, [=](HandleCall& s) {
        if (!send && sendLength) return -1;
        std::string_view body(send ? send : "", send ? sendLength : 0);
        return s->PrivateTrans(body, reply, replySize, reinterpret_cast<std::uint32_t*>(replyLength));
    });
}

LONG ResetDataCallBack(LONG handle, MediaTapDataCallback data) {
    return WithSession(handle, [=](HandleCall& s) {
        s->ResetDataCallback(data, false);
        return 0;
    });
}

LONG ResetDataCallBackEx(LONG handle, MediaTapDataCallback data) {
    return WithSession(handle, [=](HandleCall& s) {
        s->ResetDataCallback(data, true);
        return 0;
    });
}

LONG SetTCPPortRange(std::uint16_t count, std::uint16_t first) {
    if (count == 0 || first == 0) {
        Lib().processError = kErrNotInit;
        return -1;
    }
    TransClientMgr::Instance().SetTcpRange(count, first);
    return 0;
}

LONG SetUDPPortRange(std::uint16_t count, std::uint16_t first) {
    if (count == 0 || first == 0) return -1;
    TransClientMgr::Instance().SetUdpRange(count, first);
    return 0;
}

LONG SetPortShare(LONG mode) {
    if (mode != kShareAcrossProcesses && mode != kShareInProcess) return -1;
    Library& lib = Lib();
    CZrtLockGuard guard(&lib.lock);
    if (lib.initialised) {
        lib.processError = kErrNotInit;
        return -1;
    }
    lib.shareMode = static_cast<int>(mode);
    return 0;
}

LONG GetLastError(LONG handle) {
    if (!Lib().initialised) return kErrNotInit;
    if (handle < 0 || handle >= kMaxSessions) return static_cast<LONG>(Lib().processError.load());
    std::shared_ptr<CTransClient> session = TransClientMgr::Instance().Find(handle);
    return session ? static_cast<LONG>(session->Error()) : 0;
}

LONG GetLastErrorByTls() {
    if (!Lib().initialised) return -1;
    return static_cast<LONG>(GetThreadError());
}

LONG SetLocalIP(const char* address, LONG family) {
    return SetLocalAddress(address, static_cast<int>(family)) ? 0 : -1;
}

LONG SetBindPort(LONG handle, const MediaTapBindPortParam* param) {
    if (!Lib().initialised) {
        Lib().processError = kErrNotInit;
        RtspLog(kLogError, "(MediaTapClient_SetBindPort)No init!");
        return -1;
    }
    if (handle < 0 || handle >= kMaxSessions) {
        SetThreadError(kErrHandleRange);
        return -1;
    }
    if (!param) {
        SetThreadError(kErrBadArgument);
        return -1;
    }
    HandleCall call(handle);
    if (!call) {
        RtspLog(kLogError, "Get session(CTransClient)[%d] fail.", static_cast<int>(handle));
        SetThreadError(kErrBadArgument);
        return -1;
    }
    call->SetBindPorts(*param);
    SetThreadError(kErrNone);
    return 0;
}

LONG SetRecvTimeout(DWORD ms) {
    SetRecvTimeoutSetting(ms);
    return 0;
}

}  // namespace rtsp::api
