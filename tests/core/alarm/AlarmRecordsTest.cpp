/*
 * Feeds hand-built alarm records to the converters and checks the host structures they fill. Most
 * of the work is bit masks that become one flag per element, so the tests set bits at the edges of
 * a mask, where a wrong byte or bit order would show. Some records exist in a network and a host
 * word order, and the two differ in more than the order of bytes. Records shorter than their fixed
 * size must give -1 and the bad data error. The last test checks the field maps themselves,
 * without a record.
 */
#include <AlarmEventRecords.h>
#include <AlarmInfoV40.h>
#include <AlarmRecords.h>

#include <FieldMapCheck.h>
#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Device records are written here byte by byte from their layout, not by the library.
void PutBe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = std::uint8_t(v >> 24);
    b[at + 1] = std::uint8_t(v >> 16);
    b[at + 2] = std::uint8_t(v >> 8);
    b[at + 3] = std::uint8_t(v);
}
void PutLe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}

// The 24-byte record is six words. The output, channel and disk masks are fixed, so a test varies
// the alarm kind, the input word, the second channel mask and the byte order.
std::vector<std::uint8_t> AlarmInfoRecord(std::uint32_t kind, std::uint32_t input, std::uint32_t second,
                                          bool network) {
    std::vector<std::uint8_t> r(24, 0);
    auto put = network ? PutBe32 : PutLe32;
    put(r, 0, kind);
    put(r, 4, input);
    put(r, 8, 0x5);      // outputs 0 and 2
    put(r, 12, 0x8001);  // channels 0 and 15
    put(r, 16, second);
    put(r, 20, 0x2);  // disk 1
    return r;
}

TEST(AlarmInfo, InputNumberAndFlags) {
    struct Case {
        std::uint32_t kind, input, expect;
    } cases[] = {{3, 8, 3}, {9, 200, 200}, {3, 0, 0}, {1, 0x80000000u, 31}};
    // For kinds 1 and 3 the input word is a mask and the result is the position of its bit: 8 is 1
    // << 3 and gives 3, 0x80000000 gives 31. An empty mask gives 0. For kind 9 the word is the
    // number itself, so 200 stays 200.
    for (const auto& c : cases) {
        DUZ_AZU_ALARMINFO info;
        ASSERT_EQ(ConvertAlarmInfo(AlarmInfoRecord(c.kind, c.input, 1, true), info, AlarmWordOrder::Network),
                  0);
        EXPECT_EQ(info.dwAlarmType, c.kind);
        EXPECT_EQ(info.dwAlarmInputNumber, c.expect) << c.kind << " " << c.input;
        EXPECT_EQ(info.dwAlarmOutputNumber[0], 1u);
        EXPECT_EQ(info.dwAlarmOutputNumber[1], 0u);
        EXPECT_EQ(info.dwAlarmOutputNumber[2], 1u);
        EXPECT_EQ(info.dwAlarmRelateChannel[15], 1u);
        EXPECT_EQ(info.dwSecondRelateChannel[0], 1u);  // network form: bit 0 is flag 0
        EXPECT_EQ(info.dwDiskNumber[1], 1u);
    }
}

// In the host form bit 1 of the second mask stands for flag 0, so 2 sets the first flag. Bit 0 has
// no flag, and a mask of 1 leaves them all clear. The network form above maps bit 0 to flag 0
// instead.
TEST(AlarmInfo, HostFormShiftsTheSecondChannelMask) {
    DUZ_AZU_ALARMINFO info;
    ASSERT_EQ(ConvertAlarmInfo(AlarmInfoRecord(3, 8, 2, false), info, AlarmWordOrder::Host), 0);
    EXPECT_EQ(info.dwSecondRelateChannel[0], 1u);
    EXPECT_EQ(info.dwAlarmInputNumber, 3u);
    ASSERT_EQ(ConvertAlarmInfo(AlarmInfoRecord(3, 8, 1, false), info, AlarmWordOrder::Host), 0);
    for (auto f : info.dwSecondRelateChannel) EXPECT_EQ(f, 0u);
}

TEST(AlarmRecords, ShortRecordsAreDroppedWithBadData) {
    std::vector<std::uint8_t> shortRecord(23, 0xFF);
    DUZ_AZU_ALARMINFO info;
    DUZ_AZU_ALARMINFO_EX ex;
    DUZ_AZU_ALARMINFO_V30 v30;
    DUZ_AZU_ALARM_MATRIX matrix;
    DUZ_AZU_ALARMHOST_ALARM hostAlarm;
    CAlarmInfoV40Message v40;
    const auto expectBad = [](int result) {
        EXPECT_EQ(result, -1);
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_BAD_DATA));
        // Clearing the error makes the next converter set it by itself and not pass on what its
        // predecessor left.
        SdkSetLastError(0);
    };
    // The lengths here and below are each one byte under the fixed size: 24, 92, 89, 80, 12 and
    // 396.
    expectBad(ConvertAlarmInfo(shortRecord, info, AlarmWordOrder::Network));
    expectBad(ConvertAlarmInfoEx(std::vector<std::uint8_t>(91), ex));
    expectBad(ConvertAlarmInfoV30(std::vector<std::uint8_t>(88), v30));
    expectBad(ConvertAlarmMatrix(std::vector<std::uint8_t>(79), matrix));
    expectBad(ConvertAlarmHostAlarm(std::vector<std::uint8_t>(11), hostAlarm));
    expectBad(v40.Convert(std::vector<std::uint8_t>(395)));
}

TEST(AlarmInfoEx, FurtherWordsFollowTheAlarmInformation) {
    std::vector<std::uint8_t> r(92, 0);
    PutLe32(r, 0, 2);
    // Without a word order argument the words are read low byte first. The input mask 4 is bit 2,
    // which gives input 2.
    PutLe32(r, 4, 4);
    PutLe32(r, 24, 0xAABBCCDD);
    // Counted from the start of the record, 48 / 4 = word 12. The group starts at 28, right after
    // the word at 24.
    PutLe32(r, 28 + 20, 66);  // word 12: the last of the six at 220
    PutLe32(r, 84, 77);       // word 21
    // The last field has 16 bits and is low byte first as well: 0x34, 0x12 reads as 0x1234.
    r[88] = 0x34;
    r[89] = 0x12;
    DUZ_AZU_ALARMINFO_EX ex;
    ASSERT_EQ(ConvertAlarmInfoEx(r, ex), 0);
    EXPECT_EQ(ex.struAlarm.dwAlarmInputNumber, 2u);
    EXPECT_EQ(ex.dwValue216, 0xAABBCCDDu);
    EXPECT_EQ(ex.dwValue220[5], 66u);
    EXPECT_EQ(ex.dwValue276, 77u);
    EXPECT_EQ(ex.wValue280, 0x1234);
    // The network form fills the alarm information only.
    PutBe32(r, 4, 8);
    // Only the input word was rewritten high byte first; 8 is bit 3 and gives input 3. The kind
    // still lies low byte first and is read as 0x02000000, which does not stop the input from
    // being taken as a mask.
    ASSERT_EQ(ConvertAlarmInfoEx(r, ex, AlarmWordOrder::Network), 0);
    EXPECT_EQ(ex.struAlarm.dwAlarmInputNumber, 3u);
    // The same structure held 0xAABBCCDD a moment ago, so the zeros show that the network form
    // clears the further fields.
    EXPECT_EQ(ex.dwValue216, 0u);
    EXPECT_EQ(ex.wValue280, 0);
}

TEST(AlarmInfoV30, LowestInputBitAndByteFlags) {
    std::vector<std::uint8_t> r(89, 0);
    PutBe32(r, 0, 7);
    // The input mask starts at 4 and counts from the lowest bit of its first byte: byte 12, bit 2
    // is 12 * 8 + 2 = 98, and byte 19, bit 7 is 159. With both set the lower number wins.
    r[4 + 19] = 0x80;  // bit 159
    r[4 + 12] = 0x04;  // bit 98: the lowest
    // Output flags start at 36, channels at 52 and disks at 84, with the same counting: 11 * 8 + 7
    // = 95, 7 * 8 + 7 = 63 and 4 * 8 + 0 = 32.
    r[36] = 0x01;
    r[36 + 11] = 0x80;  // output 95
    r[52 + 7] = 0x80;   // channel 63
    r[84 + 4] = 0x01;   // disk 32
    DUZ_AZU_ALARMINFO_V30 v30;
    ASSERT_EQ(ConvertAlarmInfoV30(r, v30), 0);
    EXPECT_EQ(v30.dwAlarmType, 7u);
    EXPECT_EQ(v30.dwAlarmInputNumber, 98u);
    EXPECT_EQ(v30.byAlarmOutputNumber[0], 1);
    EXPECT_EQ(v30.byAlarmOutputNumber[95], 1);
    EXPECT_EQ(v30.byAlarmRelateChannel[63], 1);
    EXPECT_EQ(v30.byDiskNumber[32], 1);
    EXPECT_EQ(v30.byDiskNumber[31], 0);
}

// The mask number picks the column and the bit picks the row. With 18 masks, bit 21 of mask 0
// lands at 21 * 18 + 0 = 378 behind the leading 4 bytes, and bit 0 of mask 17 at row 0, column 17.
TEST(AlarmMatrix, BitOfMaskSetsItsCell) {
    std::vector<std::uint8_t> r(80, 0);
    PutBe32(r, 0, 5);
    PutBe32(r, 4, 1u << 21);     // mask 0, bit 21
    PutBe32(r, 4 + 4 * 17, 1u);  // mask 17, bit 0
    PutBe32(r, 76, 0x01020304);
    DUZ_AZU_ALARM_MATRIX m;
    ASSERT_EQ(ConvertAlarmMatrix(r, m), 0);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&m);
    EXPECT_EQ(bytes[4 + 378], 1);
    EXPECT_EQ(m.byMatrix[0][17], 1);
    EXPECT_EQ(m.dwValue400, 0x01020304u);
    int set = 0;
    for (auto& row : m.byMatrix)
        for (auto cell : row) set += cell;
    // The cells are added up to show that the two bits set no others.
    EXPECT_EQ(set, 2);
}

TEST(AlarmInfoV40, StructureAndListInOneBuffer) {
    // The fixed part is 396 bytes; the other 12 hold the list of three words.
    std::vector<std::uint8_t> r(396 + 12, 0);
    PutBe32(r, 0, 0);  // kind 0: two lists
    // The year is high byte first in the record, 0x07E8 = 2024, and in the host's order in byTime,
    // hence the memcpy into a 16-bit value below.
    r[4] = 0x07;
    r[5] = 0xE8;
    r[6] = 3;
    PutBe32(r, 12, 9);
    // The counts of the two lists, 2 and 1, add up to the three words behind the fixed part.
    PutBe32(r, 16, 2);
    PutBe32(r, 20, 1);
    PutBe32(r, 396, 11);
    PutBe32(r, 400, 12);
    PutBe32(r, 404, 0x01020304);
    CAlarmInfoV40Message m;
    ASSERT_EQ(m.Convert(r), 0);
    // The length counts the 140-byte fixed part and the list, as devices' peers expect; the
    // buffer holds the whole structure and then the list.
    EXPECT_EQ(m.Length(), 140u + 12);
    EXPECT_EQ(m.ListBytes(), 12u);
    const DUZ_AZU_ALARMINFO_V40* info = m.Info();
    std::uint16_t year;
    std::memcpy(&year, info->byTime, 2);
    EXPECT_EQ(year, 2024);
    EXPECT_EQ(info->byTime[2], 3);
    ASSERT_EQ(reinterpret_cast<const char*>(info->pAlarmData), m.Buffer() + sizeof(DUZ_AZU_ALARMINFO_V40));
    EXPECT_EQ(info->pAlarmData[0], 11u);
    EXPECT_EQ(info->pAlarmData[2], 0x01020304u);

    // A list announced past the delivered bytes is dropped.
    PutBe32(r, 20, 2);
    EXPECT_EQ(m.Convert(r), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_BAD_DATA));
    // The sum of these counts does not fit in 32 bits; a wrapped total must not get the record
    // accepted.
    PutBe32(r, 16, 0xFFFFFFFF);
    PutBe32(r, 20, 0xFFFFFFFF);
    EXPECT_EQ(m.Convert(r), -1);

    // Kind 16 carries bytes and no list.
    PutBe32(r, 0, 16);
    r[12] = 0x5A;
    r[16] = 0x01;
    r[17] = 0x02;
    r[18] = 'q';
    ASSERT_EQ(m.Convert(r), 0);
    // The 12 bytes behind the fixed part are still there, but this kind ignores them: the length
    // stays 140 and the list pointer is null.
    EXPECT_EQ(m.Length(), 140u);
    EXPECT_EQ(m.Info()->uAlarm.struKind16.byValue12, 0x5A);
    EXPECT_EQ(m.Info()->uAlarm.struKind16.wValue16, 0x0102);
    EXPECT_EQ(m.Info()->uAlarm.struKind16.byValue18[0], 'q');
    EXPECT_EQ(m.Info()->pAlarmData, nullptr);
}

TEST(AlarmHostAlarm, SixtyFourFlags) {
    std::vector<std::uint8_t> r(12, 0);
    PutBe32(r, 0, 1);
    // The flags run from the lowest bit of byte 4 to the highest bit of byte 11, 7 * 8 + 7 = 63.
    r[4] = 0x01;
    r[11] = 0x80;
    DUZ_AZU_ALARMHOST_ALARM a;
    ASSERT_EQ(ConvertAlarmHostAlarm(r, a), 0);
    EXPECT_EQ(a.byFlags[0], 1);
    EXPECT_EQ(a.byFlags[63], 1);
    EXPECT_EQ(a.byFlags[1], 0);
}

}  // namespace

namespace {

template <typename Host>
void ExpectSoundMap(const FieldMapping<Host>& mapping) {
    // The check returns its findings as strings, so comparing with an empty list prints them when
    // a map is wrong.
    EXPECT_EQ(CheckFieldMapping(mapping), std::vector<std::string>{});
}

// Where a field chooses the shape of others (an event type, a mode byte), or thousandths in a u32
// are read into a float (which holds 24 bits), a pattern cannot come back whole; the layout is
// still checked.
template <typename Host>
void ExpectSoundLayout(const FieldMapping<Host>& mapping) {
    EXPECT_EQ(fieldmap_detail::CheckLayout(mapping.name, mapping.wireSize, sizeof(Host), ListFields(mapping)),
              std::vector<std::string>{});
}

}  // namespace

// The maps are listed by hand, so a new record map is checked here only after it has been added.
TEST(AlarmEventMaps, EveryRecordMapIsWalked) {
    ExpectSoundLayout(kRuleAlarmMap);
    ExpectSoundLayout(kPdcAlarmMap);
    ExpectSoundMap(kIpcCfgAlarmMap);
    ExpectSoundMap(kVideoPlatformAlarmMap);
    ExpectSoundMap(kAlarm1110Map);
    // Its entries hold thousandths in 32-bit words that become floats, such as 2500 to 2.5, so
    // just the layout is checked.
    ExpectSoundLayout(kAlarm1111Map);
    ExpectSoundMap(kAlarm1106Map);
    ExpectSoundLayout(kFaceSnapMap);
    ExpectSoundMap(kFaceDetectionMap);
    ExpectSoundMap(kAlarm1150Map);
    ExpectSoundMap(kAlarm1151Map);
    ExpectSoundMap(kAlarm1130Map);
    ExpectSoundMap(kAlarm4006Map);
    ExpectSoundMap(kThermometryMap);
    ExpectSoundLayout(kFireDetectionMap);
    ExpectSoundMap(kAlarm8000Map);
    ExpectSoundMap(kPlateResultMap);
    ExpectSoundMap(kSnapResultMap);
}
