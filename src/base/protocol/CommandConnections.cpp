#include "CommandConnections.h"

#include "ICommandInterface.h"
#include "ProtocolProxy.h"

#include <DeferredTeardown.h>
#include <GlobalCtrl.h>
#include <HandleTable.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtMutex.h>

#include <atomic>
#include <new>

namespace {

struct Connection;
using Row = CHandleTable<Connection, kCommandColumns>;

struct Connection {
    ICommandInterface* link = nullptr;
    LinkDataCallBack callback = nullptr;
    void* context = nullptr;
    Row* row = nullptr;
    std::int32_t column = 0;
    CZrtMutex control;  // serialises stop and close of one handle
};

struct Table {
    Row rows[kCommandRows];
    std::atomic<std::uint32_t> lastRow{0};
};

// Built on first use and never destroyed: no static destructor may join a receive thread.
Table& T() {
    static Table* const table = new Table;
    return *table;
}

bool SplitHandle(std::int32_t handle, std::uint32_t& row, std::int32_t& column) {
    if (handle < 0 || static_cast<std::uint32_t>(handle) / kCommandColumns >= kCommandRows) return false;
    row = static_cast<std::uint32_t>(handle) / kCommandColumns;
    column = static_cast<std::int32_t>(static_cast<std::uint32_t>(handle) % kCommandColumns);
    return true;
}

void LogBadHandle(std::int32_t handle) {
    if (handle != -1)
        SDK_LOG_ERR("cmd %x col %d row %d", static_cast<unsigned>(handle),
                    static_cast<int>(static_cast<std::uint32_t>(handle) % kCommandColumns),
                    static_cast<int>(static_cast<std::uint32_t>(handle) / kCommandColumns));
}

// A counted reference to a live connection; empty with 17 for a bad, free or closing handle.
CHandleRef<Connection> Find(std::int32_t handle) {
    std::uint32_t row = 0;
    std::int32_t column = 0;
    CHandleRef<Connection> ref;
    if (SplitHandle(handle, row, column)) ref = T().rows[row].Acquire(column);
    if (!ref) {
        LogBadHandle(handle);
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
    }
    return ref;
}

// Every delivery runs inside a callback scope of its handle: none starts once a close began,
// and a close from inside one is recognised.
int Trampoline(void* context, std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    auto* c = static_cast<Connection*>(context);
    CCallbackScope scope(c->row->Word(c->column), c->row, c->column);
    if (!scope.Entered()) return 0;
    return c->callback(c->context, buffer, length, status);
}

void Destroy(Connection* c) {
    c->link->SetRecvDataCallBack(nullptr, nullptr);
    c->row->WaitIdle(c->column);
    DestroyCommandInstance(c->link);
    Row* row = c->row;
    const std::int32_t column = c->column;
    delete c;
    row->Finish(column);
}

void DestroyLater(void* context) {
    RunTeardownElsewhere([](void* c) { Destroy(static_cast<Connection*>(c)); }, context);
}

template <typename Op>
int WithLink(std::int32_t handle, Op op) {
    CHandleRef<Connection> ref = Find(handle);
    return ref ? op(*ref->link) : -1;
}

// Takes a slot in the next row that has one. -2 when every row is full.
std::int32_t ReserveSlot(std::uint32_t& rowIndex) {
    Table& t = T();
    for (std::uint32_t probe = 0; probe < kCommandRows; ++probe) {
        rowIndex = (t.lastRow.fetch_add(1) + 1) % kCommandRows;
        const std::int32_t column = t.rows[rowIndex].Reserve();
        if (column >= 0) return column;
    }
    return Row::kFull;
}

}  // namespace

int OpenCommandConnection(const LinkParam* param, LinkDataCallBack callback, void* context,
                          std::int32_t* handle) {
    if (!param || !handle) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    *handle = -1;
    ICommandInterface* link = CreateCommandInstance(param);
    if (!link) {
        SDK_LOG_ERR("CreateCommandInstance failed!");
        SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
        return -1;
    }
    if (link->InitLink(param) != 0) {
        DestroyCommandInstance(link);
        return -1;
    }
    std::uint32_t rowIndex = 0;
    const std::int32_t column = ReserveSlot(rowIndex);
    auto* c = column >= 0 ? new (std::nothrow) Connection : nullptr;
    if (!c) {
        if (column >= 0)
            T().rows[rowIndex].Unreserve(column);
        else
            SDK_LOG_ERR("over the max command array!");
        link->CloseLink();
        DestroyCommandInstance(link);
        SdkSetLastError(column >= 0 ? DUZ_AZU_ERR_RESOURCES : DUZ_AZU_ERR_TABLE_FULL);
        return -1;
    }
    c->link = link;
    c->callback = callback;
    c->context = context;
    c->row = &T().rows[rowIndex];
    c->column = column;
    c->row->Attach(column, c);
    if (callback && link->SetRecvDataCallBack(&Trampoline, c) != 0) {
        link->CloseLink();
        DestroyCommandInstance(link);
        delete c;
        T().rows[rowIndex].Unreserve(column);
        return -1;
    }
    c->row->Publish(column, param->sdkUserId);
    *handle = CommandHandle(rowIndex, static_cast<std::uint32_t>(column));
    SDK_LOG_INF("[%x] OpenCommandConnection ptr=%p", static_cast<unsigned>(*handle),
                static_cast<void*>(link));
    return 0;
}

int AttachRecvCallBack(std::int32_t handle, LinkDataCallBack callback, void* context) {
    CHandleRef<Connection> ref = Find(handle);
    if (!ref) return -1;
    if (!callback) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    CZrtLockGuard guard(&ref->control);
    ref->callback = callback;
    ref->context = context;
    return ref->link->SetRecvDataCallBack(&Trampoline, ref.Get());
}

int StopLinkInConnection(std::int32_t handle) {
    CHandleRef<Connection> ref = Find(handle);
    if (!ref) return -1;
    CZrtLockGuard guard(&ref->control);
    ref->link->EnableRecvCallBack(0);
    SDK_LOG_INF("[StopLinkInConnection] this=%p, cmd_id=%#x", static_cast<void*>(ref->link),
                static_cast<unsigned>(handle));
    ref->link->StopLinkInConnection();
    ref->link->SetRecvDataCallBack(nullptr, nullptr);
    return 0;
}

int CloseCommandConnection(std::int32_t handle, bool remove) {
    if (!remove) {
        CHandleRef<Connection> ref = Find(handle);
        if (!ref) return -1;
        CZrtLockGuard guard(&ref->control);
        ref->link->EnableRecvCallBack(0);
        ref->link->CloseLink();
        ref->link->SetRecvDataCallBack(nullptr, nullptr);
        return 0;
    }
    std::uint32_t row = 0;
    std::int32_t column = 0;
    Connection* c = SplitHandle(handle, row, column) ? T().rows[row].BeginClose(column) : nullptr;
    if (!c) {
        LogBadHandle(handle);
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    {
        CZrtLockGuard guard(&c->control);
        c->link->EnableRecvCallBack(0);
        c->link->CloseLink();
    }
    // From the link's own callback: silenced now, torn down once the callback has returned.
    if (CCallbackScope::IsInside(c->row, column)) {
        CCallbackScope::DeferTeardown(c->row, column, &DestroyLater, c);
        return 0;
    }
    Destroy(c);
    return 0;
}

int PauseResumeRecv(std::int32_t handle, std::uint32_t resume) {
    return WithLink(handle, [&](ICommandInterface& l) { return l.PauseResumeRecv(resume); });
}
int ResetLinkParam(std::int32_t handle, const LinkParam* param) {
    return WithLink(handle, [&](ICommandInterface& l) { return l.ResetLinkParam(param); });
}
int EnableRecvCallBack(std::int32_t handle, std::uint32_t enable) {
    return WithLink(handle, [&](ICommandInterface& l) { return l.EnableRecvCallBack(enable); });
}
int SendCommandWithRecv(std::int32_t handle, std::uint32_t command, SendDesc* send, RecvDesc* recv) {
    return WithLink(handle, [&](ICommandInterface& l) {
        SDK_LOG_INF("[%x] ptr=%p SendCommandWithRecv cmd [%x]", static_cast<unsigned>(handle),
                    static_cast<void*>(&l), command);
        return l.SendCommandWithRecv(command, send, recv);
    });
}
int SendHeaderWithoutRecv(std::int32_t handle, std::uint32_t command, SendDesc* send) {
    return WithLink(handle, [&](ICommandInterface& l) { return l.SendHeaderWithoutRecv(command, send); });
}
int SendContentWithRecv(std::int32_t handle, SendDesc* send, RecvDesc* recv) {
    return WithLink(handle, [&](ICommandInterface& l) { return l.SendContentWithRecv(send, recv); });
}
int SendContentWithoutRecv(std::int32_t handle, SendDesc* send, std::uint32_t waitMs) {
    return WithLink(handle, [&](ICommandInterface& l) { return l.SendContentWithoutRecv(send, waitMs); });
}
int SendsContentInClear(std::int32_t handle) {
    return WithLink(handle, [](ICommandInterface& l) { return l.SendsContentInClear(); }) == 1 ? 1 : 0;
}
int FreeRecvBuffer(std::int32_t handle) {
    return WithLink(handle, [&](ICommandInterface& l) { return l.FreeRecvBuffer(); });
}
int ScaleUpSocketBuffer(std::int32_t handle, std::uint32_t sendFactor, std::uint32_t recvFactor) {
    return WithLink(handle,
                    [&](ICommandInterface& l) { return l.ScaleUpSocketBuffer(sendFactor, recvFactor); });
}
int SetLinkRecvTimeOut(std::int32_t handle, std::uint32_t ms) {
    return WithLink(handle, [&](ICommandInterface& l) { return l.SetLinkRecvTimeOut(ms); });
}
int AbandonRecvData(std::int32_t handle) {
    return WithLink(handle, [&](ICommandInterface& l) { return l.AbandonRecvData(); });
}
int SendSTDCommandWithRecv(std::int32_t handle, std::uint32_t command, SendDesc* request, SendDesc* input,
                           RecvDesc* recv) {
    return WithLink(handle, [&](ICommandInterface& l) {
        return l.SendSTDCommandWithRecv(command, request, input, recv);
    });
}
int SetSTDReplyLimit(std::int32_t handle, std::uint32_t inputLimit, std::uint32_t notSupported) {
    return WithLink(handle,
                    [&](ICommandInterface& l) { return l.SetSTDReplyLimit(inputLimit, notSupported); });
}

std::int32_t OpenCommandConnectionCount() {
    std::int32_t count = 0;
    for (const Row& row : T().rows) count += row.LiveCount();
    return count;
}
