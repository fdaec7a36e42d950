// Tasks that run on the device and report their status over one link: the e-mail test, the
// remote test, the disk expansion and the fast disk-array configuration, and the network-flow
// test, which hands its measurements to the application instead.
//
// A session sends its task's command and body and then listens. Each status frame becomes the
// session's status word; a final status or a lost link wakes the session's wait thread, which
// closes the link (a link is never closed from its own receive thread). The session stays until
// the application stops it, so the last status stays readable. A lost link sets the local
// status 400 and, for the members that have one, reports the member's exception once.
#pragma once

#include <LinkSession.h>

#include <BaseEngine.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

#include <atomic>
#include <cstdint>
#include <vector>

constexpr std::uint32_t kTaskStatusLinkFailed = 400;

// What one member adds to the common task.
struct TaskMember {
    const char* waitThreadName;  // for the log
    const char* stopName;        // for the log
    std::uint32_t command;
    LinkKind counter;
    bool counted;
    bool (*isFinal)(std::uint32_t status);  // null: the member has no final status
    std::uint32_t exception;                // 0: none
    bool failOnAnyStatus;                   // every other non-zero link status is a failure
    int failureResult;                      // what the callback gives back to the link on a failure
};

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
            const std::uint32_t error = SdkGetLastError();
            EndWaitThread();
            SdkSetLastError(error);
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

// A task with a status word.
class CStatusTaskSession : public CTaskSessionCore {
public:
    int Start(std::int32_t userId, const TaskMember& member, zrt::ByteSpan body);
    std::uint32_t Status() const { return static_cast<std::uint32_t>(m_status.Value()); }

private:
    int OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) override;
    int Fail();

    CTaskState m_status{0};
};

// One class per member, so that each has its own pool.
template <std::uint32_t Id>
class CStatusTask final : public CStatusTaskSession, public CPooled<CStatusTask<Id>, 8, 512> {
public:
    ~CStatusTask() override { Stop(); }
};

template <std::uint32_t Id, const TaskMember& M>
class CStatusTaskEngine : public CBaseModule<CStatusTask<Id>, Id, CStatusTask<Id>, 512> {
    using Base = CBaseModule<CStatusTask<Id>, Id, CStatusTask<Id>, 512>;

public:
    static int StartTask(std::int32_t userId, std::vector<std::uint8_t> body, std::int32_t* handle) {
        return Base::CreateSession(
            userId, handle, [](CStatusTask<Id>& s, std::int32_t slot) { return s.InitSession(slot); },
            [&](CStatusTask<Id>& s) { return s.Start(userId, M, zrt::ByteSpan(body)) == 0; });
    }
    static int GetProgress(std::int32_t handle, std::uint32_t* status) {
        if (!status) {
            SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
            return -1;
        }
        auto ref = Base::AcquireSession(handle);
        if (!ref) return -1;
        *status = ref->Status();
        return 0;
    }
};

using CEmailTestEngine = CStatusTaskEngine<kModuleEmailTest, kEmailTestMember>;
using CRemoteTestEngine = CStatusTaskEngine<kModuleRemoteTest, kRemoteTestMember>;
using CExpandEngine = CStatusTaskEngine<kModuleExpand, kExpandMember>;
using CFastConfigEngine = CStatusTaskEngine<kModuleFastConfig, kFastConfigMember>;

constexpr std::uint32_t kRemoteTestType = 2008;
constexpr std::uint32_t kFastConfigNameBytes = 16;

// The network-flow test: every measurement frame goes to the application's callback.

struct NetworkFlowParam {
    std::uint32_t words[5];
    DUZ_AZU_NETWORKFLOWCALLBACK callback;
    void* user;
};

class CNetworkFlowSession final : public CTaskSessionCore, public CPooled<CNetworkFlowSession, 8, 512> {
public:
    ~CNetworkFlowSession() override { Stop(); }
    int Start(std::int32_t userId, const NetworkFlowParam& param);

private:
    int OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) override;
    void Fail();

    NetworkFlowParam m_param{};
    std::atomic<bool> m_failed{false};
};

class CNetworkFlowEngine
    : public CBaseModule<CNetworkFlowSession, kModuleNetworkFlow, CNetworkFlowSession, 512> {
public:
    static int StartNetworkFlowTest(std::int32_t userId, const NetworkFlowParam& param, std::int32_t* handle);
};
