/*
 * Checks how descriptor lists are read into a DescriptorState and how a date is moved on by time
 * stamps. ReadDescriptorList walks tag, length and body, fills the part of the state that belongs
 * to the tag and sets its seen flag, under rules that may require a mark. The date tests cover
 * AdvanceDateTime90k alone and then FrameDateStamper, which keeps a base time between frames.
 */
#include "descriptors/DateTime.h"
#include "descriptors/PrivateDescriptors.h"

#include <gtest/gtest.h>

#include <vector>

using namespace streamconv;

namespace {

RemuxerDateTime Dt(std::uint32_t y, std::uint32_t mo, std::uint32_t d, std::uint32_t h, std::uint32_t mi,
                   std::uint32_t s, std::uint32_t ms) {
    return {y, mo, d, h, mi, s, ms};
}

bool Same(const RemuxerDateTime& a, const RemuxerDateTime& b) {
    return a.nYear == b.nYear && a.nMonth == b.nMonth && a.nDay == b.nDay && a.nHour == b.nHour &&
           a.nMinute == b.nMinute && a.nSecond == b.nSecond && a.nMillisecond == b.nMillisecond;
}

}  // namespace

TEST(TimeDescriptor, PackedDateTime) {
    // The mark is the two letters as one big-endian number, 'Q' 0x51 and 'R' 0x52, followed by the
    // version 0x0002. The year byte 0x12 is 18 and counts from 2000.
    std::vector<std::uint8_t> d = {0x40, 11, 'Q', 'R', 0, 2, 0x12, 0x37, 0xAD, 0x6B, 0x4B, 0x28, 0x05};
    DescriptorState s;
    ASSERT_TRUE(ReadDescriptorList(d, DescriptorRules{}, s).ok);
    ASSERT_TRUE(s.timeSeen);
    EXPECT_TRUE(Same(s.time.dateTime, Dt(2018, 3, 15, 11, 22, 45, 357)));
    EXPECT_EQ(s.time.byte12, 5u);
    EXPECT_EQ(s.time.version, 2u);
    EXPECT_EQ(s.time.mark, 0x5152u);
}

TEST(Descriptors, MarkRulesAndBounds) {
    std::vector<std::uint8_t> foreign = {0x40, 11,   'Z',  'Z',  0,  1, 0x12, 0x37, 0xAD, 0x6B,
                                         0x4B, 0x28, 0x05, 0x42, 14, 0, 0,    0,    0,    0x01,
                                         0x60, 0x01, 0x20, 0x80, 0,  0, 0,    0,    0};
    // Two states for the same bytes, because a state keeps what it has seen. With requireMark the
    // foreign mark makes the time descriptor count as absent, and the video descriptor after it is
    // then ignored too, yet the list itself still reads as ok.
    DescriptorState loose, strict;
    EXPECT_TRUE(ReadDescriptorList(foreign, DescriptorRules{}, loose).ok);
    EXPECT_TRUE(loose.timeSeen) << "another mark is still used";
    EXPECT_TRUE(loose.videoSeen);
    EXPECT_EQ(loose.video.width, 352u);
    EXPECT_EQ(loose.video.height, 288u);
    EXPECT_EQ(loose.video.interlace, 1u);
    DescriptorRules ts;
    ts.requireMark = true;
    EXPECT_TRUE(ReadDescriptorList(foreign, ts, strict).ok);
    EXPECT_FALSE(strict.timeSeen);
    EXPECT_FALSE(strict.videoSeen) << "no video descriptor before a mark";

    // The length claims 20 bytes where 2 are left, so the list fails and no audio is recorded.
    std::vector<std::uint8_t> pastEnd = {0x43, 20, 0, 0};
    DescriptorState s;
    EXPECT_FALSE(ReadDescriptorList(pastEnd, DescriptorRules{}, s).ok);
    EXPECT_FALSE(s.audioSeen);
}

TEST(Descriptors, AudioAndVideoFields) {
    // Audio: codec 0x7111, 1 channel bit, 8000 Hz, 64000 bit/s.
    std::uint32_t rate = 8000, bits = 64000;
    // Each rate is spread over three bytes as 8, 8 and 6 bits, with the two lowest bits unused.
    // 8000 becomes 0, 125, 0, and 64000 becomes 3, 232, 0, where 232 is the low byte of 1000. The
    // set channel bit stands for 2 channels.
    std::vector<std::uint8_t> d = {0x43,
                                   9,
                                   0x71,
                                   0x11,
                                   0x01,
                                   std::uint8_t(rate >> 14),
                                   std::uint8_t(rate >> 6),
                                   std::uint8_t((rate & 63) << 2),
                                   std::uint8_t(bits >> 14),
                                   std::uint8_t(bits >> 6),
                                   std::uint8_t((bits & 63) << 2)};
    // Video: interval 3600 ticks = u16 (3600 >> 7) then byte (3600 & 127) << 1.
    std::vector<std::uint8_t> v = {0x42,
                                   14,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0x02,
                                   0xD0,
                                   0x02,
                                   0x40,
                                   0x58,
                                   0x03,
                                   0,
                                   0x00,
                                   std::uint8_t(3600 >> 7),
                                   std::uint8_t((3600 & 127) << 1)};
    d.insert(d.end(), v.begin(), v.end());
    DescriptorState s;
    ASSERT_TRUE(ReadDescriptorList(d, DescriptorRules{}, s).ok);
    EXPECT_EQ(s.audio.codec, 0x7111u);
    EXPECT_EQ(s.audio.channels, 2u);
    EXPECT_EQ(s.audio.sampleRate, 8000u);
    EXPECT_EQ(s.audio.bitRate, 64000u);
    EXPECT_EQ(s.video.width, 720u);
    EXPECT_EQ(s.video.height, 576u);
    EXPECT_EQ(s.video.bits65, 2u);
    EXPECT_EQ(s.video.flag4, 1u);
    EXPECT_EQ(s.video.flag3, 1u);
    EXPECT_EQ(s.video.bits11, 3u);
    EXPECT_EQ(s.video.intervalTicks, 3600u);
}

// The clock moves by newMs - oldMs: 900 + 200 leaves 100 ms and carries one second. In the wrap
// case a 32-bit 90 kHz counter runs over after 2^32 / 90, about 47721859 ms, so the step is
// 47721859 - 47721800 + 40 = 99.
TEST(DateTimeAdvance, CarriesAndWraps) {
    struct Case {
        RemuxerDateTime from;
        std::uint32_t newMs, oldMs;
        RemuxerDateTime to;
    } cases[] = {
        {Dt(2016, 2, 28, 23, 59, 59, 900), 200, 0, Dt(2016, 2, 29, 0, 0, 0, 100)},
        {Dt(2015, 2, 28, 23, 59, 59, 900), 200, 0, Dt(2015, 3, 1, 0, 0, 0, 100)},
        {Dt(2019, 12, 31, 23, 59, 59, 900), 1200, 1000, Dt(2020, 1, 1, 0, 0, 0, 100)},
        {Dt(2020, 1, 1, 0, 0, 0, 0), 40, 47721800, Dt(2020, 1, 1, 0, 0, 0, 99)},
        // A small step back is reordering, not a wrap: nothing moves.
        {Dt(2020, 1, 1, 0, 0, 0, 0), 1000, 1040, Dt(2020, 1, 1, 0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        RemuxerDateTime dt = c.from;
        AdvanceDateTime90k(dt, c.newMs, c.oldMs);
        EXPECT_TRUE(Same(dt, c.to)) << dt.nYear << "-" << dt.nMonth << "-" << dt.nDay << " " << dt.nHour
                                    << ":" << dt.nMinute << ":" << dt.nSecond << "." << dt.nMillisecond;
    }
    EXPECT_FALSE(IsPastMonthEnd(Dt(2000, 2, 29, 0, 0, 0, 0)));
    EXPECT_TRUE(IsPastMonthEnd(Dt(2100, 2, 29, 0, 0, 0, 0)));
    // A month outside 1 to 12 returns false even with day 40, so false alone does not mean that
    // the date is valid.
    EXPECT_FALSE(IsPastMonthEnd(Dt(2100, 13, 40, 0, 0, 0, 0)));
}

// The first stamp uses the base time unchanged and makes 1000 the reference. The second is 40 ms
// later: 980 + 40 leaves 20 ms and carries through to July 1, and the stamper keeps that as its
// new base.
TEST(FrameDateStamper, BaseTimeIsAdvancedAndWrittenBack) {
    FrameDateStamper stamper;
    stamper.SetBaseTime(Dt(2021, 6, 30, 23, 59, 59, 980));
    RemuxerFrameInfo info;
    stamper.Stamp(info, 1000);
    EXPECT_EQ(info.day, 30u);
    stamper.Stamp(info, 1040);
    EXPECT_EQ(info.month, 7u);
    EXPECT_EQ(info.day, 1u);
    EXPECT_EQ(info.millisecond, 20u);
    EXPECT_EQ(stamper.BaseTime().nMonth, 7u);
}
