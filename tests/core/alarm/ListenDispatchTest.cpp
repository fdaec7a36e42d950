/*
 * Sends hand-built listen messages through a real loopback TCP server and checks which alarms
 * reach the application callback. Pusher builds the bytes, Push sends them on a connection of
 * their own, and the server passes them to OnServerMessage, which hands them to
 * ListenRecvDispatch; that calls OnAlarm with the converted alarm. OnAlarm stores copies in the
 * fixture's Collected, and OnServerMessage raises the message count after the dispatch has
 * returned. Push waits for that count, so the alarms of a message are in place when a test calls
 * Take.
 */
#include <ListenAlarmer.h>
#include <ListenDispatch.h>
#include <ListenServerTable.h>
#include <MsgCallBack.h>
#include <zentnetsdk/ZentNetSDKAlarmEvents.h>
#include <zentnetsdk/ZentNetSDKAlarmInfo.h>

#include <zrt/ZrtInit.h>
#include <zrt/ZrtSocket.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Owns copies of what the callback was given, so the checks do not depend on how long the
// delivered buffer lives.
struct Alarm {
    LONG command;
    DUZ_AZU_ALARMER alarmer;
    std::vector<std::uint8_t> buffer;
    std::vector<std::uint32_t> list;  // what a listed alarm's pointer leads to
};

// Shared between the server's callback and the test body; lock guards both alarms and messages.
// The two counts are independent: one message can give several alarms, or none when it is
// malformed.
struct Collected {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<Alarm> alarms;
    int messages = 0;
};
// Needed because the server's user pointer is already taken by the ListenTarget, which leaves
// OnServerMessage no other way to the counter. SetUp points it at the running fixture.
Collected* g_collected;

BOOL ZENT_CALL OnAlarm(LONG command, DUZ_AZU_ALARMER* alarmer, char* buffer, DWORD length, void* user) {
    auto* c = static_cast<Collected*>(user);
    std::lock_guard l(c->lock);
    Alarm alarm{command, *alarmer, std::vector<std::uint8_t>(buffer, buffer + length), {}};
    // The list has to be read here, while the buffer is still valid. Its word count follows from
    // the length: 148 bytes give (148 - 140) / 4 = 2 words.
    if (command == DUZ_AZU_COMM_ALARM_V40 && length >= 140) {
        const auto* info = reinterpret_cast<const DUZ_AZU_ALARMINFO_V40*>(buffer);
        if (info->pAlarmData) alarm.list.assign(info->pAlarmData, info->pAlarmData + (length - 140) / 4);
    }
    c->alarms.push_back(std::move(alarm));
    return TRUE;
}

// The listen server's callback as a listen session wires it: whole messages to the dispatch.
void OnServerMessage(const ZRT_ADDR_T* peer, void* user, const std::uint8_t* buffer, std::uint32_t length,
                     std::uint32_t status) {
    auto* target = static_cast<ListenTarget*>(user);
    // Dispatch before taking the lock: OnAlarm runs inside this call and locks the same
    // non-recursive mutex, so holding it here would deadlock. A receive that ended with a non-zero
    // status is not dispatched but is still counted, so a waiting Push wakes up.
    if (status == 0) ListenRecvDispatch(*target, buffer, length, *peer);
    std::lock_guard l(g_collected->lock);
    ++g_collected->messages;
    g_collected->changed.notify_all();
}

// Pushed messages built from the framing: u32 LE length, flags, one byte, type, prefix, body.
struct Pusher {
    // The seven header bytes. The first four stay zero until Done fills in the length, and byte 5
    // stays zero throughout.
    std::vector<std::uint8_t> bytes = {0, 0, 0, 0, 0, 0, 0};
    explicit Pusher(std::uint8_t type, std::uint8_t flags = 0) {
        bytes[4] = flags;
        bytes[6] = type;
    }
    Pusher& Raw(std::initializer_list<std::uint8_t> b) {
        bytes.insert(bytes.end(), b);
        return *this;
    }
    Pusher& Zeros(std::size_t n) {
        bytes.resize(bytes.size() + n, 0);
        return *this;
    }
    Pusher& Le32(std::uint32_t v) {
        return Raw({std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
    }
    // Used for the records that travel in network order; the type 2 record below uses Le32
    // instead.
    Pusher& Be32(std::uint32_t v) {
        return Raw({std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
    }
    // The 125-byte prefix: protocol, version, name, serial, address, port, MAC, time, two bytes.
    Pusher& NewPrefix(std::int8_t yearByte = 0, std::uint8_t month = 0) {
        // The pieces must add up to the fixed prefix size, since the body is found by position: 1
        // + 4 + 32 + 48 + 24 + 2 + 6 + 8 = 125.
        Raw({0}).Le32(0x01020304);
        std::string name = "yard-camera";
        // Text fields have a fixed width, so the 11 characters are padded with zeros to 32; the
        // serial is padded to 48 in the same way.
        name.resize(32, '\0');
        bytes.insert(bytes.end(), name.begin(), name.end());
        std::string serial = "SN0123456789";
        serial.resize(48, '\0');
        bytes.insert(bytes.end(), serial.begin(), serial.end());
        Raw({10, 1, 168, 192}).Zeros(20);  // 192.168.1.10 as a little-endian number
        Raw({0x40, 0x1F});                 // port 8000 as stored
        Raw({0xA, 0xB, 0xC, 0xD, 0xE, 0xF});
        // Year and month open the time field. A year byte of 24 comes out as 2024 in the timed
        // alarm test, while the default zeros stand for a message without a time.
        Raw({std::uint8_t(yearByte), month, 0, 0, 0, 0, 0, 0});
        return *this;
    }
    // Call this last, because the length covers the header and whatever was appended. A body of 5
    // bytes behind the new prefix gives 7 + 125 + 5 = 137, stored as 0x89, 0, 0, 0.
    std::vector<std::uint8_t> Done() {
        const auto n = static_cast<std::uint32_t>(bytes.size());
        for (int i = 0; i < 4; ++i) bytes[i] = std::uint8_t(n >> (8 * i));
        return bytes;
    }
};

class ListenDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ZRT_Init(), 0);
        // The global and the target are filled in before the server starts, because its callback
        // may use them from then on.
        g_collected = &m_collected;
        m_target.callback = OnAlarm;
        m_target.user = &m_collected;
        m_target.useManager = false;
        ZRT_ADDR_T any{};
        // Port 0 lets the system pick a free port; Push asks the server for the real one.
        ZRT_MakeAddrByString(2, "127.0.0.1", 0, &any);
        ASSERT_EQ(StartMonitorServer(&any, OnServerMessage, &m_target, ServerTransport::Tcp, &m_handle), 0);
    }
    void TearDown() override {
        // The server goes first, as it still uses the sockets of the runtime and the fixture's
        // members.
        StopMonitorServer(m_handle);
        ZRT_Fini();
    }
    // Pushes one message on its own connection and waits until it was handled.
    void Push(const std::vector<std::uint8_t>& message) {
        // Read before sending, so that a message handled very quickly still shows as an increase.
        const int before = m_collected.messages;
        ZRT_ADDR_T address{};
        ASSERT_TRUE(GetMonitorServerAddress(m_handle, &address));
        ZRT_SOCKET s = ZRT_CreateSocket(2, ZRT_SOCK_STREAM, ZRT_IPPROTO_TCP);
        ASSERT_EQ(ZRT_ConnectWithTimeOut(s, &address, 2000), 0);
        ASSERT_EQ(ZRT_SendWithTimeOut(s, message.data(), static_cast<int>(message.size()), 5000),
                  static_cast<int>(message.size()));
        std::unique_lock l(m_collected.lock);
        // The predicate is tested before sleeping, so a notification that came earlier is not
        // lost. The time limit turns a missing callback into a failed expectation instead of a
        // hang.
        EXPECT_TRUE(m_collected.changed.wait_for(l, std::chrono::seconds(10),
                                                 [&] { return m_collected.messages > before; }));
        l.unlock();
        ZRT_CloseSocket(s, 0);
    }
    // Moves the alarms out and leaves an empty list, so a later Take returns just what arrived in
    // between.
    std::vector<Alarm> Take() {
        std::lock_guard l(m_collected.lock);
        return std::exchange(m_collected.alarms, {});
    }
    Collected m_collected;
    ListenTarget m_target;
    std::int32_t m_handle = -1;
};

// The 48 body bytes are split into records of 24. In the first, the second word is 8, which is 1
// << 3, and arrives as input number 3; the 200 in the second record arrives unchanged.
TEST_F(ListenDispatchTest, OldPrefixAlarmInformationUnits) {
    // Two 24-byte records in host order behind the 4-byte address prefix.
    Push(Pusher(2)
             .Raw({64, 1, 168, 192})
             .Le32(3)
             .Le32(8)
             .Le32(1)
             .Le32(0)
             .Le32(2)
             .Le32(0)
             .Le32(9)
             .Le32(200)
             .Le32(0)
             .Le32(0)
             .Le32(0)
             .Le32(0)
             .Done());
    auto alarms = Take();
    ASSERT_EQ(alarms.size(), 2u);
    EXPECT_EQ(alarms[0].command, DUZ_AZU_COMM_ALARM);
    // The address comes from the message, with its bytes reversed: 64, 1, 168, 192 reads as
    // 192.168.1.64. The socket address below comes from the peer of the connection instead.
    EXPECT_STREQ(alarms[0].alarmer.sDeviceIp, "192.168.1.64");
    EXPECT_STREQ(alarms[0].alarmer.sSocketIp, "127.0.0.1");
    EXPECT_EQ(alarms[0].alarmer.bySocketIpValid, 1);
    EXPECT_EQ(alarms[0].alarmer.lUserId, -1);  // no user has that address
    ASSERT_EQ(alarms[0].buffer.size(), sizeof(DUZ_AZU_ALARMINFO));
    DUZ_AZU_ALARMINFO info;
    std::memcpy(&info, alarms[0].buffer.data(), sizeof info);
    EXPECT_EQ(info.dwAlarmInputNumber, 3u);
    EXPECT_EQ(info.dwAlarmOutputNumber[0], 1u);
    EXPECT_EQ(info.dwSecondRelateChannel[0], 1u);  // host form: bit 1 is flag 0
    std::memcpy(&info, alarms[1].buffer.data(), sizeof info);
    EXPECT_EQ(info.dwAlarmInputNumber, 200u);
}

TEST_F(ListenDispatchTest, NewPrefixFillsTheAlarmer) {
    Push(Pusher(20).NewPrefix().Raw({'t', 'r', 'a', 'd', 'e'}).Done());
    auto alarms = Take();
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].command, DUZ_AZU_COMM_TRADEINFO);
    EXPECT_EQ(alarms[0].buffer, (std::vector<std::uint8_t>{'t', 'r', 'a', 'd', 'e'}));
    const DUZ_AZU_ALARMER& a = alarms[0].alarmer;
    EXPECT_STREQ(a.sDeviceName, "yard-camera");
    EXPECT_STREQ(reinterpret_cast<const char*>(a.sSerialNumber), "SN0123456789");
    EXPECT_STREQ(a.sDeviceIp, "192.168.1.10");
    EXPECT_EQ(a.wLinkPort, 8000);
    EXPECT_EQ(a.byMacAddr[5], 0xF);
    EXPECT_EQ(a.dwDeviceVersion, 0x01020304u);
    EXPECT_EQ(a.byValue372, 0x21);  // a zero byte reads as 0x21
    // A bitwise AND of the four flags is 1 just when each of them has its lowest bit set.
    EXPECT_EQ(a.byDeviceNameValid & a.bySerialNumberValid & a.byDeviceIpValid & a.byMacAddressValid, 1);
}

TEST_F(ListenDispatchTest, TimedAlarmsChooseTheirCommandByTheTime) {
    // The flag bytes count from the lowest bit: 0x02 at offset 4 sets bit 1, so the input is 1,
    // and 0x01 at offset 36 sets bit 0, so output flag 0 is set.
    auto record = [](Pusher& p) {
        p.Be32(4).Raw({0x02}).Zeros(31).Raw({0x01}).Zeros(63);  // 100 bytes: kind 4, input 1, output 0
    };
    Pusher plain(18);
    plain.NewPrefix(0, 0);
    record(plain);
    Push(plain.Done());
    // The same record as before with May 2024 in the prefix. The time alone changes the command,
    // and the extended structure also carries the device name.
    Pusher timed(18);
    timed.NewPrefix(24, 5);
    record(timed);
    Push(timed.Done());
    auto alarms = Take();
    ASSERT_EQ(alarms.size(), 2u);
    EXPECT_EQ(alarms[0].command, DUZ_AZU_COMM_ALARM_V30);
    EXPECT_EQ(alarms[0].buffer.size(), sizeof(DUZ_AZU_ALARMINFO_V30));
    EXPECT_EQ(alarms[1].command, DUZ_AZU_COMM_ALARM_V30_EX);
    ASSERT_EQ(alarms[1].buffer.size(), sizeof(DUZ_AZU_ALARMINFO_V30_EX));
    DUZ_AZU_ALARMINFO_V30_EX ex;
    std::memcpy(&ex, alarms[1].buffer.data(), sizeof ex);
    EXPECT_EQ(ex.struAlarm.dwAlarmType, 4u);
    EXPECT_EQ(ex.struAlarm.dwAlarmInputNumber, 1u);
    EXPECT_EQ(ex.struAlarm.byAlarmOutputNumber[0], 1);
    EXPECT_EQ(ex.dwTime[0], 2024u);
    EXPECT_EQ(ex.dwTime[1], 5u);
    EXPECT_STREQ(ex.sDeviceName, "yard-camera");
}

TEST_F(ListenDispatchTest, ListedAlarmsArriveWithTheirListsInOneBuffer) {
    // Each unit has a fixed part of 396 bytes with the word count at offset 12, followed by that
    // many words. The first unit is therefore 396 + 8 = 404 bytes long, and the second starts
    // right behind it.
    Pusher p(147);
    p.NewPrefix();
    p.Be32(1).Zeros(8).Be32(2).Zeros(396 - 16).Be32(7).Be32(8);  // kind 1, list of two words
    p.Be32(16).Zeros(396 - 4);                                   // kind 16, no list
    Push(p.Done());
    auto alarms = Take();
    ASSERT_EQ(alarms.size(), 2u);
    EXPECT_EQ(alarms[0].command, DUZ_AZU_COMM_ALARM_V40);
    // The length counts the 140-byte fixed part and the list.
    ASSERT_EQ(alarms[0].buffer.size(), 140u + 8);
    EXPECT_EQ(alarms[0].list, (std::vector<std::uint32_t>{7, 8}));
    EXPECT_EQ(alarms[1].buffer.size(), 140u);
}

TEST_F(ListenDispatchTest, MalformedAndTruncatedMessagesDeliverNothingPastTheirBytes) {
    // A list announced beyond the body: the first unit is dropped, and with it the rest.
    Pusher listed(147);
    listed.NewPrefix();
    listed.Be32(1).Zeros(8).Be32(1000).Zeros(396 - 16);
    // Too short for the new prefix; an unknown type; an old-prefix matrix without its record.
    const std::vector<std::vector<std::uint8_t>> messages = {
        listed.Done(), Pusher(20).Zeros(100).Done(), Pusher(99).NewPrefix().Zeros(50).Done(),
        Pusher(150).Raw({1, 2, 3, 4}).Zeros(79).Done(), Pusher(3).Zeros(3).Done()};
    // Each Push waits for its own message, so by the time of Take all of them have been through
    // the dispatch.
    for (const auto& m : messages) Push(m);
    EXPECT_TRUE(Take().empty());
    // A message whose own length word claims more than was delivered is dropped.
    std::vector<std::uint8_t> lying = Pusher(20).NewPrefix().Raw({1}).Done();
    lying[0] = static_cast<std::uint8_t>(lying[0] + 1);
    ZRT_ADDR_T peer{};
    ZRT_MakeAddrByString(2, "127.0.0.1", 0, &peer);
    EXPECT_EQ(ListenRecvDispatch(m_target, lying.data(), static_cast<std::uint32_t>(lying.size()), peer), -1);
    // Three bytes cannot even hold the length word.
    EXPECT_EQ(ListenRecvDispatch(m_target, lying.data(), 3, peer), -1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ListenDispatchTest, AlarmHostAndMatrixRecords) {
    Pusher host(129);
    host.NewPrefix();
    host.Be32(1).Raw({0x01}).Zeros(7).Zeros(88);  // first record at 0, step 100
    // This record starts at offset 100 and has just 52 bytes left, yet it is delivered. The 0x02
    // in its second flag byte is bit 8 + 1 = 9.
    host.Be32(2).Raw({0x00, 0x02}).Zeros(6).Zeros(40);
    Push(host.Done());  // 152 body bytes: two records by units of 76, 100 bytes apart
    // 304 body bytes: four by the count, but a fourth record at 300 would pass the end.
    Pusher longer(129);
    longer.NewPrefix();
    // 304 / 76 gives four, at offsets 0, 100, 200 and 300. The last would have 4 bytes, so three
    // are delivered, and with the other two messages the total is 2 + 3 + 1 = 6.
    longer.Zeros(300).Be32(5);
    Push(longer.Done());
    // Bit 21 of the second word becomes row 21 of the matrix, column 0.
    Push(Pusher(150).Raw({1, 0, 0, 127}).Be32(3).Be32(1u << 21).Zeros(72).Done());
    auto alarms = Take();
    ASSERT_EQ(alarms.size(), 6u);
    alarms.erase(alarms.begin() + 2, alarms.begin() + 5);  // the three records of the longer message
    EXPECT_EQ(alarms[0].command, DUZ_AZU_COMM_ALARMHOST);
    DUZ_AZU_ALARMHOST_ALARM hostAlarm;
    std::memcpy(&hostAlarm, alarms[0].buffer.data(), sizeof hostAlarm);
    EXPECT_EQ(hostAlarm.dwValue0, 1u);
    EXPECT_EQ(hostAlarm.byFlags[0], 1);
    std::memcpy(&hostAlarm, alarms[1].buffer.data(), sizeof hostAlarm);
    EXPECT_EQ(hostAlarm.dwValue0, 2u);
    EXPECT_EQ(hostAlarm.byFlags[9], 1);
    EXPECT_EQ(alarms[2].command, DUZ_AZU_COMM_ALARM_MATRIX);
    EXPECT_STREQ(alarms[2].alarmer.sDeviceIp, "127.0.0.1");
    DUZ_AZU_ALARM_MATRIX matrix;
    std::memcpy(&matrix, alarms[2].buffer.data(), sizeof matrix);
    EXPECT_EQ(matrix.dwValue0, 3u);
    EXPECT_EQ(matrix.byMatrix[21][0], 1);
}

TEST_F(ListenDispatchTest, PicturesArriveOverTheConnectionInOneBuffer) {
    // A face snap record of 140 bytes announcing a 3-byte and a 4-byte picture: delivered as the
    // structure, then both pictures.
    Pusher p(52);
    p.NewPrefix();
    // The picture lengths sit at offsets 72 and 76 of the record, and the pictures follow at 140
    // and 143.
    p.Be32(140).Zeros(68).Be32(3).Be32(4).Zeros(140 - 80).Raw({'a', 'b', 'c'}).Raw({1, 2, 3, 4});
    Push(p.Done());
    auto alarms = Take();
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].command, DUZ_AZU_COMM_UPLOAD_FACESNAP_RESULT);
    ASSERT_EQ(alarms[0].buffer.size(), sizeof(DUZ_AZU_FACESNAP_RESULT) + 7);
    const std::vector<std::uint8_t> tail(alarms[0].buffer.end() - 7, alarms[0].buffer.end());
    EXPECT_EQ(tail, (std::vector<std::uint8_t>{'a', 'b', 'c', 1, 2, 3, 4}));
}

TEST_F(ListenDispatchTest, ManagerRoadWhenTheSessionHasNoCallback) {
    m_target.useManager = true;
    // Registered before the push and destroyed after it, which works because Push returns once the
    // message was handled. Type 4 arrives with the same command as type 20 above.
    GetMsgCallBack()->SetMessageCallBackV30(OnAlarm, &m_collected);
    Push(Pusher(4).NewPrefix().Raw({'x'}).Done());
    DestroyMsgCallBack();
    auto alarms = Take();
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].command, DUZ_AZU_COMM_TRADEINFO);
}

}  // namespace
