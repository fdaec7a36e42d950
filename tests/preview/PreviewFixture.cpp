#include "PreviewFixture.h"

#include <DeviceExchange.h>
#include <HookRegistry.h>
#include <zrt/ZrtAddr.h>

#include <cstdio>
#include <cstring>

namespace {
std::uint16_t g_port = 0;
std::mutex g_exceptionLock;
std::condition_variable g_exceptionChanged;
std::vector<DWORD> g_exceptions;

std::mutex g_factsLock;
PreviewDeviceFacts g_facts;

// User 0's view: the device on loopback and the facts the test gives it, each in the place the
// user store keeps it.
void FillView(UserView& view) {
    std::lock_guard<std::mutex> guard(g_factsLock);
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", g_port, &view.deviceAddr);
    view.deviceUserId = 0x4D2;
    view.deviceVersion = 0x0300209C;
    view.stream.word = g_facts.streamProtocolWord;
    view.stream.nibble = g_facts.streamCapability;
    view.device.bytes[55] = g_facts.devInfo55;
    view.device.bytes[57] = g_facts.devInfo57;
    view.device.bytes[90] = g_facts.devInfo90;
    view.device.bytes[92] = g_facts.devInfo92;
    view.device.bytes[93] = g_facts.devInfo93;
}

std::atomic<int> g_relogons{0};
bool Relogon(std::int32_t userId, LinkParam&) {
    ++g_relogons;
    return userId == 0;
}

bool Credential(std::int32_t userId, char* out, std::size_t cap) {
    if (userId != 0) return false;
    std::snprintf(out, cap, "%s", "admin:12345");
    return true;
}

// The live views here belong to user 0, whom this check describes; the user store, which
// checks IDs in the product, holds nobody.
std::atomic<int> g_userViews{0};
std::uint32_t OnlyUserZero(std::int32_t id, UserView* view) {
    if (view) ++g_userViews;
    if (id != 0) return DUZ_AZU_ERR_USER_NOT_FOUND;
    if (view) {
        view->id = id;
        FillView(*view);
    }
    return 0;
}

void Notify(std::uint32_t type, std::int32_t, std::int32_t) {
    std::lock_guard<std::mutex> guard(g_exceptionLock);
    g_exceptions.push_back(type);
    g_exceptionChanged.notify_all();
}
}  // namespace

void Received::Add(DWORD type, const unsigned char* data, DWORD length) {
    std::lock_guard<std::mutex> guard(lock);
    pieces.emplace_back(type, simdev::Bytes(data, data + length));
    if (type == DUZ_AZU_STREAMDATA) dataBytes += length;
    changed.notify_all();
}

bool Received::WaitDataBytes(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> guard(lock);
    return changed.wait_for(guard, timeout, [&] { return dataBytes >= count; });
}

bool Received::WaitHeads(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> guard(lock);
    return changed.wait_for(guard, timeout, [&] {
        std::size_t heads = 0;
        for (const auto& p : pieces) heads += p.first == DUZ_AZU_SYSHEAD;
        return heads >= count;
    });
}

simdev::Bytes Received::Data() {
    std::lock_guard<std::mutex> guard(lock);
    simdev::Bytes all;
    for (const auto& p : pieces)
        if (p.first == DUZ_AZU_STREAMDATA) all.insert(all.end(), p.second.begin(), p.second.end());
    return all;
}

std::size_t Received::Heads() {
    std::lock_guard<std::mutex> guard(lock);
    std::size_t heads = 0;
    for (const auto& p : pieces) heads += p.first == DUZ_AZU_SYSHEAD;
    return heads;
}

void ZENT_CALL RecordData(LONG, DWORD type, unsigned char* buffer, DWORD length, void* user) {
    static_cast<Received*>(user)->Add(type, buffer, length);
}

void PreviewTest::SetUp() {
    ASSERT_TRUE(DUZ_AZU_Init());
    ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
    g_port = device.Port();
    {
        std::lock_guard<std::mutex> guard(g_exceptionLock);
        g_exceptions.clear();
    }
    PreviewUserHooks hooks;
    hooks.notifyException = &Notify;
    hooks.credential = &Credential;
    g_relogons = 0;
    g_userViews = 0;
    EditFacts([](PreviewDeviceFacts& f) { f = PreviewDeviceFacts{}; });
    RegisterPreviewUserHooks(hooks);
    RegisterUserCheck(&OnlyUserZero);
    SetSessionRecovery(&Relogon);
    device.EditStream([](simdev::SimStream& s) {
        const char head[] = "IMRQ";
        std::memcpy(s.mediaHeader.data(), head, 4);
        for (std::size_t i = 4; i < s.mediaHeader.size(); ++i)
            s.mediaHeader[i] = static_cast<std::uint8_t>(i * 7);
    });
}

int PreviewTest::UserViews() {
    return g_userViews.load();
}

int PreviewTest::Relogons() {
    return g_relogons.load();
}

void PreviewTest::EditFacts(const std::function<void(PreviewDeviceFacts&)>& edit) {
    std::lock_guard<std::mutex> guard(g_factsLock);
    edit(g_facts);
}

void PreviewTest::StartPushing(simdev::Bytes piece, std::chrono::milliseconds period) {
    pushing_ = true;
    pusher_ = std::thread([this, piece, period] {
        while (pushing_) {
            device.PushStream(piece);
            std::this_thread::sleep_for(period);
        }
    });
}

void PreviewTest::StopPushing() {
    pushing_ = false;
    if (pusher_.joinable()) pusher_.join();
}

void PreviewTest::TearDown() {
    StopPushing();
    device.Stop();
    RegisterPreviewUserHooks(PreviewUserHooks{});
    SetSessionRecovery({});
    DUZ_AZU_Cleanup();
}

void PreviewTest::SetStream(std::vector<simdev::Bytes> pieces, std::chrono::milliseconds repeat) {
    pieces_ = pieces;
    device.EditStream([&](simdev::SimStream& s) {
        s.pieces = pieces;
        s.repeat = repeat;
    });
}

simdev::Bytes PreviewTest::Head() const {
    const auto head = device.GetStream().mediaHeader;
    return simdev::Bytes(head.begin(), head.end());
}

simdev::Bytes PreviewTest::StreamBytes() const {
    simdev::Bytes all;
    for (const auto& p : pieces_) all.insert(all.end(), p.begin(), p.end());
    return all;
}

DUZ_AZU_PREVIEWINFO PreviewTest::Request(bool blocking) const {
    DUZ_AZU_PREVIEWINFO r;
    std::memset(&r, 0, sizeof(r));
    r.lChannel = 1;
    r.bBlocked = blocking ? 1 : 0;
    return r;
}

bool PreviewTest::WaitException(DWORD type, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> guard(g_exceptionLock);
    return g_exceptionChanged.wait_for(guard, timeout, [&] {
        for (DWORD e : g_exceptions)
            if (e == type) return true;
        return false;
    });
}

std::vector<DWORD> PreviewTest::Exceptions() {
    std::lock_guard<std::mutex> guard(g_exceptionLock);
    return g_exceptions;
}

std::vector<simdev::SimRequest> PreviewTest::RequestsOf(std::uint32_t command) const {
    std::vector<simdev::SimRequest> out;
    for (const auto& r : device.Requests())
        if (r.kind == simdev::SimRequestKind::kCommand && r.command == command) out.push_back(r);
    return out;
}
