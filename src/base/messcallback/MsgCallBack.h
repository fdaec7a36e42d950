// The one process-wide object through which the SDK hands alarm messages and exception notices to
// the application.
//
// Alarms go synchronously, on the reporting thread, to the form registered last. Exception
// notices go to a window's message queue when one is registered, else to the exception callback
// on a pool of 1 to 10 threads of the manager's own, so that no reporting thread runs
// application code. Every registration and the values a delivery reads are guarded by one lock;
// no callback runs under it.
#pragma once

#include "AlarmMsgHeader.h"

#include <HandleTable.h>
#include <zrt/ZrtMutex.h>
#include <zrt/ZrtThreadPool.h>

#include <cstdint>

enum class MsgCallBackKind : std::int32_t {
    None = -1,
    Mess = 0,
    MessEx = 1,
    MessNew = 2,
    Message = 3,
    MessageV30 = 4
};

class CMsgCallBack {
public:
    CMsgCallBack();
    ~CMsgCallBack();
    CMsgCallBack(const CMsgCallBack&) = delete;
    CMsgCallBack& operator=(const CMsgCallBack&) = delete;

    void SetMessCallBack(DUZ_AZU_MESSCALLBACK callback);
    void SetMessCallBackEx(DUZ_AZU_MESSCALLBACK_EX callback);
    void SetMessCallBackNew(DUZ_AZU_MESSCALLBACK_NEW callback);
    void SetMessageCallBack(DUZ_AZU_MESSAGECALLBACK callback, void* user);
    void SetMessageCallBackV30(DUZ_AZU_MESSAGECALLBACK_V30 callback, void* user);
    void SetExceptionCallBack(std::uint32_t message, void* window, DUZ_AZU_EXCEPTIONCALLBACK callback,
                              void* user);
    void SetWindowMessage(std::uint32_t message, void* window);

    // Calls the active form with the header's fields. 0, or -1 with last error 17 for a missing
    // header or buffer. The header and buffer need only live through the call.
    int DeliverAlarmMessage(const AlarmMsgHeader* header, char* buffer, std::uint32_t length);
    // 0, or -1 (last error 41 when the notice cannot be queued, or the pool cannot start).
    int ReportException(std::uint32_t type, std::int32_t userId, std::int32_t handle);

    // Ends the notice pool after every queued notice has run; later notices start a new one.
    void StopPool();
    // Forgets every registration.
    void Reset();

private:
    struct ExceptionJob;
    static void RunExceptionJob(void* argument);
    ZRT_THREADPOOL_T EnsurePool();

    CZrtMutex m_lock;  // registrations and the pool handle
    MsgCallBackKind m_kind = MsgCallBackKind::None;
    DUZ_AZU_MESSCALLBACK m_messCallBack = nullptr;
    DUZ_AZU_MESSCALLBACK_EX m_messCallBackEx = nullptr;
    DUZ_AZU_MESSCALLBACK_NEW m_messCallBackNew = nullptr;
    DUZ_AZU_MESSAGECALLBACK m_messageCallBack = nullptr;
    DUZ_AZU_MESSAGECALLBACK_V30 m_messageCallBackV30 = nullptr;
    void* m_userMessage = nullptr;
    void* m_userV30 = nullptr;
    DUZ_AZU_EXCEPTIONCALLBACK m_exceptionCallBack = nullptr;
    void* m_exceptionUser = nullptr;
    std::uint32_t m_windowMessage = 0;
    void* m_window = nullptr;
    ZRT_THREADPOOL_T m_pool = nullptr;
    // Exception callbacks run inside a callback scope of this word, so that a final clean-up
    // from one is refused instead of joining its own pool.
    CSlotWord m_scopeWord;
};

// The process-wide manager; it lives as long as the process, and the final clean-up stops its
// pool and forgets its registrations. The core's exception reports (NotifyException of the hook
// registry) reach it once this library is linked in.
CMsgCallBack* GetMsgCallBack();
int NotifyAlarmMessage(const AlarmMsgHeader* header, char* buffer, std::uint32_t length);
// The final clean-up's part (through the listen engine's cleanup hook): stops the pool and
// forgets every registration.
void DestroyMsgCallBack();
