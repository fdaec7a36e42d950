#include "VodFixture.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

namespace {
std::mutex g_lock;
std::condition_variable g_changed;
std::vector<DWORD> g_exceptions;

void ZENT_CALL OnException(DWORD type, LONG, LONG, void*) {
    std::lock_guard<std::mutex> guard(g_lock);
    g_exceptions.push_back(type);
    g_changed.notify_all();
}
}  // namespace

void Be32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

Bytes Pattern(std::uint8_t seed, std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed * 31 + i * 7 + (i >> 8));
    return b;
}

Bytes MediaHeader() {
    Bytes h(40);
    for (std::size_t i = 0; i < h.size(); ++i) h[i] = static_cast<std::uint8_t>(0x49 + i);
    return h;
}

Bytes ByNameReply(std::uint32_t fileLength, const Bytes& header) {
    Bytes r;
    Be32(r, fileLength);
    Be32(r, 600);
    Be32(r, 15000);
    Be32(r, static_cast<std::uint32_t>(header.size()));
    r.insert(r.end(), header.begin(), header.end());
    return r;
}

Bytes ByTimeReply(std::uint64_t length, std::uint32_t headerLength) {
    Bytes r;
    Be32(r, static_cast<std::uint32_t>(length));
    Be32(r, static_cast<std::uint32_t>(length >> 32));
    Be32(r, 0);
    Be32(r, 0);
    Be32(r, 0);
    Be32(r, 0);
    Be32(r, headerLength);
    return r;
}

Bytes HeaderFramePayload(const Bytes& header) {
    Bytes p;
    Be32(p, 0);
    Be32(p, 600);
    Be32(p, 15000);
    Be32(p, static_cast<std::uint32_t>(header.size()));
    p.insert(p.end(), header.begin(), header.end());
    return p;
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

DUZ_AZU_TIME Time(DWORD y, DWORD mo, DWORD d, DWORD h, DWORD mi, DWORD s) {
    return DUZ_AZU_TIME{y, mo, d, h, mi, s};
}

void VodTest::SetUp() {
    EditDevice();
    ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
    ASSERT_TRUE(DUZ_AZU_Init());
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_exceptions.clear();
    }
    DUZ_AZU_SetExceptionCallBack_V30(0, nullptr, &OnException, nullptr);
    user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
}

void VodTest::TearDown() {
    DUZ_AZU_Logout(user);
    DUZ_AZU_Cleanup();
    device.Stop();
    for (const auto& f : files_) std::remove(f.c_str());
}

void VodTest::Serve(const Bytes& startReply, std::vector<Bytes> frames, std::size_t cutAfter) {
    simdev::SimPlayback p;
    p.startReply = startReply;
    p.frames = std::move(frames);
    p.cutAfterFrames = cutAfter;
    device.SetPlayback(std::move(p));
}

bool VodTest::WaitException(DWORD type, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> guard(g_lock);
    return g_changed.wait_for(guard, timeout, [&] {
        for (DWORD t : g_exceptions)
            if (t == type) return true;
        return false;
    });
}

std::vector<DWORD> VodTest::Exceptions() {
    std::lock_guard<std::mutex> guard(g_lock);
    return g_exceptions;
}

std::vector<simdev::SimRequest> VodTest::RequestsOf(std::uint32_t command) const {
    std::vector<simdev::SimRequest> out;
    for (auto& r : device.Requests())
        if (r.command == command) out.push_back(r);
    return out;
}

int VodTest::WaitEnd(LONG handle) {
    const auto until = std::chrono::steady_clock::now() + kWait;
    int pos = -1;
    while (std::chrono::steady_clock::now() < until) {
        pos = DUZ_AZU_GetDownloadPos(handle);
        if (pos == 100 || pos == 200) return pos;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return pos;
}

std::string VodTest::TempName(const char* stem) const {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("vod-") + info->name() + "-" + stem + ".bin";
    std::remove(name.c_str());
    const_cast<VodTest*>(this)->files_.push_back(name);
    return name;
}
