// The process-wide control object: initialisation state, the last error, every SDK-wide setting,
// the local address tables and the companion-library paths. One object, built on first use by
// GetGlobalCtrl and never destroyed (threads of a careless application may outlive static
// destruction, and nothing here holds a resource the system does not reclaim).
#pragma once

#include <zrt/ZrtMutex.h>
#include <zrt/ZrtWordWait.h>

#include <atomic>
#include <cstdint>
#include <string>

// Companion libraries, in the order of their path fields.
enum CompanionLib : std::uint32_t {
    kPlayerLib = 0,
    kCardLib = 1,
    kTransformLib = 2,
    kRtspClientLib = 3,
    kTalkLib = 4,
    kAnalysisLib = 5,
    kCompanionLibCount = 6,
};

constexpr std::uint32_t kLocalAddressSlots = 16;
constexpr std::uint32_t kLibPathSize = 260;
constexpr std::uint32_t kLibPathLongest = 256;
constexpr std::uint32_t kSdkBuildVersion = 0x0401012D;  // 4.1.1.45, one byte each

struct LocalIPv4Entry {
    std::uint8_t mac[6];
    std::uint8_t valid;
    std::uint32_t address;  // host order
    char text[16];
};

struct LocalIPv6Entry {
    std::uint8_t mac[6];
    std::uint8_t valid;
    std::uint8_t address[16];  // network order
};

class GlobalCtrl {
public:
    GlobalCtrl();
    GlobalCtrl(const GlobalCtrl&) = delete;
    GlobalCtrl& operator=(const GlobalCtrl&) = delete;

    // Start-up and clean-up. The final clean-up refuses to run inside a callback of the SDK
    // (12): it would wait for the very call it runs in.
    int Init();
    int Fini(bool insideCallback = false);
    // 0 when initialised, else last error 3 and -1.
    int CheckInit();
    bool IsInitialised() const { return m_initCount.load() > 0; }

    // Running exports; the final clean-up waits until none but itself is left.
    void EnterCall() { m_runningCalls.fetch_add(1); }
    void LeaveCall() {
        if (m_runningCalls.fetch_sub(1) == 1) zrt::WakeWordWaiters(m_runningCalls);
    }

    // The calling thread's last error while initialised, one shared word otherwise.
    int SetLastError(const std::uint32_t* code);
    int GetLastError(std::uint32_t* code);
    const char* GetErrorMsg(std::uint32_t* code);

    static std::string GetFileExtension(const char* path);
    // The handle of a companion library (its own path, the SDK's folder, then the plain name).
    void* LoadCompanionLib(CompanionLib lib);

    // Local addresses.
    int GetLocalIP();
    int GetSelectedIPv4(std::uint32_t* out);
    int GetSelectedIPv4Text(char out[16]);
    int GetLocalMAC(std::uint8_t out[6]);
    int GetSelectedIPv6(std::uint8_t out[16]);
    int IsLocalIPBound() const { return m_bind.load() > 0 ? 0 : -1; }
    int GetIPv4List(char out[16][16], std::uint32_t* count, std::uint32_t* bind);
    int SetValidIP(const std::uint32_t* index, const std::uint32_t* bind);
    int GetIPv6List(std::uint8_t out[16][16], std::uint32_t* count, std::uint32_t* bind);
    int SetValidIPv6(const std::uint32_t* index, const std::uint32_t* bind);

    // Settings.
    int SetReconnect(const std::uint32_t* enable, const std::uint32_t* interval);
    int GetReconnect(std::uint32_t* enable, std::uint32_t* interval);
    int SetConnectTime(const std::uint32_t* wait, const std::uint32_t* tries);
    int GetConnectTime(std::uint32_t* wait, std::uint32_t* tries);
    int SetRecvTimeOut(std::uint32_t timeout, std::uint32_t count);
    std::uint32_t GetRecvTimeOut() const { return m_recvTimeOut.load(); }
    int GetRecvTimeOutEx(std::uint32_t* timeout, std::uint32_t* count);
    int SetCapturePictureMode(std::uint32_t mode);
    int GetCapturePictureMode(std::uint32_t* out);
    int SetReversePlayFluency(std::uint32_t value);
    std::uint32_t GetReversePlayFluency() const { return m_reverseFluency.load(); }
    int SetNetworkEnvironment(std::uint32_t value);
    int GetNetworkEnvironment(std::uint32_t* out);
    // Per-command receive wait override in ms; no command has one, so always 0.
    std::uint32_t GetCommandClassWord(std::uint32_t command) const;
    // The whole wait of a link by the network environment: 30000 ms, 90000 ms over a wide area.
    std::uint32_t GetWaitTimeByEnvironment() const;
    // True when the network environment is a wide area (a slow network).
    bool IsWideArea() const { return m_networkEnvironment.load() > 0; }
    int EnableRelogon(std::uint32_t value);
    int IsRelogonEnabled() const { return m_relogon.load() > 0 ? 0 : -1; }
    int SetShowMode(std::uint32_t first, std::uint32_t second);
    int GetShowMode(std::uint32_t* first, std::uint32_t* second);
    int SetAudioMode(std::uint32_t value);
    int IsAudioModeSet() const { return m_audioMode.load() > 0 ? 0 : -1; }
    std::int32_t GetAudioMode() const { return m_audioMode.load(); }
    const char* GetStreamKey() const { return m_streamKey; }
    int SetSocketTimeOut(std::uint32_t send, std::uint32_t receive);
    std::uint32_t GetSocketTimeOut(std::uint32_t* send, std::uint32_t* receive);

    // Companion-library paths.
    int SetLibPath(CompanionLib lib, const char* path);
    std::string GetLibPath(CompanionLib lib);

    std::uint32_t GetSDKVersion() const { return kSdkBuildVersion; }
    static const char* GetDeviceTypeName(std::uint32_t code);

private:
    void ResetLibPaths();
    void FinalTeardown();
    void WaitForOtherCalls();

    std::atomic<std::int32_t> m_initCount{0};
    std::atomic<std::uint32_t> m_sharedLastError{0};
    std::atomic<std::uint32_t> m_errorSlot;
    std::atomic<std::int32_t> m_runningCalls{0};

    CZrtMutex m_initLock;
    CZrtMutex m_settingsLock;  // address tables and library paths
    std::atomic<std::uint32_t> m_selectedIPv4{0};
    std::atomic<std::uint32_t> m_selectedIPv6{0};
    std::atomic<std::int32_t> m_bind{0};
    std::atomic<std::uint32_t> m_selectedFamily{0};
    LocalIPv4Entry m_ipv4[kLocalAddressSlots]{};
    LocalIPv6Entry m_ipv6[kLocalAddressSlots]{};

    std::atomic<std::uint32_t> m_reconnectEnable{1};
    std::atomic<std::uint32_t> m_reconnectInterval{5000};
    std::atomic<std::uint32_t> m_connectWait{3000};
    std::atomic<std::uint32_t> m_connectTries{3};
    std::atomic<std::uint32_t> m_recvTimeOut{5000};
    std::atomic<std::uint32_t> m_recvTimeOutCount{6};
    std::atomic<std::uint32_t> m_captureMode{0};
    std::atomic<std::int32_t> m_networkEnvironment{0};
    std::atomic<std::int32_t> m_relogon{1};
    std::atomic<std::uint32_t> m_showMode[2]{0, 0};
    std::atomic<std::int32_t> m_audioMode{0};
    char m_streamKey[17];
    char m_libPath[kCompanionLibCount][kLibPathSize]{};
    std::atomic<std::uint32_t> m_reverseFluency{1};
    std::atomic<std::uint32_t> m_socketRecvTimeOut{0};
    std::atomic<std::uint32_t> m_socketSendTimeOut{0};
};

GlobalCtrl* GetGlobalCtrl();

// Shorthand for the one way the system sets an error.
inline void SdkSetLastError(std::uint32_t code) {
    GetGlobalCtrl()->SetLastError(&code);
}
inline std::uint32_t SdkGetLastError() {
    std::uint32_t code = 0;
    GetGlobalCtrl()->GetLastError(&code);
    return code;
}

// The one way to set the error and fail: `return Fail(DUZ_AZU_ERR_PARAMETER);` in a function that
// returns bool, `return Fail(DUZ_AZU_ERR_PARAMETER, -1);` in one that returns its own failure value.
inline bool Fail(std::uint32_t code) {
    SdkSetLastError(code);
    return false;
}
template <typename R>
R Fail(std::uint32_t code, R failure) {
    SdkSetLastError(code);
    return failure;
}

// Keeps the last error of this thread as it stood when the scope began: clean-up that may set
// an error of its own runs inside one, so the error of the failure that led to it stands.
class CKeepLastError {
public:
    CKeepLastError() : m_code(SdkGetLastError()) {}
    ~CKeepLastError() { SdkSetLastError(m_code); }
    CKeepLastError(const CKeepLastError&) = delete;
    CKeepLastError& operator=(const CKeepLastError&) = delete;

private:
    std::uint32_t m_code;
};

// True for a stream key that stands for "streams are not enciphered": the player then gets no
// key. Devices and older settings write it in either of two forms.
inline bool IsNoStreamKey(const char* key) {
    static constexpr char kForms[2][17] = {"QjobpeMcnOpsmteh", "StreamNotEncrypt"};
    if (!key) return true;
    for (const char* form : kForms) {
        std::size_t i = 0;
        while (i < 16 && key[i] == form[i]) ++i;
        if (i == 16) return true;
    }
    return false;
}
