// The alarm kinds the alarm channel converts, their packing with pictures, and the header of an
// alarm that came over a user's own link. Records are written here from their layouts.
#include <AlarmEventRecords.h>
#include <AlarmKinds.h>
#include <SessionAlarmHeader.h>

#include <GlobalCtrl.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDK.h>
#include <zrt/ZrtInit.h>

#include <gtest/gtest.h>

#include "RecordBytes.h"

#include <cstring>
#include <vector>

namespace {

using alarmtest::Bytes;
using alarmtest::Picture;
using alarmtest::Rec;

// The bytes a pointer leads to, when it lies in [base, base + size).
Bytes Inside(const void* pointer, std::size_t length, const void* base, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(pointer);
    const auto* b = static_cast<const std::uint8_t*>(base);
    // A null pointer or a range that leaves the buffer gives the single byte 0xEE. No picture
    // compared here equals that, so the check fails without reading outside the buffer.
    if (!p || p < b || p + length > b + size) return {0xEE};
    return Bytes(p, p + length);
}

TEST(AlarmKinds, EveryChannelTypeHasItsCommand) {
    const struct {
        std::uint32_t type, command;
    } rows[] = {{20, 0x1100},  {23, 0x2800},  {65, 0x1150},  {66, 0x1151},  {68, 0x9010},  {102, 0x1102},
                {103, 0x1103}, {104, 0x4000}, {105, 0x4001}, {110, 0x1104}, {120, 0x1110}, {121, 0x1111},
                {123, 0x1106}, {125, 0x1112}, {130, 0x1105}, {146, 0x4006}, {150, 0x4010}, {154, 0x1130},
                {170, 0x3050}, {220, 0x5212}, {246, 0x4993}, {700, 0x8000}};
    for (const auto& r : rows) {
        const AlarmKind* kind = FindAlarmKind(r.type);
        // The assertion ends the test on a null kind, because the next line dereferences it.
        ASSERT_NE(kind, nullptr) << r.type;
        EXPECT_EQ(kind->command, r.command) << r.type;
    }
    // A type without a table entry gives null, so callers have to test the pointer before using
    // it.
    EXPECT_EQ(FindAlarmKind(999), nullptr);
}

// Lengths at 44 and 48 describe two pictures that follow the 220-byte record one after the other.
// A length at 52 describes a single announced picture in the same place. Pack lays out the host
// structure first and the picture bytes behind it.
TEST(AlarmKinds, SnapResultPicturesInlineOrAnnounced) {
    const Bytes first = Picture(2, 1), second = Picture(3, 2);
    const AlarmKind& kind = *FindAlarmKind(kAlarmTypeSnap);
    Rec inlineRecord(220);
    inlineRecord.Be32(0, 220).U8(4, 4).Be32(8, 8).Be32(12, 0x0C0D0E0F).Be32(44, 2).Be32(48, 3).Be16(132, 250);
    inlineRecord.Be32(172, 172).U8(176, 1).Be16(180, 180).Be16(182, 182).Append(first).Append(second);
    CAlarmPacket packet;
    ASSERT_EQ(packet.Pack(kind, inlineRecord.b, BlockPointers::Copies), PackResult::Ok);
    // The two pictures take 2 + 3 = 5 bytes behind the structure.
    ASSERT_EQ(packet.Length(), sizeof(DUZ_AZU_SNAP_RESULT) + 5);
    DUZ_AZU_SNAP_RESULT s;
    // The structure is copied out to read its fields, but the pointers in the copy still lead into
    // the packet. That is why Inside is given the packet's range and why the packet must not be
    // packed again before the pointers are checked.
    std::memcpy(&s, packet.Data(), sizeof s);
    EXPECT_EQ(s.dwSize, sizeof s);
    EXPECT_EQ(s.byValue4, 4);
    EXPECT_EQ(s.dwValue8, 8u);
    EXPECT_EQ(s.byValue12[0], 0x0C);  // copied as it came
    EXPECT_EQ(s.dwValue180, 172u);
    EXPECT_EQ(s.wValue188, 180);
    EXPECT_EQ(s.wValue190, 182);
    EXPECT_EQ(s.byValue184[0], 1);
    EXPECT_EQ(Inside(s.pBuffer, 2, packet.Data(), packet.Length()), first);
    EXPECT_EQ(Inside(s.pSecondBuffer, 3, packet.Data(), packet.Length()), second);

    Rec announced(220);
    // Neither 44 nor 48 is set here, so the four bytes behind the record belong to the length at
    // 52.
    announced.Be32(0, 220).Be32(52, 4).Append(Picture(4, 9));
    ASSERT_EQ(packet.Pack(kind, announced.b, BlockPointers::Copies), PackResult::Ok);
    std::memcpy(&s, packet.Data(), sizeof s);
    EXPECT_EQ(Inside(s.pBuffer, 4, packet.Data(), packet.Length()), Picture(4, 9));
    // The packet is reused, so the null shows that nothing of the second picture from the earlier
    // Pack remains.
    EXPECT_EQ(s.pSecondBuffer, nullptr);

    // All ones announces no picture; inline and announced together are refused.
    announced.Be32(52, kSnapNoPicture);
    ASSERT_EQ(packet.Pack(kind, announced.b, BlockPointers::Copies), PackResult::Ok);
    // The four picture bytes still follow the record, yet the packet ends with the structure: the
    // word at 52 decides, not the number of bytes received.
    EXPECT_EQ(packet.Length(), sizeof(DUZ_AZU_SNAP_RESULT));
    std::memcpy(&s, packet.Data(), sizeof s);
    EXPECT_EQ(s.pBuffer, nullptr);
    announced.Be32(52, 4).Be32(44, 1);
    // Cleared so that the code read below must come from this Pack.
    SdkSetLastError(0);
    EXPECT_EQ(packet.Pack(kind, announced.b, BlockPointers::Copies), PackResult::Refused);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_BAD_DATA));
    // The picture lengths still contradict each other, but the error is now the version one: a
    // wrong size word at 0 is reported ahead of the bad pictures.
    announced.Be32(0, 219);
    EXPECT_EQ(packet.Pack(kind, announced.b, BlockPointers::Copies), PackResult::Refused);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
}

// The picture lengths stand apart in this record, 4 at 88 and 6 at 96, while the pictures follow
// its 152 bytes in the same order. Swapped pointers or lengths would make one of the comparisons
// below fail.
TEST(AlarmKinds, TwoPictureRecordKeepsItsPointerOrder) {
    const Bytes first = Picture(4, 1), second = Picture(6, 2);
    Rec r(152);
    r.Be32(0, 152).Be32(4, 4).Be32(44, 44).Be16(48, 125).Be32(88, 4).U8(92, 9).Be32(96, 6).Be32(100, 100);
    r.Append(first).Append(second);
    CAlarmPacket packet;
    ASSERT_EQ(packet.Pack(*FindAlarmKind(kAlarmType1106), r.b, BlockPointers::Copies), PackResult::Ok);
    ASSERT_EQ(packet.Length(), sizeof(DUZ_AZU_ALARM_1106) + 10);
    DUZ_AZU_ALARM_1106 a;
    std::memcpy(&a, packet.Data(), sizeof a);
    EXPECT_EQ(a.dwValue44, 44u);
    EXPECT_EQ(a.byValue220[0], 9);
    EXPECT_EQ(a.dwValue228, 100u);
    EXPECT_EQ(Inside(a.pImage, 4, packet.Data(), packet.Length()), first);
    EXPECT_EQ(Inside(a.pSecondImage, 6, packet.Data(), packet.Length()), second);
    // Picture counts up in steps of seven from its second argument: 1, 8, 15, 22 and then 2, 9, 16
    // and so on. The joined bytes therefore show both the order and that no gap lies between the
    // pictures.
    EXPECT_EQ(Bytes(packet.Data() + sizeof a, packet.Data() + packet.Length()),
              (Bytes{1, 8, 15, 22, 2, 9, 16, 23, 30, 37}));
}

TEST(AlarmKinds, SourcePointersStayOnTheReceivedPicture) {
    Rec r(176);
    // The words at 80 and 84 are coordinates in thousandths, so 100 becomes 0.1 and 200 becomes
    // 0.2. The 3 at 128 is the picture length.
    r.Be32(0, 176).Be32(4, 4).U8(40, 2).Be32(76, 76).Be16(80, 100).Be16(84, 200).Be32(128, 3);
    r.Append(Picture(3, 5));
    CAlarmPacket packet;
    ASSERT_EQ(packet.Pack(*FindAlarmKind(kAlarmType1110), r.b, BlockPointers::Source), PackResult::Ok);
    DUZ_AZU_ALARM_1110 a;
    std::memcpy(&a, packet.Data(), sizeof a);
    EXPECT_EQ(a.dwSize, sizeof a);
    EXPECT_EQ(a.byRuleId, 2);
    EXPECT_EQ(a.dwValue196, 76u);
    EXPECT_NEAR(a.struLine.struStart.fX, 0.1f, 1e-4);
    EXPECT_NEAR(a.struLine.struEnd.fX, 0.2f, 1e-4);
    // With BlockPointers::Source the pointer leads to the caller's record, just past its 176
    // bytes, so that record has to stay alive and unmoved while the pointer is used. The packet
    // still carries its own copy of the picture, as the next line checks.
    EXPECT_EQ(a.pImage, r.b.data() + 176);
    EXPECT_EQ(Bytes(packet.Data() + sizeof a, packet.Data() + packet.Length()), Picture(3, 5));
}

TEST(AlarmKinds, EntriesAndWordsOfTheLongRecord) {
    Rec r(908);
    r.Be32(0, 908).Be32(40, 40);
    // Entries start at 44 and take 104 bytes, so entry 7 starts at 44 + 728 = 772. A wrong entry
    // size would shift this one furthest from its place.
    const std::size_t e7 = 44 + 7 * 104;
    r.U8(e7, 'n').U8(e7 + 34, 3).Be32(e7 + 48, 48).Be32(e7 + 52, 2500).Be16(e7 + 60, 600).Be32(e7 + 64, 64);
    r.Be16(e7 + 70, 700);
    DUZ_AZU_ALARM_1111 a;
    ASSERT_EQ(ConvertAlarm1111(r.b, a), 0);
    EXPECT_EQ(a.dwSize, 1124u);
    EXPECT_EQ(a.dwValue160, 40u);
    const DUZ_AZU_ALARM_1111_ENTRY& e = a.struEntry[7];
    EXPECT_EQ(e.sText[0], 'n');
    // Byte 34 of the entry is the third of a group that starts at 32, and the word at 48 is the
    // fourth of a group that starts at 36.
    EXPECT_EQ(e.byValue32[2], 3);
    EXPECT_EQ(e.dwValue36[3], 48u);
    // Thousandths again, but from a 32-bit word: 2500 becomes 2.5.
    EXPECT_NEAR(e.fValue52, 2.5f, 1e-4);
    EXPECT_NEAR(e.struPoint64.fX, 0.6f, 1e-4);
    EXPECT_EQ(e.dwValue72, 64u);
    EXPECT_NEAR(e.struPoint76.fY, 0.7f, 1e-4);
    // The size word has to be exactly 908: one less is refused although the whole record is
    // present. The next check gives a record that is itself one byte short.
    r.Be32(0, 907);
    EXPECT_EQ(ConvertAlarm1111(r.b, a), -1);
    EXPECT_EQ(ConvertAlarm1111(Bytes(907), a), -1);
}

// Converts a device record to the host structure and back and expects the same 176 bytes, so a
// field that is dropped, moved or rounded on either way shows up as a difference.
TEST(AlarmKinds, RuleAlarmWrittenBackIsTheDeviceRecord) {
    Rec r(176);
    r.Be32(0, 176).Be32(4, 4).Be32(8, 8).U8(12, 5).Be16(14, 3).U8(16, 'q').Be32(48, 1u << 2);
    r.Be32(112, 112).Be16(116, 100).Be16(122, 400).U8(128, 9).U8(131, 10).Be16(152, 8000).U8(154, 1);
    r.Be32(156, 0).U8(160, 1).U8(161, 2).U8(162, 1).Be32(164, 164);
    // The event of type 3 at 52: a polygon of two points, then two bytes at 96 and 97.
    r.Be32(52, 2).Be16(56, 500).Be16(58, 250).Be16(60, 1000).U8(96, 7).U8(97, 8);
    DUZ_AZU_RULE_ALARM host;
    ASSERT_EQ(ConvertRuleAlarm(r.b, host), 0);
    const DUZ_AZU_VCA_EVENT_UNION& event = host.struRule.uEventParam;
    EXPECT_EQ(event.struPolygon.dwPointNum, 2u);
    EXPECT_NEAR(event.struPolygon.struPos[0].fX, 0.5f, 1e-6);
    EXPECT_NEAR(event.struPolygon.struPos[0].fY, 0.25f, 1e-6);
    EXPECT_NEAR(event.struPolygon.struPos[1].fX, 1.0f, 1e-6);
    // The two bytes after the polygon lie at 96 - 52 = 44 in the device event and at 84 in the
    // host union. That is a 4-byte count and ten points, of 4 bytes each on the wire (4 + 40) and
    // 8 bytes each as two floats (4 + 80).
    EXPECT_EQ(event.byRaw[84], 7);
    EXPECT_EQ(event.byRaw[85], 8);
    // Filled with 0xAA so that a byte the conversion fails to write cannot pass for one of the
    // record's zeros.
    Bytes back(176, 0xAA);
    ASSERT_EQ(ConvertRuleAlarmToDevice(host, back.data(), 176), 0);
    EXPECT_EQ(back, r.b);
    // An output one byte too small is refused, not filled in part.
    EXPECT_EQ(ConvertRuleAlarmToDevice(host, back.data(), 175), -1);
}

TEST(AlarmKinds, Alarm8000CarriesBothAddresses) {
    Rec r(72);
    // The IPv4 address takes bytes 12 to 15 and the IPv6 address bytes 16 to 31, both in reading
    // order. The 1 at 31 is thus the last IPv6 byte, and the zeros before it become the "::".
    r.Be32(4, 4).U8(12, 10).U8(13, 1).U8(14, 2).U8(15, 3).Be16(16, 0x2001).Be16(18, 0x0DB8).U8(31, 1);
    DUZ_AZU_ALARM_8000 a;
    ASSERT_EQ(ConvertAlarm8000(r.b, a), 0);
    EXPECT_STREQ(a.sIpV4, "10.1.2.3");
    EXPECT_STREQ(a.sIpV6, "2001:db8::1");
}

TEST(SessionAlarmHeader, UnknownUserLeavesTheAddressInvalid) {
    AlarmMsgHeader header;
    // The pattern makes fields that the call leaves alone visible: the empty strings, zero port
    // and zero reserved bytes below have to be written by it.
    std::memset(&header, 0x5A, sizeof header);
    // No user is added in this test, yet the call succeeds: an unknown id costs the address, not
    // the header.
    ASSERT_EQ(FillSessionAlarmHeader(7, &header, DUZ_AZU_COMM_ALARM), 0);
    EXPECT_EQ(header.dwCommand, static_cast<std::uint32_t>(DUZ_AZU_COMM_ALARM));
    EXPECT_EQ(header.lUserId, 7);
    EXPECT_STREQ(header.sDeviceIp, "");
    EXPECT_STREQ(header.sSocketIp, "");
    EXPECT_EQ(header.wSocketPort, 0);
    const DUZ_AZU_ALARMER& a = header.struAlarmer;
    EXPECT_EQ(a.byUserIdValid, 1);
    EXPECT_EQ(a.lUserId, 7);
    // The serial number is marked valid even for an unknown user, so the flag alone does not tell
    // that a device was found.
    EXPECT_EQ(a.bySerialNumberValid, 1);
    // The OR is 0 only when each of the flags is 0.
    EXPECT_EQ(a.byDeviceVersionValid | a.byDeviceNameValid | a.byMacAddressValid | a.bySocketIpValid, 0);
    EXPECT_EQ(a.byDeviceIpValid | a.byLinkPortValid, 0);
    for (auto b : header.byRes644) EXPECT_EQ(b, 0);
    EXPECT_EQ(FillSessionAlarmHeader(7, nullptr, 0), -1);
    EXPECT_EQ(FillAlarmerInfo(7, nullptr), -1);
}

TEST(SessionAlarmHeader, LoggedInUserGivesItsDeviceAndSerial) {
    ASSERT_EQ(ZRT_Init(), 0);
    LoginState state;
    ZRT_MakeAddrByString(ZRT_AF_INET6, "::1", 8000, &state.deviceAddr);
    const char serial[] = "DS-0042";
    // The size includes the terminator, eight bytes for the seven characters, so the serial can be
    // read back as a string.
    std::memcpy(state.device.bytes.data(), serial, sizeof serial);
    std::int32_t id = -1;
    ASSERT_EQ(GetUserCtrl()->AddUser(state, &id), 0);
    AlarmMsgHeader header;
    ASSERT_EQ(FillSessionAlarmHeader(id, &header, DUZ_AZU_COMM_ALARM_V30), 0);
    // The user is removed and the runtime closed before the header is read, so the checks below
    // rely on what the header itself holds.
    GetUserCtrl()->RemoveUser(id);
    ZRT_Fini();
    EXPECT_EQ(header.lUserId, id);
    EXPECT_STREQ(header.sDeviceIp, "::1");
    EXPECT_EQ(header.wDevicePort, 8000);
    const DUZ_AZU_ALARMER& a = header.struAlarmer;
    EXPECT_EQ(a.lUserId, id);
    EXPECT_STREQ(reinterpret_cast<const char*>(a.sSerialNumber), serial);
    EXPECT_STREQ(a.sDeviceIp, "::1");
    EXPECT_EQ(a.wLinkPort, 8000);
    // The login address is IPv6, and 1 is the protocol value expected for it.
    EXPECT_EQ(a.byIpProtocol, 1);
    // The AND is 1 only when each of these flags has its lowest bit set.
    EXPECT_EQ(a.byDeviceIpValid & a.byLinkPortValid & a.byUserIdValid & a.bySerialNumberValid, 1);
    EXPECT_EQ(a.byDeviceVersionValid | a.byDeviceNameValid | a.byMacAddressValid | a.bySocketIpValid, 0);
}

}  // namespace
