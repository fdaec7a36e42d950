#include <PsTimeInfo.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& to, const Bytes& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// A pack header with stuffing bytes; with 6 of them, bytes 16-19 carry a value.
Bytes Pack(std::uint8_t stuffing, std::uint32_t value = 0) {
    Bytes p = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 0, 0, 3, static_cast<std::uint8_t>(0xF8 | stuffing)};
    for (std::uint8_t i = 0; i < stuffing; ++i) p.push_back(0xFF);
    if (stuffing == 6)
        for (int i = 0; i < 4; ++i) p[16 + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    return p;
}

struct When {
    std::uint32_t year, month, day, hour, minute, second, ms;
};

// The absolute-time descriptor; length is its length byte (10 for the whole record).
Bytes TimeDescriptor(const When& w, std::uint8_t length = 10) {
    Bytes d = {0x40, length, 0x11, 0x22, 0x33, 0x44, static_cast<std::uint8_t>(w.year - 2000)};
    d.push_back(static_cast<std::uint8_t>(w.month << 4 | w.day >> 1));
    d.push_back(static_cast<std::uint8_t>((w.day & 1) << 7 | w.hour << 2 | w.minute >> 4));
    d.push_back(static_cast<std::uint8_t>((w.minute & 0xF) << 4 | w.second >> 2));
    d.push_back(static_cast<std::uint8_t>((w.second & 3) << 6 | w.ms >> 5));
    d.push_back(static_cast<std::uint8_t>((w.ms & 0x1F) << 3));
    d.resize(static_cast<std::size_t>(length) + 2, 0);
    return d;
}

// A stream map whose descriptor area holds the given descriptors, then one stream entry.
Bytes Map(const Bytes& descriptors) {
    const Bytes entries = {0x1B, 0xE0, 0, 0};
    const std::size_t length = 4 + descriptors.size() + 2 + entries.size() + 4;
    Bytes m = {0,
               0,
               1,
               0xBC,
               static_cast<std::uint8_t>(length >> 8),
               static_cast<std::uint8_t>(length),
               0x80,
               0x01,
               static_cast<std::uint8_t>(descriptors.size() >> 8),
               static_cast<std::uint8_t>(descriptors.size())};
    Append(m, descriptors);
    Append(m, {0, static_cast<std::uint8_t>(entries.size())});
    Append(m, entries);
    Append(m, {0, 0, 0, 0});  // CRC, not read
    return m;
}

// A video packet of stream id 0xE0 + stream, with a 33-bit time stamp unless none.
Bytes Video(std::uint8_t stream, std::uint64_t pts, bool hasPts = true) {
    Bytes v = {0, 0,  1,    static_cast<std::uint8_t>(0xE0 | stream),
               0, 30, 0x80, static_cast<std::uint8_t>(hasPts ? 0x80 : 0),
               5};
    v.push_back(static_cast<std::uint8_t>(0x21 | ((pts >> 30) & 7) << 1));
    v.push_back(static_cast<std::uint8_t>(pts >> 22));
    v.push_back(static_cast<std::uint8_t>(((pts >> 15) & 0x7F) << 1 | 1));
    v.push_back(static_cast<std::uint8_t>(pts >> 7));
    v.push_back(static_cast<std::uint8_t>((pts & 0x7F) << 1 | 1));
    v.resize(v.size() + 80, 0x55);
    return v;
}

Bytes Stream(const Bytes& pack, const Bytes& map, const Bytes& video) {
    Bytes s = {0x12, 0x34};  // bytes before the first start code are skipped
    Append(s, pack);
    Append(s, map);
    Append(s, video);
    return s;
}

constexpr When kWhen{2019, 11, 23, 17, 45, 38, 789};
constexpr std::uint64_t kPts = 90ull * 3723456;  // 3723456 ms

TEST(PsTimeInfo, ReadsPackValueTimeStreamAndTimeStamp) {
    const Bytes s = Stream(Pack(6, 0xA1B2C3D4), Map(TimeDescriptor(kWhen)), Video(5, kPts));
    PsTimeInfo info{};
    ASSERT_TRUE(GetPsStreamTimeInfo(s.data(), static_cast<std::uint32_t>(s.size()), &info));
    EXPECT_EQ(info.packValue, 0xA1B2C3D4u);
    EXPECT_EQ(info.videoStream, 5u);
    EXPECT_EQ(info.timeStampMs, 3723456u);
    EXPECT_EQ(info.year, kWhen.year);
    EXPECT_EQ(info.month, kWhen.month);
    EXPECT_EQ(info.day, kWhen.day);
    EXPECT_EQ(info.hour, kWhen.hour);
    EXPECT_EQ(info.minute, kWhen.minute);
    EXPECT_EQ(info.second, kWhen.second);
    EXPECT_EQ(info.millisecond, kWhen.ms);
}

TEST(PsTimeInfo, FieldsWithoutTheirSourceStayAsTheCallerSetThem) {
    Bytes other = {0x0A, 2, 0, 0};  // a descriptor walked past before the time
    Append(other, TimeDescriptor(kWhen));
    const Bytes s = Stream(Pack(2), Map(other), Video(0, kPts, false));
    PsTimeInfo info{};
    info.timeStampMs = 77;
    info.packValue = 88;
    ASSERT_TRUE(GetPsStreamTimeInfo(s.data(), static_cast<std::uint32_t>(s.size()), &info));
    EXPECT_EQ(info.timeStampMs, 77u);
    EXPECT_EQ(info.packValue, 88u);
    EXPECT_EQ(info.day, kWhen.day);
}

TEST(PsTimeInfo, RefusesWhatIsMissingShortOrOutOfBounds) {
    const Bytes good = Stream(Pack(6), Map(TimeDescriptor(kWhen)), Video(1, kPts));
    Bytes mapTooLong = Map(TimeDescriptor(kWhen));
    mapTooLong[4] = 0x7F;
    Bytes areaPastMap = Map(TimeDescriptor(kWhen));
    areaPastMap[8] = 0x01;
    Bytes claimsMore = {0x0A, 60};
    Append(claimsMore, TimeDescriptor(kWhen));
    const struct {
        const char* what;
        Bytes bytes;
        std::size_t cut;
    } cases[] = {
        {"99 bytes", good, 99},
        {"no pack", Stream({}, Map(TimeDescriptor(kWhen)), Video(1, kPts)), 0},
        {"no map", Stream(Pack(0), {}, Video(1, kPts)), 0},
        {"no video", Stream(Pack(0), Map(TimeDescriptor(kWhen)), Bytes(100, 0x55)), 0},
        {"no time descriptor", Stream(Pack(0), Map({0x0A, 2, 0, 0}), Video(1, kPts)), 0},
        {"short time descriptor", Stream(Pack(0), Map(TimeDescriptor(kWhen, 9)), Video(1, kPts)), 0},
        {"empty descriptor area", Stream(Pack(0), Map({}), Video(1, kPts)), 0},
        {"map longer than the data", Stream(Pack(0), mapTooLong, Video(1, kPts)), 0},
        {"area longer than the map", Stream(Pack(0), areaPastMap, Video(1, kPts)), 0},
        {"descriptor longer than the area", Stream(Pack(0), Map(claimsMore), Video(1, kPts)), 0},
    };
    for (const auto& c : cases) {
        const std::size_t size = c.cut ? c.cut : c.bytes.size();
        PsTimeInfo info{};
        EXPECT_FALSE(GetPsStreamTimeInfo(c.bytes.data(), static_cast<std::uint32_t>(size), &info)) << c.what;
    }
    PsTimeInfo info{};
    EXPECT_FALSE(GetPsStreamTimeInfo(nullptr, 200, &info));
    EXPECT_FALSE(GetPsStreamTimeInfo(good.data(), static_cast<std::uint32_t>(good.size()), nullptr));

    // A video header cut short at the end of the data.
    const Bytes tail = Stream(Pack(0), Map(TimeDescriptor(kWhen)), Bytes(100, 0x55));
    Bytes cutVideo = tail;
    Append(cutVideo, {0, 0, 1, 0xE0, 0, 30, 0x80, 0x80, 5, 0x21, 0, 1, 0});
    EXPECT_FALSE(ParsePsTimeInfo(cutVideo, info));
}

}  // namespace
