// Every pushed message type through the dispatch, field for field against records written here
// byte by byte from their layouts; pictures must come back byte for byte, and records or
// pictures that do not fit the message must not be delivered.
#include <ListenDispatch.h>
#include <zentnetsdk/ZentNetSDK.h>

#include <GlobalCtrl.h>
#include <zrt/ZrtInit.h>

#include <gtest/gtest.h>

#include "RecordBytes.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using alarmtest::Bytes;
using alarmtest::Picture;
using alarmtest::Rec;

// The left side is taken by value and extended, so records, pictures and blocks can be chained in
// the order they travel.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The listen framing: u32 LE length, flags, a byte, the type, the 125-byte prefix, the body.
Bytes Frame(std::uint8_t type, const Bytes& body, std::uint8_t flags = 0) {
    // The prefix is left zeroed, since these tests look at the body. The body starts at offset 7 +
    // 125 = 132, and the length written below counts the whole message.
    Bytes m(7 + 125, 0);
    m[4] = flags;
    m[6] = type;
    m.insert(m.end(), body.begin(), body.end());
    const auto n = static_cast<std::uint32_t>(m.size());
    for (int i = 0; i < 4; ++i) m[i] = std::uint8_t(n >> (8 * i));
    return m;
}

struct Delivered {
    LONG command;
    Bytes buffer;
};

// The callback reaches its results through these two globals, which SetUp points at the running
// fixture. Both lists grow together, so one index fits both.
std::vector<Delivered>* g_delivered;
std::vector<std::uintptr_t>* g_raw;  // where each delivered buffer was

BOOL ZENT_CALL OnAlarm(LONG command, DUZ_AZU_ALARMER*, char* buffer, DWORD length, void*) {
    g_delivered->push_back({command, Bytes(buffer, buffer + length)});
    g_raw->push_back(reinterpret_cast<std::uintptr_t>(buffer));
    return TRUE;
}

template <typename T>
T As(const Delivered& d) {
    // Copies the front of the delivered buffer into a properly aligned structure. The buffer must
    // hold at least sizeof(T) bytes, which is why tests check the size first. Pointer fields keep
    // the addresses of the original buffer, and Block relies on that.
    T t;
    std::memcpy(&t, d.buffer.data(), sizeof t);
    return t;
}

class ListenTypes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ZRT_Init(), 0);
        g_delivered = &m_delivered;
        g_raw = &m_raw;
        m_target.callback = OnAlarm;
        m_target.useManager = false;
        // No server or connection is involved here: Push calls the dispatch directly and the
        // callback has run when it returns, so the lists need no lock.
        ZRT_MakeAddrByString(2, "127.0.0.1", 9000, &m_peer);
    }
    void TearDown() override { ZRT_Fini(); }

    // Dispatches and keeps copies of the delivered buffers and where they were.
    std::vector<Delivered> Push(const Bytes& message) {
        // Emptied first, so that indexes count from the latest message. Block looks at these same
        // members and so works just for the last Push.
        m_delivered.clear();
        m_raw.clear();
        ListenRecvDispatch(m_target, message.data(), static_cast<std::uint32_t>(message.size()), m_peer);
        return m_delivered;
    }
    // The picture a pointer field held: it must point into its own delivered buffer.
    Bytes Block(std::size_t index, const void* pointer, std::size_t length) {
        // The original buffer may be gone, so the pointer is not followed. Its distance from the
        // old start is used in the kept copy instead: with a start of 1000 and a pointer of 1016,
        // the picture begins at byte 16 of the copy.
        const auto base = m_raw.at(index);
        const auto p = reinterpret_cast<std::uintptr_t>(pointer);
        const Bytes& buffer = m_delivered.at(index).buffer;
        // The test for p below base has to come before the subtraction, which would wrap around in
        // unsigned arithmetic. A null or outside pointer gives a single marker byte instead of a
        // read past the copy.
        if (!pointer || p < base || p - base + length > buffer.size()) return {0xEE};
        return Bytes(buffer.begin() + static_cast<long>(p - base),
                     buffer.begin() + static_cast<long>(p - base + length));
    }

    std::vector<Delivered> m_delivered;
    std::vector<std::uintptr_t> m_raw;
    ListenTarget m_target;
    ZRT_ADDR_T m_peer{};
};

// Wire values are scaled integers, so the floats are compared with a tolerance: 250 thousandths
// should be 0.25, but need not match to the last bit.
bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

TEST_F(ListenTypes, RecordsWithoutPicturesArriveFieldForField) {
    // One row per message type: the body, the expected command, the number of deliveries and the
    // size of each, and a check of the converted fields. When a message holds several records, the
    // check runs for each of them.
    struct Case {
        const char* name;
        std::uint8_t type;
        Bytes body;
        LONG command;
        std::size_t count;
        std::size_t size;
        std::function<void(const Delivered&)> check;
    };
    const Case cases[] = {
        {"people counting", 25,
         Rec(184)
             .Be32(0, 184)
             .U8(4, 1)
             .U8(5, 5)
             .DevInfo(8, 9, 8000)
             .Be32(36, 86400 + 3661)
             .Be32(40, 0)
             .Be32(136, 77)
             .b,
         DUZ_AZU_COMM_ALARM_PDC, 1, sizeof(DUZ_AZU_PDC_ALARM),
         [](const Delivered& d) {
             auto a = As<DUZ_AZU_PDC_ALARM>(d);
             EXPECT_EQ(a.dwSize, sizeof a);
             EXPECT_EQ(a.byMode, 1);
             EXPECT_EQ(a.byValue5, 5);
             EXPECT_STREQ(a.struDevInfo.struAddress.sIpV4, "10.0.0.9");
             EXPECT_EQ(a.struDevInfo.wPort, 8000);
             // The start is 86400 + 3661 seconds, one day and 1:01:01 after the beginning of 1970.
             // That gives day 2, hour 1 and second 1; the end of 0 stays in 1970.
             EXPECT_EQ(a.uStatTime.struTime.dwStart[0], 1970u);
             EXPECT_EQ(a.uStatTime.struTime.dwStart[2], 2u);
             EXPECT_EQ(a.uStatTime.struTime.dwStart[3], 1u);
             EXPECT_EQ(a.uStatTime.struTime.dwStart[5], 1u);
             EXPECT_EQ(a.uStatTime.struTime.dwEnd[0], 1970u);
             EXPECT_EQ(a.dwValue296, 77u);
         }},
        {"device configuration", 26,
         Rec(8580)
             .Be32(112, 0xA1B2C3D4)
             .Raw(112 + 52, {10, 0, 0, 7})
             .Be16(112 + 76, 554)
             .Be32(3584, 0x80000001)
             .U8(7300, 0x5C)
             .U8(8579, 0x77)
             .b,
         DUZ_AZU_COMM_IPCCFG, 1, sizeof(DUZ_AZU_IPCCFG_ALARM),
         [](const Delivered& d) {
             auto a = As<DUZ_AZU_IPCCFG_ALARM>(d);
             // Entries are 112 bytes apart, so the values written from offset 112 on belong to
             // entry 1. Its address lies 52 bytes and its 16-bit value 76 bytes into the entry.
             EXPECT_EQ(a.struEntry[1].dwValue0, 0xA1B2C3D4u);
             EXPECT_STREQ(a.struEntry[1].sIpV4, "10.0.0.7");
             EXPECT_EQ(a.struEntry[1].wValue196, 554);
             // The word 0x80000001 is spread into one byte per bit, lowest bit first: flags 0 and
             // 31 are set and those between them are clear.
             EXPECT_EQ(a.byFlags7424[0], 1);
             EXPECT_EQ(a.byFlags7424[1], 0);
             EXPECT_EQ(a.byFlags7424[31], 1);
             EXPECT_EQ(a.byValue11168[0], 0x5C);
             // Index 1279 comes from the last byte of the body, 8579 - 7300 = 1279, so the block
             // must be copied to its very end.
             EXPECT_EQ(a.byValue11168[1279], 0x77);
         }},
        {"two records of 100", 65,
         Rec(100).Be32(0, 100).U8(4, 3).Be16(6, 0x1234).DevInfo(8, 1, 80).b +
             Rec(100).Be32(0, 100).U8(4, 4).b,
         DUZ_AZU_COMM_ALARM_1150, 2, sizeof(DUZ_AZU_ALARM_1150),
         [](const Delivered& d) {
             auto a = As<DUZ_AZU_ALARM_1150>(d);
             // The size field holds the size of the delivered structure, 220, and not the 100
             // bytes the record had in the message.
             EXPECT_EQ(a.dwSize, 220u);
             EXPECT_TRUE(a.byValue4 == 3 || a.byValue4 == 4);
         }},
        {"records of 96", 66, Rec(96).Be32(0, 96).DevInfo(4, 2, 81).b, DUZ_AZU_COMM_ALARM_1151, 1,
         sizeof(DUZ_AZU_ALARM_1151),
         [](const Delivered& d) {
             auto a = As<DUZ_AZU_ALARM_1151>(d);
             EXPECT_STREQ(a.struDevInfo.struAddress.sIpV4, "10.0.0.2");
             EXPECT_EQ(a.struDevInfo.wPort, 81);
         }},
        {"video platform", 128,
         Rec(128).U8(4, 6).Raw(5, {1, 2, 3}).Be32(16, 99).Be32(24, 0x3).Raw(28, {'v', 'p'}).b,
         DUZ_AZU_COMM_ALARM_VIDEOPLATFORM, 1, sizeof(DUZ_AZU_VIDEOPLATFORM_ALARM),
         [](const Delivered& d) {
             auto a = As<DUZ_AZU_VIDEOPLATFORM_ALARM>(d);
             EXPECT_EQ(a.dwSize, 156u);
             EXPECT_EQ(a.byValue4, 6);
             EXPECT_EQ(a.byValue5[2], 3);
             EXPECT_EQ(a.dwValue16, 99u);
             // The word 0x3 has bits 0 and 1 set, so two of the first three flags are 1.
             EXPECT_EQ(a.byFlags24[0] + a.byFlags24[1] + a.byFlags24[2], 2);
             EXPECT_EQ(a.byValue56[1], 'p');
         }},
        {"address records, length not checked", 146,
         Rec(288).Be32(4, 42).Raw(8, {192, 168, 7, 1}).b + Rec(288).Be32(0, 288).Be32(4, 43).b,
         DUZ_AZU_COMM_ALARM_4006, 2, sizeof(DUZ_AZU_ALARM_4006),
         [](const Delivered& d) {
             auto a = As<DUZ_AZU_ALARM_4006>(d);
             EXPECT_EQ(a.dwSize, 408u);
             // The first record leaves its length word at 0 and the second sets it to 288, yet
             // both are delivered. The value at offset 4 tells the two apart, and an address of
             // four zero bytes becomes the text 0.0.0.0.
             EXPECT_STREQ(a.struAddress.sIpV4, a.dwValue4 == 42 ? "192.168.7.1" : "0.0.0.0");
         }},
        {"the same records as 0x4008", 245, Rec(288).Be32(4, 44).b, DUZ_AZU_COMM_ALARM_4008, 1,
         sizeof(DUZ_AZU_ALARM_4006),
         [](const Delivered& d) { EXPECT_EQ(As<DUZ_AZU_ALARM_4006>(d).dwValue4, 44u); }},
        {"records of 160", 154, Rec(160).Be16(0, 160).DevInfo(4, 3, 82).b, DUZ_AZU_COMM_ALARM_1130, 1,
         sizeof(DUZ_AZU_ALARM_1130),
         [](const Delivered& d) {
             EXPECT_STREQ(As<DUZ_AZU_ALARM_1130>(d).struDevInfo.struAddress.sIpV4, "10.0.0.3");
         }},
        {"word list", 244,
         Rec(72).Be32(4, 5).U8(8, 1).U8(9, 2).Raw(12, {172, 16, 0, 4}).Be32(36, 36).Raw(40, {'z'}).b +
             Rec(8).Be32(0, 0x11).Be32(4, 0x22).b,
         DUZ_AZU_COMM_ALARM_8000, 1, sizeof(DUZ_AZU_ALARM_8000),
         [](const Delivered& d) {
             auto a = As<DUZ_AZU_ALARM_8000>(d);
             EXPECT_EQ(a.dwSize, 1216u);
             EXPECT_EQ(a.dwValue4, 5u);
             EXPECT_EQ(a.byCount, 2);
             EXPECT_STREQ(a.sIpV4, "172.16.0.4");
             EXPECT_EQ(a.dwValue156, 36u);
             EXPECT_EQ(a.byValue160[0], 'z');
             // The count of 2 in byte 9 says how many words follow the 72-byte record. The rest of
             // the array in the structure is zero, as the third entry shows.
             EXPECT_EQ(a.dwValues[0], 0x11u);
             EXPECT_EQ(a.dwValues[1], 0x22u);
             EXPECT_EQ(a.dwValues[2], 0u);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto got = Push(Frame(c.type, c.body));
        ASSERT_EQ(got.size(), c.count);
        for (const auto& d : got) {
            EXPECT_EQ(d.command, c.command);
            // Must hold before the check runs, because As copies a whole structure from the
            // buffer.
            ASSERT_EQ(d.buffer.size(), c.size);
            c.check(d);
        }
    }
}

TEST_F(ListenTypes, RuleAlarmsEachWithTheirPicture) {
    const Bytes pic1 = Picture(5, 1), pic2 = Picture(9, 2);
    // Builds a 176-byte record with its picture right behind it and the picture's length at offset
    // 156. The event type at offset 14 is left 0 on purpose, so that it has to be worked out from
    // the flags: bit 2 stands for type 3.
    auto unit = [](std::uint32_t value, const Bytes& pic) {
        return Rec(176)
            .Be32(0, 176)
            .Be32(4, value)
            .U8(12, 3)
            .Be16(14, 0)
            .Raw(16, {'r', '1'})
            .Be32(48, 1u << 2)  // the flag of event type 3
            .Be32(112, 8)
            .Be16(116, 500)
            .DevInfo(128, 4, 8000)
            .Be32(156, static_cast<std::uint32_t>(pic.size()))
            .U8(160, 7)
            .Be32(164, 0x99)
            .Append(pic)
            .b;
    };
    // The pictures differ in length, so the second record is found just if the first is skipped
    // with its own picture: 176 + 5 = 181.
    auto got = Push(Frame(24, unit(1, pic1) + unit(2, pic2)));
    ASSERT_EQ(got.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const Bytes& pic = i ? pic2 : pic1;
        EXPECT_EQ(got[i].command, DUZ_AZU_COMM_ALARM_RULE);
        // Each delivery holds one structure and its one picture, not the pictures of the whole
        // message.
        ASSERT_EQ(got[i].buffer.size(), sizeof(DUZ_AZU_RULE_ALARM) + pic.size());
        auto a = As<DUZ_AZU_RULE_ALARM>(got[i]);
        EXPECT_EQ(a.dwSize, sizeof a);
        EXPECT_EQ(a.dwValue4, i + 1);
        EXPECT_EQ(a.struRule.byRuleId, 3);
        EXPECT_EQ(a.struRule.wEventType, 3);  // taken from the flag
        EXPECT_STREQ(reinterpret_cast<const char*>(a.struRule.byRuleName), "r1");
        EXPECT_EQ(a.dwValue144, 8u);
        EXPECT_TRUE(Near(a.struRect.fX, 0.5f));
        EXPECT_EQ(a.struDevInfo.wPort, 8000);
        EXPECT_EQ(a.dwPicDataLen, pic.size());
        EXPECT_EQ(a.byValue320, 7);
        EXPECT_EQ(a.byValue322, 0);
        EXPECT_EQ(a.dwValue324, 0x99u);
        // Checks the pointer as well as the bytes: it has to lead into the buffer of this same
        // delivery.
        EXPECT_EQ(Block(i, a.pImage, pic.size()), pic);
    }
    // A record whose picture passes the end is not delivered; the one before it is.
    Bytes cut = unit(1, pic1) + unit(2, pic2);
    // Leaves 8 of the 9 bytes of the second picture, so the record itself is complete and just its
    // picture does not fit.
    cut.resize(cut.size() - 1);
    EXPECT_EQ(Push(Frame(24, cut)).size(), 1u);
}

TEST_F(ListenTypes, FaceSnapFireAndThermometryCarryTheirBlocksInOrder) {
    const Bytes face = Picture(6, 10), background = Picture(11, 20);
    // The two picture lengths, 6 and 11, are at offsets 72 and 76, and the pictures follow the
    // 140-byte record in the same order. Together they are the 17 bytes checked below.
    const Bytes snap = Rec(140)
                           .Be32(0, 140)
                           .Be32(4, 1)
                           .Be32(16, 4)
                           .Be32(20, 0)
                           .Be16(24, 250)
                           .Be16(36, 100)
                           .DevInfo(44, 5, 8001)
                           .Be32(72, 6)
                           .Be32(76, 11)
                           .Raw(84, {1, 2, 3, 4})
                           .Be32(100, 1500)
                           .Append(face)
                           .Append(background)
                           .b;
    auto got = Push(Frame(52, snap));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].command, DUZ_AZU_COMM_UPLOAD_FACESNAP_RESULT);
    ASSERT_EQ(got[0].buffer.size(), sizeof(DUZ_AZU_FACESNAP_RESULT) + 17);
    auto fs = As<DUZ_AZU_FACESNAP_RESULT>(got[0]);
    EXPECT_EQ(fs.dwValue4[0], 1u);
    // The word at offset 16 is the fourth of the group that starts at offset 4: (16 - 4) / 4 = 3.
    EXPECT_EQ(fs.dwValue4[3], 4u);
    EXPECT_TRUE(Near(fs.struRect24.fX, 0.25f));
    EXPECT_TRUE(Near(fs.struRect44.fX, 0.1f));
    EXPECT_EQ(fs.struDevInfo.wPort, 8001);
    EXPECT_EQ(fs.byValue216, 1);  // the word at 20 is 0
    EXPECT_EQ(fs.byValue220[2], 3);
    // The message has 4 in this place, but only the first three of the four bytes are carried
    // over.
    EXPECT_EQ(fs.byValue220[3], 0);
    EXPECT_TRUE(Near(fs.fValue236, 1.5f));
    EXPECT_EQ(Block(0, fs.pFaceImage, 6), face);
    EXPECT_EQ(Block(0, fs.pBackgroundImage, 11), background);
    // Picture right behind the structure, then the second.
    EXPECT_EQ(Bytes(got[0].buffer.begin() + sizeof fs, got[0].buffer.end()), face + background);

    const Bytes visible = Picture(3, 30), thermal = Picture(4, 40);
    // The first block's length is at offset 48 and the second's at 92. The word at offset 96 stays
    // 0, which makes the byte at offset 39 count instead.
    const Bytes fire = Rec(180)
                           .Be16(0, 180)
                           .Be32(4, 2)
                           .DevInfo(12, 6, 8002)
                           .U8(39, 0x2A)
                           .Be16(40, 1)
                           .Be16(44, 3)
                           .Be32(48, 3)
                           .Be16(60, 750)
                           .Be16(64, 64)
                           .Raw(68, {7, 8, 9})
                           .Be32(72, 2500)
                           .Be32(84, 84)
                           .Be32(92, 4)
                           .Be16(96, 0)
                           .Append(visible)
                           .Append(thermal)
                           .b;
    got = Push(Frame(246, fire));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].command, DUZ_AZU_COMM_FIREDETECTION_ALARM);
    ASSERT_EQ(got[0].buffer.size(), sizeof(DUZ_AZU_FIREDETECTION_ALARM) + 7);
    auto fd = As<DUZ_AZU_FIREDETECTION_ALARM>(got[0]);
    EXPECT_EQ(fd.dwSize, sizeof fd);
    EXPECT_EQ(fd.wValue160, 1);
    EXPECT_EQ(fd.wValue164, 3);
    // Scaled by a thousand, like the other fractions: 750 gives 0.75, and the 2500 at offset 72
    // gives 2.5 below.
    EXPECT_TRUE(Near(fd.fValue192, 0.75f));
    EXPECT_EQ(fd.wValue200, 64);
    EXPECT_EQ(fd.byValue204[2], 9);
    EXPECT_TRUE(Near(fd.fValue208, 2.5f));
    EXPECT_EQ(fd.dwValue220, 84u);
    EXPECT_EQ(fd.wValue240, 0x2A);  // a zero word takes byte 39
    // The block that comes first in the message goes to pBuffer and the second to pVisibleBuffer,
    // whatever the local names suggest.
    EXPECT_EQ(Block(0, fd.pBuffer, 3), visible);
    EXPECT_EQ(Block(0, fd.pVisibleBuffer, 4), thermal);

    const Bytes p1 = Picture(2, 50), p2 = Picture(5, 60), p3 = Picture(1, 70);
    // Three blocks follow this record, with their lengths 2, 5 and 1 at offsets 92, 96 and 100.
    // They sum to the 8 extra bytes expected in the buffer.
    Rec thermo(172);
    thermo.Be16(0, 172)
        .Be32(4, 3)
        .U8(8, 1)
        .Be16(10, 10)
        .Be32(12, static_cast<std::uint32_t>(-1500))
        .Be32(16, 2000)
        .Raw(32, {1, 2, 3, 4})
        .Be16(36, 100)
        .Be32(40, 3)
        .Be16(44, 200)
        .Be32(84, 1250)
        .Be32(88, 1000)
        .Be32(92, 2)
        .Be32(96, 5)
        .Be32(100, 1)
        .Be16(104, 300);
    got = Push(Frame(247, thermo.b + p1 + p2 + p3));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].command, DUZ_AZU_COMM_THERMOMETRY_ALARM);
    ASSERT_EQ(got[0].buffer.size(), sizeof(DUZ_AZU_THERMOMETRY_ALARM) + 8);
    auto th = As<DUZ_AZU_THERMOMETRY_ALARM>(got[0]);
    EXPECT_EQ(th.dwSize, sizeof th);
    EXPECT_EQ(th.wValue10, 10);
    // The word is read as signed: -1500 is sent in two's complement and comes out as -1.5, where
    // an unsigned reading would give a value above four million.
    EXPECT_TRUE(Near(th.fValue12, -1.5f));
    EXPECT_TRUE(Near(th.fValue16, 2.0f));
    EXPECT_EQ(th.byValue32[3], 4);
    EXPECT_TRUE(Near(th.struPoint.fX, 0.1f));
    EXPECT_EQ(th.struRegion.dwPointNum, 3u);
    EXPECT_TRUE(Near(th.struRegion.struPos[0].fX, 0.2f));
    // These two fields have an offset as well as a scale. The raw 1250 gives 25.0 and the raw 1000
    // gives 0.0, which fits (raw - 1000) / 10.
    EXPECT_TRUE(Near(th.fValue128, 25.0f));
    EXPECT_TRUE(Near(th.fValue132, 0.0f));
    EXPECT_TRUE(Near(th.struPoint160.fX, 0.3f));
    EXPECT_EQ(Block(0, th.pPicBuff, 2), p1);
    EXPECT_EQ(Block(0, th.pThermalPicBuff, 5), p2);
    EXPECT_EQ(Block(0, th.pThermalInfoBuff, 1), p3);
}

TEST_F(ListenTypes, FaceDetectionUnitsMoveOnByTheirOwnPicture) {
    // A 540-byte record followed by its picture. The rectangles start at offset 44 and take 8
    // bytes each, so index 29 is at 44 + 8 * 29 = 276, and the byte at 284 comes right behind it.
    auto unit = [](std::uint32_t value, const Bytes& pic) {
        return Rec(540)
            .Be32(0, 540)
            .Be32(4, value)
            .Be32(12, static_cast<std::uint32_t>(pic.size()))
            .DevInfo(16, 8, 8003)
            .Be16(44 + 8 * 29, 900)
            .U8(284, 0x44)
            .Append(pic)
            .b;
    };
    const Bytes a = Picture(4, 1), b = Picture(2, 2);
    // Counted by the first record's picture: (544 + 542) / 544 = 1 record only.
    auto got = Push(Frame(68, unit(1, a) + unit(2, b)));
    ASSERT_EQ(got.size(), 1u);
    // With equal pictures both arrive.
    got = Push(Frame(68, unit(1, a) + unit(2, Picture(4, 3))));
    // Both units are now 540 + 4 = 544 bytes, and 1088 / 544 gives two records.
    ASSERT_EQ(got.size(), 2u);
    auto fd = As<DUZ_AZU_FACE_DETECTION>(got[1]);
    EXPECT_EQ(got[1].command, DUZ_AZU_COMM_FACE_DETECTION);
    EXPECT_EQ(fd.dwValue4, 2u);
    EXPECT_EQ(fd.dwPicDataLen, 4u);
    // The last rectangle is checked because a wrong step between them would show most clearly
    // there.
    EXPECT_TRUE(Near(fd.struFaceRect[29].fX, 0.9f));
    EXPECT_EQ(fd.byValue644, 0x44);
    EXPECT_EQ(Block(1, fd.pImage, 4), Picture(4, 3));
}

// The plate record with two pictures, the flagged 320-byte block and a data block.
Rec PlateRecord() {
    // The length of the data block is at offset 68, and the byte at 264 announces the 320-byte
    // block. Tests that want neither set both to 0.
    Rec r(756);
    r.Be32(0, 756).Be32(4, 0x10).U8(13, 0xD).Be16(16, 0x1616).Raw(18, {1, 2, 3, 4}).Be16(28, 28).Be32(68, 4);
    // The byte at offset 125 and the word at 144 both reach byte 133 of the structure. They are
    // given different values, 9 and 7, to show which one remains.
    r.Be16(72, 100).U8(125, 9).Be16(144, 7).Raw(160, {'A', 'B', '1', '2'}).Be32(260, 260).U8(264, 1);
    r.Be16(280, 0x0102).Be32(292, 292);
    // Picture entries start at offset 300 and are 76 bytes apart. Entries 0 and 2 announce 3 and 2
    // bytes, while entry 1 stays at 0, so there is a gap in the middle.
    r.Be32(300, 3).Raw(300 + 12, {'2', '0', '2', '4', '0', '1', '0', '2'}).Be32(300 + 60, 60);
    r.Be32(300 + 2 * 76, 2);
    return r;
}

TEST_F(ListenTypes, PlateResultsInBothForms) {
    const Bytes pic0 = Picture(3, 1), pic2 = Picture(2, 2), block = Picture(320, 3), data = Picture(4, 4);
    // The variable parts travel in a fixed order: the pictures, the 320-byte block, then the data.
    // Each one's place depends on the lengths before it, so one wrong length would shift the rest.
    auto got = Push(Frame(38, PlateRecord().b + pic0 + pic2 + block + data));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].command, DUZ_AZU_COMM_UPLOAD_PLATE_RESULT);
    ASSERT_EQ(got[0].buffer.size(), sizeof(DUZ_AZU_PLATE_RESULT) + 3 + 2 + 320 + 4);
    auto p = As<DUZ_AZU_PLATE_RESULT>(got[0]);
    EXPECT_EQ(p.dwSize, sizeof p);
    EXPECT_EQ(p.dwValue4, 0x10u);
    EXPECT_EQ(p.byValue13, 0xD);
    EXPECT_EQ(p.wValue16, 0x1616);
    EXPECT_EQ(p.byValue18[3], 4);  // as it came
    EXPECT_EQ(p.wValue28, 28);
    EXPECT_TRUE(Near(p.struRect.fX, 0.1f));
    EXPECT_EQ(p.wValue152, 7);
    EXPECT_EQ(p.byValue132[1], 7);  // the word replaced byte 133
    EXPECT_EQ(p.byValue168[0], 'A');
    EXPECT_EQ(p.dwValue268, 260u);
    EXPECT_EQ(p.struSubRecord.wValue0, 0x0102);
    EXPECT_EQ(p.dwValue300, 292u);
    // Eight digits are sent and the remaining bytes are zero; the text is filled up with the digit
    // 0 to 17 characters.
    EXPECT_STREQ(p.struPicInfo[0].sTime, "20240102000000000");
    EXPECT_EQ(p.struPicInfo[0].dwValue80, 60u);
    EXPECT_EQ(Block(0, p.struPicInfo[0].pBuffer, 3), pic0);
    // An entry without a picture gets a null pointer and takes no room in the buffer, so the
    // picture of entry 2 follows that of entry 0 directly.
    EXPECT_EQ(p.struPicInfo[1].pBuffer, nullptr);
    EXPECT_EQ(Block(0, p.struPicInfo[2].pBuffer, 2), pic2);
    EXPECT_EQ(Block(0, p.pBlock320, 320), block);
    EXPECT_EQ(Block(0, p.pData, 4), data);

    // The 664-byte extension that the flag 0x01 in the header calls for. It is sent behind the
    // pictures and fills the fields after the plate structure.
    Rec ext(664);
    ext.Be16(0, 664).U8(4, 9).Be16(6, 66).Be32(8, 500).Be32(20, 1234).Raw(24, {'x'}).Be16(88, 88).Be16(126,
                                                                                                       126);
    Rec v50 = PlateRecord();
    // Without the flagged block and the data block, the extension comes straight after the two
    // pictures.
    v50.U8(264, 0).Be32(68, 0);
    got = Push(Frame(38, v50.b + pic0 + pic2 + ext.b, 0x01));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].command, DUZ_AZU_COMM_UPLOAD_PLATE_RESULT_V50);
    ASSERT_EQ(got[0].buffer.size(), sizeof(DUZ_AZU_PLATE_RESULT_V50) + 5);
    auto v = As<DUZ_AZU_PLATE_RESULT_V50>(got[0]);
    // The inner structure reports its own size, not that of the larger one around it.
    EXPECT_EQ(v.struPlate.dwSize, sizeof(DUZ_AZU_PLATE_RESULT));
    EXPECT_EQ(v.byValue860, 9);
    EXPECT_EQ(v.wValue862, 66);
    // The scales differ between fields: 500 is read in thousandths as 0.5, and 1234 in hundredths
    // as 12.34.
    EXPECT_TRUE(Near(v.fValue864, 0.5f));
    EXPECT_TRUE(Near(v.fValue876, 12.34f));
    EXPECT_EQ(v.byValue880[0], 'x');
    EXPECT_EQ(v.wValue944[0], 88);
    EXPECT_EQ(v.wValue964[9], 126);
    // The picture pointers lie in the inner structure but lead behind the whole V50 structure,
    // where the 3 + 2 picture bytes are.
    EXPECT_EQ(Block(0, v.struPlate.struPicInfo[0].pBuffer, 3), pic0);
    EXPECT_EQ(Block(0, v.struPlate.struPicInfo[2].pBuffer, 2), pic2);
}

TEST_F(ListenTypes, RecordsAndBlocksThatDoNotFitAreDropped) {
    struct Case {
        const char* name;
        Bytes message;
        std::uint32_t error;  // 0: not checked
    };
    const Bytes pic = Picture(4, 9);
    Rec bigPlatePicture = PlateRecord();
    // Announces 100000 bytes for the first picture, far more than the 4 that follow the record.
    bigPlatePicture.Be32(300, 100000);
    Rec thermo(172);
    // The three blocks need 2 + 2 + 1 = 5 bytes and the case below supplies 4, so each fits alone
    // but their sum does not.
    thermo.Be16(0, 172).Be32(92, 2).Be32(96, 2).Be32(100, 1);
    Rec listed(72);
    // Ten words need 40 bytes; the case below supplies 39.
    listed.U8(9, 10);
    // Each row breaks one rule and names the error it must leave. The face snap row needs care
    // with overflow: 140 + 3 + 0xFFFFFFF0 wraps to 127 in 32 bits, which would seem to fit the
    // 144-byte body, so the sum must not be taken in 32 bits.
    const Case cases[] = {
        {"plate body one short", Frame(38, Bytes(755, 0)), DUZ_AZU_ERR_RECORD_LENGTH},
        {"plate picture past the body", Frame(38, bigPlatePicture.b + pic), DUZ_AZU_ERR_RECORD_LENGTH},
        {"plate blocks past the body", Frame(38, PlateRecord().b + Picture(5, 1) + Bytes(100)),
         DUZ_AZU_ERR_PARAMETER},
        {"plate V50 without its extension", Frame(38, PlateRecord().b + Picture(5, 1), 1),
         DUZ_AZU_ERR_PARAMETER},
        {"thermometry pictures past the body", Frame(247, thermo.b + Bytes(4)), DUZ_AZU_ERR_BAD_DATA},
        {"face snap picture past the body",
         Frame(52, Rec(140).Be32(0, 140).Be32(72, 3).Be32(76, 0xFFFFFFF0u).b + pic), DUZ_AZU_ERR_BAD_DATA},
        {"fire detection with a wrong length", Frame(246, Rec(180).Be16(0, 179).b), DUZ_AZU_ERR_VERSION},
        {"fire detection one byte short", Frame(246, Bytes(179)), DUZ_AZU_ERR_BAD_DATA},
        {"word list with more words than bytes", Frame(244, listed.b + Bytes(39)), DUZ_AZU_ERR_BAD_DATA},
        {"people counting one byte short", Frame(25, Rec(183).Be32(0, 184).b), DUZ_AZU_ERR_BAD_DATA},
        {"people counting with a wrong length", Frame(25, Rec(184).Be32(0, 183).b), DUZ_AZU_ERR_VERSION},
        {"device configuration one byte short", Frame(26, Bytes(8579)), DUZ_AZU_ERR_BAD_DATA},
        {"face detection with a wrong length", Frame(68, Rec(540).Be32(0, 541).b), DUZ_AZU_ERR_VERSION},
        {"record of 160 with a wrong length", Frame(154, Rec(160).Be16(0, 16).b), DUZ_AZU_ERR_VERSION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each row, so an error left by the row before cannot satisfy the check.
        SdkSetLastError(0);
        EXPECT_TRUE(Push(c.message).empty());
        EXPECT_EQ(SdkGetLastError(), c.error);
    }
    // A unit with a wrong length ends the message there: what came before stays delivered.
    auto got = Push(Frame(65, Rec(100).Be32(0, 100).b + Rec(100).Be32(0, 99).b + Rec(100).Be32(0, 100).b));
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_VERSION));
    // A message announcing less than it holds is read only as far as it announces.
    Bytes message = Frame(66, Rec(96).Be32(0, 96).b + Rec(96).Be32(0, 96).b);
    // The message has 7 + 125 + 192 = 324 bytes and now announces 228, which ends it after the
    // first record. The second is complete and present in memory but lies outside the announced
    // length.
    const auto shorter = static_cast<std::uint32_t>(message.size() - 96);
    for (int i = 0; i < 4; ++i) message[i] = std::uint8_t(shorter >> (8 * i));
    EXPECT_EQ(Push(message).size(), 1u);
}

}  // namespace
