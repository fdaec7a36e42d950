// The mode lists of 5074/5075 through the per-item exports against the simulated device: device
// records written out by hand, the conditions, the split flag byte, the layouts served and the
// set of a mode no body belongs to.
#include "ConfigFixture.h"

#include <chrono>
#include <cstring>
#include <vector>

namespace {

using configtest::Be16At;
using configtest::Be32At;
using simdev::Bytes;

constexpr DWORD k6 = DUZ_AZU_ERR_VERSION;
constexpr DWORD k17 = DUZ_AZU_ERR_PARAMETER;
constexpr std::uint32_t kGet = 0x115078;
constexpr std::uint32_t kSet = 0x115079;
constexpr std::size_t kWire = 3188;
constexpr std::size_t kSdk = 4388;
constexpr std::size_t kCond = 76;
constexpr std::size_t kBody = 12;  // the body behind the record's head

DWORD Error() {
    return DUZ_AZU_GetLastError();
}

Bytes Slice(const Bytes& b, std::size_t at, std::size_t n) {
    return {b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

// A device record's head.
void Head(Bytes& b, std::size_t at, std::uint32_t mode, std::uint32_t length = kWire) {
    Be32At(b, at, length);
    b[at + 4] = 0x5A;
    Be32At(b, at + 8, mode);
}

// A polygon region at `at`: type 1, three points (0.25, 0.5), (0.75, 1), (0.001, 0).
void PolygonRegion(Bytes& b, std::size_t at) {
    b[at] = 1;
    Be32At(b, at + 4, 3);
    Be16At(b, at + 8, 250);
    Be16At(b, at + 10, 500);
    Be16At(b, at + 12, 750);
    Be16At(b, at + 14, 1000);
    Be16At(b, at + 16, 1);
}

void ExpectPolygonRegion(const DUZ_AZU_VCA_REGION& r) {
    EXPECT_EQ(r.byRegionType, 1);
    EXPECT_EQ(r.uShape.struPolygon.dwPointNum, 3u);
    EXPECT_FLOAT_EQ(r.uShape.struPolygon.struPos[0].fX, 0.25f);
    EXPECT_FLOAT_EQ(r.uShape.struPolygon.struPos[0].fY, 0.5f);
    EXPECT_FLOAT_EQ(r.uShape.struPolygon.struPos[1].fX, 0.75f);
    EXPECT_FLOAT_EQ(r.uShape.struPolygon.struPos[1].fY, 1.0f);
    EXPECT_FLOAT_EQ(r.uShape.struPolygon.struPos[2].fX, 0.001f);
}

// The body's 16-byte head block at `at`.
void Block16(Bytes& b, std::size_t at) {
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(1 + i);
    Be32At(b, at + 4, 0x11223344);
    for (std::size_t i = 0; i < 8; ++i) b[at + 8 + i] = static_cast<std::uint8_t>(0xA1 + i);
}

void ExpectBlock16(const DUZ_AZU_VCA_MODE_BLOCK16& h) {
    EXPECT_EQ(h.byBytes0[0], 1);
    EXPECT_EQ(h.byBytes0[3], 4);
    EXPECT_EQ(h.dwValue4, 0x11223344u);
    EXPECT_EQ(h.byBytes8[0], 0xA1);
    EXPECT_EQ(h.byBytes8[7], 0xA8);
}

// A mode 0x1 record: lane 0 filled, lane 3 marked.
Bytes Mode1Record() {
    Bytes b(kWire, 0);
    Head(b, 0, 0x1);
    Block16(b, kBody);
    const std::size_t l = kBody + 40;
    b[l] = 0x71;
    for (std::size_t i = 1; i <= 6; ++i) b[l + i] = static_cast<std::uint8_t>(0x20 + i);
    b[l + 7] = 0x42;
    Be32At(b, l + 8, 0xCAFEBABE);
    for (std::size_t i = 0; i < 8; ++i) b[l + 12 + i] = static_cast<std::uint8_t>(0x31 + i);
    for (std::size_t i = 0; i < 8; ++i) Be16At(b, l + 20 + 2 * i, static_cast<std::uint16_t>(0x1000 + i));
    b[l + 36] = 0x0B;  // the split flag byte
    b[l + 37] = 0x40;
    b[l + 38] = 0x41;
    b[l + 39] = 0x43;
    PolygonRegion(b, l + 40);
    PolygonRegion(b, l + 144);
    for (std::size_t i = 0; i < 5; ++i) b[l + 248 + i] = static_cast<std::uint8_t>(0xE0 + i);
    b[kBody + 40 + 3 * 280] = 0x73;
    return b;
}

// A mode 0x100 record: lane 0 filled.
Bytes Mode100Record() {
    Bytes b(kWire, 0);
    Head(b, 0, 0x100);
    Block16(b, kBody);
    const std::size_t l = kBody + 40;
    for (std::size_t i = 0; i < 13; ++i) b[l + i] = static_cast<std::uint8_t>(0x50 + i);
    b[l + 15] = 0x15;
    for (std::size_t i = 0; i < 8; ++i) Be16At(b, l + 16 + 2 * i, static_cast<std::uint16_t>(0x2000 + i));
    b[l + 32] = 0x06;
    b[l + 33] = 0x36;
    PolygonRegion(b, l + 36);
    PolygonRegion(b, l + 140);
    b[kBody + 40 + 3 * 276 + 15] = 0x7F;
    return b;
}

// A record of modes 0x200 and 0x10000: lane 0 filled, lane 5 marked.
Bytes Mode200Record(std::uint32_t mode) {
    Bytes b(kWire, 0);
    Head(b, 0, mode);
    b[kBody] = 0x0A;
    b[kBody + 1] = 0x0B;
    Block16(b, kBody + 4);
    const std::size_t l = kBody + 44;
    b[l] = 0x60;
    b[l + 1] = 0x61;
    Be16At(b, l + 2, 0x6263);
    for (std::size_t i = 0; i < 8; ++i) b[l + 4 + i] = static_cast<std::uint8_t>(0x64 + i);
    b[l + 12] = 0x12;
    b[l + 13] = 0x13;
    Be16At(b, l + 14, 0x1415);
    b[l + 16] = 0x16;
    b[l + 18] = 0x18;
    b[l + 28] = 0xFF;
    b[l + 29] = 0x29;
    b[l + 30] = 0x30;
    b[l + 31] = 0x31;
    PolygonRegion(b, l + 32);
    PolygonRegion(b, l + 136);
    b[l + 240] = 0xF0;
    b[l + 244] = 0xF4;
    b[kBody + 44 + 5 * 256] = 0x65;
    return b;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class VcaModesRoadTest : public ConfigFixture {
protected:
    static std::vector<DUZ_AZU_VCA_MODE_COND> Conds(std::size_t n) {
        std::vector<DUZ_AZU_VCA_MODE_COND> conds(n);
        for (std::size_t i = 0; i < n; ++i) {
            conds[i] = {};
            conds[i].dwSize = sizeof conds[i];
            conds[i].dwValue4 = 0x01020300 + static_cast<std::uint32_t>(i);
            conds[i].dwValue8 = 0x0A0B0C0D;
            conds[i].byValue12 = static_cast<std::uint8_t>(0xC0 + i);
        }
        return conds;
    }
    // A get of n records against the records of the reply (their statuses follow); the records
    // on success.
    bool Get(const Bytes& records, std::vector<DUZ_AZU_VCA_MODE_CFG>& out, std::size_t n) {
        Bytes reply = records;
        reply.resize(records.size() + 4 * n, 0);
        Answer(kGet, reply);
        out.assign(n, DUZ_AZU_VCA_MODE_CFG{});
        const auto conds = Conds(n);
        return DUZ_AZU_GetDeviceConfig(user, 5074, static_cast<DWORD>(n), conds.data(),
                                       static_cast<DWORD>(n * kCond), nullptr, out.data(),
                                       static_cast<DWORD>(n * kSdk)) != FALSE;
    }
    // A set of the records; the device form sent (behind the count word and conditions).
    bool Set(std::vector<DUZ_AZU_VCA_MODE_CFG>& in, Bytes& sent) {
        Bytes statuses(4 * in.size(), 0);
        for (std::size_t i = 0; i < in.size(); ++i) Be32At(statuses, 4 * i, 1);
        Answer(kSet, statuses);
        device.ClearRequests();
        const auto conds = Conds(in.size());
        std::vector<DWORD> status(in.size());
        if (!DUZ_AZU_SetDeviceConfig(user, 5075, static_cast<DWORD>(in.size()), conds.data(),
                                     static_cast<DWORD>(in.size() * kCond), status.data(), in.data(),
                                     static_cast<DWORD>(in.size() * kSdk)))
            return false;
        const auto requests = RequestsOf(kSet);
        if (requests.size() != 1) return false;
        const std::size_t lead = 4 + in.size() * kCond;
        sent = Slice(requests[0].body, lead, requests[0].body.size() - lead);
        return true;
    }
};

// Two records of two layouts: the request's count word and versioned conditions, every field of
// a lane, the split flag byte shown whole and as its bits, and the statuses behind the records.
TEST_F(VcaModesRoadTest, GetReadsRecordsOfModes1And100) {
    Bytes reply = Concat({Mode1Record(), Mode100Record(), Bytes(8, 0)});
    Be32At(reply, 2 * kWire, 1);
    Be32At(reply, 2 * kWire + 4, 23);
    Answer(kGet, reply);
    std::vector<DUZ_AZU_VCA_MODE_CFG> out(2);
    const auto conds = Conds(2);
    DWORD status[2] = {9, 9};
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 5074, 2, conds.data(), 2 * kCond, status, out.data(), 2 * kSdk))
        << Error();
    EXPECT_EQ(status[0], 0u);
    EXPECT_EQ(status[1], 49u);
    const auto asked = RequestsOf(kGet);
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].body.size(), 4 + 2 * kCond);
    EXPECT_EQ(Slice(asked[0].body, 0, 4), Bytes({0, 0, 0, 2}));
    EXPECT_EQ(Slice(asked[0].body, 4, 14),
              Bytes({0x00, 0x4C, 0, 0, 0x01, 0x02, 0x03, 0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0xC0, 0}));
    EXPECT_EQ(Slice(asked[0].body, 4 + kCond, 14),
              Bytes({0x00, 0x4C, 0, 0, 0x01, 0x02, 0x03, 0x01, 0x0A, 0x0B, 0x0C, 0x0D, 0xC1, 0}));

    const DUZ_AZU_VCA_MODE_CFG& a = out[0];
    EXPECT_EQ(a.dwSize, kSdk);
    EXPECT_EQ(a.byValue4, 0x5A);
    EXPECT_EQ(a.dwModeFlag, 0x1u);
    ExpectBlock16(a.uMode.struMode1.struHead);
    const DUZ_AZU_VCA_LANE1& lane = a.uMode.struMode1.struLane[0];
    EXPECT_EQ(lane.byValue0, 0x71);
    EXPECT_EQ(lane.byBytes1[0], 0x21);
    EXPECT_EQ(lane.byBytes1[5], 0x26);
    EXPECT_EQ(lane.byValue42, 0x42);
    EXPECT_EQ(lane.dwValue8, 0xCAFEBABEu);
    EXPECT_EQ(lane.byBytes12[0], 0x31);
    EXPECT_EQ(lane.byBytes12[7], 0x38);
    EXPECT_EQ(lane.wValue20[0], 0x1000);
    EXPECT_EQ(lane.wValue20[7], 0x1007);
    EXPECT_EQ(lane.bySplitByte, 0x0B);
    EXPECT_EQ(Bytes(lane.bySplitFlags, lane.bySplitFlags + 4), Bytes({1, 1, 0, 1}));
    EXPECT_EQ(lane.byValue40, 0x40);
    EXPECT_EQ(lane.byValue41, 0x41);
    EXPECT_EQ(lane.byValue43, 0x43);
    ExpectPolygonRegion(lane.struRegion1);
    ExpectPolygonRegion(lane.struRegion2);
    EXPECT_EQ(lane.byBytes412[0], 0xE0);
    EXPECT_EQ(lane.byBytes412[4], 0xE4);
    EXPECT_EQ(a.uMode.struMode1.struLane[3].byValue0, 0x73);

    const DUZ_AZU_VCA_MODE_CFG& b = out[1];
    EXPECT_EQ(b.dwSize, kSdk);
    EXPECT_EQ(b.dwModeFlag, 0x100u);
    ExpectBlock16(b.uMode.struMode100.struHead);
    const DUZ_AZU_VCA_LANE100& zone = b.uMode.struMode100.struLane[0];
    EXPECT_EQ(zone.byBytes0[0], 0x50);
    EXPECT_EQ(zone.byBytes0[12], 0x5C);
    EXPECT_EQ(zone.byValue15, 0x15);
    EXPECT_EQ(zone.wValue16[0], 0x2000);
    EXPECT_EQ(zone.wValue16[7], 0x2007);
    EXPECT_EQ(zone.bySplitByte, 0x06);
    EXPECT_EQ(Bytes(zone.bySplitFlags, zone.bySplitFlags + 4), Bytes({0, 1, 1, 0}));
    EXPECT_EQ(zone.byValue36, 0x36);
    ExpectPolygonRegion(zone.struRegion1);
    ExpectPolygonRegion(zone.struRegion2);
    EXPECT_EQ(b.uMode.struMode100.struLane[3].byValue15, 0x7F);
}

// 0x10000 shares the layout of 0x200; the seven-byte block, the split byte 0xFF (bits 0-3 only).
TEST_F(VcaModesRoadTest, Modes200And10000ConvertAlike) {
    std::vector<DUZ_AZU_VCA_MODE_CFG> by200, by10000;
    ASSERT_TRUE(Get(Mode200Record(0x200), by200, 1)) << Error();
    ASSERT_TRUE(Get(Mode200Record(0x10000), by10000, 1)) << Error();
    EXPECT_EQ(by200[0].dwModeFlag, 0x200u);
    EXPECT_EQ(by10000[0].dwModeFlag, 0x10000u);
    EXPECT_EQ(std::memcmp(&by200[0].uMode, &by10000[0].uMode, sizeof by200[0].uMode), 0);
    const DUZ_AZU_VCA_MODE200_CFG& m = by200[0].uMode.struMode200;
    EXPECT_EQ(m.byValue0, 0x0A);
    EXPECT_EQ(m.byValue1, 0x0B);
    ExpectBlock16(m.struHead);
    const DUZ_AZU_VCA_LANE200& lane = m.struLane[0];
    EXPECT_EQ(lane.byValue0, 0x60);
    EXPECT_EQ(lane.byValue1, 0x61);
    EXPECT_EQ(lane.wValue2, 0x6263);
    EXPECT_EQ(lane.byBytes4[0], 0x64);
    EXPECT_EQ(lane.byBytes4[7], 0x6B);
    EXPECT_EQ(lane.byBlockValue12, 0x12);
    EXPECT_EQ(lane.byBlockValue13, 0x13);
    EXPECT_EQ(lane.wBlockValue14, 0x1415);
    EXPECT_EQ(lane.byBlockBytes16[0], 0x16);
    EXPECT_EQ(lane.byBlockBytes16[2], 0x18);
    EXPECT_EQ(lane.bySplitByte, 0xFF);
    EXPECT_EQ(Bytes(lane.bySplitFlags, lane.bySplitFlags + 4), Bytes({1, 1, 1, 1}));
    EXPECT_EQ(lane.byValue32, 0x29);
    EXPECT_EQ(lane.byValue33, 0x30);
    EXPECT_EQ(lane.byValue35, 0x31);
    ExpectPolygonRegion(lane.struRegion1);
    ExpectPolygonRegion(lane.struRegion2);
    EXPECT_EQ(lane.byBytes404[0], 0xF0);
    EXPECT_EQ(lane.byBytes404[4], 0xF4);
    EXPECT_EQ(m.struLane[5].byValue0, 0x65);
}

// What a get gave goes back as the device sent it; only the whole split byte travels, so flags
// the caller changed do not.
TEST_F(VcaModesRoadTest, SetSendsWhatTheGetRead) {
    for (const Bytes& record :
         {Mode1Record(), Mode100Record(), Mode200Record(0x200), Mode200Record(0x10000)}) {
        std::vector<DUZ_AZU_VCA_MODE_CFG> items;
        ASSERT_TRUE(Get(record, items, 1)) << Error();
        auto& body = items[0].uMode;
        if (items[0].dwModeFlag == 0x1)
            std::memset(body.struMode1.struLane[0].bySplitFlags, 0, 4);
        else if (items[0].dwModeFlag == 0x100)
            std::memset(body.struMode100.struLane[0].bySplitFlags, 1, 4);
        else
            std::memset(body.struMode200.struLane[0].bySplitFlags, 0, 4);
        Bytes sent;
        ASSERT_TRUE(Set(items, sent)) << Error();
        EXPECT_EQ(sent, record) << "mode " << items[0].dwModeFlag;
    }
}

// A second record of the wrong length is 6; a caller's record of the wrong dwSize is 6 before
// anything is sent; the batch sizes are exact.
TEST_F(VcaModesRoadTest, LengthsAndSizesAreChecked) {
    Bytes reply = Concat({Mode1Record(), Mode100Record()});
    Be32At(reply, kWire, 3184);
    std::vector<DUZ_AZU_VCA_MODE_CFG> out;
    EXPECT_FALSE(Get(reply, out, 2));
    EXPECT_EQ(Error(), k6);

    std::vector<DUZ_AZU_VCA_MODE_CFG> in(2);
    for (auto& item : in) {
        item = {};
        item.dwSize = kSdk;
        item.dwModeFlag = 0x1;
    }
    in[1].dwSize = kSdk - 1;
    device.ClearRequests();
    Bytes sent;
    EXPECT_FALSE(Set(in, sent));
    EXPECT_EQ(Error(), k6);
    EXPECT_EQ(RequestsOf(kSet).size(), 0u);

    // Count 2: exactly 8776 output and 152 condition bytes.
    const auto conds = Conds(2);
    std::vector<std::uint8_t> buffer(2 * kSdk + 1);
    struct Sizes {
        DWORD cond, out;
    };
    for (const Sizes s : {Sizes{152, 8777}, Sizes{152, 8775}, Sizes{151, 8776}, Sizes{153, 8776}}) {
        EXPECT_FALSE(
            DUZ_AZU_GetDeviceConfig(user, 5074, 2, conds.data(), s.cond, nullptr, buffer.data(), s.out));
        EXPECT_EQ(Error(), k17) << s.cond << " " << s.out;
        EXPECT_FALSE(
            DUZ_AZU_SetDeviceConfig(user, 5075, 2, conds.data(), s.cond, nullptr, buffer.data(), s.out));
        EXPECT_EQ(Error(), k17) << s.cond << " " << s.out;
    }
    EXPECT_EQ(CommandsSent(), 0u);
}

// A condition of the wrong dwSize is 17; a count of 0 sends one condition and reads one record.
TEST_F(VcaModesRoadTest, ConditionsCountZeroAsOne) {
    auto conds = Conds(1);
    std::vector<DUZ_AZU_VCA_MODE_CFG> out(1);
    Answer(kGet, Concat({Mode1Record(), Bytes(4, 0)}));
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 5074, 0, conds.data(), kCond, nullptr, out.data(), kSdk))
        << Error();
    const auto asked = RequestsOf(kGet);
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].body.size(), 4 + kCond);
    EXPECT_EQ(Slice(asked[0].body, 0, 8), Bytes({0, 0, 0, 1, 0x00, 0x4C, 0, 0}));
    EXPECT_EQ(out[0].dwModeFlag, 0x1u);

    device.ClearRequests();
    conds[0].dwSize = kCond - 4;
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 5074, 1, conds.data(), kCond, nullptr, out.data(), kSdk));
    EXPECT_EQ(Error(), k17);
    EXPECT_EQ(CommandsSent(), 0u);
}

// A mode no body belongs to reads as an empty body; a set of one is 17 before anything is sent,
// but for 0, which goes out with an empty body.
TEST_F(VcaModesRoadTest, ModesWithoutABody) {
    for (const std::uint32_t mode : {0x3u, 0x1000u, 0u}) {
        Bytes record(kWire, 0);
        Head(record, 0, mode);
        record[kBody + 100] = 0x99;
        std::vector<DUZ_AZU_VCA_MODE_CFG> out;
        ASSERT_TRUE(Get(Concat({Mode1Record(), record}), out, 2)) << Error();
        EXPECT_EQ(out[1].dwModeFlag, mode);
        EXPECT_EQ(out[1].uMode.byRes[100], 0) << "the body stays zero";

        std::vector<DUZ_AZU_VCA_MODE_CFG> in(2);
        for (auto& item : in) {
            item = {};
            item.dwSize = kSdk;
        }
        in[0].dwModeFlag = 0x1;
        in[1].dwModeFlag = mode;
        in[1].byValue4 = 0x5A;
        in[1].uMode.byRes[100] = 0x99;
        Bytes sent;
        EXPECT_EQ(Set(in, sent), mode == 0) << mode;
        if (mode == 0) {
            ASSERT_EQ(sent.size(), 2 * kWire);
            EXPECT_EQ(Slice(sent, kWire, kWire), Concat({Slice(record, 0, 12), Bytes(kWire - 12, 0)}));
        } else {
            EXPECT_EQ(Error(), k17) << mode;
            EXPECT_EQ(RequestsOf(kSet).size(), 0u);
        }
    }
}

// The mode lists wait 10 s for the device, beyond the 5 s of other commands.
TEST_F(VcaModesRoadTest, TheExchangeWaitsTenSeconds) {
    simdev::SimScript s;
    s.reply.status = 1;
    s.reply.body = Concat({Mode1Record(), Bytes(4, 0)});
    s.delay = std::chrono::milliseconds(6000);
    device.SetScript(kGet, s);
    const auto conds = Conds(1);
    std::vector<DUZ_AZU_VCA_MODE_CFG> out(1);
    EXPECT_TRUE(DUZ_AZU_GetDeviceConfig(user, 5074, 1, conds.data(), kCond, nullptr, out.data(), kSdk))
        << Error();
    EXPECT_EQ(out[0].dwModeFlag, 0x1u);
}

}  // namespace
