// The PTZ position, patrol, limit-angle, track-mode, draw-mode and analysis-version exports
// against the simulated device: request bodies and replies written by hand.
#include "ConfigFixture.h"

#include <cstring>
#include <functional>
#include <memory>

namespace {

using simdev::Bytes;

// Joins the parts in the order given, so an expected request can be written as its leading words
// followed by its record. An empty part adds nothing.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Adds request and error shorthands to the shared fixture. A test queues a reply with Answer,
// makes the call, then compares the one request the device saw with bytes written by hand.
class VcaPtzExportTest : public ConfigFixture {
protected:
    // Expects exactly one request of the command since the last ClearRequests, so a test that
    // sends the same command again has to clear first. With none recorded it returns an empty body
    // instead of indexing into nothing, and the caller's comparison then fails as well.
    Bytes OnlyBody(std::uint32_t command) const {
        const auto r = RequestsOf(command);
        EXPECT_EQ(r.size(), 1u) << std::hex << command;
        return r.empty() ? Bytes{} : r[0].body;
    }
    static DWORD Error() { return DUZ_AZU_GetLastError(); }
    static constexpr DWORD kParameter = DUZ_AZU_ERR_PARAMETER;
    static constexpr DWORD kVersion = DUZ_AZU_ERR_VERSION;
};

// The 84-byte position record: byte 7, 32 bytes 0x41.., coordinates 1-4, a reserved tail the
// library does not carry.
Bytes PositionWire() {
    // The carried part is 4 + 32 + 4 * 2 = 44 bytes. The resize adds the 40 zero bytes that bring
    // the record to its wire length of 84.
    Bytes b{7, 0, 0, 0};
    for (int i = 0; i < 32; ++i) b.push_back(static_cast<std::uint8_t>(0x41 + i));
    b.insert(b.end(), {0, 1, 0, 2, 0, 3, 0, 4});
    b.resize(84, 0);
    return b;
}

TEST_F(VcaPtzExportTest, PtzPositionsCarryTheIndexByteAndTheirFirst44Bytes) {
    Bytes reply = PositionWire();
    // The tail is filled with a mark so that copying it would show: the get must leave byRes2
    // zero, and the set below must send 40 zero bytes there.
    std::fill(reply.begin() + 44, reply.end(), 0xEE);
    Answer(0x100091, reply);
    DUZ_AZU_VCA_PTZ_POSITION pos{};
    // 256 is the highest index taken, as 257 is refused in the next test. Its low byte is 0, so on
    // the wire it cannot be told from index 0.
    ASSERT_TRUE(DUZ_AZU_GetPtzPosition(user, 3, 256, &pos)) << Error();
    EXPECT_EQ(OnlyBody(0x100091), Bytes({0, 0, 0, 3, 0, 0, 0, 0}));  // 256 goes out as its low byte
    EXPECT_EQ(pos.byValue0, 7);
    EXPECT_EQ(pos.byBytes4[0], 0x41);
    EXPECT_EQ(pos.byBytes4[31], 0x41 + 31);
    EXPECT_EQ(pos.wCoordinate[0], 1);
    EXPECT_EQ(pos.wCoordinate[3], 4);
    EXPECT_EQ(pos.byRes2[0], 0);

    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetPtzPosition(user, 1, 5, &pos)) << Error();
    // The set puts the same channel word and index byte, padded to four bytes, in front of the
    // whole 84-byte record, though only 44 of its bytes hold values.
    EXPECT_EQ(OnlyBody(0x100090), Cat({{0, 0, 0, 1, 5, 0, 0, 0}, PositionWire()}));

    // One byte short and one byte long are both refused, so the reply has to match the record's
    // length exactly.
    for (const Bytes& wrong : {Bytes(83, 0), Bytes(85, 0)}) {
        Answer(0x100091, wrong);
        EXPECT_FALSE(DUZ_AZU_GetPtzPosition(user, 1, 0, &pos));
        EXPECT_EQ(Error(), kVersion) << wrong.size();
    }
}

TEST_F(VcaPtzExportTest, IndexesOutsideThePositionsAndNullRecordsSendNothing) {
    DUZ_AZU_VCA_PTZ_POSITION pos{};
    DUZ_AZU_PATROL_TRACK track{};
    // Each entry wraps one call with a single bad argument, and the loop supplies the login. Both
    // ends of the index range are here, -1 and 257, next to null records for gets and sets.
    const std::pair<const char*, std::function<BOOL(LONG)>> calls[] = {
        {"get position 257", [&](LONG u) { return DUZ_AZU_GetPtzPosition(u, 1, 257, &pos); }},
        {"set position -1", [&](LONG u) { return DUZ_AZU_SetPtzPosition(u, 1, -1, &pos); }},
        {"get track 257", [&](LONG u) { return DUZ_AZU_GetPatrolTrack(u, 1, 257, &track); }},
        {"set track 300", [&](LONG u) { return DUZ_AZU_SetPatrolTrack(u, 1, 300, &track); }},
        {"null position", [&](LONG u) { return DUZ_AZU_SetPtzPosition(u, 1, 0, nullptr); }},
        {"null angle", [&](LONG u) { return DUZ_AZU_GetPatrolLimitAngle(u, 1, 0, nullptr); }},
        {"null version", [&](LONG u) { return DUZ_AZU_GetVCAVersion(u, 1, nullptr); }},
        {"null mode", [&](LONG u) { return DUZ_AZU_SetTrackMode(u, 1, nullptr); }},
        {"null draw", [&](LONG u) { return DUZ_AZU_GetVCADrawMode(u, 1, nullptr); }},
    };
    for (const auto& [name, call] : calls) {
        EXPECT_FALSE(call(user)) << name;
        EXPECT_EQ(Error(), kParameter) << name;
    }
    // Checked after the whole table, so a request from any of the calls fails it: the arguments
    // have to be refused before anything goes out.
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(VcaPtzExportTest, PatrolTracksCheckTheirLengthWord) {
    Bytes reply(100, 0);
    // The length word is big-endian, so 100 is just its last byte. It counts itself and the whole
    // record.
    reply[3] = 100;
    // Ten points of 8 bytes start at offset 4 and end at 84, leaving the last 16 bytes zero. In
    // each, bytes 0-1 are a big-endian word and byte 2 stands alone: point 9 has 0x09 0x10, read
    // as 0x0910, and then 0x89.
    for (int i = 0; i < 10; ++i) {
        reply[4 + 8 * i] = static_cast<std::uint8_t>(i);
        reply[5 + 8 * i] = 0x10;
        reply[6 + 8 * i] = static_cast<std::uint8_t>(0x80 + i);
        reply[7 + 8 * i] = 0xEE;  // not carried
    }
    Answer(0x100093, reply);
    DUZ_AZU_PATROL_TRACK track{};
    ASSERT_TRUE(DUZ_AZU_GetPatrolTrack(user, 2, 9, &track)) << Error();
    EXPECT_EQ(OnlyBody(0x100093), Bytes({0, 0, 0, 2, 9, 0, 0, 0}));
    EXPECT_EQ(track.dwSize, 100u);
    EXPECT_EQ(track.struPoint[0].wValue0, 0x0010);
    EXPECT_EQ(track.struPoint[9].wValue0, 0x0910);
    EXPECT_EQ(track.struPoint[9].byValue2, 0x89);
    EXPECT_EQ(track.struPoint[9].byRes[0], 0);

    device.ClearRequests();
    track.dwSize = 0;  // not looked at
    ASSERT_TRUE(DUZ_AZU_SetPatrolTrack(user, 2, 1, &track)) << Error();
    // The expected record still begins with 100 although dwSize was set to 0, so the set writes
    // the length word itself. Byte 3 of each point goes out as zero because the get dropped it.
    Bytes sent = reply;
    for (int i = 0; i < 10; ++i) sent[7 + 8 * i] = 0;
    EXPECT_EQ(OnlyBody(0x100092), Cat({{0, 0, 0, 2, 1, 0, 0, 0}, sent}));

    // The body is still 100 bytes long and only the word inside it says 96. That alone is enough
    // for the version error.
    reply[3] = 96;
    Answer(0x100093, reply);
    EXPECT_FALSE(DUZ_AZU_GetPatrolTrack(user, 2, 9, &track));
    EXPECT_EQ(Error(), kVersion);
}

// 36 carried bytes of the 56-byte limit-angle record: byte 9, coordinates 1..16.
Bytes AngleWire() {
    Bytes b{9, 0, 0, 0};
    // Sixteen big-endian words follow the first four bytes, up to offset 36. The caller's
    // structure holds them as four groups of four, so coordinate n is wValue[(n - 1) % 4] of group
    // (n - 1) / 4, and 16 is the last of group 3.
    for (std::uint8_t i = 1; i <= 16; ++i) b.insert(b.end(), {0, i});
    b.resize(56, 0);
    return b;
}

TEST_F(VcaPtzExportTest, LimitAnglesSendTheirIndexesEachInItsOwnForm) {
    Answer(0x100097, AngleWire());
    DUZ_AZU_PTZ_LIMIT_ANGLE angle{};
    // An index above 255 shows the form in which it is sent. Here 0x0102 travels as a full
    // big-endian word, while the patrol get further down sends the same index as its low byte 2
    // and three zeros.
    ASSERT_TRUE(DUZ_AZU_GetPositionLimitAngle(user, 4, 0x0102, &angle)) << Error();
    EXPECT_EQ(OnlyBody(0x100097), Bytes({0, 0, 0, 4, 0, 0, 1, 2}));
    EXPECT_EQ(angle.byValue0, 9);
    EXPECT_EQ(angle.struCoordinates[0].wValue[0], 1);
    EXPECT_EQ(angle.struCoordinates[3].wValue[3], 16);

    // The two sets share a signature and a record and differ in command and index form: index 1
    // ends a word for the position and leads the four bytes for the patrol. The pointer type has
    // to name the exports' calling convention to match them.
    const struct {
        const char* name;
        BOOL(ZENT_CALL* call)(LONG, LONG, LONG, DUZ_AZU_PTZ_LIMIT_ANGLE*);
        std::uint32_t command;
        Bytes index;
    } sets[] = {
        {"position", DUZ_AZU_SetPositionLimitAngle, 0x100096, {0, 0, 0, 1}},
        {"patrol", DUZ_AZU_SetPatrolLimitAngle, 0x100098, {1, 0, 0, 0}},
    };
    for (const auto& s : sets) {
        device.ClearRequests();
        ASSERT_TRUE(s.call(user, 4, 1, &angle)) << s.name << " " << Error();
        EXPECT_EQ(OnlyBody(s.command), Cat({{0, 0, 0, 4}, s.index, AngleWire()})) << s.name;
    }

    // The patrol get sends an index byte and takes a shorter reply, the rest zero.
    Bytes shortReply = AngleWire();
    // Twenty bytes hold the first 4 and then eight coordinates, so coordinate 8, the last of group
    // 1, is the final one read and group 2 starts at zero.
    shortReply.resize(20);
    Answer(0x100099, shortReply);
    device.ClearRequests();
    DUZ_AZU_PTZ_LIMIT_ANGLE patrol{};
    ASSERT_TRUE(DUZ_AZU_GetPatrolLimitAngle(user, 4, 0x0102, &patrol)) << Error();
    EXPECT_EQ(OnlyBody(0x100099), Bytes({0, 0, 0, 4, 2, 0, 0, 0}));
    EXPECT_EQ(patrol.struCoordinates[1].wValue[3], 8);
    EXPECT_EQ(patrol.struCoordinates[2].wValue[0], 0);

    // The position get does not share the patrol get's tolerance: a reply one byte short of 56 is
    // a version error.
    Answer(0x100097, Bytes(55, 0));
    EXPECT_FALSE(DUZ_AZU_GetPositionLimitAngle(user, 4, 0, &angle));
    EXPECT_EQ(Error(), kVersion);
}

TEST_F(VcaPtzExportTest, TrackModesConvertTheBodyTheirModeNames) {
    // One structure serves the four sets below. Its body is filled once in the point form and only
    // byMode changes, so the differences between the requests come from the mode alone.
    DUZ_AZU_VCA_TRACK_MODE mode{};
    mode.byValue5 = 0x55;
    mode.uBody.struPoint.struPoint.fX = 0.5f;
    mode.uBody.struPoint.struPoint.fY = 0.25f;
    std::memcpy(mode.uBody.struPoint.byBytes8, "\x01\x02\x03\x04", 4);
    std::memcpy(mode.uBody.struPoint.byBytes12, "\x05\x06\x07\x08", 4);
    // Channel 6, then the length word 20: 4 for itself, 4 for the mode bytes and 12 for the body.
    const Bytes head{0, 0, 0, 6, 0, 0, 0, 20};
    // Modes 0 and 1 send the point as thousandths, 0.5 as 500 = 0x01F4 and 0.25 as 250 = 0x00FA,
    // then both byte groups. Mode 2 swaps only the first word to big-endian and copies the rest as
    // it lies in memory, so 0.25f appears as 00 00 80 3E and the last four bytes of the host body
    // are left out. Mode 3 sends zeros.
    const struct {
        std::uint8_t mode;
        Bytes body;
    } cases[] = {
        {0, {0x01, 0xF4, 0x00, 0xFA, 1, 2, 3, 4, 5, 6, 7, 8}},
        {1, {0x01, 0xF4, 0x00, 0xFA, 1, 2, 3, 4, 5, 6, 7, 8}},
        // The word body over the same bytes: 0.5f is 0x3F000000 in the host.
        {2, {0x3F, 0x00, 0x00, 0x00, 0, 0, 0x80, 0x3E, 1, 2, 3, 4}},
        {3, Bytes(12, 0)},
    };
    for (const auto& c : cases) {
        mode.byMode = c.mode;
        device.ClearRequests();
        ASSERT_TRUE(DUZ_AZU_SetTrackMode(user, 6, &mode)) << int{c.mode} << " " << Error();
        EXPECT_EQ(OnlyBody(0x100049), Cat({head, {c.mode, 0x55, 0, 0}, c.body})) << int{c.mode};
    }

    // The way back divides by 1000: 0x03E8 is 1000 and gives 1.0, 0x007D is 125 and gives 0.125.
    // The two 0xEE bytes sit in the reserved place and must not reach byRes.
    Answer(0x10004a, Bytes{0, 0, 0, 20, 1, 0x66, 0xEE, 0xEE, 0x03, 0xE8, 0x00, 0x7D, 9, 8, 7, 6, 5, 4, 3, 2});
    DUZ_AZU_VCA_TRACK_MODE got{};
    ASSERT_TRUE(DUZ_AZU_GetTrackMode(user, 6, &got)) << Error();
    EXPECT_EQ(OnlyBody(0x10004a), Bytes({0, 0, 0, 6}));
    // The host form is 4 bytes longer than the wire's 20, because each coordinate grows from a
    // 2-byte number to a 4-byte float.
    EXPECT_EQ(got.dwSize, 24u);
    EXPECT_EQ(got.byMode, 1);
    EXPECT_EQ(got.byValue5, 0x66);
    EXPECT_EQ(got.byRes[0], 0);
    EXPECT_FLOAT_EQ(got.uBody.struPoint.struPoint.fX, 1.0f);
    EXPECT_FLOAT_EQ(got.uBody.struPoint.struPoint.fY, 0.125f);
    EXPECT_EQ(Bytes(got.uBody.struPoint.byBytes8, got.uBody.struPoint.byBytes8 + 4), Bytes({9, 8, 7, 6}));
    EXPECT_EQ(Bytes(got.uBody.struPoint.byBytes12, got.uBody.struPoint.byBytes12 + 4), Bytes({5, 4, 3, 2}));

    // got still holds the point of the call before, so the zero body shows that a get clears what
    // it does not convert. The twelve body bytes of the reply are ignored for this mode.
    Answer(0x10004a, Bytes{0, 0, 0, 20, 3, 0x66, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    ASSERT_TRUE(DUZ_AZU_GetTrackMode(user, 6, &got)) << Error();
    EXPECT_EQ(got.byMode, 3);
    EXPECT_EQ(
        Bytes(reinterpret_cast<std::uint8_t*>(&got.uBody), reinterpret_cast<std::uint8_t*>(&got.uBody) + 16),
        Bytes(16, 0));

    // Under mode 2 the first word is turned to host order and the bytes after it keep theirs, so 5
    // to 8, at body offset 8 on both sides, end up in byBytes8.
    Answer(0x10004a, Bytes{0, 0, 0, 20, 2, 0, 0, 0, 0x0A, 0x0B, 0x0C, 0x0D, 1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_TRUE(DUZ_AZU_GetTrackMode(user, 6, &got)) << Error();
    EXPECT_EQ(got.uBody.struWord.dwValue0, 0x0A0B0C0Du);
    EXPECT_EQ(Bytes(got.uBody.struWord.byBytes8, got.uBody.struWord.byBytes8 + 4), Bytes({5, 6, 7, 8}));
}

TEST_F(VcaPtzExportTest, DrawModeAndVersionTakeTheirFixedBytes) {
    // The reply's first word is 0x63, not 12, and the call still succeeds: the get does not check
    // that word and sets dwSize itself. Of the eight bytes behind it only the first four are
    // carried, leaving byBytes8 zero.
    Answer(0x100046, Bytes{0, 0, 0, 0x63, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88});
    DUZ_AZU_VCA_DRAW_MODE draw{};
    ASSERT_TRUE(DUZ_AZU_GetVCADrawMode(user, 2, &draw)) << Error();
    EXPECT_EQ(OnlyBody(0x100046), Bytes({0, 0, 0, 2}));
    EXPECT_EQ(draw.dwSize, 12u);
    EXPECT_EQ(Bytes(draw.byBytes4, draw.byBytes4 + 4), Bytes({0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(Bytes(draw.byBytes8, draw.byBytes8 + 4), Bytes(4, 0));

    DUZ_AZU_VCA_DRAW_MODE in{};  // dwSize 0: not looked at
    std::memcpy(in.byBytes4, "\x01\x02\x03\x04", 4);
    std::memcpy(in.byBytes8, "\x05\x06\x07\x08", 4);
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetVCADrawMode(user, 2, &in)) << Error();
    // Unlike the get, the set carries both byte groups, behind a length word of 12 that it writes
    // itself.
    EXPECT_EQ(OnlyBody(0x100045), Bytes({0, 0, 0, 2, 0, 0, 0, 12, 1, 2, 3, 4, 5, 6, 7, 8}));

    // Five big-endian words and two single bytes fill the first 12 bytes. The other 8 are marked
    // to show that they do not reach byRes.
    Bytes version{0, 1, 0, 2, 0, 3, 0, 4, 0x12, 0x34, 0x0A, 0x0B};
    version.resize(20, 0xEE);
    Answer(0x100034, version);
    device.ClearRequests();
    DUZ_AZU_VCA_VERSION v{};
    ASSERT_TRUE(DUZ_AZU_GetVCAVersion(user, 7, &v)) << Error();
    EXPECT_EQ(OnlyBody(0x100034), Bytes({0, 0, 0, 7}));
    EXPECT_EQ(v.wValue[0], 1);
    EXPECT_EQ(v.wValue[4], 0x1234);
    EXPECT_EQ(v.byValue10, 0x0A);
    EXPECT_EQ(v.byValue11, 0x0B);
    EXPECT_EQ(v.byRes[0], 0);
    // Even 12 bytes, which would hold each carried value, are refused: the reply has to be the
    // full 20.
    for (std::size_t n : {12u, 19u, 21u}) {
        Answer(0x100034, Bytes(n, 0));
        EXPECT_FALSE(DUZ_AZU_GetVCAVersion(user, 7, &v)) << n;
        EXPECT_EQ(Error(), kVersion) << n;
    }
}

// Writes the highest byte first, so 1940 becomes 00 00 07 94. There is no bounds check; the
// caller's buffer must already reach at + 4.
void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
// The reverse of Be32At. The bytes are widened to unsigned before the shift, as a byte of 0x80 or
// more moved up by 24 would not fit a signed int.
std::uint32_t Be32(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
           b[at + 3];
}

// The older position rule on the wire (1940 bytes): the position at 4, the rule set at 88 with
// byte 0x21 at 92 and words 5 and 6 at 96; rule 0 (at 100) with byte 1, name "Rule" and its
// 56-byte block 1..56 at 224.
Bytes OldPositionRuleWire() {
    Bytes b(1940, 0);
    Be32At(b, 0, 1940);
    const Bytes pos = PositionWire();
    std::copy(pos.begin(), pos.end(), b.begin() + 4);
    // The rule set follows the position directly, as 4 + 84 = 88. Its length 1772 is the 12 bytes
    // before rule 0 plus 8 * 220, which puts rule 1 at 320.
    Be32At(b, 88, 1772);
    b[92] = 0x21;
    b[97] = 5, b[99] = 6;
    b[100] = 1;
    std::memcpy(b.data() + 108, "Rule", 4);
    for (int i = 0; i < 56; ++i) b[224 + i] = static_cast<std::uint8_t>(1 + i);
    return b;
}

// A device that serves the V41 position rules: device-information byte 57 (login body byte
// 64) has bit 0x08.
class V41PositionRuleDeviceTest : public VcaPtzExportTest {
protected:
    void SetUp() override {
        // The login body is changed before the base set-up runs, so that a login made there
        // already finds the bit. The other bytes are cleared, leaving 0x08 as the only bit set.
        device.EditLogin([](simdev::SimLogin& l) {
            l.infoBody.assign(256, 0);
            l.infoBody[64] = 0x08;
        });
        VcaPtzExportTest::SetUp();
    }
};

TEST_F(VcaPtzExportTest, OlderPositionRulesCarryThePositionAndTheRuleSet) {
    Answer(0x100067, OldPositionRuleWire());
    auto rule = std::make_unique<DUZ_AZU_VCA_POSITION_RULE>();
    ASSERT_TRUE(DUZ_AZU_GetPositionRule(user, 2, 0x0103, rule.get())) << Error();
    EXPECT_EQ(OnlyBody(0x100067), Bytes({0, 0, 0, 2, 0, 0, 1, 3}));
    EXPECT_EQ(rule->dwSize, 3348u);
    EXPECT_EQ(rule->struPtzPosition.byValue0, 7);
    EXPECT_EQ(rule->struPtzPosition.wCoordinate[2], 3);
    EXPECT_EQ(rule->struRuleCfg.byValue4, 0x21);
    EXPECT_EQ(rule->struRuleCfg.wValue8[1], 6);
    EXPECT_EQ(rule->struRuleCfg.struRule[0].byValue0, 1);
    EXPECT_STREQ(rule->struRuleCfg.struRule[0].sRuleName, "Rule");
    // This form keeps the 56 block bytes in one run, so the last one is at index 55. The V41 form
    // spreads them instead.
    EXPECT_EQ(rule->struRuleCfg.struRule[0].byBlock172[55], 56);

    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetPositionRule(user, 2, 4, rule.get())) << Error();
    // The record read above must go back unchanged, including its length words, which the host
    // structure holds in a different size (3348 against 1940).
    Bytes sent = OldPositionRuleWire();
    EXPECT_EQ(OnlyBody(0x100066), Cat({{0, 0, 0, 2, 0, 0, 0, 4}, sent}));

    // Two separate faults: a body of the right size whose length word is one too small, and a body
    // that is itself one byte short.
    Bytes wrong = OldPositionRuleWire();
    Be32At(wrong, 0, 1939);
    for (const Bytes& reply : {wrong, Bytes(1939, 0)}) {
        Answer(0x100067, reply);
        EXPECT_FALSE(DUZ_AZU_GetPositionRule(user, 2, 0, rule.get()));
        EXPECT_EQ(Error(), kVersion);
    }
}

TEST_F(VcaPtzExportTest, V41PositionRulesOnAnOlderDeviceGoThroughTheOlderForm) {
    Answer(0x100067, OldPositionRuleWire());
    auto v41 = std::make_unique<DUZ_AZU_VCA_POSITION_RULE_V41>();
    // The structure starts out filled with 0xCC, so each zero expected below has to have been
    // written by the get.
    std::memset(v41.get(), 0xCC, sizeof *v41);
    ASSERT_TRUE(DUZ_AZU_GetPositionRule_V41(user, 1, 2, v41.get())) << Error();
    EXPECT_EQ(OnlyBody(0x100067), Bytes({0, 0, 0, 1, 0, 0, 0, 2}));
    EXPECT_TRUE(RequestsOf(0x115033).empty());
    EXPECT_EQ(v41->dwSize, 5204u);
    EXPECT_EQ(v41->struPtzPosition.byBytes4[1], 0x42);
    EXPECT_EQ(v41->struPtzPosition.wCoordinate[3], 4);
    EXPECT_EQ(v41->struRuleCfg.byValue4, 0x21);
    EXPECT_EQ(v41->struRuleCfg.wValue8[0], 5);
    const DUZ_AZU_VCA_RULE_V41& r = v41->struRuleCfg.struRule[0];
    EXPECT_EQ(r.byValue0, 1);
    EXPECT_STREQ(r.sRuleName, "Rule");
    // The older record names a rule's event by flag only, so the kind is set to match and the type
    // stays 0.
    EXPECT_EQ(r.byEventKind, DUZ_AZU_VCA_EVENT_KIND_FLAG);
    EXPECT_EQ(r.wEventType, 0);
    // The block spreads 8 bytes to each 32-byte group (rule bytes 172-179, 204-211, ... 364-371).
    for (int k = 0; k < 7; ++k)
        for (int j = 0; j < 32; ++j)
            EXPECT_EQ(r.byBlock172[32 * k + j], j < 8 ? 1 + 8 * k + j : 0) << k << " " << j;
    // The older record has no counterpart for these two fields. They have to be zeroed, not left
    // at the 0xCC put there before the call.
    EXPECT_EQ(v41->byValue5124, 0);
    EXPECT_EQ(v41->wValue5126, 0);

    // Back: a rule named by its type goes as its flag, and both bytes of the word at 96 travel.
    v41->struRuleCfg.wValue8[0] = 0x0102;
    v41->struRuleCfg.wValue8[1] = 0x0304;
    // Type 3 has to leave as flag 0x4, which is 1 << (3 - 1), because the older record has no
    // place for a type.
    v41->struRuleCfg.struRule[1].byEventKind = DUZ_AZU_VCA_EVENT_KIND_TYPE;
    v41->struRuleCfg.struRule[1].wEventType = 3;
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetPositionRule_V41(user, 1, 2, v41.get())) << Error();
    const Bytes body = OnlyBody(0x100066);
    // 8 bytes of channel and index, then the 1940-byte record, whose length word is 0x0794. The
    // offsets below therefore add 8 to the record's own.
    ASSERT_EQ(body.size(), 1948u);
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 12), Bytes({0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0x07, 0x94}));
    EXPECT_EQ(Bytes(body.begin() + 8 + 96, body.begin() + 8 + 100), Bytes({1, 2, 3, 4}));
    // 8 for the leading words, 100 for the start of rule 0, 220 to step over it, and 40 for the
    // flag's place within a rule.
    EXPECT_EQ(Be32(body, 8 + 100 + 220 + 40), 0x4u);  // rule 1's flag
    const Bytes sent = OldPositionRuleWire();
    // The spread block is gathered again: the 9 that the get put at byBlock172[32] returns to
    // record offset 232, right behind the first eight bytes.
    EXPECT_EQ(Bytes(body.begin() + 8 + 224, body.begin() + 8 + 280),
              Bytes(sent.begin() + 224, sent.begin() + 280));
    EXPECT_TRUE(RequestsOf(0x115034).empty());
}

TEST_F(V41PositionRuleDeviceTest, V41PositionRulesOnANewerDeviceTakeTheV41Commands) {
    Bytes reply(3796, 0);
    Be32At(reply, 0, 3796);
    const Bytes pos = PositionWire();
    std::copy(pos.begin(), pos.end(), reply.begin() + 4);
    // 88 + 3628 = 3716, so the single byte and the word set below lie just behind the rule set. In
    // the host structure they are at 5124 and 5126.
    Be32At(reply, 88, 3628);
    reply[92] = 0x31;
    reply[3716] = 0x5A;
    reply[3718] = 0x12, reply[3719] = 0x34;
    Answer(0x115033, reply);
    auto v41 = std::make_unique<DUZ_AZU_VCA_POSITION_RULE_V41>();
    ASSERT_TRUE(DUZ_AZU_GetPositionRule_V41(user, 3, 1, v41.get())) << Error();
    EXPECT_EQ(OnlyBody(0x115033), Bytes({0, 0, 0, 3, 0, 0, 0, 1}));
    EXPECT_TRUE(RequestsOf(0x100067).empty());
    EXPECT_EQ(v41->dwSize, 5204u);
    EXPECT_EQ(v41->struPtzPosition.byValue0, 7);
    EXPECT_EQ(v41->struRuleCfg.byValue4, 0x31);
    EXPECT_EQ(v41->byValue5124, 0x5A);
    EXPECT_EQ(v41->wValue5126, 0x1234);

    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetPositionRule_V41(user, 3, 1, v41.get())) << Error();
    const Bytes body = OnlyBody(0x115034);
    ASSERT_EQ(body.size(), 3804u);
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 8), Bytes({0, 0, 0, 3, 0, 0, 0, 1}));
    EXPECT_EQ(Be32(body, 8), 3796u);
    // The position's first 44 bytes are compared, which are the ones the library carries.
    EXPECT_EQ(Bytes(body.begin() + 12, body.begin() + 56), Bytes(pos.begin(), pos.begin() + 44));
    EXPECT_EQ(Be32(body, 8 + 88), 3628u);
    EXPECT_EQ(body[8 + 92], 0x31);
    EXPECT_EQ(body[8 + 3716], 0x5A);
    EXPECT_EQ(Bytes(body.begin() + 8 + 3718, body.begin() + 8 + 3720), Bytes({0x12, 0x34}));

    // Both neighbours of 3796 are refused by their size. The block after this loop keeps the size
    // right and spoils only the length word, so the two checks are tested apart.
    for (std::size_t n : {3795u, 3797u}) {
        Answer(0x115033, Bytes(n, 0));
        EXPECT_FALSE(DUZ_AZU_GetPositionRule_V41(user, 3, 1, v41.get())) << n;
        EXPECT_EQ(Error(), kVersion) << n;
    }
    Bytes wrong = reply;
    Be32At(wrong, 0, 3795);
    Answer(0x115033, wrong);
    EXPECT_FALSE(DUZ_AZU_GetPositionRule_V41(user, 3, 1, v41.get()));
    EXPECT_EQ(Error(), kVersion);
}

TEST_F(VcaPtzExportTest, AbilityTypes256And272ConvertTheirAnswers) {
    // The length word 0x63 does not match the 44 bytes and is accepted, with dwSize set to 44 by
    // the library. Only bytes 4 to 12 are carried; the marks behind them must not reach byRes.
    Bytes answer{0, 0, 0, 0x63, 1, 2, 3, 4, 5, 6, 7, 8, 0x0C, 0xEE};
    answer.resize(44, 0xEE);
    Answer(0x11000, answer);
    const Bytes input{0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6};
    DUZ_AZU_ABILITY_0x100 a256{};
    ASSERT_TRUE(
        DUZ_AZU_GetDeviceAbility(user, 0x100, const_cast<std::uint8_t*>(input.data()), 6, &a256, sizeof a256))
        << Error();
    // Type 0x100 sends its input unchanged behind the type word, all six bytes. Type 0x110 below
    // rebuilds it.
    EXPECT_EQ(OnlyBody(0x11000), Cat({{0, 0, 1, 0}, input}));
    EXPECT_EQ(a256.dwSize, 44u);
    EXPECT_EQ(Bytes(a256.byBytes4, a256.byBytes4 + 8), Bytes({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(a256.byValue12, 0x0C);
    EXPECT_EQ(a256.byRes[0], 0);

    // Bytes 11 to 15 are reserved and marked. The word at 16 comes after them, so reading 0x0102
    // there shows that they are skipped and not closed up.
    Answer(0x11000,
           Bytes{0, 0, 0, 20, 0x01, 0x02, 0x03, 0x04, 8, 9, 10, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0, 0, 1, 2});
    device.ClearRequests();
    DUZ_AZU_ABILITY_0x110 a272{};
    // The request word: the first three input bytes, the fourth and the rest zero.
    ASSERT_TRUE(
        DUZ_AZU_GetDeviceAbility(user, 0x110, const_cast<std::uint8_t*>(input.data()), 6, &a272, sizeof a272))
        << Error();
    EXPECT_EQ(OnlyBody(0x11000), Bytes({0, 0, 1, 0x10, 0xA1, 0xA2, 0xA3, 0, 0, 0}));
    EXPECT_EQ(a272.dwSize, 20u);
    EXPECT_EQ(a272.dwValue4, 0x01020304u);
    EXPECT_EQ(a272.byValue8, 8);
    EXPECT_EQ(a272.byValue10, 10);
    EXPECT_EQ(a272.byRes1[0], 0);
    EXPECT_EQ(a272.dwValue16, 0x0102u);

    Answer(0x11000, Bytes(19, 0));
    EXPECT_FALSE(DUZ_AZU_GetDeviceAbility(user, 0x110, const_cast<std::uint8_t*>(input.data()), 6, &a272,
                                          sizeof a272));
    EXPECT_EQ(Error(), kVersion);
    // Cleared so that the count at the end covers just the two refused calls: 0x110 without input,
    // and 0x100 with an output buffer one byte too small.
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_GetDeviceAbility(user, 0x110, nullptr, 0, &a272, sizeof a272));
    EXPECT_EQ(Error(), kParameter);
    EXPECT_FALSE(DUZ_AZU_GetDeviceAbility(user, 0x100, nullptr, 0, &a256, sizeof a256 - 1));
    EXPECT_EQ(Error(), kParameter);
    EXPECT_EQ(CommandsSent(), 0u);
}

}  // namespace

// The text-input record: the 16 condition bytes lead the request as they stand, the record is
// the firm-specific 6144-byte form.
TEST_F(VcaPtzExportTest, TextInputCarriesItsConditionAsItStands) {
    // Sixteen different values, so a swapped or dropped byte would show in the request.
    const std::uint8_t condition[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    Bytes reply(6144, 0);
    reply[0] = 0x00, reply[1] = 0x00, reply[2] = 0x18, reply[3] = 0x00;  // length word 6144
    reply[4] = 0x01, reply[5] = 0x02, reply[6] = 0x03, reply[7] = 0x04;
    for (int i = 0; i < 32; ++i) reply[8 + i] = static_cast<std::uint8_t>(0x61 + i % 26);
    reply[40] = 0x5A;
    // Wire offset 95 belongs to byValue99 on the host side, 4 bytes further on, while the fields
    // up to byValue40 have the same offset on both sides. A plain copy of the record would miss
    // it.
    reply[95] = 0xA5;
    Answer(0x121032, reply);
    auto cfg = std::make_unique<DUZ_AZU_TEXTIN_CFG>();
    ASSERT_TRUE(DUZ_AZU_GetTextInCFG(user, condition, cfg.get())) << Error();
    EXPECT_EQ(OnlyBody(0x121032), Bytes(std::begin(condition), std::end(condition)));
    EXPECT_EQ(cfg->dwSize, sizeof(DUZ_AZU_TEXTIN_CFG));
    EXPECT_EQ(cfg->dwValue4, 0x01020304u);
    EXPECT_EQ(cfg->byBytes8[0], 0x61);
    EXPECT_EQ(cfg->byValue40, 0x5A);
    EXPECT_EQ(cfg->byValue99, 0xA5);

    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetTextInCFG(user, condition, cfg.get())) << Error();
    const Bytes sent = OnlyBody(0x121033);
    ASSERT_EQ(sent.size(), 16u + 6144u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 16), Bytes(std::begin(condition), std::end(condition)));
    // The first 41 bytes cover the length word, the value at 4, the 32 bytes and the byte at 40.
    // The length word must be the wire's 6144 again, whatever dwSize holds.
    EXPECT_EQ(Bytes(sent.begin() + 16, sent.begin() + 16 + 41), Bytes(reply.begin(), reply.begin() + 41));
    EXPECT_EQ(sent[16 + 95], 0xA5);

    for (const Bytes& wrong : {Bytes(6143, 0), Bytes(6145, 0)}) {
        Answer(0x121032, wrong);
        EXPECT_FALSE(DUZ_AZU_GetTextInCFG(user, condition, cfg.get()));
        EXPECT_EQ(Error(), kVersion) << wrong.size();
    }
    // The replies just refused had sent requests of their own, so they are cleared before checking
    // that a null condition or a null record sends nothing.
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_GetTextInCFG(user, nullptr, cfg.get()));
    EXPECT_EQ(Error(), kParameter);
    EXPECT_FALSE(DUZ_AZU_SetTextInCFG(user, condition, nullptr));
    EXPECT_EQ(Error(), kParameter);
    EXPECT_TRUE(RequestsOf(0x121032).empty());
    EXPECT_TRUE(RequestsOf(0x121033).empty());
}
