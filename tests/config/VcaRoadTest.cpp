// The video-content-analysis rule configurations through the exports, on simulated devices of
// three generations: V42 (rule lists, byte 102 bit 0x01), V41 (the newer rule commands, byte 57
// bit 0x08) and older. Device bytes are written out by hand; the same rule travels in each
// generation's form, so each call must give the same carried fields.
#include "ConfigFixture.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

using simdev::Bytes;

// Stores v big-endian in two bytes, without a bounds check; the buffers below are sized to their
// full record before any field is put.
void Be16At(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
// Most significant byte first, so 0x80000 is stored as 00 08 00 00.
void Be32At(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
// Reads a big-endian word back out of a request body. Tests also use it for 16-bit fields: shifted
// right by 16 it gives the field at the offset, and masked with 0xFFFF the field two bytes later.
std::uint32_t Be32(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
           b[at + 3];
}

// Login body bytes that become device-information bytes 57, 98 and 102.
constexpr std::size_t kBodyRuleForms = 64;
// Body offsets and device-information bytes do not run in parallel: 64 becomes 57, 73 becomes 97,
// 78 becomes 98 and 86 becomes 102. Each constant has to be paired with its byte individually.
constexpr std::size_t kBodyEventForms = 78;
constexpr std::size_t kBodyRuleLists = 86;
constexpr std::size_t kBodyPdcRules = 73;  // byte 97

// The older rule set and the rule list each have a get and a set, the set one below the get. The
// V41 constant is the get that 5011 sends to a V41 device.
constexpr std::uint32_t kCmdRuleSet = 0x100033;
constexpr std::uint32_t kCmdRuleSetSet = 0x100032;
constexpr std::uint32_t kCmdRuleSetV41 = 0x115032;
constexpr std::uint32_t kCmdRuleList = 0x115045;
constexpr std::uint32_t kCmdRuleListSet = 0x115044;

// The one rule every form carries: event 20 (flag 0x80000) over a triangle with its u16 and two
// bytes, a rectangle pair, a mask word with flags 0, 5 and 95, and flags 0 and 63 of 64.
void PutUnion(Bytes& b, std::size_t u) {
    // The layout is a point count, room for ten points of 4 bytes, then the word at 44 and the two
    // bytes behind it. The triangle is (0.5, 0.25), (1, 0), (0, 1) in thousandths. In the host
    // union the points are 8 bytes each, so the same word is found at 4 + 80 = 84.
    Be32At(b, u, 3);
    Be16At(b, u + 4, 500), Be16At(b, u + 6, 250);
    Be16At(b, u + 8, 1000), Be16At(b, u + 10, 0);
    Be16At(b, u + 12, 0), Be16At(b, u + 14, 1000);
    Be16At(b, u + 44, 0x0102);
    b[u + 46] = 7, b[u + 47] = 8;
}
// The two bytes come first and the first rectangle starts at 4. The second rectangle is left zero.
void PutRectPair(Bytes& b, std::size_t r) {
    b[r] = 1, b[r + 1] = 2;
    Be16At(b, r + 4, 100), Be16At(b, r + 6, 200), Be16At(b, r + 8, 300), Be16At(b, r + 10, 400);
}
// Bits count from the lowest of each byte: 0x21 gives flags 0 and 5, and 0x80 in byte 11 gives
// flag 95.
void PutMaskBits(Bytes& b, std::size_t bits) {
    b[bits] = 0x21, b[bits + 11] = 0x80;
}
// Copies four letters without a terminator. The zero-filled record supplies it, so a name must be
// put before anything else is written behind it.
void PutName(Bytes& b, std::size_t at) {
    std::memcpy(b.data() + at, "door", 4);
}

// SDK 153's device form: eight rules of 220 bytes from 12.
Bytes OlderRuleSet() {
    // The length is 12 + 8 * 220 = 1772. Only the first rule is filled; the others stay zero and
    // stand for rules without an event. The 64 flags take the bytes 204 to 211 of the rule, with
    // the first and last flag set.
    Bytes b(1772, 0);
    Be32At(b, 0, 1772);
    b[4] = 9;
    Be16At(b, 8, 0x0A0B);
    const std::size_t r = 12;
    b[r] = 1;
    PutName(b, r + 8);
    Be32At(b, r + 40, 0x80000);
    PutUnion(b, r + 44);
    PutRectPair(b, r + 104);
    Be32At(b, r + 180, 0x11223344);
    PutMaskBits(b, r + 184);
    b[r + 204] = 0x01, b[r + 211] = 0x80;
    return b;
}

// SDK 5011's device form: eight rules of 448 bytes from 12; the event named by flag, or by type
// for a device of byte 98 bit 0x01.
Bytes V41RuleSet(bool byType) {
    // Eight rules end at 12 + 8 * 448 = 3596, and 32 further bytes complete the record. Up to the
    // rectangle pair a rule has the offsets of the older form; the mask and flags lie 168 bytes
    // further on.
    Bytes b(3628, 0);
    Be32At(b, 0, 3628);
    b[4] = 9;
    Be16At(b, 8, 0x0A0B);
    const std::size_t r = 12;
    b[r] = 1;
    // Just one of the two namings is filled in, so a get that looked at the wrong one would find
    // no event. Type 20 and flag 0x80000 name the same event: the flag is bit 19, one below the
    // type.
    if (byType)
        b[r + 5] = 1, Be16At(b, r + 6, 20);
    else
        Be32At(b, r + 40, 0x80000);
    PutName(b, r + 8);
    PutUnion(b, r + 44);
    PutRectPair(b, r + 104);
    Be32At(b, r + 348, 0x11223344);
    PutMaskBits(b, r + 352);
    b[r + 372] = 0x01, b[r + 379] = 0x80;
    return b;
}

// One 5049 item: the versioned head, then sixteen rules of 996 bytes from 12; the mask flags
// as list B, the 64 flags as list A.
Bytes V42Item() {
    // Unlike the older forms, the length is a 16-bit word, with the two bytes after it left zero.
    // 16104 is 0x3EE8, so reading four bytes as the length would give a different number.
    Bytes b(16104, 0);
    Be16At(b, 0, 16104);
    b[4] = 9;
    Be16At(b, 8, 0x0A0B);
    const std::size_t r = 12;
    b[r] = 1;
    // The event is named by its type here and there is no flag word. The union and the rectangle
    // pair therefore start 4 bytes earlier than in the V41 rule, at 40 and 100.
    Be16At(b, r + 6, 20);
    PutName(b, r + 8);
    PutUnion(b, r + 40);
    PutRectPair(b, r + 100);
    Be32At(b, r + 344, 0x11223344);
    // List B has its count at 352 and its ids from 356, while list A's ids start at 680. Unused
    // slots hold 0xFFFFFFFF.
    Be32At(b, r + 352, 3);
    for (std::size_t i = 0; i < 64; ++i)
        Be32At(b, r + 356 + 4 * i, 0xFFFFFFFF), Be32At(b, r + 680 + 4 * i, 0xFFFFFFFF);
    // The ids count from 1 where the flags count from 0. Flags 0, 5 and 95 thus become ids 1, 6
    // and 96, and flags 0 and 63 become ids 1 and 64.
    Be32At(b, r + 356, 1), Be32At(b, r + 360, 6), Be32At(b, r + 364, 96);
    Be32At(b, r + 680, 1), Be32At(b, r + 684, 64);
    // In the fifteen empty rules list A is filled with 0xFFFFFFFF, since a zero slot would not be
    // marked unused. Their list B is empty by its zero count.
    for (std::size_t i = 1; i < 16; ++i)
        for (std::size_t k = 0; k < 64; ++k) Be32At(b, 12 + 996 * i + 680 + 4 * k, 0xFFFFFFFF);
    return b;
}

// A template because the V41 and V42 rules are separate types that share these member names. It
// holds the checks that do not depend on how a form names its event or stores its flags.
template <typename Rule>
void ExpectCarriedRule(const Rule& rule) {
    EXPECT_EQ(rule.byValue0, 1);
    EXPECT_STREQ(rule.sRuleName, "door");
    EXPECT_EQ(rule.uEvent.struPolygon.dwPointNum, 3u);
    EXPECT_FLOAT_EQ(rule.uEvent.struPolygon.struPos[0].fX, 0.5f);
    EXPECT_FLOAT_EQ(rule.uEvent.struPolygon.struPos[0].fY, 0.25f);
    EXPECT_FLOAT_EQ(rule.uEvent.struPolygon.struPos[2].fY, 1.0f);
    // The word is copied out of the raw union bytes, since the union is viewed here without an
    // event-specific member. It must already be in host order.
    std::uint16_t u16 = 0;
    std::memcpy(&u16, rule.uEvent.byRaw + 84, 2);
    EXPECT_EQ(u16, 0x0102);
    EXPECT_EQ(rule.uEvent.byRaw[86], 7);
    EXPECT_EQ(rule.uEvent.byRaw[87], 8);
    EXPECT_EQ(rule.struRectPair.byValue0, 1);
    EXPECT_EQ(rule.struRectPair.byValue1, 2);
    EXPECT_FLOAT_EQ(rule.struRectPair.struFirst.fWidth, 0.3f);
    EXPECT_FLOAT_EQ(rule.struRectPair.struFirst.fHeight, 0.4f);
}

// Applies to a V41 structure whichever device form it came from. The event is expected as a flag
// with the flag kind even when the device named it by type 20, so the get has to translate the
// type.
void ExpectCarriedV41(const DUZ_AZU_VCA_RULECFG_V41& cfg) {
    EXPECT_EQ(cfg.dwSize, sizeof cfg);
    EXPECT_EQ(cfg.byValue4, 9);
    EXPECT_EQ(cfg.wValue8[0], 0x0A0B);
    const DUZ_AZU_VCA_RULE_V41& rule = cfg.struRule[0];
    ExpectCarriedRule(rule);
    EXPECT_EQ(rule.dwEventFlag, 0x80000u);
    EXPECT_EQ(rule.byEventKind, DUZ_AZU_VCA_EVENT_KIND_FLAG);
    EXPECT_EQ(rule.struMask.dwValue, 0x11223344u);
    // All positions are compared, not just the set ones, so a flag unpacked in the wrong bit order
    // or one place off fails with its index.
    for (int k = 0; k < 96; ++k) EXPECT_EQ(rule.struMask.byFlags[k], k == 0 || k == 5 || k == 95) << k;
    for (int k = 0; k < 64; ++k) EXPECT_EQ(rule.byFlags64[k], k == 0 || k == 63) << k;
    EXPECT_EQ(cfg.struRule[1].dwEventFlag, 0u);
}

// Applies whether the device sent lists or flags. From a flag form the adapter has to turn each
// set flag k into id k + 1, fill the count of list B and pad list A with 0xFFFFFFFF.
void ExpectCarriedV42(const DUZ_AZU_VCA_RULECFG_V42& item) {
    EXPECT_EQ(item.dwSize, sizeof item);
    EXPECT_EQ(item.byValue4, 9);
    EXPECT_EQ(item.wValue8[0], 0x0A0B);
    const DUZ_AZU_VCA_RULE_V42& rule = item.struRule[0];
    ExpectCarriedRule(rule);
    EXPECT_EQ(rule.wEventType, 20);
    EXPECT_EQ(rule.dwValue392, 0x11223344u);
    EXPECT_EQ(rule.struListB.dwCount, 3u);
    EXPECT_EQ(rule.struListB.dwId[0], 1u);
    EXPECT_EQ(rule.struListB.dwId[1], 6u);
    EXPECT_EQ(rule.struListB.dwId[2], 96u);
    EXPECT_EQ(rule.dwListA[0], 1u);
    EXPECT_EQ(rule.dwListA[1], 64u);
    EXPECT_EQ(rule.dwListA[2], 0xFFFFFFFFu);
    EXPECT_EQ(rule.dwListA[63], 0xFFFFFFFFu);
}

// Braced with three values in most tests; the fourth then stays zero, so a device has no V42
// people-counting rules unless a test asks for them.
struct Generation {
    std::uint8_t ruleForms;     // byte 57
    std::uint8_t eventForms;    // byte 98
    std::uint8_t ruleLists;     // byte 102
    std::uint8_t pdcRules = 0;  // byte 97
};

// Adds the choice of device generation to the shared fixture. A test calls LoginAs first and then
// sets its answers, since the login decides which command a call turns into.
class VcaRoadTest : public ConfigFixture {
protected:
    // Left empty on purpose: the framework calls it before the test body, when the generation is
    // not yet known. The base set-up runs from LoginAs instead.
    void SetUp() override {}
    void LoginAs(Generation g) {
        device.EditLogin([&](simdev::SimLogin& l) {
            // The whole body is reset to zeros before the four bytes are set, so no ability bit of
            // an earlier generation survives when a test logs in twice.
            l.infoBody.assign(256, 0);
            l.infoBody[kBodyRuleForms] = g.ruleForms;
            l.infoBody[kBodyEventForms] = g.eventForms;
            l.infoBody[kBodyRuleLists] = g.ruleLists;
            l.infoBody[kBodyPdcRules] = g.pdcRules;
        });
        // Has to come after the edit, so that the login made by the base set-up already carries
        // the chosen bytes.
        ConfigFixture::SetUp();
    }
    // Forms a list reply: the items back to back, then one 32-bit word of 1 for each. The caller
    // sees that 1 as status 0. For a set the items are empty and the reply is just these words.
    void AnswerItems(std::uint32_t command, const Bytes& items, std::uint32_t count) {
        Bytes body = items;
        for (std::uint32_t i = 0; i < count; ++i) body.insert(body.end(), {0, 0, 0, 1});
        Answer(command, body);
    }
    // count conditions of channel 2 at position index.
    static std::vector<DUZ_AZU_CHANNEL_GROUP> Conditions(std::uint32_t count, std::uint32_t position = 0) {
        // Each structure is cleared and given its own size and channel 2. The position index is
        // copied in host order to byte 16 of the condition; zero means no position, and a value
        // such as 3 leads to the position commands.
        std::vector<DUZ_AZU_CHANNEL_GROUP> conds(count);
        for (auto& c : conds) {
            std::memset(&c, 0, sizeof c);
            c.dwSize = sizeof c;
            c.dwValue4 = 2;
            std::memcpy(reinterpret_cast<std::uint8_t*>(&c) + 16, &position, 4);
        }
        return conds;
    }
    void GetsV41RuleSet(Generation generation, std::uint32_t command, const Bytes& reply);
    void GetsRuleListItem(Generation generation, std::uint32_t command, const Bytes& reply);
    BOOL GetRuleList(std::uint32_t count, std::uint32_t outSize, void* out, DWORD* status,
                     std::uint32_t position = 0) {
        // The counts 0 and 0xFFFFFFFF are special values and not numbers of conditions. One real
        // condition is built for them, while the count itself is passed on unchanged.
        const auto conds = Conditions(count == 0 || count == 0xFFFFFFFF ? 1 : count, position);
        return DUZ_AZU_GetDeviceConfig(user, 5049, count, conds.data(),
                                       static_cast<DWORD>(conds.size() * sizeof conds[0]), status, out,
                                       outSize);
    }
};

// One generation's 5011 get: only its command goes out, with the channel.
void VcaRoadTest::GetsV41RuleSet(Generation generation, std::uint32_t command, const Bytes& reply) {
    // The generation has to be logged in before the answer is set. The expectations are the same
    // for all three callers, which differ in the generation, the command and the device form.
    LoginAs(generation);
    Answer(command, reply);
    auto cfg = std::make_unique<DUZ_AZU_VCA_RULECFG_V41>();
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 5011, 2, cfg.get(), sizeof *cfg, &returned))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, sizeof *cfg);
    ExpectCarriedV41(*cfg);
    ASSERT_EQ(RequestsOf(command).size(), 1u);
    EXPECT_EQ(RequestsOf(command)[0].body, (Bytes{0, 0, 0, 2}));
    // Together with the single request above this shows that no other command was tried first.
    EXPECT_EQ(CommandsSent(), 1u);
}

// One generation's 5049 get of one item, served by the list command or through 5011.
void VcaRoadTest::GetsRuleListItem(Generation generation, std::uint32_t command, const Bytes& reply) {
    LoginAs(generation);
    // The command under test tells the road: the list command needs a status word behind its item,
    // while the 5011 road takes the bare record.
    const bool listed = command == kCmdRuleList;
    if (listed)
        AnswerItems(command, reply, 1);
    else
        Answer(command, reply);
    auto item = std::make_unique<DUZ_AZU_VCA_RULECFG_V42>();
    // Starts at 99 so that the zero checked below must have been written by the call, on the
    // adapted roads as well.
    DWORD status = 99;
    ASSERT_TRUE(GetRuleList(1, sizeof *item, item.get(), &status)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(status, 0u);
    ExpectCarriedV42(*item);
    const auto sent = RequestsOf(command);
    ASSERT_EQ(sent.size(), 1u);
    // The list request opens with the number of conditions. The older commands take no condition,
    // so just its channel, 2, goes out as a 32-bit word.
    if (listed)
        EXPECT_EQ(Be32(sent[0].body, 0), 1u);  // the count, then one condition
    else
        EXPECT_EQ(sent[0].body, (Bytes{0, 0, 0, 2}));  // the condition's channel
    EXPECT_EQ(CommandsSent(), 1u);
}

// Byte 57 bit 0x08 selects the V41 command; with byte 98 clear the device names its events by
// flag.
TEST_F(VcaRoadTest, V41RuleSetFromAV41DeviceByFlag) {
    GetsV41RuleSet({0x08, 0, 0}, kCmdRuleSetV41, V41RuleSet(false));
}
// Byte 98 bit 0x01 makes the device name its events by type, yet the caller must receive the same
// flag form as in the test before.
TEST_F(VcaRoadTest, V41RuleSetFromAV41DeviceByType) {
    GetsV41RuleSet({0x08, 0x01, 0}, kCmdRuleSetV41, V41RuleSet(true));
}
// Without bit 0x08 the call sends the command of 153 and widens each 220-byte rule into the V41
// structure.
TEST_F(VcaRoadTest, V41RuleSetFromAnOlderDeviceThrough153) {
    GetsV41RuleSet({0, 0, 0}, kCmdRuleSet, OlderRuleSet());
}
// With byte 102 bit 0x01 the item travels in its own form. The V41 bit is set as well, so the list
// form has to take precedence.
TEST_F(VcaRoadTest, RuleListItemFromAV42Device) {
    GetsRuleListItem({0x08, 0, 0x01}, kCmdRuleList, V42Item());
}
// The device lacks the list form, so the V41 record is read and its flags are turned into id
// lists.
TEST_F(VcaRoadTest, RuleListItemFromAV41DeviceThrough5011) {
    GetsRuleListItem({0x08, 0, 0}, kCmdRuleSetV41, V41RuleSet(false));
}
// Two adaptations in a row, older form to V41 and V41 to V42, from a single request.
TEST_F(VcaRoadTest, RuleListItemFromAnOlderDeviceThrough5011And153) {
    GetsRuleListItem({0, 0, 0}, kCmdRuleSet, OlderRuleSet());
}

TEST_F(VcaRoadTest, OlderDevicesTakeOneRuleListItem) {
    LoginAs({0x08, 0, 0});
    Answer(kCmdRuleSetV41, V41RuleSet(false));
    // One byte larger than three items, so the oversized calls below name a size the buffer really
    // has.
    std::vector<std::uint8_t> out(3 * sizeof(DUZ_AZU_VCA_RULECFG_V42) + 1);
    DWORD status[3] = {};
    // Three items are more than the older road serves; nothing is sent.
    EXPECT_FALSE(GetRuleList(3, 3 * sizeof(DUZ_AZU_VCA_RULECFG_V42), out.data(), status));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // With one item the size must match exactly: a single byte too many is refused. The next call
    // repeats this with position 3, so the road through the position rule keeps the same check.
    EXPECT_FALSE(GetRuleList(1, sizeof(DUZ_AZU_VCA_RULECFG_V42) + 1, out.data(), status));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(GetRuleList(1, sizeof(DUZ_AZU_VCA_RULECFG_V42) + 1, out.data(), status, 3));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);
    // A count of 0 is served as one item, and a null status pointer is accepted. It comes after
    // the check that nothing was sent, as this call does send a request.
    ASSERT_TRUE(GetRuleList(0, sizeof(DUZ_AZU_VCA_RULECFG_V42), out.data(), nullptr))
        << DUZ_AZU_GetLastError();
}

TEST_F(VcaRoadTest, RuleListSizesAreExactOnAV42Device) {
    LoginAs({0x08, 0, 0x01});
    std::vector<std::uint8_t> out(3 * sizeof(DUZ_AZU_VCA_RULECFG_V42) + 1);
    DWORD status[3] = {};
    // An answer is in place, so a request that slipped past the size checks would succeed and be
    // noticed in the count at the end.
    AnswerItems(kCmdRuleList, V42Item(), 1);
    EXPECT_FALSE(GetRuleList(2, 2 * sizeof(DUZ_AZU_VCA_RULECFG_V42) + 1, out.data(), status));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // "All items" cannot be sized on an exact row.
    EXPECT_FALSE(GetRuleList(0xFFFFFFFF, static_cast<std::uint32_t>(out.size()), out.data(), nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);
}

// Gives two equal items, each with type 20, list A holding id 5 and list B holding id 7. The lists
// end differently: A stops at 0xFFFFFFFF, B after its count. The slots of B behind its first id
// remain zero.
std::vector<DUZ_AZU_VCA_RULECFG_V42> ItemsToSet() {
    std::vector<DUZ_AZU_VCA_RULECFG_V42> items(2);
    std::memset(items.data(), 0, items.size() * sizeof items[0]);
    for (auto& item : items) {
        item.dwSize = sizeof item;
        item.struRule[0].wEventType = 20;
        item.struRule[0].dwListA[0] = 5;
        item.struRule[0].dwListA[1] = 0xFFFFFFFF;
        item.struRule[0].struListB.dwCount = 1;
        item.struRule[0].struListB.dwId[0] = 7;
    }
    return items;
}

TEST_F(VcaRoadTest, RuleListSetSendsVersionZeroItems) {
    LoginAs({0x08, 0, 0x01});
    // A set is answered with one status word per item and no items, hence the empty body.
    AnswerItems(kCmdRuleListSet, {}, 2);
    auto items = ItemsToSet();
    const auto conds = Conditions(2);
    DWORD status[2] = {9, 9};
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 5050, 2, conds.data(), 2 * sizeof conds[0], status,
                                        items.data(), 2 * sizeof items[0]))
        << DUZ_AZU_GetLastError();
    const auto sent = RequestsOf(kCmdRuleListSet);
    ASSERT_EQ(sent.size(), 1u);
    // Each condition takes 76 bytes and each item 16104, together 16180, plus the leading count.
    // All conditions come before the items, so the first item starts at 4 + 152 = 156.
    ASSERT_EQ(sent[0].body.size(), 16180u * 2 + 4);
    const std::size_t first = 4 + 2 * 76;
    for (std::size_t at : {first, first + 16104}) {
        // The first two bytes are the length 16104 as a 16-bit word and the next two the zero
        // version.
        EXPECT_EQ(Bytes(sent[0].body.begin() + at, sent[0].body.begin() + at + 4), (Bytes{0x3E, 0xE8, 0, 0}));
        EXPECT_EQ(Be32(sent[0].body, at + 12 + 6) >> 16, 20u);
        EXPECT_EQ(Be32(sent[0].body, at + 12 + 352), 1u);  // list B's count
        EXPECT_EQ(Be32(sent[0].body, at + 12 + 356), 7u);
        // The caller's slot holds 0 here, so this value shows that the set goes by list B's count
        // and marks the rest unused.
        EXPECT_EQ(Be32(sent[0].body, at + 12 + 360), 0xFFFFFFFFu);
        // The caller gives no count for list A. The 1 on the wire comes from counting ids up to
        // the first 0xFFFFFFFF.
        EXPECT_EQ(Be32(sent[0].body, at + 12 + 676), 1u);  // list A's count
        EXPECT_EQ(Be32(sent[0].body, at + 12 + 680), 5u);
        EXPECT_EQ(Be32(sent[0].body, at + 12 + 684), 0xFFFFFFFFu);
    }
    EXPECT_EQ(status[0], 0u);
    EXPECT_EQ(status[1], 0u);
}

// A PTZ position's rule on the wire: the position (u8 at 0, 32 bytes at 4, four u16 at 36) at
// 4 and the rule set at 88; the V41 form adds a byte and a u16 behind its rule set.
Bytes PositionRule(const Bytes& ruleSet) {
    // The form is recognised by the length of the rule set passed in. The V41 rule set ends at 88
    // + 3628 = 3716, where the extra byte sits, with the word 2 bytes behind it.
    const bool v41 = ruleSet.size() == 3628;
    Bytes b(v41 ? 3796 : 1940, 0);
    Be32At(b, 0, static_cast<std::uint32_t>(b.size()));
    b[4] = 5;
    std::memcpy(b.data() + 8, "gate", 4);
    // Bytes 40 and 46 are the first and last of the four coordinate words, as the position itself
    // starts at 4.
    Be16At(b, 40, 0x1234), Be16At(b, 46, 0x5678);
    std::copy(ruleSet.begin(), ruleSet.end(), b.begin() + 88);
    if (v41) b[3716] = 0x2A, Be16At(b, 3718, 0x0C0D);
    return b;
}

// A V42 item of position index 3 on a device without the list form goes through that
// position's V41 rule: the V41 command where byte 57 has bit 0x08, else the older one.
TEST_F(VcaRoadTest, RuleListItemOfAPositionThroughThePositionRule) {
    struct Case {
        std::uint8_t ruleForms;
        std::uint32_t command;
        Bytes reply;
    };
    // Both cases ask for the same position and expect the same rule. Just the two extra values at
    // the end of the V41 form differ, and they must read as 0 from the older device.
    for (const Case& c : {Case{0x08, 0x115033, PositionRule(V41RuleSet(false))},
                          Case{0, 0x100067, PositionRule(OlderRuleSet())}}) {
        SCOPED_TRACE(c.command);
        LoginAs({c.ruleForms, 0, 0});
        Answer(c.command, c.reply);
        auto item = std::make_unique<DUZ_AZU_VCA_RULECFG_V42>();
        DWORD status = 99;
        ASSERT_TRUE(GetRuleList(1, sizeof *item, item.get(), &status, 3)) << DUZ_AZU_GetLastError();
        EXPECT_EQ(status, 0u);
        ExpectCarriedV42(*item);
        EXPECT_EQ(item->struPtzPosition.byValue0, 5);
        EXPECT_STREQ(reinterpret_cast<const char*>(item->struPtzPosition.byBytes4), "gate");
        EXPECT_EQ(item->struPtzPosition.wCoordinate[0], 0x1234);
        EXPECT_EQ(item->struPtzPosition.wCoordinate[3], 0x5678);
        EXPECT_EQ(item->byValue16658, c.ruleForms ? 0x2A : 0);
        EXPECT_EQ(item->wValue16744, c.ruleForms ? 0x0C0D : 0);
        ASSERT_EQ(RequestsOf(c.command).size(), 1u);
        // The request carries the channel and then the position index, both as 32-bit words, in
        // place of the condition structure.
        EXPECT_EQ(RequestsOf(c.command)[0].body, (Bytes{0, 0, 0, 2, 0, 0, 0, 3}));
        EXPECT_EQ(CommandsSent(), 1u);
        // Ends this device session so that LoginAs can start the next one. The framework calls
        // TearDown again after the test body, so it has to stand being run a second time.
        TearDown();
    }
}

TEST_F(VcaRoadTest, RuleListSetOfAPositionSendsTheV41PositionRule) {
    LoginAs({0x08, 0, 0});
    Answer(0x115034, {});
    // Two items come back but one is sent. The position is named by the condition, while the
    // position data and the two extra values come from the item.
    auto items = ItemsToSet();
    items[0].struPtzPosition.byValue0 = 5;
    items[0].struPtzPosition.wCoordinate[0] = 0x1234;
    items[0].byValue16658 = 0x2A;
    items[0].wValue16744 = 0x0C0D;
    const auto conds = Conditions(1, 3);
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 5050, 1, conds.data(), sizeof conds[0], nullptr, items.data(),
                                        sizeof items[0]))
        << DUZ_AZU_GetLastError();
    const auto sent = RequestsOf(0x115034);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& b = sent[0].body;
    // Eight bytes of channel and position index stand before the 3796-byte record, so all offsets
    // below are shifted by r = 8.
    ASSERT_EQ(b.size(), 8u + 3796);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 8), (Bytes{0, 0, 0, 2, 0, 0, 0, 3}));
    const std::size_t r = 8;
    EXPECT_EQ(Be32(b, r), 3796u);
    EXPECT_EQ(b[r + 4], 5);
    // The first coordinate is the upper half of the word read at 40. At 3716 it is the other way
    // round: the extra value is the lower half, two bytes in.
    EXPECT_EQ(Be32(b, r + 40) >> 16, 0x1234u);
    EXPECT_EQ(b[r + 3716], 0x2A);
    EXPECT_EQ(Be32(b, r + 3716) & 0xFFFF, 0x0C0Du);
    // The rule set at 88: type 20 as its flag (the device names events by flag), the lists as
    // flags.
    const std::size_t rule = r + 88 + 12;
    EXPECT_EQ(b[rule + 5], 0);
    EXPECT_EQ(Be32(b, rule + 40), 0x80000u);
    // Ids turn back into flags by subtracting one: list B's id 7 is flag 6, bit value 0x40, and
    // list A's id 5 is flag 4, bit value 0x10.
    EXPECT_EQ(b[rule + 352], 0x40);  // mask flag 6
    EXPECT_EQ(b[rule + 372], 0x10);  // flag 4
    EXPECT_EQ(CommandsSent(), 1u);
}

TEST_F(VcaRoadTest, RuleListSetOnAnOlderDeviceSendsTheOlderRuleSet) {
    // An older device takes the item as the rule set of 152: list B as mask flags, list A as
    // the 64 flags, the type as its flag.
    LoginAs({0, 0, 0});
    Answer(kCmdRuleSetSet, {});
    auto items = ItemsToSet();
    const auto conds = Conditions(1);
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 5050, 1, conds.data(), sizeof conds[0], nullptr, items.data(),
                                        sizeof items[0]))
        << DUZ_AZU_GetLastError();
    const auto older = RequestsOf(kCmdRuleSetSet);
    ASSERT_EQ(older.size(), 1u);
    // The body is the channel word and the 1772-byte record. The rule offsets below are therefore
    // 4 for the channel plus 12 for the record's head.
    ASSERT_EQ(older[0].body.size(), 4u + 1772);
    const Bytes& b = older[0].body;
    EXPECT_EQ(Be32(b, 0), 2u);  // the channel
    EXPECT_EQ(Be32(b, 4), 1772u);
    EXPECT_EQ(Be32(b, 4 + 12 + 40), 0x80000u);
    EXPECT_EQ(b[4 + 12 + 184], 0x40);  // mask flag 6
    EXPECT_EQ(b[4 + 12 + 204], 0x10);  // flag 4
}

// On an older device the adapters check the caller's buffers before anything goes out.
TEST_F(VcaRoadTest, OlderDeviceRefusalsSendNothing) {
    LoginAs({0, 0, 0});
    // The prepared answer would let a request succeed, so the failures below must come from the
    // size checks.
    Answer(kCmdRuleSet, OlderRuleSet());
    auto cfg = std::make_unique<DUZ_AZU_VCA_RULECFG_V41>();
    DWORD returned = 0;
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 5011, 2, cfg.get(), sizeof *cfg - 1, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 5012, 2, cfg.get(), sizeof *cfg - 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    auto pdc = std::make_unique<DUZ_AZU_PDC_RULECFG_V41>();
    EXPECT_FALSE(DUZ_AZU_GetDVRConfig(user, 5019, 2, pdc.get(), sizeof *pdc - 1, &returned));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 5020, 2, pdc.get(), sizeof *pdc - 1));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // Covers all four refused calls at once. The returned length must also stay as it was, since
    // no get completed.
    EXPECT_EQ(CommandsSent(), 0u);
    EXPECT_EQ(returned, 0u);
}

// The people-counting rule: a V41 device takes 5019 itself, an older one serves it through 185
// with the same carried fields.
TEST_F(VcaRoadTest, PeopleCountingRuleFromAV41DeviceAndThrough185) {
    // Up to byte 80 both forms put the carried fields at the same offsets: the byte at 4, the
    // point count at 28, the first point at 32 and the line at 72. The end point's x of 1000 gives
    // 1.0.
    Bytes v41(420, 0);
    Be32At(v41, 0, 420);
    v41[4] = 6;
    Be32At(v41, 28, 3);
    Be16At(v41, 32, 500);
    Be16At(v41, 72 + 4, 1000);
    Bytes older(80, 0);
    Be32At(older, 0, 80);
    older[4] = 6;
    Be32At(older, 28, 3);
    Be16At(older, 32, 500);
    Be16At(older, 72 + 4, 1000);
    // The reply is held by reference, so the two records above have to outlive the loop.
    struct Case {
        Generation generation;
        std::uint32_t command;
        const Bytes& reply;
    };
    for (const Case& c : {Case{{0x08, 0, 0}, 0x11503B, v41}, Case{{0, 0, 0}, 0x100083, older}}) {
        LoginAs(c.generation);
        Answer(c.command, c.reply);
        auto pdc = std::make_unique<DUZ_AZU_PDC_RULECFG_V41>();
        DWORD returned = 0;
        ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 5019, 2, pdc.get(), sizeof *pdc, &returned))
            << DUZ_AZU_GetLastError();
        EXPECT_EQ(returned, sizeof *pdc);
        EXPECT_EQ(pdc->dwSize, sizeof *pdc);
        EXPECT_EQ(pdc->byValue4, 6);
        EXPECT_EQ(pdc->struPolygon.dwPointNum, 3u);
        EXPECT_FLOAT_EQ(pdc->struPolygon.struPos[0].fX, 0.5f);
        EXPECT_FLOAT_EQ(pdc->struLine.struEnd.fX, 1.0f);
        ASSERT_EQ(RequestsOf(c.command).size(), 1u);
        EXPECT_EQ(RequestsOf(c.command)[0].body, (Bytes{0, 0, 0, 2}));
        EXPECT_EQ(CommandsSent(), 1u);
        // Closes the session between the two generations, and after the second one before the set
        // below logs in again.
        TearDown();
    }
    // The set goes out through 184 as the older record.
    LoginAs({0, 0, 0});
    Answer(0x100082, {});
    auto pdc = std::make_unique<DUZ_AZU_PDC_RULECFG_V41>();
    pdc->dwSize = sizeof *pdc;
    pdc->byValue4 = 6;
    pdc->struPolygon.dwPointNum = 3;
    pdc->struPolygon.struPos[0].fX = 0.5f;
    pdc->struLine.struEnd.fX = 1.0f;
    // The expected body is exactly the older record behind the channel, so the year has to be
    // dropped and must not make the call fail.
    pdc->struStartTime.wYear = 2024;  // not carried by the older record
    ASSERT_TRUE(DUZ_AZU_SetDVRConfig(user, 5020, 2, pdc.get(), sizeof *pdc)) << DUZ_AZU_GetLastError();
    const auto sent = RequestsOf(0x100082);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = {0, 0, 0, 2};
    expected.insert(expected.end(), older.begin(), older.end());
    EXPECT_EQ(sent[0].body, expected);
}

// The region records through the exports: the get asks with the channel where its row has one,
// and the calibration goes out as its mode says.
class VcaRegionRoadTest : public ConfigFixture {};

TEST_F(VcaRegionRoadTest, AnalysedChannelWithItsChannelAndTheWordOf199Without) {
    Bytes reply(252, 0);
    Be32At(reply, 0, 252);
    reply[4] = 3;
    const std::uint8_t chan[] = {2, 0, 0, 10};
    std::memcpy(reply.data() + 8, chan, 4);
    Answer(0x100086, reply);
    DUZ_AZU_VCA_DEV_CHAN_INFO info;
    // Filled with 0xCC so that the text and sizes checked below cannot be left over from a cleared
    // structure; the address must arrive with its terminator.
    std::memset(&info, 0xCC, sizeof info);
    DWORD returned = 0;
    ASSERT_TRUE(DUZ_AZU_GetDVRConfig(user, 187, 5, &info, sizeof info, &returned)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(returned, sizeof info);
    EXPECT_EQ(info.dwSize, sizeof info);
    EXPECT_EQ(info.struChanInfo.byValue0, 3);
    EXPECT_STREQ(info.struChanInfo.struAddress.sIpV4, "10.0.0.2");
    ASSERT_EQ(RequestsOf(0x100086).size(), 1u);
    EXPECT_EQ(RequestsOf(0x100086)[0].body, (Bytes{0, 0, 0, 5}));

    Bytes word(44, 0);
    word[0] = 0x01, word[1] = 0x02;
    DUZ_AZU_VCA_CMD199_CFG cfg199;
    ASSERT_TRUE(GetFrom(199, 0x10009C, word, cfg199)) << DUZ_AZU_GetLastError();
    EXPECT_EQ(cfg199.wValue0, 0x0102);
    ASSERT_EQ(RequestsOf(0x10009C).size(), 1u);
    // The row of 199 has no channel, so the request goes out with an empty body, unlike 187 above.
    // The set 198 has no row and fails.
    EXPECT_TRUE(RequestsOf(0x10009C)[0].body.empty());
    EXPECT_FALSE(DUZ_AZU_SetDVRConfig(user, 198, 0, &cfg199, sizeof cfg199));
}

// The region-rule items of 3407/3408: eight polygons of 44 device bytes, the values behind them,
// and 72-byte conditions carrying the channel and a byte.
TEST_F(VcaRegionRoadTest, RegionRuleItemsBothWays) {
    // The polygons run from 8 to 8 + 8 * 44 = 360, where the five bytes start. The last values of
    // each array are filled, at 392 + 4 * 63 and 712 + 223, so a short copy would show.
    Bytes item(1448, 0);
    Be16At(item, 0, 1448);
    item[4] = 4;
    Be32At(item, 8 + 44 * 7, 2);
    Be16At(item, 8 + 44 * 7 + 4, 500);
    item[360] = 0x31, item[364] = 0x35;
    Be32At(item, 388, 0x0A0B0C0D);
    Be32At(item, 392 + 4 * 63, 99);
    item[712 + 223] = 0xEE;
    Bytes reply = item;
    // The status word belongs to the reply and not to the item, which is kept separate because the
    // set has to send it back unchanged.
    reply.insert(reply.end(), {0, 0, 0, 1});
    Answer(0x113425, reply);
    DUZ_AZU_VCA_CMD3407_COND cond;
    std::memset(&cond, 0, sizeof cond);
    cond.dwSize = sizeof cond;
    cond.dwChannel = 5;
    cond.byValue8 = 2;
    auto cfg = std::make_unique<DUZ_AZU_VCA_CMD3407_CFG>();
    DWORD status = 9;
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 3407, 1, &cond, sizeof cond, &status, cfg.get(), sizeof *cfg))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(cfg->dwSize, sizeof *cfg);
    EXPECT_EQ(cfg->byValue4, 4);
    EXPECT_EQ(cfg->struPolygon[7].dwPointNum, 2u);
    EXPECT_FLOAT_EQ(cfg->struPolygon[7].struPos[0].fX, 0.5f);
    EXPECT_EQ(cfg->byBytes680[0], 0x31);
    EXPECT_EQ(cfg->byBytes680[4], 0x35);
    EXPECT_EQ(cfg->dwValue708, 0x0A0B0C0Du);
    EXPECT_EQ(cfg->dwValue712[63], 99u);
    EXPECT_EQ(cfg->byBlock1032[223], 0xEE);
    // A count of 1, then the 72-byte condition: its length as a 16-bit word, the channel 4 bytes
    // in and the byte behind the channel. The same bytes precede the item in the set.
    Bytes condition(76, 0);
    Be32At(condition, 0, 1);
    Be16At(condition, 4, 72);
    Be32At(condition, 8, 5);
    condition[12] = 2;
    ASSERT_EQ(RequestsOf(0x113425).size(), 1u);
    EXPECT_EQ(RequestsOf(0x113425)[0].body, condition);

    // The set sends the same device item behind the condition.
    Answer(0x113426, {0, 0, 0, 1});
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 3408, 1, &cond, sizeof cond, &status, cfg.get(), sizeof *cfg))
        << DUZ_AZU_GetLastError();
    Bytes expected = condition;
    expected.insert(expected.end(), item.begin(), item.end());
    ASSERT_EQ(RequestsOf(0x113426).size(), 1u);
    EXPECT_EQ(RequestsOf(0x113426)[0].body, expected);

    // Neither way goes without its condition.
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3407, 1, nullptr, 0, &status, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_SetDeviceConfig(user, 3408, 1, nullptr, 0, &status, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);

    // A device item shorter than its record is refused with 17, as this command has it.
    Be16At(reply, 0, 1400);
    Answer(0x113425, reply);
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3407, 1, &cond, sizeof cond, &status, cfg.get(), sizeof *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
}

TEST_F(VcaRegionRoadTest, CalibrationSetSendsItsModesBody) {
    auto cfg = std::make_unique<DUZ_AZU_VCA_CMD183_CFG>();
    cfg->dwSize = sizeof *cfg;
    cfg->byValue4 = 1;
    cfg->byMode = DUZ_AZU_VCA_CALIB_POINTS;
    // The body fields land behind the 8-byte head: the word at 8, the first point at 12 and the
    // second fraction at 32. There 1.25 becomes 1250, and the first fraction at 28 stays zero.
    cfg->uBody.struPoints.dwValue0 = 0x0A0B0C0D;
    cfg->uBody.struPoints.struPoint[0].fX = 0.5f;
    cfg->uBody.struPoints.fValue40 = 1.25f;
    const Bytes sent = SetSends(182, 0x100080, *cfg, true);
    Bytes expected(260, 0);
    Be32At(expected, 0, 260);
    expected[4] = 1, expected[5] = 4;
    Be32At(expected, 8, 0x0A0B0C0D);
    Be16At(expected, 12, 500);
    Be32At(expected, 32, 1250);
    EXPECT_EQ(sent, expected);
    // A device record of the wrong length fails the get with 6.
    Bytes shortLength = expected;
    // All 260 bytes still arrive, so the refusal rests on the stated length alone.
    Be32At(shortLength, 0, 256);
    EXPECT_FALSE(GetFrom(183, 0x100081, shortLength, *cfg));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

// The V42 people-counting rules (3405/3406): a device of byte 97 bit 0x80 takes the list
// command, with 72-byte conditions behind their versioned head; an older one serves one item
// through 5019/5020 with the fields the V41 rule carries.
constexpr std::uint32_t kCmdPdcList = 0x113427;
constexpr std::uint32_t kCmdPdcListSet = 0x113428;

// The fields both forms carry: the byte at 4, a triangle, a line, the block and two times.
void PutPdcCommon(Bytes& b, std::size_t lineAt) {
    // The line's offset is a parameter, and what follows is placed relative to it: the block 8
    // bytes in, the start time at 232 and the end time at 240. A time is 8 bytes, a year word and
    // six single bytes, so 247 is the end time's last byte.
    b[4] = 6;
    Be32At(b, 28, 3);
    Be16At(b, 32, 500), Be16At(b, 34, 250);
    Be16At(b, lineAt + 4, 1000);
    b[lineAt + 8] = 0xAB;
    Be16At(b, lineAt + 232, 2024), b[lineAt + 234] = 5;
    Be16At(b, lineAt + 240, 2025), b[lineAt + 247] = 9;
}
// The tag at byte 5 tells two otherwise equal items apart, which lets a test see that they keep
// their order. The length is a 16-bit word, and the fields from 320 on, like the point at 8,
// belong to this form.
Bytes PdcItemV42(std::uint8_t tag) {
    Bytes b(912, 0);
    Be16At(b, 0, 912);
    PutPdcCommon(b, 72);
    b[5] = tag;
    Be16At(b, 8, 750), Be16At(b, 10, 125);  // the point
    Be32At(b, 320, 0x01020304);
    Be32At(b, 332 + 4 * 63, 77);
    b[657] = 0x5A;
    return b;
}
// Holds the common fields and a 32-bit length. It serves both as the reply of the get and as the
// expected record of the set.
Bytes PdcRuleV41() {
    Bytes b(420, 0);
    Be32At(b, 0, 420);
    PutPdcCommon(b, 72);
    return b;
}

// Checks what survives either road. Fields that just the V42 form has are left to the callers,
// because they are zero when the item came from a V41 rule.
void ExpectPdcCommon(const DUZ_AZU_PDC_RULECFG_V42& item) {
    EXPECT_EQ(item.dwSize, sizeof item);
    EXPECT_EQ(item.byValue4, 6);
    EXPECT_EQ(item.struPolygon.dwPointNum, 3u);
    EXPECT_FLOAT_EQ(item.struPolygon.struPos[0].fX, 0.5f);
    EXPECT_FLOAT_EQ(item.struPolygon.struPos[0].fY, 0.25f);
    EXPECT_FLOAT_EQ(item.struLine.struEnd.fX, 1.0f);
    EXPECT_EQ(item.byBlock128[0], 0xAB);
    EXPECT_EQ(item.struStartTime.wYear, 2024);
    EXPECT_EQ(item.struStartTime.byRest[0], 5);
    EXPECT_EQ(item.struEndTime.wYear, 2025);
    EXPECT_EQ(item.struEndTime.byRest[5], 9);
}

// The channels count up from 2, so a request with its conditions swapped or repeated does not
// match.
std::vector<DUZ_AZU_PDC_RULE_COND> PdcConditions(std::uint32_t count) {
    std::vector<DUZ_AZU_PDC_RULE_COND> conds(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::memset(&conds[i], 0, sizeof conds[i]);
        conds[i].dwSize = sizeof conds[i];
        conds[i].dwChannel = 2 + i;
    }
    return conds;
}

TEST_F(VcaRoadTest, PeopleCountingListFromAV42Device) {
    LoginAs({0x08, 0, 0, 0x80});
    Bytes reply = PdcItemV42(1);
    const Bytes second = PdcItemV42(2);
    reply.insert(reply.end(), second.begin(), second.end());
    // The two status words stand together behind both items, not one behind each item.
    reply.insert(reply.end(), {0, 0, 0, 1, 0, 0, 0, 1});
    Answer(kCmdPdcList, reply);
    const auto conds = PdcConditions(2);
    std::vector<DUZ_AZU_PDC_RULECFG_V42> items(2);
    DWORD status[2] = {9, 9};
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 3405, 2, conds.data(), 2 * sizeof conds[0], status,
                                        items.data(), 2 * sizeof items[0]))
        << DUZ_AZU_GetLastError();
    for (std::uint8_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ExpectPdcCommon(items[i]);
        // Item 0 has tag 1 and item 1 has tag 2, so a reply split at the wrong place or in the
        // wrong order fails here.
        EXPECT_EQ(items[i].byValue5, i + 1);
        EXPECT_FLOAT_EQ(items[i].struPoint.fX, 0.75f);
        EXPECT_FLOAT_EQ(items[i].struPoint.fY, 0.125f);
        EXPECT_EQ(items[i].dwValue368, 0x01020304u);
        EXPECT_EQ(items[i].dwValue380[63], 77u);
        EXPECT_EQ(items[i].byBytes700[5], 0x5A);
        EXPECT_EQ(status[i], 0u);
    }
    const auto sent = RequestsOf(kCmdPdcList);
    ASSERT_EQ(sent.size(), 1u);
    // The body is 4 + 2 * 72 = 148 bytes: the count, then each condition with its 16-bit length
    // and the channel 4 bytes in. The bytes not set here have to be zero on the wire.
    Bytes expected(4 + 2 * 72, 0);
    Be32At(expected, 0, 2);
    for (std::size_t i = 0; i < 2; ++i) {
        Be16At(expected, 4 + 72 * i, 72);
        Be32At(expected, 4 + 72 * i + 4, static_cast<std::uint32_t>(2 + i));
    }
    EXPECT_EQ(sent[0].body, expected);

    // The sizes are exact: one byte more output, or a condition short, is 17 and sends nothing.
    std::vector<std::uint8_t> big(2 * sizeof items[0] + 1);
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3405, 2, conds.data(), 2 * sizeof conds[0], status, big.data(),
                                         static_cast<DWORD>(big.size())));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3405, 2, conds.data(), 2 * sizeof conds[0] - 1, status,
                                         items.data(), 2 * sizeof items[0]));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // A device item shorter than its record is 6.
    Bytes shortItem = PdcItemV42(1);
    // The buffer still holds 912 bytes, but the item states 908.
    Be16At(shortItem, 0, 908);
    shortItem.insert(shortItem.end(), {0, 0, 0, 1});
    Answer(kCmdPdcList, shortItem);
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3405, 1, conds.data(), sizeof conds[0], status, items.data(),
                                         sizeof items[0]));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    // One request from the first get and one for the short item; the two calls with wrong sizes
    // added none.
    EXPECT_EQ(RequestsOf(kCmdPdcList).size(), 2u);
}

TEST_F(VcaRoadTest, PeopleCountingListSetOnAV42Device) {
    LoginAs({0x08, 0, 0, 0x80});
    AnswerItems(kCmdPdcListSet, {}, 1);
    DUZ_AZU_PDC_RULECFG_V42 item;
    std::memset(&item, 0, sizeof item);
    item.dwSize = sizeof item;
    item.byValue5 = 3;
    item.struPoint.fX = 0.75f;
    item.dwValue380[0] = 0x0A0B0C0D;
    item.byBytes700[0] = 0x11;
    const auto conds = PdcConditions(1);
    DWORD status = 9;
    ASSERT_TRUE(
        DUZ_AZU_SetDeviceConfig(user, 3406, 1, conds.data(), sizeof conds[0], &status, &item, sizeof item))
        << DUZ_AZU_GetLastError();
    EXPECT_EQ(status, 0u);
    const auto sent = RequestsOf(kCmdPdcListSet);
    ASSERT_EQ(sent.size(), 1u);
    // The count, one condition and one item. The item therefore starts at 76, from where it is
    // compared whole, so fields the caller left zero are covered too.
    ASSERT_EQ(sent[0].body.size(), 4u + 72 + 912);
    Bytes expected(912, 0);
    Be16At(expected, 0, 912);
    expected[5] = 3;
    Be16At(expected, 8, 750);
    Be32At(expected, 332, 0x0A0B0C0D);
    expected[652] = 0x11;
    EXPECT_EQ(Bytes(sent[0].body.begin() + 76, sent[0].body.end()), expected);
    // A caller's item of another dwSize is 17.
    item.dwSize = 468;
    EXPECT_FALSE(
        DUZ_AZU_SetDeviceConfig(user, 3406, 1, conds.data(), sizeof conds[0], &status, &item, sizeof item));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(RequestsOf(kCmdPdcListSet).size(), 1u);
}

// A device without the V42 rules serves one item through 5019 (itself a V41 command here) with
// the condition's channel; more items, or none of the condition, are refused before anything
// goes out.
TEST_F(VcaRoadTest, PeopleCountingListItemOnAnOlderDeviceThrough5019) {
    LoginAs({0x08, 0, 0, 0});
    Answer(0x11503B, PdcRuleV41());
    const auto conds = PdcConditions(2);
    // Two items are asked for first, which a single V41 rule cannot serve. The second call asks
    // for one item but gives no condition and so no channel.
    std::vector<DUZ_AZU_PDC_RULECFG_V42> items(2);
    DWORD status[2] = {};
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3405, 2, conds.data(), 2 * sizeof conds[0], status,
                                         items.data(), 2 * sizeof items[0]));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3405, 1, nullptr, 0, status, items.data(), sizeof items[0]));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);
    // Filled with 0xCC so that the fields the V41 rule lacks have to be set to zero by the call
    // and do not just happen to be zero.
    std::memset(static_cast<void*>(items.data()), 0xCC, sizeof items[0]);
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 3405, 1, conds.data(), sizeof conds[0], status, items.data(),
                                        sizeof items[0]))
        << DUZ_AZU_GetLastError();
    ExpectPdcCommon(items[0]);
    EXPECT_EQ(items[0].byValue5, 0);  // not in the V41 rule
    EXPECT_EQ(items[0].dwValue368, 0u);
    EXPECT_EQ(status[0], 0u);
    ASSERT_EQ(RequestsOf(0x11503B).size(), 1u);
    EXPECT_EQ(RequestsOf(0x11503B)[0].body, (Bytes{0, 0, 0, 2}));
    EXPECT_TRUE(RequestsOf(kCmdPdcList).empty());

    // The set goes out through 5020 as the V41 rule.
    Answer(0x11503C, {});
    items[0].byValue5 = 3;  // not carried
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 3406, 1, conds.data(), sizeof conds[0], nullptr, items.data(),
                                        sizeof items[0]))
        << DUZ_AZU_GetLastError();
    const auto sent = RequestsOf(0x11503C);
    ASSERT_EQ(sent.size(), 1u);
    // The item read above goes back out as the very record it came from, with the channel in
    // front. The byte set to 3 leaves no trace, as byte 5 of the expected record is zero.
    Bytes expected = {0, 0, 0, 2};
    const Bytes v41 = PdcRuleV41();
    expected.insert(expected.end(), v41.begin(), v41.end());
    EXPECT_EQ(sent[0].body, expected);
}

}  // namespace
