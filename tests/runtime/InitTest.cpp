/*
 * Tests the counted start and stop of the runtime, and the adapter and name lookups made between
 * the two. ZRT_Init and ZRT_Init2 raise one shared count, and the stop that brings it to 0
 * switches the log outputs off, which a hook records in g_logCalls. A start without its stop would
 * carry over into the next test, so the early exits stop the runtime first.
 */
#include <zrt/ZrtAdapter.h>
#include <zrt/ZrtInit.h>
#include <zrt/ZrtSocket.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::uint32_t> g_logCalls;

int RecordLogOutput(std::uint32_t flags, const char* /*directory*/) {
    g_logCalls.push_back(flags);
    return 0;
}

}  // namespace

TEST(Init, CountedStartsShareOneCountAndTheLastStopEndsTheLog) {
    g_logCalls.clear();
    ZRT_SetLogOutputHook(&RecordLogOutput);
    EXPECT_EQ(ZRT_GetVersion(), 0x0101000Cu);

    ASSERT_EQ(ZRT_Init(), 0);
    ASSERT_EQ(ZRT_Init2(), 0);
    // The count goes from 2 to 1 here and reaches 0 with ZRT_Fini2 below; either stop can end
    // either start.
    ZRT_Fini();
    EXPECT_TRUE(g_logCalls.empty()) << "one start is still counted";
    ZRT_SOCKET s = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, 0);
    EXPECT_NE(s, ZRT_INVALID_SOCKET) << "the socket layer is still up";
    ZRT_CloseSocket(s, 0);
    ZRT_Fini2();
    EXPECT_EQ(g_logCalls, std::vector<std::uint32_t>{0}) << "the last stop switches the outputs off";

    ZRT_Fini();  // without a start: ignored, the count does not wrap
    EXPECT_EQ(g_logCalls.size(), 1u);
    ASSERT_EQ(ZRT_Init(), 0);
    ZRT_Fini();
    EXPECT_EQ(g_logCalls.size(), 2u) << "a restart after a full stop stops once again";
    // Removes the test's hook, so that the call below and later stops no longer reach g_logCalls.
    ZRT_SetLogOutputHook(nullptr);
    EXPECT_EQ(ZRT_SetLogOutput(0, nullptr), 0);
}

TEST(Init, AdaptersAndTheirHardwareAddresses) {
    ASSERT_EQ(ZRT_Init(), 0);
    ZRT_ADAPTER_T* list = nullptr;
    if (ZRT_GetAdapterInfo(&list) != 0) {
        // GTEST_SKIP returns from the test, so the stop has to come before it.
        ZRT_Fini();
        GTEST_SKIP() << "the system gives no adapter list here";
    }
    std::uint8_t mac[8];
    // The length works both ways: the room in mac going in, the bytes written coming out. It is
    // therefore set again before each call.
    std::uint32_t length = 0;
    EXPECT_EQ(ZRT_GetMacAddr("1.2.3.4", mac, &length), -1) << "no room";
    length = 8;
    // This address belongs to a block reserved for documentation, so no adapter should carry it.
    EXPECT_EQ(ZRT_GetMacAddr("203.0.113.254", mac, &length), -1) << "no such adapter";

    bool checked = false;
    for (const ZRT_ADAPTER_T* a = list; a && !checked; a = a->pNext) {
        EXPECT_LE(a->dwAddrLen, 8u);
        // Such an adapter has nothing to compare, so the search goes on to the next one.
        if (!a->pIpList || a->dwAddrLen == 0) continue;
        length = 8;
        ASSERT_EQ(ZRT_GetMacAddr(a->pIpList->szAddr, mac, &length), 0) << a->pIpList->szAddr;
        EXPECT_EQ(length, a->dwAddrLen);
        EXPECT_EQ(std::memcmp(mac, a->byAddr, length), 0);
        // One byte less than the address needs, for example 5 for a 6-byte address.
        length = a->dwAddrLen - 1;
        EXPECT_EQ(ZRT_GetMacAddr(a->pIpList->szAddr, mac, &length), -1) << "short room is refused";
        ZRT_IF_STAT_T stat{};
        stat.dwIndex = a->dwIndex;
        EXPECT_EQ(ZRT_GetIfStatistics(&stat), 0);
        checked = true;
    }
    ZRT_FreeAdapterInfo(list);
    ZRT_Fini();
    if (!checked) GTEST_SKIP() << "no adapter with an IPv4 address and a hardware address";
}

TEST(Init, ResolvesNumericNames) {
    ASSERT_EQ(ZRT_Init(), 0);
    ZRT_ADDRINFO_T hints{};
    hints.iFamily = ZRT_AF_INET6;
    hints.iSockType = ZRT_SOCK_STREAM;
    hints.iFlags = 4;  // numeric host only
    ZRT_ADDRINFO_T* list = nullptr;
    ASSERT_EQ(ZRT_GetAddrInfo("::1", "554", &hints, &list), 0);
    ASSERT_NE(list, nullptr);
    // 23 is the number Windows gives IPv6. The test expects it on other platforms too, where the
    // system's own number differs.
    EXPECT_EQ(list->iFamily, 23);
    EXPECT_EQ(ZRT_GetAddrType(&list->struAddr), 23);
    EXPECT_EQ(ZRT_GetAddrPort(&list->struAddr), 554);
    EXPECT_STREQ(ZRT_GetAddrStringStatic(&list->struAddr), "::1");
    ZRT_FreeAddrInfo(list);

    hints.iFamily = ZRT_AF_INET;
    list = nullptr;
    ASSERT_EQ(ZRT_GetAddrInfo("127.0.0.1", nullptr, &hints, &list), 0);
    EXPECT_STREQ(ZRT_GetAddrStringStatic(&list->struAddr), "127.0.0.1");
    ZRT_FreeAddrInfo(list);
    // The hints still demand a numeric host, so this text is refused without a name lookup.
    EXPECT_EQ(ZRT_GetAddrInfo("not an address", nullptr, &hints, &list), -1);
    ZRT_Fini();
}
