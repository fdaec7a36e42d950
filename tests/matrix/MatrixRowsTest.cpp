// Every matrix and decoder row walked: sound maps whose sizes fit their records (the older
// forms' rows too), and no two rows that claim one command.
#include <DecoderControl.h>
#include <MatrixControl.h>
#include <MatrixLayouts.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

void ExpectSoundAndDistinct(std::span<const CommandRowEntry> rows) {
    std::set<std::pair<std::uint32_t, std::uint32_t>> claimed;
    for (const CommandRowEntry& row : rows) {
        for (const std::string& p : row.Check()) ADD_FAILURE() << p;
        EXPECT_TRUE(claimed.insert({row.command, row.word}).second)
            << "two rows claim " << std::hex << row.command;
    }
}

TEST(MatrixRows, EveryRowIsSoundAndClaimsACommandOfItsOwn) {
    ExpectSoundAndDistinct(matrix::MatrixRows());
    ExpectSoundAndDistinct(decoder::DecoderRows());
}

// A record whose last field lies past its wire record, and a host record too small for a map.
struct Small {
    std::uint8_t a;
    std::uint8_t b;
};
void MapPastWire(FieldMap& w, Small& h) {
    w.Number(0, h.a);
    w.Number(4, h.b);
}
const FieldMapping<Small> kPastWire{"past the wire", 4, kNoLengthWord, MapPastWire};
const FieldMapping<DWORD> kShortWord{"short word", 2, kNoLengthWord,
                                     [](FieldMap& w, DWORD& h) { w.Number(0, h); }};
const CommandRow<Small> kUnsound{.command = 1, .reply = &kPastWire};
const CommandRow<DWORD> kTooSmall{.command = 2, .send = &kShortWord};
constexpr OlderRecord<DWORD> kThroughUnsound =
    BridgedRecord<DWORD, Small, kUnsound, nullptr, [](const Small&, DWORD&) {}>();
bool Always(const UserView&) {
    return true;
}

// The row check walks the row's maps and those of the rows its older forms take, and refuses a
// record that the caller may leave out but that must be sent.
TEST(MatrixRows, TheRowCheckWalksEveryMapItReaches) {
    const CommandRow<DWORD> sound{.command = 3, .reply = &kWordMap, .recordOptional = true};
    EXPECT_TRUE(CheckCommandRow(sound).empty());
    EXPECT_FALSE(CheckCommandRow(kUnsound).empty());
    EXPECT_FALSE(CheckCommandRow(kTooSmall).empty());
    const CommandRow<DWORD> olderRow{
        .command = 4, .reply = &kWordMap, .variants = {{.takes = Always, .row = &kTooSmall}}};
    EXPECT_FALSE(CheckCommandRow(olderRow).empty());
    const CommandRow<DWORD> olderRecord{
        .command = 5, .reply = &kWordMap, .variants = {{.takes = Always, .whole = &kThroughUnsound}}};
    EXPECT_FALSE(CheckCommandRow(olderRecord).empty());
    const CommandRow<DWORD> noRule{
        .command = 6, .reply = &kWordMap, .variants = {{.whole = &kThroughUnsound}}};
    EXPECT_FALSE(CheckCommandRow(noRule).empty());
    const CommandRow<DWORD> optionalSend{.command = 7, .send = &kWordMap, .recordOptional = true};
    EXPECT_FALSE(CheckCommandRow(optionalSend).empty());
}

}  // namespace
