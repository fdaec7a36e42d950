#include "ListenEngine.h"

#include <DeferredTeardown.h>
#include <GlobalCtrl.h>
#include <HookRegistry.h>
#include <ListenAlarmer.h>
#include <ListenServerTable.h>
#include <MsgCallBack.h>
#include <SdkLog.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtMutex.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr char kAnyAddress[] = "0.0.0.0";
constexpr std::size_t kAddressText = 128;
constexpr std::int32_t kSingleSlot = kListenSessions;  // the manager session's slot

class CListenSession;
// The session whose message this thread is dispatching, if any.
thread_local const CListenSession* t_dispatching = nullptr;

class CListenSession {
public:
    CListenSession(const char* address, std::uint16_t port, const ListenTarget& target)
        : m_port(port), m_target(target) {
        CopyAddress(address, m_address);
    }

    static void CopyAddress(const char* address, char (&out)[kAddressText]) {
        std::memset(out, 0, sizeof out);
        const char* text = address ? address : kAnyAddress;
        const void* end = std::memchr(text, '\0', kAddressText - 1);
        std::memcpy(out, text, end ? static_cast<const char*>(end) - text : kAddressText - 1);
    }

    bool IsSameAddress(const char* address, std::uint16_t port) const {
        char text[kAddressText];
        CopyAddress(address, text);
        return port == m_port && std::strcmp(text, m_address) == 0;
    }

    // 0, or the last error to report.
    std::uint32_t Start() {
        const int family = std::strchr(m_address, ':') ? ZRT_AF_INET6 : 2;
        ZRT_ADDR_T address{};
        if (ZRT_MakeAddrByString(family, m_address, m_port, &address) != 0) {
            SDK_LOG_DBG("Listen ip or port error!");
            return DUZ_AZU_ERR_PARAMETER;
        }
        if (StartMonitorServer(&address, OnServerMessage, this, ServerTransport::Tcp, &m_server) != 0) {
            SDK_LOG_DBG("Start Monitor Server failed!");
            return DUZ_AZU_ERR_LISTEN;
        }
        return 0;
    }

    // Returns once no message of this session is being dispatched.
    void Stop() {
        if (m_server < 0) return;
        StopMonitorServer(m_server);
        m_server = -1;
    }

    ~CListenSession() { Stop(); }

    // Delivers nothing more; for a stop from the session's own callback.
    void Silence() { m_silenced = true; }

private:
    static void OnServerMessage(const ZRT_ADDR_T* peer, void* user, const std::uint8_t* buffer,
                                std::uint32_t length, std::uint32_t status) {
        const auto* session = static_cast<CListenSession*>(user);
        if (status != 0 || session->m_silenced) return;
        t_dispatching = session;
        ListenRecvDispatch(session->m_target, buffer, length, *peer);
        t_dispatching = nullptr;
    }

    char m_address[kAddressText];
    std::uint16_t m_port;
    ListenTarget m_target;
    std::int32_t m_server = -1;
    std::atomic<bool> m_silenced{false};
};

void Teardown(void* session) {
    delete static_cast<CListenSession*>(session);
}

struct ListenTable {
    CZrtMutex lock;
    std::unique_ptr<CListenSession> slots[kListenSessions + 1];
    std::int32_t last = -1;
};

ListenTable& Table() {
    static ListenTable* const table = new ListenTable;  // never destroyed: no join at exit
    return *table;
}

// Starts a session and publishes it in `slot` (or the next free table slot when slot is -1).
std::int32_t StartSession(const char* address, std::uint16_t port, const ListenTarget& target,
                          std::int32_t slot) {
    ListenTable& table = Table();
    CZrtLockGuard guard(&table.lock);
    for (const auto& s : table.slots)
        if (s && s->IsSameAddress(address, port)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (slot < 0) {
        for (std::int32_t probe = 1; probe <= kListenSessions && slot < 0; ++probe) {
            const std::int32_t i = (table.last + probe) % kListenSessions;
            if (!table.slots[i]) slot = i;
        }
        if (slot < 0) return Fail(DUZ_AZU_ERR_TABLE_FULL, -1);
    } else if (table.slots[slot]) {
        return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    }
    auto session = std::unique_ptr<CListenSession>(new (std::nothrow) CListenSession(address, port, target));
    if (!session) return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    // The server starts under the table lock so that two starts cannot both pass the duplicate
    // test; starting joins nothing.
    if (const std::uint32_t error = session->Start()) return Fail(error, -1);
    GetUserCtrl()->IncLink(-1, LinkKind::kListen);
    table.slots[slot] = std::move(session);
    if (slot < kListenSessions) table.last = slot;
    return slot;
}

int StopSession(std::int32_t slot) {
    std::unique_ptr<CListenSession> session;
    {
        ListenTable& table = Table();
        CZrtLockGuard guard(&table.lock);
        session = std::move(table.slots[slot]);
    }
    if (!session) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    // Out of the table it delivers nothing more, even while a deferred teardown still runs.
    GetUserCtrl()->DecLink(-1, LinkKind::kListen);
    if (t_dispatching == session.get()) {
        // Called from this session's own callback: its server cannot be joined from here.
        session->Silence();
        // The final clean-up waits for this teardown.
        RunTeardownElsewhere(Teardown, session.release());
        return 0;
    }
    session->Stop();  // joined under no lock
    return 0;
}

}  // namespace

std::int32_t StartListenV30(const char* address, std::uint16_t port, DUZ_AZU_MESSAGECALLBACK_V30 callback,
                            void* user) {
    const std::int32_t handle = StartSession(address, port, ListenTarget{callback, user, false}, -1);
    if (handle >= 0) SDK_LOG_INF("Start listen at %s :%d!", address ? address : kAnyAddress, port);
    return handle;
}

int StopListenV30(std::int32_t handle) {
    if (handle < 0 || handle >= kListenSessions) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return StopSession(handle);
}

int StartListen(const char* address, std::uint16_t port) {
    return StartSession(address, port, ListenTarget{nullptr, nullptr, true}, kSingleSlot) < 0 ? -1 : 0;
}

int StopListen() {
    return StopSession(kSingleSlot);
}

void ListenCleanupHook() {
    for (std::int32_t slot = 0; slot <= kListenSessions; ++slot) StopSession(slot);
    DestroyMsgCallBack();
}

namespace {

// The logged-in user whose device address reads as `address`, and that device's port.
std::int32_t FindListenUser(const char* address, std::uint16_t* port) {
    std::int32_t id = -1;
    UserCtrl* users = GetUserCtrl();
    if (!users || users->FindUserByAddress(address, &id) != 0) return -1;
    UserLinkFacts facts;
    if (port && users->GetLinkFacts(id, facts)) *port = ZRT_GetAddrPort(&facts.deviceAddr);
    return id;
}

const bool g_cleanupRegistered =
    (RegisterCleanupHook(0, ListenCleanupHook), RegisterListenUserLookup(FindListenUser), true);

}  // namespace
