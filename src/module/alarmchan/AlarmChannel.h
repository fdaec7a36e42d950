// The reconnecting channel under alarm and motion-area sessions.
//
// A channel is one long command connection to a logged-in device: it sends its set-up command,
// then every message the device pushes reaches Dispatch on the connection's receive thread.
// Receive errors, and a run of receive time-outs, hand the channel to a reconnect thread of its
// own, which closes the connection and opens it again every reconnect interval until it works,
// the channel stops or its user logs out, reporting each step as an exception notice. A channel
// whose user has already logged out (a plain logout leaves it open) is reported lost at once.
//
// A device that says the login is gone (statuses 30 and 151) has the user logged in again and
// the set-up sent again, at most kMaxResends times.
//
// Once Stop has begun no notice is queued and no message is dispatched; Stop wakes and joins the
// reconnect thread and closes the connection. Messages are dispatched inside a callback scope of
// the session's slot, so a stop or logout from the application's callback is deferred.
#pragma once

#include <BaseEngine.h>
#include <LinkTypes.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtMutex.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

#include <atomic>
#include <cstdint>
#include <vector>

// What differs between the channel kinds: notices and log texts.
struct ChannelKind {
    std::uint32_t reconnecting;  // notice of each reconnect attempt
    std::uint32_t reconnected;   // notice once the channel works again
    std::uint32_t lost;          // notice when the channel is given up
    const char* lineName;        // how log lines name a channel: "Alarm chan", "Motion area index"
    const char* threadName;      // and its reconnect thread: "Alarm", "Motion area"
    bool errorLineHasStatus;     // the receive-error line gives the status
};

// A message on the link: u32 total length (counting these 8 bytes), u32 type, body; both words
// in network order.
constexpr std::uint32_t kChannelMessageHead = 8;

class CAlarmChannel : public CBaseSession {
public:
    explicit CAlarmChannel(const ChannelKind& kind) : m_kind(kind) {}
    ~CAlarmChannel() override;
    CAlarmChannel(const CAlarmChannel&) = delete;
    CAlarmChannel& operator=(const CAlarmChannel&) = delete;

    std::int32_t GetUserID() override { return m_userId; }
    int FiniSession() override { return 0; }

    std::int32_t Slot() const { return m_slot; }
    std::uint32_t Command() const { return m_command; }

    // The engine has published the handle: the receive thread may deliver.
    void Go();

    // Counts of the receive time-outs; tests read them.
    std::uint32_t RecvTimeouts() const { return m_timeouts.load(); }
    std::uint32_t RecvTimeoutLimit() const { return m_timeoutLimit; }

protected:
    void Bind(std::int32_t slot, std::int32_t userId, std::uint32_t command);
    // Connects for the first time, with the receive time-out of the SDK's settings; 0, or -1
    // with the last error.
    int StartChannel();
    // Sets the stop flag, ends the reconnect thread and the connection. Returns 0.
    int StopChannel();

    // The set-up request's body.
    virtual std::vector<std::uint8_t> SetupBody() = 0;
    // One message the device pushed: its type and body.
    virtual void Dispatch(std::uint32_t type, zrt::ByteSpan body) = 0;
    // Enters a callback scope of this session's slot.
    virtual CCallbackScope EnterCallback() = 0;

    std::int32_t m_slot = -1;
    std::int32_t m_userId = -1;

private:
    int Connect();
    int CloseLink();
    void OnMessage(const std::uint8_t* buffer, std::uint32_t length);
    int StartReconnect();
    void Reconnect();
    void Report(std::uint32_t type);
    static std::uint32_t ReconnectMain(void* self);
    static int RecvCallback(void* context, std::uint8_t* buffer, std::uint32_t length, std::uint32_t status);

    const ChannelKind& m_kind;
    std::uint32_t m_command = 0;
    std::atomic<std::int32_t> m_handle{-1};
    std::atomic<std::uint32_t> m_timeouts{0};
    std::uint32_t m_timeoutLimit = 6;
    std::uint32_t m_recvTimeoutMs = 5000;

    CZrtMutex m_lock;  // the reconnect thread's handle against Stop
    CZrtThread m_thread;
    bool m_threadKept = false;
    CZrtSem m_wake{0, ZRT_SEM_MAX_COUNT};
    std::atomic<bool> m_reconnecting{false};
    std::atomic<bool> m_stopSignalled{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_published{false};
    bool m_linkCounted = false;
    CZrtMutex m_reportLock;  // a notice is queued before Stop or not at all
};
