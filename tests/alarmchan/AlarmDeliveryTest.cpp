// What the device pushes on an armed channel reaches the message callback converted, field for
// field, behind the header of the channel's user, in the order it was sent.
#include "AlarmChanFixture.h"

#include <cstring>
#include <thread>

using namespace std::chrono_literals;

namespace {

simdev::Bytes Words(std::initializer_list<std::uint32_t> words) {
    simdev::Bytes b;
    for (std::uint32_t w : words) PutBe32(b, w);
    return b;
}

template <typename T>
T As(const simdev::Bytes& data) {
    T value;
    EXPECT_GE(data.size(), sizeof value);
    std::memcpy(&value, data.data(), sizeof value);
    return value;
}

}  // namespace

class AlarmDelivery : public AlarmChanTest {
protected:
    void SetUp() override {
        AlarmChanTest::SetUp();
        ASSERT_GE(Login(), 0) << DUZ_AZU_GetLastError();
        handle = DUZ_AZU_SetupAlarmChan_V30(user);
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        ASSERT_TRUE(WaitArmed(1, 5s));
    }
    void TearDown() override {
        if (handle >= 0) DUZ_AZU_CloseAlarmChan(handle);
        AlarmChanTest::TearDown();
    }
    LONG handle = -1;
};

TEST_F(AlarmDelivery, AlarmInformationCarriesItsFlagsAndTheUsersHeader) {
    // Kind 3, input bit 3, outputs 0 and 2, channels 0 and 15, second channel 0, disk 1.
    ASSERT_EQ(device.PushAlarm(simdev::AlarmMessage(20, Words({3, 8, 5, 0x8001, 1, 2}))), 1);
    ASSERT_TRUE(recorder.WaitAlarms(1, 5s));
    const DeliveredAlarm a = recorder.Alarms()[0];
    EXPECT_EQ(a.command, DUZ_AZU_COMM_ALARM);
    ASSERT_EQ(a.data.size(), sizeof(DUZ_AZU_ALARMINFO));
    const auto info = As<DUZ_AZU_ALARMINFO>(a.data);
    EXPECT_EQ(info.dwAlarmType, 3u);
    EXPECT_EQ(info.dwAlarmInputNumber, 3u);
    const DWORD outputs[4] = {1, 0, 1, 0};
    EXPECT_EQ(std::memcmp(info.dwAlarmOutputNumber, outputs, sizeof outputs), 0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(info.dwAlarmRelateChannel[i], i == 0 || i == 15 ? 1u : 0u) << i;
        EXPECT_EQ(info.dwSecondRelateChannel[i], i == 0 ? 1u : 0u) << i;
        EXPECT_EQ(info.dwDiskNumber[i], i == 1 ? 1u : 0u) << i;
    }

    const DUZ_AZU_ALARMER& who = a.alarmer;
    EXPECT_EQ(who.byUserIdValid, 1);
    EXPECT_EQ(who.lUserId, user);
    EXPECT_EQ(who.bySerialNumberValid, 1);
    const std::string serial = device.GetLogin().serial;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(who.sSerialNumber), serial.size()), serial);
    EXPECT_EQ(who.byLinkPortValid, 1);
    EXPECT_EQ(who.wLinkPort, device.Port());
    EXPECT_EQ(who.byDeviceIpValid, 1);
    EXPECT_STREQ(who.sDeviceIp, "127.0.0.1");
    EXPECT_EQ(who.byIpProtocol, 0);
    // Only the listen server knows these.
    EXPECT_EQ(who.byDeviceVersionValid, 0);
    EXPECT_EQ(who.byDeviceNameValid, 0);
    EXPECT_EQ(who.byMacAddressValid, 0);
    EXPECT_EQ(who.bySocketIpValid, 0);
    EXPECT_EQ(who.sSocketIp[0], 0);
}

TEST_F(AlarmDelivery, ListAlarmComesInOneBufferWithItsWords) {
    // Kind 1 with a run of two words behind the 396-byte record.
    simdev::Bytes record = Words({1});
    record.resize(12, 0);
    PutBe32(record, 2);
    record.resize(396, 0);
    PutBe32(record, 0x01020304);
    PutBe32(record, 0xA0B0C0D0);
    // The buffer holds the whole structure and then the list; the length counts the structure's
    // 140 bytes in front of its pointer, and the list.
    std::vector<DWORD> list;
    DUZ_AZU_ALARMINFO_V40 info{};
    bool pointsBehind = false;
    recorder.hook = [&](LONG command, const char* data, DWORD) {
        if (command != DUZ_AZU_COMM_ALARM_V40) return;
        std::memcpy(&info, data, sizeof info);
        pointsBehind = reinterpret_cast<const char*>(info.pAlarmData) == data + sizeof info;
        if (pointsBehind) list.assign(info.pAlarmData, info.pAlarmData + 2);
    };
    // A record one byte short of its list is dropped; the channel goes on.
    simdev::Bytes shortBody(record.begin(), record.end() - 1);
    ASSERT_EQ(device.PushAlarm(simdev::AlarmMessage(147, shortBody)), 1);
    ASSERT_EQ(device.PushAlarm(simdev::AlarmMessage(147, record)), 1);
    ASSERT_TRUE(recorder.WaitAlarms(1, 5s));
    EXPECT_EQ(recorder.Alarms()[0].data.size(), 140u + 8);
    EXPECT_EQ(info.dwAlarmType, 1u);
    EXPECT_EQ(info.uAlarm.struWords.dwValue12, 2u);
    EXPECT_TRUE(pointsBehind);
    EXPECT_EQ(list, (std::vector<DWORD>{0x01020304, 0xA0B0C0D0}));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(recorder.Alarms().size(), 1u);
}

TEST_F(AlarmDelivery, EveryKnownTypeGetsItsCommandAndUnknownOnesAreSkipped) {
    simdev::Bytes v30(89, 0);
    v30[3] = 7;          // kind
    v30[4 + 2] = 0x10;   // input bit 20
    v30[36] = 0x02;      // output 1
    v30[52 + 7] = 0x80;  // channel 63
    v30[84 + 4] = 0x01;  // disk 32
    simdev::Bytes matrix = Words({0x11});
    PutBe32(matrix, 1u << 21);  // mask 0, bit 21
    matrix.resize(76, 0);
    PutBe32(matrix, 0x22);
    simdev::Bytes host = Words({4});
    host.resize(12, 0);
    host[4 + 7] = 0x80;  // flag 63

    const std::vector<simdev::Bytes> messages = {
        simdev::AlarmMessage(999, {1, 2, 3}),
        simdev::AlarmMessage(2, {}),
        simdev::AlarmMessage(104, v30),
        simdev::AlarmMessage(150, matrix),
        simdev::AlarmMessage(130, host),
        simdev::AlarmMessage(20, simdev::Bytes(23, 0)),  // short record: dropped
    };
    for (const auto& m : messages) ASSERT_EQ(device.PushAlarm(m), 1);
    ASSERT_TRUE(recorder.WaitAlarms(3, 5s));
    std::this_thread::sleep_for(50ms);
    const auto alarms = recorder.Alarms();
    ASSERT_EQ(alarms.size(), 3u);

    EXPECT_EQ(alarms[0].command, DUZ_AZU_COMM_ALARM_V30);
    ASSERT_EQ(alarms[0].data.size(), sizeof(DUZ_AZU_ALARMINFO_V30));
    const auto info = As<DUZ_AZU_ALARMINFO_V30>(alarms[0].data);
    EXPECT_EQ(info.dwAlarmType, 7u);
    EXPECT_EQ(info.dwAlarmInputNumber, 20u);
    EXPECT_EQ(info.byAlarmOutputNumber[1], 1);
    EXPECT_EQ(info.byAlarmRelateChannel[63], 1);
    EXPECT_EQ(info.byDiskNumber[32], 1);

    EXPECT_EQ(alarms[1].command, DUZ_AZU_COMM_ALARM_MATRIX);
    ASSERT_EQ(alarms[1].data.size(), 432u);
    EXPECT_EQ(alarms[1].data[4 + 378], 1);
    EXPECT_EQ(As<DUZ_AZU_ALARM_MATRIX>(alarms[1].data).dwValue0, 0x11u);
    EXPECT_EQ(As<DUZ_AZU_ALARM_MATRIX>(alarms[1].data).dwValue400, 0x22u);

    EXPECT_EQ(alarms[2].command, DUZ_AZU_COMM_ALARMHOST);
    ASSERT_EQ(alarms[2].data.size(), 228u);
    EXPECT_EQ(As<DUZ_AZU_ALARMHOST_ALARM>(alarms[2].data).dwValue0, 4u);
    EXPECT_EQ(As<DUZ_AZU_ALARMHOST_ALARM>(alarms[2].data).byFlags[63], 1);
}

TEST_F(AlarmDelivery, AlarmsSentInPiecesArriveWholeAndInOrder) {
    constexpr std::uint32_t kCount = 200;
    simdev::SimFault pieces;
    pieces.pieceBytes = 5;
    for (std::uint32_t i = 0; i < kCount; ++i)
        ASSERT_EQ(device.PushAlarm(simdev::AlarmMessage(20, Words({i, 0, 0, 0, 0, 0})),
                                   i % 2 ? pieces : simdev::SimFault{}),
                  1);
    ASSERT_TRUE(recorder.WaitAlarms(kCount, 10s));
    const auto alarms = recorder.Alarms();
    for (std::uint32_t i = 0; i < kCount; ++i)
        EXPECT_EQ(As<DUZ_AZU_ALARMINFO>(alarms[i].data).dwAlarmType, i);
}

TEST_F(AlarmChanTest, MotionAreaDeliversItsMatrixAndNothingElse) {
    ASSERT_GE(Login(), 0);
    const LONG area = DUZ_AZU_SetupAlarmAreaChan(user, 1);
    ASSERT_GE(area, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(WaitArmed(1, 5s));
    simdev::Bytes matrix(80, 0);
    matrix[4 + 3] = 0x01;                                               // mask 0, bit 0
    ASSERT_EQ(device.PushAlarm(simdev::AlarmMessage(150, matrix)), 1);  // an alarm channel's type
    ASSERT_EQ(device.PushAlarm(simdev::AlarmMessage(2, {})), 1);
    ASSERT_EQ(device.PushAlarm(simdev::AlarmMessage(200, matrix)), 1);
    ASSERT_TRUE(recorder.WaitAlarms(1, 5s));
    std::this_thread::sleep_for(50ms);
    const auto alarms = recorder.Alarms();
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].command, DUZ_AZU_COMM_MOTION_AREA);
    ASSERT_EQ(alarms[0].data.size(), 432u);
    EXPECT_EQ(alarms[0].data[4], 1);
    EXPECT_EQ(alarms[0].alarmer.lUserId, user);
    EXPECT_TRUE(DUZ_AZU_CloseAlarmAreaChan(area));
}

namespace {

// A snap record: its length word, a value at 8, the picture lengths at 44, 48 and 52.
simdev::Bytes SnapRecord(std::uint32_t announced, std::uint32_t inlineLength = 0) {
    simdev::Bytes r = Words({220, 0, 0x5A5A});
    r.resize(44, 0);
    PutBe32(r, inlineLength);
    PutBe32(r, 0);
    PutBe32(r, announced);
    r.resize(220, 0);
    return r;
}

simdev::Bytes Chunk(std::uint32_t sequence, const std::string& data) {
    simdev::Bytes c = Words({sequence, static_cast<std::uint32_t>(data.size())});
    c.resize(20, 0);
    c.insert(c.end(), data.begin(), data.end());
    return c;
}

}  // namespace

TEST_F(AlarmDelivery, SnapPicturesArePutTogetherFromTheirChunks) {
    struct Seen {
        DWORD announced;
        std::string picture;
        bool pointsBehind;
    };
    std::vector<Seen> seen;
    recorder.hook = [&](LONG command, const char* data, DWORD length) {
        if (command != DUZ_AZU_COMM_UPLOAD_SNAP) return;
        DUZ_AZU_SNAP_RESULT snap;
        std::memcpy(&snap, data, sizeof snap);
        const auto* behind = reinterpret_cast<const unsigned char*>(data) + sizeof snap;
        const DWORD pictureLength = length - static_cast<DWORD>(sizeof snap);
        seen.push_back({snap.dwAnnouncedPicLen, std::string(behind, behind + pictureLength),
                        pictureLength == 0 ? snap.pBuffer == nullptr : snap.pBuffer == behind});
    };
    const std::vector<simdev::Bytes> messages = {
        // Two chunks make the announced picture.
        simdev::AlarmMessage(23, SnapRecord(6)), simdev::AlarmMessage(0x20001, Chunk(1, "abc")),
        simdev::AlarmMessage(0x20001, Chunk(2, "def")), simdev::AlarmMessage(0x20002, {}),
        // A chunk out of order spoils the picture: the record goes without it.
        simdev::AlarmMessage(23, SnapRecord(6)), simdev::AlarmMessage(0x20001, Chunk(2, "abc")),
        simdev::AlarmMessage(0x20001, Chunk(1, "abc")), simdev::AlarmMessage(0x20002, {}),
        // A chunk longer than the announcement is refused the same way.
        simdev::AlarmMessage(23, SnapRecord(4)), simdev::AlarmMessage(0x20001, Chunk(1, "abcdef")),
        simdev::AlarmMessage(0x20002, {}),
        // Nothing announced: the record alone.
        simdev::AlarmMessage(23, SnapRecord(0)), simdev::AlarmMessage(0x20002, {}),
        // An end without a record delivers nothing.
        simdev::AlarmMessage(0x20002, {})};
    for (const auto& m : messages) ASSERT_EQ(device.PushAlarm(m), 1);
    // The picture inside the record's own message.
    simdev::Bytes withPicture = SnapRecord(0, 3);
    withPicture.insert(withPicture.end(), {'x', 'y', 'z'});
    ASSERT_EQ(device.PushAlarm(simdev::AlarmMessage(23, withPicture)), 1);
    ASSERT_TRUE(recorder.WaitAlarms(5, 5s));
    std::this_thread::sleep_for(50ms);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].announced, 6u);
    EXPECT_EQ(seen[0].picture, "abcdef");
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(seen[i].announced, 0xFFFFFFFFu) << i;
        EXPECT_EQ(seen[i].picture, "") << i;
    }
    EXPECT_EQ(seen[3].announced, 0u);
    EXPECT_EQ(seen[3].picture, "");
    EXPECT_EQ(seen[4].picture, "xyz");
    for (const Seen& s : seen) EXPECT_TRUE(s.pointsBehind);
}

TEST_F(AlarmDelivery, RecordsTheChannelChecksAreDropped) {
    // A rule alarm of another version, a plate result shorter than its record, a snap record
    // whose length word is wrong.
    simdev::Bytes rule = Words({175});
    rule.resize(176, 0);
    simdev::Bytes snap = SnapRecord(0);
    snap[3] = 219;
    for (const auto& m : {simdev::AlarmMessage(102, rule), simdev::AlarmMessage(170, simdev::Bytes(755, 0)),
                          simdev::AlarmMessage(23, snap), simdev::AlarmMessage(0x20002, {})})
        ASSERT_EQ(device.PushAlarm(m), 1);
    ASSERT_EQ(device.PushAlarm(simdev::AlarmMessage(20, Words({1, 0, 0, 0, 0, 0}))), 1);
    ASSERT_TRUE(recorder.WaitAlarms(1, 5s));
    std::this_thread::sleep_for(50ms);
    const auto alarms = recorder.Alarms();
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].command, DUZ_AZU_COMM_ALARM);
}

TEST_F(AlarmDelivery, PicturesAreCopiedBehindTheStructureOrLeftInTheMessage) {
    // Face detection (68): picture length at 12; its pointer stays on the received message.
    simdev::Bytes face = Words({540, 0, 0, 4});
    face.resize(540, 0);
    face.insert(face.end(), {'F', 'A', 'C', 'E'});
    // Type 120: picture length at 128; its pointer goes to the copy.
    simdev::Bytes rule = Words({176});
    rule.resize(128, 0);
    PutBe32(rule, 3);
    rule.resize(176, 0);
    rule.insert(rule.end(), {'R', 'U', 'L'});
    struct Seen {
        LONG command;
        std::string viaPointer;
        std::string behind;
        bool pointsBehind;
    };
    std::vector<Seen> seen;
    recorder.hook = [&](LONG command, const char* data, DWORD length) {
        const unsigned char* picture = nullptr;
        std::size_t size = 0;
        std::size_t structure = 0;
        if (command == DUZ_AZU_COMM_FACE_DETECTION) {
            DUZ_AZU_FACE_DETECTION s;
            std::memcpy(&s, data, sizeof s);
            picture = s.pImage;
            size = s.dwPicDataLen;
            structure = sizeof s;
        } else if (command == DUZ_AZU_COMM_ALARM_1110) {
            DUZ_AZU_ALARM_1110 s;
            std::memcpy(&s, data, sizeof s);
            picture = s.pImage;
            size = s.dwPicDataLen;
            structure = sizeof s;
        }
        if (!picture || length != structure + size) return;
        const auto* behind = reinterpret_cast<const unsigned char*>(data) + structure;
        seen.push_back({command, std::string(picture, picture + size), std::string(behind, behind + size),
                        picture == behind});
    };
    ASSERT_EQ(device.PushAlarm(simdev::AlarmMessage(68, face)), 1);
    ASSERT_EQ(device.PushAlarm(simdev::AlarmMessage(120, rule)), 1);
    ASSERT_TRUE(recorder.WaitAlarms(2, 5s));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].command, DUZ_AZU_COMM_FACE_DETECTION);
    EXPECT_EQ(seen[0].viaPointer, "FACE");
    EXPECT_EQ(seen[0].behind, "FACE");
    EXPECT_FALSE(seen[0].pointsBehind);
    EXPECT_EQ(seen[1].command, DUZ_AZU_COMM_ALARM_1110);
    EXPECT_EQ(seen[1].viaPointer, "RUL");
    EXPECT_TRUE(seen[1].pointsBehind);
}
