// Face, region-of-interest and line detection and video-quality diagnosis, 3349-3367, through
// the per-item exports against the simulated device: request bytes written out by hand, device
// records built by hand, and the length, version and size refusals.
#include "ConfigFixture.h"

#include <cstring>
#include <vector>

namespace {

using configtest::Be16At;
using configtest::Be32At;
using simdev::Bytes;

constexpr DWORD k6 = DUZ_AZU_ERR_VERSION;
constexpr DWORD k17 = DUZ_AZU_ERR_PARAMETER;

DWORD Error() {
    return DUZ_AZU_GetLastError();
}

Bytes Slice(const Bytes& b, std::size_t at, std::size_t n) {
    return {b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

// n device records of `size` bytes, each with its versioned head, then n statuses of 1.
Bytes Records(std::size_t n, std::size_t size, std::size_t statuses) {
    Bytes b(n * size + 4 * statuses, 0);
    for (std::size_t i = 0; i < n; ++i) Be16At(b, i * size, static_cast<std::uint16_t>(size));
    for (std::size_t i = 0; i < statuses; ++i) b[n * size + 4 * i + 3] = 1;
    return b;
}

std::vector<DUZ_AZU_CHANNEL_GROUP> Groups(std::size_t n) {
    std::vector<DUZ_AZU_CHANNEL_GROUP> g(n);
    for (std::size_t i = 0; i < n; ++i) {
        g[i] = {};
        g[i].dwSize = 76;
        g[i].dwValue4 = 0x100 + static_cast<std::uint32_t>(i);
        g[i].dwValue8 = 1;
        g[i].byValue12 = 0x0C;
    }
    return g;
}

DUZ_AZU_MULTI_STREAM_COND Stream(std::uint32_t channel) {
    DUZ_AZU_MULTI_STREAM_COND s{};
    s.dwSize = 112;
    s.dwBlockSize = 60;
    std::memset(s.byStreamId, 0x5A, sizeof s.byStreamId);
    s.dwChannel = channel;
    s.dwStreamType = 2;
    return s;
}

// The nested stream as it goes out: length 112, the block length given, identifier, channel,
// type 2.
Bytes StreamBytes(std::uint8_t blockLength, std::uint8_t channel) {
    Bytes b(112, 0);
    b[3] = 112;
    b[7] = blockLength;
    std::memset(b.data() + 8, 0x5A, 32);
    b[43] = channel;
    b[79] = 2;
    return b;
}

using DetectionRoadTest = ConfigFixture;

}  // namespace

// Face detection: a set of two records behind their channel groups; a get whose second record
// says 891 is 6.
TEST_F(DetectionRoadTest, FaceDetectSetsAndRefusesAWrongLength) {
    const auto groups = Groups(2);
    std::vector<DUZ_AZU_FACE_DETECT_CFG> items(2);
    for (auto& item : items) {
        item = {};
        item.dwSize = 892;
        item.byBytes4[2] = 0x06;
        item.byRes7 = 0xEE;  // reserved: not sent
        item.dwValue16 = 0x01020304;
        item.dwList20[63] = 0x0A0B0C0D;
        item.byBytes340[223] = 0x77;
        item.dwList572[0] = 0x11223344;
    }
    Answer(0x113206, {0, 0, 0, 1, 0, 0, 0, 1});
    DWORD status[3] = {9, 9, 9};
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 3353, 2, groups.data(), 2 * 76, status, items.data(), 2 * 892))
        << Error();
    const auto sent = RequestsOf(0x113206);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& body = sent[0].body;
    ASSERT_EQ(body.size(), 4 + 2 * 76 + 2 * 892);
    EXPECT_EQ(Slice(body, 0, 17), Bytes({0, 0, 0, 2, 0, 76, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0x0C}));
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t r = 4 + 2 * 76 + i * 892;
        EXPECT_EQ(Slice(body, r, 8), Bytes({0x03, 0x7C, 0, 0, 0, 0, 0x06, 0}));
        EXPECT_EQ(Slice(body, r + 16, 4), Bytes({1, 2, 3, 4}));
        EXPECT_EQ(Slice(body, r + 20 + 252, 4), Bytes({0x0A, 0x0B, 0x0C, 0x0D}));
        EXPECT_EQ(body[r + 340 + 223], 0x77);
        EXPECT_EQ(Slice(body, r + 572, 4), Bytes({0x11, 0x22, 0x33, 0x44}));
    }
    // A caller's record of the wrong size is 17 before anything is sent.
    device.ClearRequests();
    items[1].dwSize = 891;
    EXPECT_FALSE(
        DUZ_AZU_SetDeviceConfig(user, 3353, 2, groups.data(), 2 * 76, status, items.data(), 2 * 892));
    EXPECT_EQ(Error(), k17);
    EXPECT_EQ(CommandsSent(), 0u);

    Bytes reply = Records(3, 892, 3);
    Be32At(reply, 8, 0x0A0B0C0D);
    Be16At(reply, 892, 891);
    Answer(0x113205, reply);
    std::vector<DUZ_AZU_FACE_DETECT_CFG> out(3);
    const auto three = Groups(3);
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3352, 3, three.data(), 3 * 76, status, out.data(), 3 * 892));
    EXPECT_EQ(Error(), k6);
    Be16At(reply, 892, 892);
    Answer(0x113205, reply);
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 3352, 3, three.data(), 3 * 76, nullptr, out.data(), 3 * 892))
        << Error();
    EXPECT_EQ(out[0].dwSize, 892u);
    EXPECT_EQ(out[0].dwValue8, 0x0A0B0C0Du);
}

// The region counts of 3349 are read only; their conditions carry the nested stream with 112
// and 72 forced. Two records: the second from device offset 660.
TEST_F(DetectionRoadTest, RoiDetectNumReadsTwoRecords) {
    std::vector<DUZ_AZU_MULTI_STREAM_GROUP_COND> conds(2);
    for (std::size_t i = 0; i < 2; ++i) {
        conds[i] = {};
        conds[i].dwSize = 184;
        conds[i].dwValue4 = 7;
        conds[i].struStream = Stream(static_cast<std::uint32_t>(3 + i));
        conds[i].struStream.dwSize = 0;  // forced, not checked
    }
    Bytes reply = Records(2, 660, 2);
    Be32At(reply, 660 + 4, 0x01020304);
    Be32At(reply, 660 + 16 + 28, 0x0A0B0C0D);
    reply[660 + 48] = 0x48;
    Be32At(reply, 660 + 308 + 28, 0x11223344);
    Answer(0x113200, reply);
    std::vector<DUZ_AZU_ROI_DETECT_NUM> out(2);
    DWORD status[2] = {9, 9};
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 3349, 2, conds.data(), 2 * 184, status, out.data(), 2 * 660))
        << Error();
    EXPECT_EQ(status[1], 0u);
    EXPECT_EQ(out[1].dwSize, 660u);
    EXPECT_EQ(out[1].dwValue4, 0x01020304u);
    EXPECT_EQ(out[1].dwList16[7], 0x0A0B0C0Du);
    EXPECT_EQ(out[1].byBytes48[0], 0x48);
    EXPECT_EQ(out[1].dwList308[7], 0x11223344u);
    const auto asked = RequestsOf(0x113200);
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].body.size(), 4 + 2 * 184);
    EXPECT_EQ(Slice(asked[0].body, 4, 8), Bytes({0, 0xB8, 0, 0, 0, 0, 0, 7}));
    EXPECT_EQ(Slice(asked[0].body, 4 + 184 + 8, 112), StreamBytes(72, 4));
    EXPECT_EQ(conds[1].struStream.dwBlockSize, 60u) << "the caller's condition stands";
    // No set of the counts.
    EXPECT_FALSE(DUZ_AZU_SetDeviceConfig(user, 3349, 2, conds.data(), 2 * 184, status, out.data(), 2 * 660));
    EXPECT_EQ(Error(), k17);
}

// The region records of 3350/3351 by region kind: 0 the bytes and the rectangle, 1 bytes 12-14,
// 2 only the word at 4. A rectangle wider than the device holds and a nested stream of the wrong
// size are 17 before anything is sent.
TEST_F(DetectionRoadTest, RoiDetectCarriesTheFieldsOfItsKind) {
    std::vector<DUZ_AZU_ROI_DETECT_COND> conds(3);
    std::vector<DUZ_AZU_ROI_DETECT_CFG> items(3);
    for (std::size_t i = 0; i < 3; ++i) {
        conds[i] = {};
        conds[i].dwSize = 152;
        conds[i].dwValue4 = 0x0A000000 + static_cast<std::uint32_t>(i);
        conds[i].struStream = Stream(9);
        conds[i].byValue120 = 0x78;
        conds[i].byValue121 = 0x79;
        items[i] = {};
        items[i].dwSize = 568;
        items[i].dwValue4 = 0x01020304;
        items[i].byKind8 = static_cast<std::uint8_t>(i);
        items[i].byValue12 = 0x12;
        items[i].byValue13 = 0x13;
        items[i].byValue14 = 0x14;
        std::memset(items[i].byBytes16, 0x16, sizeof items[i].byBytes16);
        items[i].struRect48 = {0.5f, 0.25f, 0.125f, 1.0f};
    }
    Answer(0x113204, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1});
    DWORD status[3] = {};
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 3351, 3, conds.data(), 3 * 152, status, items.data(), 3 * 568))
        << Error();
    const auto sent = RequestsOf(0x113204);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& body = sent[0].body;
    ASSERT_EQ(body.size(), 4 + 3 * 152 + 3 * 560);
    EXPECT_EQ(Slice(body, 4, 8), Bytes({0, 0x98, 0, 0, 0x0A, 0, 0, 0}));
    EXPECT_EQ(Slice(body, 4 + 8, 112), StreamBytes(60, 9));
    EXPECT_EQ(Slice(body, 4 + 120, 3), Bytes({0x78, 0x79, 0}));
    const std::size_t r = 4 + 3 * 152;
    Bytes kind0(560, 0);
    kind0[0] = 0x02, kind0[1] = 0x30;
    kind0[4] = 1, kind0[5] = 2, kind0[6] = 3, kind0[7] = 4;
    kind0[12] = 0x12, kind0[13] = 0x13;
    std::memset(kind0.data() + 16, 0x16, 32);
    Be16At(kind0, 48, 500), Be16At(kind0, 50, 250), Be16At(kind0, 52, 125), Be16At(kind0, 54, 1000);
    EXPECT_EQ(Slice(body, r, 560), kind0);
    Bytes kind1(560, 0);
    kind1[0] = 0x02, kind1[1] = 0x30;
    kind1[4] = 1, kind1[5] = 2, kind1[6] = 3, kind1[7] = 4, kind1[8] = 1;
    kind1[12] = 0x12, kind1[13] = 0x13, kind1[14] = 0x14;
    EXPECT_EQ(Slice(body, r + 560, 560), kind1);
    Bytes kind2(560, 0);
    kind2[0] = 0x02, kind2[1] = 0x30;
    kind2[4] = 1, kind2[5] = 2, kind2[6] = 3, kind2[7] = 4, kind2[8] = 2;
    EXPECT_EQ(Slice(body, r + 1120, 560), kind2);

    device.ClearRequests();
    items[0].struRect48.fWidth = 65.536f;
    EXPECT_FALSE(
        DUZ_AZU_SetDeviceConfig(user, 3351, 3, conds.data(), 3 * 152, status, items.data(), 3 * 568));
    EXPECT_EQ(Error(), k17);
    items[0].struRect48.fWidth = 0.125f;
    conds[2].struStream.dwSize = 111;
    EXPECT_FALSE(
        DUZ_AZU_SetDeviceConfig(user, 3351, 3, conds.data(), 3 * 152, status, items.data(), 3 * 568));
    EXPECT_EQ(Error(), k17);
    EXPECT_EQ(CommandsSent(), 0u);

    // Coming back, kind 1 fills bytes 12-14 only.
    Bytes reply = Records(1, 560, 1);
    reply[8] = 1, reply[12] = 0x21, reply[14] = 0x23, reply[16] = 0x99;
    Answer(0x113203, reply);
    DUZ_AZU_ROI_DETECT_CFG out{};
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 3350, 1, conds.data(), 152, status, &out, 568)) << Error();
    EXPECT_EQ(out.dwSize, 568u);
    EXPECT_EQ(out.byKind8, 1);
    EXPECT_EQ(out.byValue12, 0x21);
    EXPECT_EQ(out.byValue14, 0x23);
    EXPECT_EQ(out.byBytes16[0], 0);
}

// 3360: free length, the get's output at least the items' size; the line events from their
// 52-byte device slots into 60-byte items, the later fields 64 bytes further on.
TEST_F(DetectionRoadTest, LineEventsComeBackFromTheirSlots) {
    Bytes reply = Records(1, 1376, 1);
    reply[4] = 0x44;
    const std::size_t e = 8 + 52 * 7;  // the last event
    Be16At(reply, e, 500), Be16At(reply, e + 2, 250), Be16At(reply, e + 4, 125), Be16At(reply, e + 6, 1000);
    Be32At(reply, e + 8, 0x01020304);
    reply[e + 12] = 0x0C, reply[e + 14] = 0x0E;
    reply[424] = 0x42;
    Be32At(reply, 648, 0x0A0B0C0D);
    Be32At(reply, 988 + 252, 0x11223344);
    reply[1244 + 31] = 0x31;
    reply.resize(reply.size() + 8, 0);  // a longer reply converts
    Answer(0x113400, reply);
    const auto groups = Groups(1);
    std::vector<std::uint8_t> out(1440 + 16, 0xCC);
    DWORD status = 9;
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 3360, 1, groups.data(), 76, &status, out.data(), 1456))
        << Error();
    DUZ_AZU_LINE_EVENT_DETECT_CFG got;
    std::memcpy(&got, out.data(), sizeof got);
    EXPECT_EQ(got.dwSize, 1440u);
    EXPECT_EQ(got.byValue4, 0x44);
    const auto& ev = got.struEvent[7];
    EXPECT_FLOAT_EQ(ev.struLine.struStart.fX, 0.5f);
    EXPECT_FLOAT_EQ(ev.struLine.struEnd.fY, 1.0f);
    EXPECT_EQ(ev.dwValue16, 0x01020304u);
    EXPECT_EQ(ev.byValue20, 0x0C);
    EXPECT_EQ(ev.byValue22, 0x0E);
    EXPECT_EQ(got.byBytes488[0], 0x42);
    EXPECT_EQ(got.dwValue712, 0x0A0B0C0Du);
    EXPECT_EQ(got.dwList1052[63], 0x11223344u);
    EXPECT_EQ(got.byBytes1308[31], 0x31);
    // One byte short of the record is 6; the set's input must be exact.
    Answer(0x113400, Slice(reply, 0, 1375));
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3360, 1, groups.data(), 76, &status, out.data(), 1456));
    EXPECT_EQ(Error(), k6);
    device.ClearRequests();
    got.dwSize = 1440;
    EXPECT_FALSE(DUZ_AZU_SetDeviceConfig(user, 3361, 1, groups.data(), 76, &status, out.data(), 1441));
    EXPECT_EQ(Error(), k17);
    EXPECT_EQ(CommandsSent(), 0u);
}

// 3362: the region events (type 4) go out in their 52-byte slots from 92-byte items.
TEST_F(DetectionRoadTest, RegionEventsGoOutInTheirSlots) {
    auto item = std::make_unique<DUZ_AZU_REGION_EVENT_DETECT_CFG>();
    std::memset(item.get(), 0, sizeof *item);
    item->dwSize = 1696;
    auto& ev = item->struEvent[1];
    ev.struPolygon.dwPointNum = 3;
    ev.struPolygon.struPos[0].fX = 0.5f;
    ev.byRaw[84] = 0x12, ev.byRaw[85] = 0x34;  // the u16 at 84, host order
    ev.byRaw[86] = 0x86, ev.byRaw[88] = 0x88;
    item->dwValue976 = 0x01020304;
    item->dwList1308[0] = 0x0A0B0C0D;
    item->byBytes1564[0] = 0x64;
    Answer(0x113403, {0, 0, 0, 1});
    const auto groups = Groups(1);
    DWORD status = 9;
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 3363, 1, groups.data(), 76, &status, item.get(), 1696))
        << Error();
    const auto sent = RequestsOf(0x113403);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& body = sent[0].body;
    ASSERT_EQ(body.size(), 4 + 76 + 1376);
    const std::size_t r = 4 + 76;
    EXPECT_EQ(Slice(body, r, 4), Bytes({0x05, 0x60, 0, 0}));
    const std::size_t e = r + 8 + 52;
    EXPECT_EQ(Slice(body, e, 4), Bytes({0, 0, 0, 3}));
    EXPECT_EQ(Slice(body, e + 4, 2), Bytes({0x01, 0xF4}));
    EXPECT_EQ(Slice(body, e + 44, 5), Bytes({0x34, 0x12, 0x86, 0, 0x88}));
    EXPECT_EQ(Slice(body, r + 656, 4), Bytes({1, 2, 3, 4}));
    EXPECT_EQ(Slice(body, r + 988, 4), Bytes({0x0A, 0x0B, 0x0C, 0x0D}));
    EXPECT_EQ(body[r + 1244], 0x64);
}

// Diagnosis: a record of version 1 is 6 even at the right length; 3367 goes out in 952-byte
// records with the u16 at 8 swapped.
TEST_F(DetectionRoadTest, DiagnosisChecksTheVersionAndTheLongerForm) {
    const auto groups = Groups(1);
    Bytes reply = Records(1, 364, 1);
    Be32At(reply, 8, 0x01020304);
    reply[2] = 1;
    Answer(0x113404, reply);
    DUZ_AZU_VQD_LOOP_DIAG_CFG out{};
    DWORD status = 9;
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3364, 1, groups.data(), 76, &status, &out, sizeof out));
    EXPECT_EQ(Error(), k6);
    reply[2] = 0;
    Answer(0x113404, reply);
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 3364, 1, groups.data(), 76, &status, &out, sizeof out))
        << Error();
    EXPECT_EQ(out.dwValue8, 0x01020304u);

    DUZ_AZU_VQD_LOOP_DIAG_CFG_EX ex{};
    ex.dwSize = 920;
    ex.byValue4 = 4;
    ex.wValue8 = 0x1234;
    ex.byBytes10[3] = 0x13;
    ex.dwList632[63] = 0x0A0B0C0D;
    ex.byValue889 = 0x89;
    Answer(0x113407, {0, 0, 0, 1});
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 3367, 1, groups.data(), 76, &status, &ex, 920)) << Error();
    const auto sent = RequestsOf(0x113407);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].body.size(), 4 + 76 + 952);
    const std::size_t r = 4 + 76;
    EXPECT_EQ(Slice(sent[0].body, r, 14), Bytes({0x03, 0xB8, 0, 0, 4, 0, 0, 0, 0x12, 0x34, 0, 0, 0, 0x13}));
    EXPECT_EQ(Slice(sent[0].body, r + 632 + 252, 4), Bytes({0x0A, 0x0B, 0x0C, 0x0D}));
    EXPECT_EQ(sent[0].body[r + 889], 0x89);

    Bytes back = Records(1, 952, 1);
    back[2] = 1;
    Answer(0x113406, back);
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3366, 1, groups.data(), 76, &status, &ex, 920));
    EXPECT_EQ(Error(), k6);
}

namespace {

// Every per-item row of the stream and detection records: its commands, host, device and
// condition sizes, and whether the get's output may be longer (3360-3365).
struct ItemRowCase {
    DWORD get;
    DWORD set;  // 0: read only
    std::uint32_t deviceGet;
    std::size_t h;
    std::size_t n;
    std::size_t c;
    bool atLeast;
    bool lengthWord;  // the device record opens with a u32 length, not a versioned head
};
constexpr ItemRowCase kItemRows[] = {
    {3216, 3217, 0x113012, 116, 116, 112, false, true},  {3349, 0, 0x113200, 660, 660, 184, false, false},
    {3350, 3351, 0x113203, 568, 560, 152, false, false}, {3352, 3353, 0x113205, 892, 892, 76, false, false},
    {3356, 3357, 0x113209, 956, 956, 76, false, false},  {3360, 3361, 0x113400, 1440, 1376, 76, true, false},
    {3362, 3363, 0x113402, 1696, 1376, 76, true, false}, {3364, 3365, 0x113404, 364, 364, 76, true, false},
    {3366, 3367, 0x113406, 920, 952, 76, false, false},
};

// k records of size bytes, each opening with dwSize (host order) = size.
Bytes HostRecords(std::size_t k, std::size_t size) {
    Bytes b(k * size, 0);
    for (std::size_t i = 0; i < k; ++i)
        b[i * size] = static_cast<std::uint8_t>(size), b[i * size + 1] = static_cast<std::uint8_t>(size >> 8);
    return b;
}

// The conditions of a row: each its size, a nested stream its 112.
Bytes Conditions(const ItemRowCase& r, std::size_t k) {
    Bytes b = HostRecords(k, r.c);
    if (r.c == 152 || r.c == 184)
        for (std::size_t i = 0; i < k; ++i) b[i * r.c + 8] = 112;
    return b;
}

// k device records with their length and k statuses of 1.
Bytes DeviceRecords(const ItemRowCase& r, std::size_t k) {
    Bytes b(k * r.n + 4 * k, 0);
    for (std::size_t i = 0; i < k; ++i) {
        if (r.lengthWord)
            Be32At(b, i * r.n, static_cast<std::uint32_t>(r.n));
        else
            Be16At(b, i * r.n, static_cast<std::uint16_t>(r.n));
        b[k * r.n + 4 * i + 3] = 1;
    }
    return b;
}

}  // namespace

// Each row with 256 items, a caller's buffer a byte off (17, nothing sent), a reply a byte
// short (6), and a set exactly as long as its items.
TEST_F(DetectionRoadTest, EveryRowSizesItsItems) {
    device.EditLogin([](simdev::SimLogin& l) {
        l.infoBody.assign(256, 0);
        l.infoBody[68] = 0x01;  // device-information byte 92: the stream list command
    });
    DUZ_AZU_Logout(user);
    user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    ASSERT_GE(user, 0);
    for (const ItemRowCase& r : kItemRows) {
        SCOPED_TRACE(r.get);
        constexpr std::size_t kAll = 256;
        const Bytes conds = Conditions(r, kAll);
        Answer(r.deviceGet, DeviceRecords(r, kAll));
        std::vector<std::uint8_t> out(kAll * r.h + 1, 0);
        std::vector<DWORD> status(kAll, 9);
        ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, r.get, kAll, conds.data(), static_cast<DWORD>(conds.size()),
                                            status.data(), out.data(), static_cast<DWORD>(kAll * r.h)))
            << Error();
        EXPECT_EQ(out[(kAll - 1) * r.h], static_cast<std::uint8_t>(r.h));
        EXPECT_EQ(status[kAll - 1], 0u);

        device.ClearRequests();
        const Bytes two = Conditions(r, 2);
        EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, r.get, 2, two.data(), 2 * r.c, nullptr, out.data(),
                                             static_cast<DWORD>(2 * r.h - 1)));
        EXPECT_EQ(Error(), k17);
        EXPECT_EQ(DUZ_AZU_GetDeviceConfig(user, r.get, 2, two.data(), 2 * r.c, nullptr, out.data(),
                                          static_cast<DWORD>(2 * r.h + 1)),
                  r.atLeast ? TRUE : FALSE);
        EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, r.get, 2, two.data(), static_cast<DWORD>(2 * r.c - 1),
                                             nullptr, out.data(), static_cast<DWORD>(2 * r.h)));
        EXPECT_EQ(Error(), k17);
        if (!r.atLeast) {
            EXPECT_EQ(CommandsSent(), 0u);
        }
        Bytes shortReply = DeviceRecords(r, 2);
        shortReply.resize(2 * r.n - 1);
        Answer(r.deviceGet, shortReply);
        EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, r.get, 2, two.data(), 2 * r.c, nullptr, out.data(),
                                             static_cast<DWORD>(2 * r.h)));
        EXPECT_EQ(Error(), k6);
        if (r.set == 0) continue;

        device.ClearRequests();
        Bytes in = HostRecords(2, r.h);
        in.push_back(0);
        for (const std::size_t size : {2 * r.h - 1, 2 * r.h + 1}) {
            EXPECT_FALSE(DUZ_AZU_SetDeviceConfig(user, r.set, 2, two.data(), 2 * r.c, nullptr, in.data(),
                                                 static_cast<DWORD>(size)));
            EXPECT_EQ(Error(), k17);
        }
        EXPECT_EQ(CommandsSent(), 0u);
        Answer(r.deviceGet + 1, {0, 0, 0, 1, 0, 0, 0, 23});
        DWORD statuses[2] = {9, 9};
        ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, r.set, 2, two.data(), 2 * r.c, statuses, in.data(),
                                            static_cast<DWORD>(2 * r.h)))
            << Error();
        EXPECT_EQ(statuses[0], 0u);
        EXPECT_EQ(statuses[1], 49u);
        ASSERT_EQ(RequestsOf(r.deviceGet + 1).size(), 1u);
        EXPECT_EQ(RequestsOf(r.deviceGet + 1)[0].body.size(), 4 + 2 * r.c + 2 * r.n);
    }
}
