// The preview-link registry: up to 512 live-view links, each called with the receive-time-out
// status at a fixed interval by one thread that runs while at least one link is registered.
// Live view only unregisters (at the stop of an RTSP live view).
#pragma once

#include <LinkTypes.h>
#include <zrt/ZrtMutex.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

#include <cstdint>

struct ExchangeEntry {
    std::int32_t index = -1;  // session index; -1 = free
    std::int32_t word = -1;
    LinkDataCallBack callback = nullptr;
    void* context = nullptr;
    bool registered = false;
};

class IExchangeProxy {
public:
    static constexpr std::int32_t kEntries = 512;
    // The command whose class word sets the tick interval; 0 there means the default.
    static constexpr std::uint32_t kIntervalCommand = 0x111273;
    static constexpr std::uint32_t kDefaultIntervalMs = 5000;

    IExchangeProxy();
    ~IExchangeProxy();
    IExchangeProxy(const IExchangeProxy&) = delete;
    IExchangeProxy& operator=(const IExchangeProxy&) = delete;

    // 0, or -1 for an index outside 0..511, an entry already registered or no thread.
    int RegisterCommandIndex(const ExchangeEntry& record);
    // 0, or -1 for an index outside 0..511 or one not registered. Once it returns, that entry's
    // callback no longer runs. Not to be called from a registered callback.
    int UnregisterCommandIndex(std::int32_t index);

    std::int32_t RegisteredCount() const { return m_count; }
    bool ThreadRunning() const { return m_threadRunning; }
    // The interval used when the class word is 0; tests shorten it.
    static void SetDefaultInterval(std::uint32_t ms);

private:
    static std::uint32_t ExchangeThreadMain(void* self);
    void ExchangeThread();
    std::uint32_t Interval() const;

    std::int32_t m_count = 0;
    CZrtMutex m_tableLock;
    CZrtSem m_semExit{0, ZRT_SEM_MAX_COUNT};
    CZrtThread m_thread;
    bool m_threadRunning = false;
    ExchangeEntry m_entries[kEntries];
    CZrtMutex m_entryLocks[kEntries];
    bool m_ready = false;
};

IExchangeProxy& GetExchangeProxy();
