#pragma once

#include "LoopbackPeer.h"

#include <GlobalCtrl.h>
#include <LinkUsers.h>
#include <zrt/ZrtTime.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

// The SDK is started once for the whole program, so that every thread keeps its own last error.
class LinkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static const bool started = GetGlobalCtrl()->Init() == 0;
        ASSERT_TRUE(started);
    }
    void TearDown() override { RegisterLinkUserHooks({}); }
};

// Users of the link tests: user 7 asks for enciphered links under a known key.
struct TestUsers {
    static constexpr std::int32_t kEncrypted = 7;
    static constexpr std::int32_t kPlain = 8;
    static inline std::uint8_t key[16] = {0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87,
                                          0x98, 0xA9, 0xBA, 0xCB, 0xDC, 0xED, 0xFE, 0x0F};
    static inline std::atomic<std::uint16_t> sequence{0x1234};
    static inline std::atomic<std::uint32_t> storedRandom{0};

    static bool Lookup(std::int32_t user, bool take, LinkUserFacts* out) {
        if (user != kEncrypted && user != kPlain) return false;
        out->capability = user == kEncrypted ? 0x80 | 0x40 : 0x40;
        std::memcpy(out->sessionKey, key, 16);
        if (take) out->sequence = sequence.fetch_add(1);
        return true;
    }
    static void Store(std::int32_t, std::uint32_t random) { storedRandom = random; }
    static void Install() { RegisterLinkUserHooks({&Lookup, &Store}); }
};

// A device that answers one request (or content message) with bytes whose length says more
// than follows, then keeps silent until the link shuts its end or kSilenceMs pass.
class CLyingDevice {
public:
    static constexpr std::uint32_t kSilenceMs = 3000;

    explicit CLyingDevice(Bytes lie)
        : m_peer([this, lie = std::move(lie)](CPeerConn& c, int) {
              c.RecvRequest();
              c.Send(lie);
              const std::uint64_t sent = ZRT_GetTimeTickMs();
              c.WaitClosed(kSilenceMs);
              m_shutAfterMs = ZRT_GetTimeTickMs() - sent;
          }) {}
    LinkParam Link(std::uint32_t command, std::int32_t user) const {
        LinkParam p = m_peer.Link(command);
        p.sdkUserId = user;
        return p;
    }
    // How long after the lie the link shut its end (kSilenceMs or more: it did not).
    std::uint64_t ShutAfterMs() {
        m_peer.Join();
        return m_shutAfterMs.load();
    }

private:
    std::atomic<std::uint64_t> m_shutAfterMs{0};
    CLoopbackPeer m_peer;
};
