#include "PreviewLinkRegistry.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>

#include <atomic>
#include <mutex>

namespace {
constexpr std::uint32_t kTimeoutStatus = 10;
std::atomic<std::uint32_t> g_defaultInterval{IExchangeProxy::kDefaultIntervalMs};

bool InTable(std::int32_t index) {
    return index >= 0 && index < IExchangeProxy::kEntries;
}
}  // namespace

IExchangeProxy& GetExchangeProxy() {
    // Never destroyed: no static destructor may join its thread.
    static IExchangeProxy* const proxy = new IExchangeProxy;
    return *proxy;
}

void IExchangeProxy::SetDefaultInterval(std::uint32_t ms) {
    g_defaultInterval = ms ? ms : kDefaultIntervalMs;
}

IExchangeProxy::IExchangeProxy() {
    m_ready = m_semExit.IsValid();
    if (!m_ready) SDK_LOG_ERR("Create m_semExit ZRT_MUTEX_T failed! error:%d", 0);
}

IExchangeProxy::~IExchangeProxy() {
    m_ready = false;
}

int IExchangeProxy::RegisterCommandIndex(const ExchangeEntry& record) {
    if (!InTable(record.index) || !m_ready) return -1;
    std::lock_guard<CZrtMutex> table(m_tableLock);
    if (m_entries[record.index].registered) {
        SDK_LOG_ERR("(IExchangeProxy::RigisterCommandIndex)this preview[%d][%p] is registered.", record.index,
                    record.context);
        return -1;
    }
    if (m_count == 0) {
        if (m_thread.Create(&ExchangeThreadMain, this) != 0) {
            SDK_LOG_ERR("Create thread failed! error:%d", 0);
            return -1;
        }
        m_threadRunning = true;
    }
    ++m_count;
    std::lock_guard<CZrtMutex> entry(m_entryLocks[record.index]);
    m_entries[record.index] = record;
    m_entries[record.index].registered = true;
    return 0;
}

int IExchangeProxy::UnregisterCommandIndex(std::int32_t index) {
    if (!InTable(index) || !m_ready) return -1;
    {
        std::lock_guard<CZrtMutex> entry(m_entryLocks[index]);
        if (!m_entries[index].registered) {
            SDK_LOG_ERR("(IExchangeProxy::RigisterCommandIndex)this preview[%d] is not registered.", index);
            return -1;
        }
        m_entries[index] = ExchangeEntry{};
    }
    // The thread never takes the table lock, so it can end while this waits for it.
    std::lock_guard<CZrtMutex> table(m_tableLock);
    if (--m_count == 0) {
        m_semExit.Post();
        m_thread.Join();
        m_threadRunning = false;
    }
    return 0;
}

std::uint32_t IExchangeProxy::Interval() const {
    const std::uint32_t word = GetGlobalCtrl()->GetCommandClassWord(kIntervalCommand);
    return word ? word : g_defaultInterval.load();
}

std::uint32_t IExchangeProxy::ExchangeThreadMain(void* self) {
    static_cast<IExchangeProxy*>(self)->ExchangeThread();
    return 0;
}

void IExchangeProxy::ExchangeThread() {
    while (m_semExit.TimedWait(Interval()) != ZRT_OK) {
        for (std::int32_t i = 0; i < kEntries; ++i) {
            std::lock_guard<CZrtMutex> entry(m_entryLocks[i]);
            const ExchangeEntry& e = m_entries[i];
            if (e.index != -1 && e.callback) e.callback(e.context, nullptr, 0, kTimeoutStatus);
        }
    }
}
