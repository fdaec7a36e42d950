#include "ListenServerTable.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtMutex.h>

#include <memory>
#include <new>

namespace {

constexpr std::uint32_t kColumnMask = 0xFFF;
constexpr std::int32_t kRowShift = 12;
constexpr std::int32_t kNoHandle = -1;

struct ServerTable {
    CZrtMutex lock;
    std::unique_ptr<CListenServer> slots[kListenServerSlots];
};

ServerTable& Table() {
    // Never destroyed: servers are stopped by their owner, never from a static destructor.
    static ServerTable* const table = new ServerTable;
    return *table;
}

}  // namespace

int StartMonitorServer(const ZRT_ADDR_T* address, ServerMessCallBack callback, void* user,
                       ServerTransport transport, std::int32_t* handle, const ListenServerTiming& timing) {
    if (!address || !handle || !callback) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    auto server = std::unique_ptr<CListenServer>(
        new (std::nothrow) CListenServer(*address, callback, user, transport, timing));
    if (!server) {
        SDK_LOG_ERR("StartMonitorServer alloc MonitorServer failed");
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    if (const std::uint32_t error = server->Start()) return Fail(error, -1);
    ServerTable& table = Table();
    CZrtLockGuard guard(&table.lock);
    for (std::int32_t i = 0; i < kListenServerSlots; ++i) {
        if (table.slots[i]) continue;
        table.slots[i] = std::move(server);
        *handle = i;
        return 0;
    }
    guard.Release();
    SDK_LOG_ERR("over the max command array!");
    server->Stop();
    return Fail(DUZ_AZU_ERR_RESOURCES, -1);
}

int StopMonitorServer(std::int32_t handle) {
    std::unique_ptr<CListenServer> server;
    if (handle >= 0 && handle < kListenServerSlots) {
        ServerTable& table = Table();
        CZrtLockGuard guard(&table.lock);
        server = std::move(table.slots[handle]);
    }
    if (!server) {
        if (handle != kNoHandle)
            SDK_LOG_ERR("cmd %x col %d row %d", static_cast<unsigned>(handle),
                        static_cast<int>(handle & kColumnMask), handle >> kRowShift);
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    // Joined under no lock: other servers start and stop meanwhile.
    server->Stop();
    return 0;
}

bool GetMonitorServerAddress(std::int32_t handle, ZRT_ADDR_T* address) {
    if (handle < 0 || handle >= kListenServerSlots || !address) return false;
    ServerTable& table = Table();
    CZrtLockGuard guard(&table.lock);
    if (!table.slots[handle]) return false;
    *address = table.slots[handle]->Address();
    return true;
}
