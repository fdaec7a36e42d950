// The keep-alive of logged-in users (its log calls it UserExchange): while any user is logged
// in, one thread hands a job per user to a pool of 1 to 8 workers once every period. A job
// sends the keep-alive command, reports 0x8000 after every failure and 0x8017 after the first
// success that follows one, and logs the user in again when the device says the session is
// gone (then sends once more, at most kMaxResends times). A user whose job of an earlier
// round still runs gets no second one.
//
// A round copies the user list and queues without holding any store lock. Stopping only
// signals; the thread is joined later, by whoever joins stopped runners outside every lock.
#pragma once

#include "UserRecord.h"

#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

#include <atomic>
#include <cstdint>

class UserCtrl;

constexpr std::uint32_t kKeepAlivePeriodMs = 120000;
constexpr std::uint32_t kCmdUserKeepAlive = 0x10200;

class CKeepAliveRunner {
public:
    explicit CKeepAliveRunner(UserCtrl* store);
    ~CKeepAliveRunner();
    CKeepAliveRunner(const CKeepAliveRunner&) = delete;
    CKeepAliveRunner& operator=(const CKeepAliveRunner&) = delete;

    // 0, or -1 with last error 41 when the thread cannot start.
    int Start();
    void RequestStop();
    // Starts the wait again with the store's current period.
    void Rearm();
    void Join();
    bool Stopping() const { return m_stop.load(); }

    // One user's exchange (a pool job); public for the store's tests.
    static void Exchange(UserCtrl* store, const std::atomic<bool>* stop, std::int32_t id,
                         std::uint32_t serial);

private:
    static std::uint32_t ThreadMain(void* self);
    void Run();
    void Round(void* pool);

    UserCtrl* m_store;
    CZrtSem m_wake{0, ZRT_SEM_MAX_COUNT};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_busy[kMaxUsers] = {};
    CZrtThread m_thread;
};

// True on a thread that runs a keep-alive job: a logout there must not join the keep-alive.
bool InKeepAliveJob();
