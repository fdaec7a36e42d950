// The one implementation of the user store.
#include "KeepAlive.h"
#include "Logonoff.h"
#include "UserCtrl.h"

#include <GlobalCtrl.h>
#include <HandleTable.h>
#include <HookRegistry.h>
#include <LinkUsers.h>
#include <SdkLog.h>
#include <qorcrypt/CryWipe.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtMutex.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct UserRecord {
    CZrtMutex dataLock;  // short: guards the blocks below while they are copied
    LoginState state;
    std::uint32_t serial = 0;
    std::atomic<std::uint8_t> keepAliveFailed{0};
    std::atomic<std::uint16_t> sequence{0};
    std::atomic<std::uint32_t> links[kLinkKindCount] = {};
};

class UserCtrlInstance final : public UserCtrl {
public:
    UserCtrlInstance() = default;
    // Never destroyed: threads of the keep-alive may not be joined from a static destructor.
    ~UserCtrlInstance() override = default;

    int CheckUserIndex(std::int32_t id) override {
        if (!Table::InRange(id)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        if (m_table.State(id) != SlotState::Live) return Fail(DUZ_AZU_ERR_USER_NOT_FOUND, -1);
        return 0;
    }

    int AddUser(const LoginState& state, std::int32_t* outId) override {
        CZrtLockGuard guard(&m_tableLock);
        const std::int32_t id = m_table.Reserve();
        if (id < 0) return Fail(DUZ_AZU_ERR_TABLE_FULL, -1);
        if (m_userCount == 0 && StartKeepAlive() != 0) {
            m_table.Unreserve(id);
            return -1;
        }
        UserRecord& r = m_records[id];
        m_table.Attach(id, &r);
        {
            CZrtLockGuard data(&r.dataLock);
            r.state = state;
            r.serial = ++m_serials;
            r.state.session.sequence = 0;
        }
        r.keepAliveFailed = 0;
        r.sequence = state.session.sequence;
        for (auto& c : r.links) c = 0;
        ++m_userCount;
        m_table.Publish(id, id);
        if (outId) *outId = id;
        return 0;
    }

    int RemoveUser(std::int32_t id) override {
        if (!Table::InRange(id)) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        if (!m_table.BeginClose(id)) return Fail(DUZ_AZU_ERR_USER_NOT_FOUND, -1);
        m_table.WaitIdle(id);
        UserRecord& r = m_records[id];
        {
            CZrtLockGuard data(&r.dataLock);
            r.state.Wipe();
            r.state = LoginState{};
        }
        r.keepAliveFailed = 0;
        r.sequence = 0;
        {
            CZrtLockGuard guard(&m_tableLock);
            m_table.Finish(id);
            if (--m_userCount == 0) StopKeepAlive();
        }
        if (!InKeepAliveJob()) JoinStoppedKeepAlives();
        return 0;
    }

    void ForceCloseAllUsers() override {
        for (std::int32_t id = 0; id < static_cast<std::int32_t>(kMaxUsers); ++id) {
            if (m_table.State(id) != SlotState::Live) continue;
            SDK_LOG_DBG("force close links of user[%d]", id);
            CallRegisteredFuncCloseUIDLink(&id);
            RemoveUser(id);
        }
        JoinStoppedKeepAlives();
    }

    std::uint32_t ViewUser(std::int32_t id, UserView& out) override {
        out = UserView{};
        if (!Table::InRange(id)) return DUZ_AZU_ERR_PARAMETER;
        const bool live = Read(id, [&](UserRecord& r) {
            out.id = id;
            out.serial = r.serial;
            out.deviceUserId = r.state.deviceUserId;
            out.deviceVersion = r.state.deviceVersion;
            out.deviceAddr = r.state.deviceAddr;
            out.stream = r.state.stream;
            out.device = r.state.device;
            out.device.bytes[kDevInfoKeepAliveFailed] = r.keepAliveFailed.load();
        });
        if (live) return 0;
        out = UserView{};
        return DUZ_AZU_ERR_USER_NOT_FOUND;
    }
    bool GetLinkFacts(std::int32_t id, UserLinkFacts& out) override {
        out = UserLinkFacts{};
        return Read(id, [&](UserRecord& r) {
            out.deviceUserId = r.state.deviceUserId;
            out.deviceVersion = r.state.deviceVersion;
            out.deviceAddr = r.state.deviceAddr;
            out.capability = r.state.device.bytes[kDevInfoLinkCapability];
            out.serial = r.serial;
        });
    }
    bool GetCredentials(std::int32_t id, Credentials& out) override {
        out.Wipe();
        return Read(id, [&](UserRecord& r) { out = r.state.credentials; });
    }
    bool GetLoginState(std::int32_t id, LoginState& out) override {
        out = LoginState{};
        return Read(id, [&](UserRecord& r) {
            out = r.state;
            out.session.sequence = r.sequence.load();
            out.device.bytes[kDevInfoKeepAliveFailed] = r.keepAliveFailed.load();
        });
    }
    bool GetSessionBlock(std::int32_t id, SessionInfo& out) override {
        out = SessionInfo{};
        return Read(id, [&](UserRecord& r) {
            out = r.state.session;
            out.sequence = r.sequence.load();
        });
    }
    bool GetHeartbeatInfo(std::int32_t id, HeartbeatInfo& out) override {
        out = HeartbeatInfo{};
        return Read(id, [&](UserRecord& r) { out = r.state.heartbeat; });
    }
    bool GetStreamProtocolInfo(std::int32_t id, StreamProtocolInfo& out) override {
        out = StreamProtocolInfo{};
        return Read(id, [&](UserRecord& r) { out = r.state.stream; });
    }
    std::uint32_t GetDeviceUserID(std::int32_t id) override {
        std::uint32_t v = 0;
        Read(id, [&](UserRecord& r) { v = r.state.deviceUserId; });
        return v;
    }
    std::uint32_t GetDeviceVersion(std::int32_t id) override {
        std::uint32_t v = 0;
        Read(id, [&](UserRecord& r) { v = r.state.deviceVersion; });
        return v;
    }
    std::uint8_t GetDevInfoByte(std::int32_t id, DevInfoByte position) override {
        std::uint8_t v = 0;
        if (position >= kDevInfoSize) return 0;
        Read(id, [&](UserRecord& r) {
            v = position == kDevInfoKeepAliveFailed ? r.keepAliveFailed.load()
                                                    : r.state.device.bytes[position];
        });
        return v;
    }
    std::uint8_t GetLinkCapability(std::int32_t id) override {
        return GetDevInfoByte(id, kDevInfoLinkCapability);
    }
    std::uint8_t GetCapabilityBit(std::int32_t id, std::uint32_t index) override {
        if (index >= kCapabilityCount) return 0;
        return GetDevInfoByte(id, static_cast<DevInfoByte>(kDevInfoCapabilities + index));
    }
    std::int16_t GetDevInfoWord100(std::int32_t id) override {
        std::int16_t v = -1;
        Read(id, [&](UserRecord& r) {
            v = static_cast<std::int16_t>(r.state.device.bytes[kDevInfoSegmentKb] |
                                          (r.state.device.bytes[kDevInfoSegmentKb + 1] << 8));
        });
        return v;
    }
    std::int32_t GetDevInfoWord108(std::int32_t id) override {
        std::int32_t v = -1;
        Read(id, [&](UserRecord& r) {
            v = r.state.device.bytes[kDevInfoWord108] | (r.state.device.bytes[kDevInfoWord108 + 1] << 8);
        });
        return v;
    }
    int CopyDeviceInfo(std::int32_t id, DeviceInfo& out) override {
        out = DeviceInfo{};
        if (CheckUserIndex(id) != 0) return -1;
        if (!Read(id, [&](UserRecord& r) {
                out = r.state.device;
                out.bytes[kDevInfoKeepAliveFailed] = r.keepAliveFailed.load();
            }))
            return Fail(DUZ_AZU_ERR_USER_NOT_FOUND, -1);
        return 0;
    }
    std::uint16_t GetSequence(std::int32_t id) override {
        std::uint16_t v = 0;
        Read(id, [&](UserRecord& r) { v = r.sequence.load(); });
        return v;
    }
    std::uint16_t NextSequence(std::int32_t id) override {
        std::uint16_t v = 0;
        Read(id, [&](UserRecord& r) { v = static_cast<std::uint16_t>(r.sequence.fetch_add(1) + 1); });
        return v;
    }
    bool GetLinkCipher(std::int32_t id, bool takeSequence, LinkUserFacts& out) override {
        out = LinkUserFacts{};
        return Read(id, [&](UserRecord& r) {
            out.capability = r.state.device.bytes[kDevInfoLinkCapability];
            std::memcpy(out.sessionKey, r.state.session.challenge.data(), kSessionKeySize);
            if (takeSequence) out.sequence = static_cast<std::uint16_t>(r.sequence.fetch_add(1) + 1);
        });
    }
    bool GetSessionKey(std::int32_t id, std::uint8_t out[kSessionKeySize]) override {
        std::memset(out, 0, kSessionKeySize);
        return Read(
            id, [&](UserRecord& r) { std::memcpy(out, r.state.session.challenge.data(), kSessionKeySize); });
    }

    void SetDevInfoByte56(std::int32_t id, std::uint8_t level) override {
        Read(id, [&](UserRecord& r) { r.state.device.bytes[kDevInfoAbilityLevel] = level; });
    }
    void SetAbilityBlock(std::int32_t id, const std::uint8_t block[kAbilityBlockSize]) override {
        if (!block) return;
        Read(id, [&](UserRecord& r) {
            std::memcpy(r.state.device.bytes.data() + kDevInfoAbilityBlock, block, kAbilityBlockSize);
        });
    }
    bool GetAbilityBlock(std::int32_t id, std::uint8_t out[kAbilityBlockSize]) override {
        if (!out) return false;
        std::memset(out, 0, kAbilityBlockSize);
        return Read(id, [&](UserRecord& r) {
            std::memcpy(out, r.state.device.bytes.data() + kDevInfoAbilityBlock, kAbilityBlockSize);
        });
    }
    void SetHeartbeatRandom(std::int32_t id, std::uint32_t random) override {
        Read(id, [&](UserRecord& r) { r.state.heartbeat.random = random; });
    }
    void SetKeepAliveFailed(std::int32_t id, std::uint32_t serial) override {
        Read(id, [&](UserRecord& r) {
            if (r.serial == serial) r.keepAliveFailed = 1;
        });
    }
    bool ClearKeepAliveFailed(std::int32_t id, std::uint32_t serial) override {
        bool was = false;
        Read(id, [&](UserRecord& r) {
            if (r.serial == serial) was = r.keepAliveFailed.exchange(0) != 0;
        });
        return was;
    }
    bool ReplaceSession(std::int32_t id, std::uint32_t serial, const LoginState& state) override {
        bool replaced = false;
        Read(id, [&](UserRecord& r) {
            if (r.serial != serial) return;
            DeviceInfo device = state.device;
            std::memcpy(device.bytes.data() + kDevInfoAbilityBlock,
                        r.state.device.bytes.data() + kDevInfoAbilityBlock, kAbilityBlockSize);
            device.bytes[kDevInfoAbilityLevel] = r.state.device.bytes[kDevInfoAbilityLevel];
            device.bytes[kDevInfoSegmentKb] = r.state.device.bytes[kDevInfoSegmentKb];
            device.bytes[kDevInfoSegmentKb + 1] = r.state.device.bytes[kDevInfoSegmentKb + 1];
            const Credentials kept = r.state.credentials;
            const ZRT_ADDR_T addr = r.state.deviceAddr;
            r.state = state;
            r.state.credentials = kept;
            r.state.deviceAddr = addr;
            r.state.device = device;
            r.sequence = state.session.sequence;
            replaced = true;
        });
        return replaced;
    }

    int FindUserByAddress(const char* text, std::int32_t* outId) override {
        if (outId) *outId = -1;
        if (!text || !outId) return -1;
        for (std::int32_t id = 0; id < static_cast<std::int32_t>(kMaxUsers); ++id) {
            char mine[ZRT_ADDR_TEXT_MAX + 1] = {};
            bool found = false;
            Read(id, [&](UserRecord& r) {
                found =
                    ZRT_GetAddrString(&r.state.deviceAddr, mine, sizeof mine) && std::strcmp(mine, text) == 0;
            });
            if (found) {
                *outId = id;
                return 0;
            }
        }
        return -1;
    }

    void IncLink(std::int32_t id, LinkKind kind) override {
        const auto k = static_cast<std::uint32_t>(kind);
        if (k >= kLinkKindCount) return;
        m_totals[k].fetch_add(1);
        if (kind != LinkKind::kListen) Read(id, [&](UserRecord& r) { r.links[k].fetch_add(1); });
    }
    void DecLink(std::int32_t id, LinkKind kind) override {
        const auto k = static_cast<std::uint32_t>(kind);
        if (k >= kLinkKindCount) return;
        m_totals[k].fetch_sub(1);
        if (kind != LinkKind::kListen) Read(id, [&](UserRecord& r) { r.links[k].fetch_sub(1); });
    }
    std::uint32_t GetUserLinks(std::int32_t id, LinkKind kind) override {
        const auto k = static_cast<std::uint32_t>(kind);
        std::uint32_t v = 0;
        if (k < kLinkKindCount) Read(id, [&](UserRecord& r) { v = r.links[k].load(); });
        return v;
    }
    std::uint32_t GetLinkTotal(LinkKind kind) override {
        const auto k = static_cast<std::uint32_t>(kind);
        return k < kLinkKindCount ? m_totals[k].load() : 0;
    }
    std::uint32_t GetUserCount() override {
        CZrtLockGuard guard(&m_tableLock);
        return m_userCount;
    }

    void SetKeepAlivePeriod(std::uint32_t ms) override {
        m_period = ms;
        CZrtLockGuard guard(&m_tableLock);
        if (m_keepAlive) m_keepAlive->Rearm();
    }
    std::uint32_t GetKeepAlivePeriod() override { return m_period.load(); }

    std::uint32_t SnapshotUsers(std::int32_t ids[kMaxUsers], std::uint32_t serials[kMaxUsers]) override {
        std::uint32_t n = 0;
        for (std::int32_t id = 0; id < static_cast<std::int32_t>(kMaxUsers); ++id) {
            std::uint32_t serial = 0;
            if (Read(id, [&](UserRecord& r) { serial = r.serial; })) {
                ids[n] = id;
                serials[n++] = serial;
            }
        }
        return n;
    }

    void JoinStoppedKeepAlives() override {
        std::vector<std::unique_ptr<CKeepAliveRunner>> stopped;
        {
            CZrtLockGuard guard(&m_tableLock);
            stopped.swap(m_stopped);
        }
        for (auto& runner : stopped) runner->Join();
    }

private:
    using Table = CHandleTable<UserRecord, kMaxUsers>;

    // Runs f on the record under its data lock while holding a counted reference.
    template <typename F>
    bool Read(std::int32_t id, F&& f) {
        CHandleRef<UserRecord> ref = m_table.Acquire(id);
        if (!ref) return false;
        CZrtLockGuard data(&ref->dataLock);
        f(*ref);
        return true;
    }

    // Under the table lock.
    int StartKeepAlive() {
        auto runner = std::make_unique<CKeepAliveRunner>(this);
        if (runner->Start() != 0) return -1;
        m_keepAlive = std::move(runner);
        return 0;
    }
    void StopKeepAlive() {
        if (!m_keepAlive) return;
        m_keepAlive->RequestStop();
        m_stopped.push_back(std::move(m_keepAlive));
    }

    Table m_table;
    UserRecord m_records[kMaxUsers];
    CZrtMutex m_tableLock;
    std::uint32_t m_userCount = 0;
    std::uint32_t m_serials = 0;
    std::atomic<std::uint32_t> m_totals[kLinkKindCount] = {};
    std::atomic<std::uint32_t> m_period{kKeepAlivePeriodMs};
    std::unique_ptr<CKeepAliveRunner> m_keepAlive;
    std::vector<std::unique_ptr<CKeepAliveRunner>> m_stopped;
};

UserCtrlInstance* g_store = nullptr;

void UserCtrlExitHook() {
    GetUserCtrl()->ForceCloseAllUsers();
}

std::uint32_t CheckUserHook(std::int32_t id, UserView* view) {
    if (!CHandleTable<UserRecord, kMaxUsers>::InRange(id)) return DUZ_AZU_ERR_PARAMETER;
    if (!g_store) return DUZ_AZU_ERR_USER_NOT_FOUND;
    if (view) return g_store->ViewUser(id, *view);
    UserLinkFacts facts;
    return g_store->GetLinkFacts(id, facts) ? 0 : DUZ_AZU_ERR_USER_NOT_FOUND;
}

bool LookUpHook(std::int32_t id, bool takeSequence, LinkUserFacts* out) {
    return GetUserCtrl()->GetLinkCipher(id, takeSequence, *out);
}

void StoreRandomHook(std::int32_t id, std::uint32_t random) {
    GetUserCtrl()->SetHeartbeatRandom(id, random);
}

// Before any export can run, IDs are checked against the store.
const bool g_registered = [] {
    RegisterUserCheck(&CheckUserHook);
    LinkUserHooks hooks;
    hooks.lookup = &LookUpHook;
    hooks.storeHeartbeatRandom = &StoreRandomHook;
    RegisterLinkUserHooks(hooks);
    InstallSessionRecovery();
    return true;
}();

}  // namespace

UserCtrl* GetUserCtrl() {
    static UserCtrlInstance* store = [] {
        auto* s = new UserCtrlInstance();
        g_store = s;
        RegisterExitHook(&UserCtrlExitHook);
        return s;
    }();
    (void)g_registered;
    return store;
}
