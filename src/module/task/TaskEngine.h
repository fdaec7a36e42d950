// Long tasks that run on the device and report over one link: the disk format, the e-mail test,
// the remote test, the disk expansion and the fast disk-array configuration, each a TaskMember
// row run by CTaskEngine (the backup's rows are in Backup.h); and the network-flow test, which
// hands its measurements to the application instead.
//
// A session sends its row's command and body and then listens. Each frame goes through the
// row's frame rule, which says whether the task goes on, has ended or has failed, and with what
// state; a receive time-out past the limit, a receive error or a closed link fail it. The state
// has a final value that sticks, and a failure reports the row's exception once. A task that
// ends wakes the session's wait thread, which closes the link (a link is never closed from its
// own receive thread), or, for a row that keeps its link, only stops its delivery. The session
// stays until the application stops it, so the last state stays readable.
#pragma once

#include <BaseEngine.h>
#include <LinkSession.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

#include <atomic>
#include <cstdint>

constexpr std::uint32_t kTaskStatusLinkFailed = 400;

// The state after one frame, and whether the task goes on.
struct TaskTurn {
    enum Kind : std::uint8_t { kGoes, kEnds, kFails } kind = kGoes;
    std::int32_t state = 0;
};

// Two progress words a frame rule may keep (the format: disk and position).
struct TaskWords {
    std::atomic<std::uint32_t> first{0};
    std::atomic<std::uint32_t> second{0};
};

// One long device task.
struct TaskMember {
    const char* waitThreadName;  // for the log; null: the wait thread writes no line
    const char* stopName;        // for the log; null: the stop writes no line
    std::uint32_t command;
    LinkKind counter = LinkKind::kCount;  // the user's link count it takes, when counted
    bool counted = true;
    // The frame rule: the frame's effect on the state and the words (index: the session's, for
    // the row's own log lines).
    TaskTurn (*onFrame)(std::int32_t index, const TaskFrame& frame, TaskWords& words) = nullptr;
    std::int32_t initial = 0;                     // the state until the link is open
    std::int32_t running = 0;                     // the state once it is
    std::uint32_t firstWord = 0;                  // the first word until a frame sets it
    std::int32_t failed = kTaskStatusLinkFailed;  // the state of a failed task
    std::uint32_t exception = 0;                  // reported once on a failure; 0: none
    bool failOnAnyStatus = false;  // every link status other than data and time-out is a failure
    int failureResult = 0;         // what the callback gives back to the link on a failure
    bool keepsLink = false;        // an ended task keeps its link, silent, until the stop
    // The row's own log lines, with the session's index; null writes none.
    void (*logTimeout)(std::int32_t index, std::uint32_t count) = nullptr;  // the count of time-outs
    void (*logRecvError)(std::int32_t index) = nullptr;  // a failing link status or unreadable frame
    bool logsStatus = true;                              // each frame's status word
};

extern const TaskMember kFormatMember;
extern const TaskMember kEmailTestMember;
extern const TaskMember kRemoteTestMember;
extern const TaskMember kExpandMember;
extern const TaskMember kFastConfigMember;

// The common part of every task session: wait thread, semaphore, link and stop order.
class CTaskSessionCore : public CBaseSession, public CLinkSession {
public:
    std::int32_t GetUserID() override { return UserId(); }
    int Stop() override;
    int FiniSession() override { return 0; }
    bool InitSession(std::int32_t index);

protected:
    // Starts the wait thread, opens the link with the body, runs ready() before delivery
    // begins, then lets frames through. 0, or -1 with the last error and no thread left.
    template <typename Ready>
    int StartTask(std::int32_t userId, const TaskMember& member, zrt::ByteSpan body, Ready&& ready) {
        Bind(Index(), userId);
        m_member = &member;
        if (!StartWaitThread()) return -1;
        if (OpenTaskLink(member.command, body) != 0) {
            const CKeepLastError keep;
            EndWaitThread();
            return -1;
        }
        ready();
        StartDelivery(member.counted, member.counter);
        return 0;
    }
    void Wake() { m_wake.Post(); }
    const TaskMember& Member() const { return *m_member; }

private:
    bool StartWaitThread();
    void EndWaitThread();
    static std::uint32_t WaitThreadMain(void* self);

    const TaskMember* m_member = nullptr;
    CZrtSem m_wake{0, ZRT_SEM_MAX_COUNT};
    CZrtThread m_thread;
    bool m_threadStarted = false;
};

// What a caller reads of a task.
struct TaskReading {
    std::int32_t state;
    std::uint32_t first;
    std::uint32_t second;
};

// A task run by its row.
class CTaskSession : public CTaskSessionCore {
public:
    int Start(std::int32_t userId, const TaskMember& member, zrt::ByteSpan body);
    TaskReading Read() const { return {m_state.Value(), m_words.first.load(), m_words.second.load()}; }

private:
    int OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) override;
    void End();
    int Fail();

    CTaskState m_state{0};
    TaskWords m_words;
};

// One class per row, so that each has its own pool.
template <std::uint32_t Id>
class CTask final : public CTaskSession, public CPooled<CTask<Id>, 8, 512> {
public:
    ~CTask() override { Stop(); }
};

template <std::uint32_t Id, const TaskMember& M>
class CTaskEngine : public CBaseModule<CTask<Id>, Id, CTask<Id>, 512> {
    using Base = CBaseModule<CTask<Id>, Id, CTask<Id>, 512>;

public:
    // The handle, or -1 with the last error.
    static int StartTask(std::int32_t userId, zrt::ByteSpan body, std::int32_t* handle) {
        return StartTask(M, userId, body, handle);
    }
    // The same with the row given per start, for a task whose command depends on the request
    // (the backup): one engine and pool, member a row of the same task.
    static int StartTask(const TaskMember& member, std::int32_t userId, zrt::ByteSpan body,
                         std::int32_t* handle) {
        return Base::CreateSession(
            userId, handle, [](CTask<Id>& s, std::int32_t slot) { return s.InitSession(slot); },
            [&](CTask<Id>& s) { return s.Start(userId, member, body) == 0; });
    }
};

using CFormatEngine = CTaskEngine<kModuleFormat, kFormatMember>;
using CEmailTestEngine = CTaskEngine<kModuleEmailTest, kEmailTestMember>;
using CRemoteTestEngine = CTaskEngine<kModuleRemoteTest, kRemoteTestMember>;
using CExpandEngine = CTaskEngine<kModuleExpand, kExpandMember>;
using CFastConfigEngine = CTaskEngine<kModuleFastConfig, kFastConfigMember>;

// The starts whose body carries the caller's arguments; each the handle or -1.
int StartDiskFormat(std::int32_t userId, std::uint32_t disk, std::int32_t* handle);
int StartDiskExpand(std::int32_t userId, std::uint32_t disk, std::int32_t* handle);
// The name goes as 16 bytes, cut or zero-filled.
int StartRaidFastConfig(std::int32_t userId, const char* name, std::int32_t* handle);

// The network-flow test: every measurement frame goes to the application's callback.
class CNetworkFlowSession final : public CTaskSessionCore, public CPooled<CNetworkFlowSession, 8, 512> {
public:
    ~CNetworkFlowSession() override { Stop(); }
    int Start(std::int32_t userId, const DUZ_AZU_NETWORKFLOW_PARAM& param,
              DUZ_AZU_NETWORKFLOWCALLBACK callback, void* user);

private:
    int OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) override;
    void Fail();

    DUZ_AZU_NETWORKFLOWCALLBACK m_callback = nullptr;
    void* m_user = nullptr;
    std::atomic<bool> m_failed{false};
};

class CNetworkFlowEngine
    : public CBaseModule<CNetworkFlowSession, kModuleNetworkFlow, CNetworkFlowSession, 512> {
public:
    static int StartNetworkFlowTest(std::int32_t userId, const DUZ_AZU_NETWORKFLOW_PARAM& param,
                                    DUZ_AZU_NETWORKFLOWCALLBACK callback, void* user, std::int32_t* handle);
};
