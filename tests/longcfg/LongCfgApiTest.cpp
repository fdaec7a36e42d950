// Long remote configurations against the simulated device: the device holds the session's link
// open, the test pushes its messages by hand and reads back the control frames the library sends.
#include "TaskFixture.h"

#include <cstring>
#include <mutex>

namespace {

using namespace tasktest;

// One session has two numbers: a test passes this SDK command to the start call, while the scripts
// and RequestsOf go by the device command below, under which the request arrives.
constexpr DWORD kSdkValueReport = 3370;
constexpr std::uint32_t kCmdValueReport = 0x113408;

// What the callbacks saw, in order.
struct Seen {
    // One callback with its buffer copied into owned bytes. The plain callback has no subtype, so
    // OnPlain stores 0 there and only OnEx gives the field a meaning.
    struct Call {
        DWORD type;
        DWORD subtype;
        Bytes data;
    };
    // Guards calls, which callbacks append to while a test may be polling Count. It does not guard
    // inside, so a test sets inside before it pushes the message whose callback will read it.
    std::mutex mutex;
    std::vector<Call> calls;
    std::function<void()> inside;  // run from inside each callback
    // Copies the buffer before returning, so a test can compare the content after the callback is
    // over. A null buffer becomes an empty entry whatever size says.
    void Add(DWORD type, DWORD subtype, const void* buffer, DWORD size) {
        {
            // The inner scope ends the lock before inside runs. inside may stop the session or
            // read Calls(), and a std::mutex cannot be locked twice by one thread.
            const std::lock_guard<std::mutex> lock(mutex);
            const auto* b = static_cast<const std::uint8_t*>(buffer);
            calls.push_back({type, subtype, b ? Bytes(b, b + size) : Bytes{}});
        }
        if (inside) inside();
    }
    // The session keeps only a raw pointer to the Seen, so the object has to outlive it. A null
    // user works only for starts that are refused, because a callback would dereference it.
    static void ZENT_CALL OnPlain(DWORD type, void* buffer, DWORD size, void* user) {
        static_cast<Seen*>(user)->Add(type, 0, buffer, size);
    }
    static void ZENT_CALL OnEx(DWORD type, DWORD subtype, void* buffer, DWORD size, void* user) {
        static_cast<Seen*>(user)->Add(type, subtype, buffer, size);
    }
    // Returns a copy, so a test can index the result without the lock while further callbacks grow
    // the vector.
    std::vector<Call> Calls() {
        const std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
    std::size_t Count() { return Calls().size(); }
};

// The form in which callbacks deliver a word, against Words, which builds the network order of the
// link. For 7 on a little-endian host this gives 07 00 00 00 and Words gives 00 00 00 07.
Bytes HostWord(std::uint32_t v) {
    Bytes b(4);
    std::memcpy(b.data(), &v, 4);
    return b;
}

class LongCfgTest : public TaskTest {
protected:
    // The condition is a local that ends with this call, so the session cannot lean on it later.
    // The handle, or -1 for a refusal, is returned unchecked and the caller asserts on it.
    LONG StartValueReport(std::uint8_t value, Seen& seen) {
        DUZ_AZU_LONGCFG_COND_3370 cond{};
        cond.dwSize = sizeof cond;
        cond.byValue4 = value;
        return DUZ_AZU_StartRemoteConfig(user, kSdkValueReport, &cond, sizeof cond, &Seen::OnPlain, &seen);
    }
    // The preset value matches neither 0 nor 1002, so a failed call cannot pass for a real state.
    // A failed call also fails the test, so tests that expect a dead handle call the library
    // directly.
    DWORD State(LONG handle) {
        DWORD state = 0xFFFFFFFFu;
        EXPECT_TRUE(DUZ_AZU_GetRemoteConfigState(handle, &state)) << DUZ_AZU_GetLastError();
        return state;
    }
};

TEST_F(LongCfgTest, RefusedStartsSendNothing) {
    Login();
    DUZ_AZU_LONGCFG_COND_3370 cond{};
    cond.dwSize = sizeof cond;
    struct Case {
        DWORD command;
        DWORD length;
    };
    // The right length is 68, so the cases are one byte short, one byte long, and an unknown
    // command with the right length. With one fault in each, the error can have no other cause.
    for (const Case c : {Case{kSdkValueReport, 67}, Case{kSdkValueReport, 69}, Case{999999, 68}}) {
        EXPECT_EQ(DUZ_AZU_StartRemoteConfig(user, c.command, &cond, c.length, &Seen::OnPlain, nullptr), -1);
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER))
            << c.command << "/" << c.length;
    }
    // A structure of the wrong size is refused by its converter.
    cond.dwSize = 67;
    // The length argument is right this time and only the dwSize inside the structure is wrong, so
    // the refusal comes from the content and not from the argument.
    EXPECT_EQ(DUZ_AZU_StartRemoteConfig(user, kSdkValueReport, &cond, sizeof cond, &Seen::OnPlain, nullptr),
              -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(RequestsOf(kCmdValueReport).empty());
    EXPECT_EQ(
        DUZ_AZU_StartRemoteConfig(user + 7, kSdkValueReport, &cond, sizeof cond, &Seen::OnPlain, nullptr),
        -1);
    DWORD state = 0;
    EXPECT_FALSE(DUZ_AZU_GetRemoteConfigState(-1, &state));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // A null state pointer is a parameter error even though no session is open. A handle that was
    // valid and has been closed gives ERR_CALL_ORDER instead, as the logout test shows.
    EXPECT_FALSE(DUZ_AZU_GetRemoteConfigState(0, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

TEST_F(LongCfgTest, ValueReportsReachTheCallbackUntilTheDeviceEnds) {
    Login();
    // The script has to be in place before the start, because it decides what the device does with
    // that request. With the link held open, PushFrame has a link to write to.
    HoldLink(kCmdValueReport);
    Seen seen;
    const LONG handle = StartValueReport(0x5A, seen);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    // The request: the length word 68, the one value at 4, the rest zero.
    const auto requests = RequestsOf(kCmdValueReport);
    ASSERT_EQ(requests.size(), 1u);
    // Words gives 00 00 00 44 for 68, and resize fills the rest with zeros, so a stray byte
    // anywhere in the request breaks the comparison.
    Bytes expected = Words({68});
    expected.resize(68);
    expected[4] = 0x5A;
    EXPECT_EQ(requests[0].body, expected);
    EXPECT_EQ(State(handle), 0u);

    ASSERT_EQ(device.PushFrame(Frame(1)), 1);  // goes on, nothing to report
    // The word travels in network order and reaches the callback in host order, which is why the
    // checks below compare with HostWord and not with Words.
    ASSERT_EQ(device.PushFrame(Frame(2, Words({0x12345678}))), 1);
    ASSERT_EQ(device.PushFrame(Frame(2, Words({7, 0xEEEEEEEE}))), 1);  // longer: the first word
    ASSERT_TRUE(Eventually([&] { return seen.Count() == 2; }));
    // Another status ends the exchange: later messages reach nobody.
    ASSERT_EQ(device.PushFrame(Frame(3)), 1);
    ASSERT_EQ(device.PushFrame(Frame(2, Words({9}))), 1);
    // Eventually can wait for a callback but not for its absence, so a fixed pause gives a wrong
    // delivery time to show up before the list is read.
    std::this_thread::sleep_for(200ms);
    const auto calls = seen.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].type, DUZ_AZU_LONGCFG_TYPE_DATA);
    EXPECT_EQ(calls[0].data, HostWord(0x12345678));
    EXPECT_EQ(calls[1].data, HostWord(7));

    // The device never said it finished: the stop tells it the exchange is over.
    device.ClearVoiceBytes();
    // The store was emptied just before, so the comparison below sees only what the stop sends:
    // one 8-byte frame of its own length and the word 0x2001.
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    ASSERT_TRUE(device.WaitVoiceBytes(8, 5s));
    EXPECT_EQ(device.VoiceBytes(), Words({8, 0x2001}));
    // The stop has already released the handle, so closing it again is an error of call order and
    // not a bad parameter.
    EXPECT_FALSE(DUZ_AZU_CloseLongCfgHandle(handle));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_FALSE(DUZ_AZU_GetRemoteConfigState(handle, nullptr));
}

// A device that lost the login gets it again and the whole start again, at most three times.
TEST_F(LongCfgTest, AStartLogsInAgainAtMostThreeTimes) {
    Login();
    struct Case {
        // The statuses the device answers with, one per request and in this order, before it falls
        // back to accepting and holding the link. starts counts the requests the device should
        // then have seen.
        std::vector<std::uint32_t> refusals;
        std::size_t starts;
        bool started;
    };
    // One refusal gives 2 starts. Three refusals give 4, the last of them accepted, and 151 leads
    // to a new login just as 30 does. With four refusals the first start and its three repeats are
    // used up, so there is no fifth.
    const Case cases[] = {
        {{30}, 2, true},
        {{30, 151, 30}, 4, true},
        {{30, 30, 30, 30}, 4, false},
    };
    for (const Case& c : cases) {
        // The cases share one device command, so the requests of the previous case have to go
        // before the starts are counted.
        device.ClearRequests();
        simdev::SimScript s;
        s.holdLink = true;
        for (std::uint32_t status : c.refusals) s.once.push_back(simdev::SimReply{status, {}, 0, 0});
        device.SetScript(kCmdValueReport, s);
        Seen seen;
        const LONG handle = StartValueReport(3, seen);
        const auto starts = RequestsOf(kCmdValueReport);
        ASSERT_EQ(starts.size(), c.starts) << c.refusals.size();
        // A repeated start has to carry the caller's condition again, not an empty or half-built
        // one, so byte 4 is checked in each request.
        for (const auto& start : starts) EXPECT_EQ(start.body.at(4), 3);
        if (!c.started) {
            EXPECT_EQ(handle, -1);
            EXPECT_NE(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_NOERROR));
            continue;
        }
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        // A handle alone does not prove that the repeated start left a working session, so one
        // value is sent through the new link.
        ASSERT_EQ(device.PushFrame(Frame(2, Words({11}))), 1);
        EXPECT_TRUE(Eventually([&] { return seen.Count() == 1; }));
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    }
}

// A malformed message ends the exchange but does not free the handle. The state stays readable as
// 1002 until the application closes the session itself.
TEST_F(LongCfgTest, MalformedMessagesFailTheSession) {
    Login();
    HoldLink(kCmdValueReport);
    struct Case {
        const char* name;
        Bytes frame;
    };
    // Frame(2) has the 8-byte head of length and status but not the word that status 2 must carry.
    // Words({4}) is a message whose length word claims less than the head itself needs.
    const Case cases[] = {
        {"value word missing", Frame(2)},
        {"shorter than a head", Words({4})},
    };
    for (const Case& c : cases) {
        Seen seen;
        const LONG handle = StartValueReport(1, seen);
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        ASSERT_EQ(device.PushFrame(c.frame), 1);
        EXPECT_TRUE(Eventually([&] {
            DWORD state = 0;
            return DUZ_AZU_GetRemoteConfigState(handle, &state) && state == 1002;
        })) << c.name;
        // Nothing after the failure reaches the application.
        ASSERT_EQ(device.PushFrame(Frame(2, Words({5}))), 1);
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(seen.Count(), 0u) << c.name;
        EXPECT_TRUE(DUZ_AZU_CloseLongCfgHandle(handle));
    }
}

TEST_F(LongCfgTest, ExtendedStartAndStopFromInsideTheCallback) {
    Login();
    HoldLink(kCmdValueReport);
    Seen seen;
    DUZ_AZU_LONGCFG_COND_3370 cond{};
    cond.dwSize = sizeof cond;
    const LONG handle =
        DUZ_AZU_StartRemoteConfigEx(user, kSdkValueReport, &cond, sizeof cond, &Seen::OnEx, &seen);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    // Starts at -1, which is neither TRUE nor FALSE, so the test can tell that the callback has
    // not run yet from a stop that failed.
    std::atomic<int> stopped{-1};
    // Stops the session from the callback that is delivering its message. A stop that waited for
    // running callbacks without regard to its own thread would hang here, and stopped would stay
    // at -1.
    seen.inside = [&] { stopped = DUZ_AZU_StopRemoteConfig(handle); };
    ASSERT_EQ(device.PushFrame(Frame(2, Words({42}))), 1);
    ASSERT_TRUE(Eventually([&] { return stopped.load() != -1; }));
    EXPECT_EQ(stopped.load(), TRUE);
    const auto calls = seen.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, DUZ_AZU_LONGCFG_TYPE_DATA);
    EXPECT_EQ(calls[0].subtype, 1u);
    EXPECT_EQ(calls[0].data, HostWord(42));
    // The stop made inside the callback was a full one: the handle is already gone for the test's
    // own thread.
    EXPECT_FALSE(DUZ_AZU_StopRemoteConfig(handle));
}

TEST_F(LongCfgTest, LogoutClosesTheUsersSessions) {
    Login();
    HoldLink(kCmdValueReport);
    Seen seen;
    const LONG handle = StartValueReport(1, seen);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    std::atomic<bool> pushing{true};
    // Keeps messages arriving every millisecond, so that the logout meets deliveries under way and
    // not an idle session.
    std::thread pusher([&] {
        while (pushing) {
            device.PushFrame(Frame(2, Words({3})));
            std::this_thread::sleep_for(1ms);
        }
    });
    ASSERT_TRUE(Eventually([&] { return seen.Count() > 0; }));
    EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
    // Counted after the logout has returned, while the pusher still runs. If the number holds for
    // another 100 ms, no callback was made once the logout had returned to its caller.
    const std::size_t after = seen.Count();
    std::this_thread::sleep_for(100ms);
    pushing = false;
    pusher.join();
    EXPECT_EQ(seen.Count(), after);
    DWORD state = 0;
    EXPECT_FALSE(DUZ_AZU_GetRemoteConfigState(handle, &state));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
}

constexpr DWORD kSdkChanItem = 3244;
constexpr std::uint32_t kCmdChanItem = 0x113030;

// The items of a 3244 session, with the data their pointer gave during the callback.
struct ItemsSeen {
    // value and kind are filled only for a data item of the expected size. For other callbacks
    // they stay 0 and data holds the raw buffer.
    struct Item {
        DWORD type = 0;
        DWORD value = 0;
        DWORD kind = 0;
        Bytes data;
    };
    std::mutex mutex;
    std::vector<Item> items;
    static void ZENT_CALL On(DWORD type, void* buffer, DWORD size, void* user) {
        auto& self = *static_cast<ItemsSeen*>(user);
        Item item;
        item.type = type;
        // The size is checked before the cast, so a data callback of another size is kept as raw
        // bytes and is not read as an item. The bytes behind pData have to be copied here, during
        // the callback.
        if (type == DUZ_AZU_LONGCFG_TYPE_DATA && size == sizeof(DUZ_AZU_LONGCFG_CHAN_ITEM)) {
            const auto& it = *static_cast<const DUZ_AZU_LONGCFG_CHAN_ITEM*>(buffer);
            const auto* d = static_cast<const std::uint8_t*>(it.pData);
            item = {type, it.dwValue, it.dwKind, Bytes(d, d + it.dwDataLen)};
        } else if (buffer) {
            const auto* b = static_cast<const std::uint8_t*>(buffer);
            item.data.assign(b, b + size);
        }
        const std::lock_guard<std::mutex> lock(self.mutex);
        self.items.push_back(item);
    }
    std::vector<Item> Items() {
        const std::lock_guard<std::mutex> lock(mutex);
        return items;
    }
};

// A status-2 message of a 3244 session: value, kind and data length, the data at 88.
Bytes ItemFrame(std::uint32_t value, std::uint32_t kind, const Bytes& data, std::uint32_t lengthWord) {
    Bytes rest = Words({value, kind, lengthWord});
    // The three words take 12 bytes and are padded to 80. With the 8-byte head that Frame puts in
    // front, the data starts at 88. lengthWord is separate from data.size() so that a test can
    // announce a wrong length.
    rest.resize(80);
    rest.insert(rest.end(), data.begin(), data.end());
    return Frame(2, rest);
}

// Copies the object as it lies in memory, padding included, so it suits plain structures only and
// compares them byte for byte with what a callback delivered.
template <typename T>
Bytes HostBytes(const T& v) {
    const auto* b = reinterpret_cast<const std::uint8_t*>(&v);
    return Bytes(b, b + sizeof v);
}

class LongCfgSendTest : public LongCfgTest {
protected:
    LONG StartChanItem(ItemsSeen& seen) {
        return DUZ_AZU_StartRemoteConfig(user, kSdkChanItem, nullptr, 0, &ItemsSeen::On, &seen);
    }
    // These fractions have exact thousandths: 0.5 becomes 500 or 0x01F4, 0.25 becomes 250 or
    // 0x00FA, 1.0 becomes 1000 or 0x03E8, and 0.125 becomes 125 or 0x007D. Rounding therefore
    // cannot blur the comparison of the sent bytes.
    static DUZ_AZU_LONGCFG_POINT_PAIR Pair() {
        DUZ_AZU_LONGCFG_POINT_PAIR pair{};
        pair.dwValue0 = 0x01020304;
        pair.dwValue4 = 7;
        pair.struPoint1 = {0.5f, 0.25f};
        pair.struPoint2 = {1.0f, 0.125f};
        return pair;
    }
};

TEST_F(LongCfgSendTest, PointPairsGoOutInTheSendFrame) {
    Login();
    HoldLink(kCmdChanItem);
    ItemsSeen seen;
    std::uint8_t input[4] = {};
    // This session takes no input, so even a small zeroed buffer is refused. It sends nothing
    // either, since the request count below is 1 after both starts.
    EXPECT_EQ(DUZ_AZU_StartRemoteConfig(user, kSdkChanItem, input, sizeof input, &ItemsSeen::On, &seen), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    const LONG handle = StartChanItem(seen);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    const auto requests = RequestsOf(kCmdChanItem);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].body.empty());

    DUZ_AZU_LONGCFG_POINT_PAIR pair = Pair();
    device.ClearVoiceBytes();
    ASSERT_TRUE(DUZ_AZU_SendRemoteConfig(handle, DUZ_AZU_LONGCFG_SEND_POINT_PAIR, &pair, sizeof pair))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_NOERROR));
    // u32 84, u32 type 51, the two words, the points as u16 thousandths, zeros to 84 bytes.
    Bytes expected = {0, 0, 0, 84, 0,    0,    0,    51,   1,    2,    3,    4,
                      0, 0, 0, 7,  0x01, 0xF4, 0x00, 0xFA, 0x03, 0xE8, 0x00, 0x7D};
    // The 24 bytes written out are the 8-byte head, two words and four u16 values. The 60 zero
    // bytes behind them belong to the frame, and its length word counts them.
    expected.resize(84);
    ASSERT_TRUE(device.WaitVoiceBytes(84, 5s));
    EXPECT_EQ(device.VoiceBytes(), expected);

    struct Case {
        const char* name;
        LONG handle;
        DWORD type;
        void* buffer;
        DWORD length;
    };
    // The rows differ from the accepted send in one argument each, so each error belongs to that
    // argument.
    const Case refused[] = {
        {"another type", handle, 50, &pair, sizeof pair},  {"short item", handle, 51, &pair, sizeof pair - 1},
        {"long item", handle, 51, &pair, sizeof pair + 1}, {"no buffer", handle, 51, nullptr, sizeof pair},
        {"negative handle", -1, 51, &pair, sizeof pair},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(DUZ_AZU_SendRemoteConfig(c.handle, c.type, c.buffer, c.length)) << c.name;
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << c.name;
    }
    std::this_thread::sleep_for(100ms);
    // Still the one good frame: a refused send must not leave even part of a frame on the link, or
    // the device would lose step with the frames after it.
    EXPECT_EQ(device.VoiceBytes().size(), 84u);

    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    EXPECT_FALSE(DUZ_AZU_SendRemoteConfig(handle, 51, &pair, sizeof pair));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
}

TEST_F(LongCfgSendTest, ASessionWithoutASendRoadRefusesData) {
    Login();
    HoldLink(kCmdValueReport);
    Seen seen;
    const LONG handle = StartValueReport(1, seen);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    DUZ_AZU_LONGCFG_POINT_PAIR pair = Pair();
    // The 3244 session accepts these same arguments, so the refusal comes from the kind of session
    // and is reported as a call-order error.
    EXPECT_FALSE(DUZ_AZU_SendRemoteConfig(handle, 51, &pair, sizeof pair));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
}

TEST_F(LongCfgSendTest, ItemsReachTheCallbackWithTheirData) {
    Login();
    HoldLink(kCmdChanItem);
    ItemsSeen seen;
    const LONG handle = StartChanItem(seen);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();

    Bytes chanInfo(68, 0);
    chanInfo[1] = 68;  // u16 68, version 0
    chanInfo[4] = 0x5A;
    DUZ_AZU_CHAN_INFO info{};
    info.dwSize = sizeof info;
    info.byValue4 = 0x5A;
    const DUZ_AZU_VCA_POINT point{0.5f, 1.0f};
    // A status 0 message is reported too, with callback type 0 and the status itself as a host
    // word. It becomes the first of the five expected entries.
    ASSERT_EQ(device.PushFrame(Frame(0)), 1);
    ASSERT_EQ(device.PushFrame(ItemFrame(9, 3, Words({0xCAFEF00D}), 4)), 1);
    // The four bytes are two u16 thousandths, 500 and 1000, which the callback gets as the floats
    // 0.5 and 1.0.
    ASSERT_EQ(device.PushFrame(ItemFrame(8, 2, {0x01, 0xF4, 0x03, 0xE8}, 4)), 1);
    ASSERT_EQ(device.PushFrame(ItemFrame(7, 1, chanInfo, 68)), 1);
    // A kind or length the item does not have reaches nobody; other statuses go on quietly.
    ASSERT_EQ(device.PushFrame(ItemFrame(6, 3, Words({1, 2}), 8)), 1);
    ASSERT_EQ(device.PushFrame(ItemFrame(6, 4, Words({1}), 4)), 1);
    ASSERT_EQ(device.PushFrame(ItemFrame(6, 1, Bytes(68, 0), 68)), 1);  // its head says 0 bytes
    ASSERT_EQ(device.PushFrame(Frame(5)), 1);
    // Serves as a marker. Messages are handled in order, so once this item arrives the ones before
    // it have been passed over. Nine messages are pushed and five are reported.
    ASSERT_EQ(device.PushFrame(ItemFrame(5, 3, Words({0x11}), 4)), 1);
    ASSERT_TRUE(Eventually([&] { return seen.Items().size() == 5; }));
    const auto items = seen.Items();
    EXPECT_EQ(items[0].type, 0u);
    EXPECT_EQ(items[0].data, HostWord(0));
    EXPECT_EQ(items[1].type, DUZ_AZU_LONGCFG_TYPE_DATA);
    EXPECT_EQ(items[1].value, 9u);
    EXPECT_EQ(items[1].kind, DUZ_AZU_LONGCFG_ITEM_VALUE);
    EXPECT_EQ(items[1].data, HostWord(0xCAFEF00D));
    EXPECT_EQ(items[2].kind, DUZ_AZU_LONGCFG_ITEM_POINT);
    EXPECT_EQ(items[2].data, HostBytes(point));
    EXPECT_EQ(items[3].value, 7u);
    EXPECT_EQ(items[3].kind, DUZ_AZU_LONGCFG_ITEM_CHAN_INFO);
    EXPECT_EQ(items[3].data, HostBytes(info));
    EXPECT_EQ(items[4].value, 5u);
    // An item that is passed over leaves the session running, unlike the malformed messages below,
    // which put it into state 1002.
    EXPECT_EQ(State(handle), 0u);
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));

    // A data length past the message, or a message that ends before the data, is malformed.
    for (const Bytes& bad : {ItemFrame(4, 3, Words({1}), 8), Frame(2, Words({4, 3, 4}))}) {
        // The first message is 92 bytes long but claims data from 88 to 96. The second ends at
        // byte 20, before the data offset is reached.
        const LONG h = StartChanItem(seen);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        ASSERT_EQ(device.PushFrame(bad), 1);
        EXPECT_TRUE(Eventually([&] { return State(h) == 1002; }));
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(h));
    }
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(seen.Items().size(), 5u);
}

TEST_F(LongCfgSendTest, LogoutEndsSendsUnderWay) {
    Login();
    HoldLink(kCmdChanItem);
    ItemsSeen seen;
    const LONG handle = StartChanItem(seen);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    std::atomic<int> sent{0};
    std::atomic<DWORD> lastError{0};
    std::thread sender([&] {
        DUZ_AZU_LONGCFG_POINT_PAIR pair = Pair();
        while (DUZ_AZU_SendRemoteConfig(handle, 51, &pair, sizeof pair)) ++sent;
        // Read on the sending thread straight after the failed send, before another call there can
        // replace the error.
        lastError = DUZ_AZU_GetLastError();
    });
    ASSERT_TRUE(Eventually([&] { return sent.load() > 10; }));
    EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
    sender.join();
    EXPECT_EQ(lastError.load(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    // Every frame that arrived is whole and in step: data frames, then at most the end of the
    // exchange. The logout closes the link as well as the session, so the end frame comes only when
    // the session's stop came first, and a close while bytes are in flight may cut the last frame.
    Bytes voice;
    for (;;) {
        // Bytes may still be on their way after the logout, so the store is read until two looks
        // 200 ms apart agree.
        std::this_thread::sleep_for(200ms);
        const Bytes now = device.VoiceBytes();
        if (now == voice) break;
        voice = now;
    }
    const auto wordAt = [&](std::size_t at) { return Bytes(voice.begin() + at, voice.begin() + at + 4); };
    std::size_t at = 0;
    // Only whole 8-byte heads are checked. Of 100 stored bytes, the heads at 0 and 84 are read,
    // then the position moves to 168 and the loop ends, so a last frame that was cut short is
    // accepted.
    while (at + 8 <= voice.size()) {
        if (wordAt(at) == Words({8})) {
            EXPECT_EQ(wordAt(at + 4), Words({0x2001}));
            EXPECT_EQ(at + 8, voice.size());
            break;
        }
        ASSERT_EQ(wordAt(at), Words({84})) << "at " << at;
        ASSERT_EQ(wordAt(at + 4), Words({51})) << "at " << at;
        at += 84;
    }
}

}  // namespace
