// The one-shot rows of every module's list, walked together: every row (and the older row it
// names) sound, and no two rows claiming one device command except the pairs that do so on
// purpose; and the row check finding each fault of the reply rules and of an older row.
#include <CommandRowList.h>
#include <ControlRows.h>
#include <DecoderControl.h>
#include <FieldMapCheck.h>
#include <FirmCommands.h>
#include <FirmRecords.h>
#include <FixedExports.h>
#include <MatrixControl.h>
#include <VcaPtz.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Area {
    const char* name;
    std::span<const CommandRowEntry> rows;
};

// The firm's word rows, which their own list gives as rows of words.
std::span<const CommandRowEntry> FirmWordEntries() {
    static const std::vector<CommandRowEntry> rows = [] {
        std::vector<CommandRowEntry> out;
        for (const CommandRow<>* row : firm::FirmWordRows()) out.push_back(RowEntry("firm word row", *row));
        return out;
    }();
    return rows;
}

std::vector<Area> Areas() {
    return {
        {"firm words", FirmWordEntries()},   {"firm records", firm::FirmRecordRows()},
        {"control", control::ControlRows()}, {"vca", vcaptz::VcaRows()},
        {"config", config::OneShotRows()},   {"matrix", matrix::MatrixRows()},
        {"decoder", decoder::DecoderRows()},
    };
}

// Commands that two rows claim on purpose: the older form of each V30 scale row is the command
// the plain scale export speaks, with the V30 record where the plain row has a word; the client
// and terminal V30 frame formats are one command, the terminal's with its channel word; and the
// terminal port of an older device's frame format is the ATM port, its reply of exactly its size;
// the device's own display plays a recording by name and by time with one command.
const std::set<std::string> kSharedCommands[] = {
    {"config/kGetScale", "config/kGetScaleV30 (older)"},
    {"config/kSetScale", "config/kSetScaleV30 (older)"},
    {"config/kGetClientFrameFormatV30", "config/kGetAtmFrameFormatV30"},
    {"config/kSetClientFrameFormatV30", "config/kSetAtmFrameFormatV30"},
    {"config/kGetAtmPort", "config/kGetTerminalPort"},
    {"control/kPlayLocalByName", "control/kPlayLocalByTime"},
};

TEST(CommandRows, EveryRowOfEveryListIsSound) {
    std::size_t rows = 0;
    for (const Area& area : Areas()) {
        EXPECT_FALSE(area.rows.empty()) << area.name;
        for (const CommandRowEntry& entry : area.rows) {
            ++rows;
            for (const std::string& p : entry.Check())
                ADD_FAILURE() << area.name << "/" << entry.name << ": " << p;
        }
    }
    EXPECT_GT(rows, 100u);
}

TEST(CommandRows, NoTwoRowsClaimOneCommandButThoseThatShareOnPurpose) {
    // A claim is a command and the row's own control word: rows of one command may differ in it.
    using Claim = std::pair<std::uint32_t, std::uint32_t>;
    std::map<Claim, std::set<std::string>> claims;
    std::map<Claim, std::size_t> counts;
    for (const Area& area : Areas())
        for (const CommandRowEntry& entry : area.rows) {
            const std::string name = std::string(area.name) + "/" + entry.name;
            const Claim own{entry.command, entry.word};
            claims[own].insert(name);
            ++counts[own];
            if (entry.hasOlder && entry.olderCommand != entry.command) {
                const Claim older{entry.olderCommand, 0};
                claims[older].insert(name + " (older)");
                ++counts[older];
            }
        }
    std::set<std::set<std::string>> shared;
    for (const auto& [command, names] : claims) {
        if (counts[command] < 2) continue;
        if (std::find(std::begin(kSharedCommands), std::end(kSharedCommands), names) ==
            std::end(kSharedCommands)) {
            std::string list;
            for (const std::string& n : names) list += " " + n;
            ADD_FAILURE() << "command 0x" << std::hex << command.first << " (word " << command.second
                          << ") claimed by" << list;
        }
        shared.insert(names);
    }
    // The list of deliberate shares names no pair that has gone.
    for (const std::set<std::string>& pair : kSharedCommands)
        EXPECT_TRUE(shared.count(pair)) << *pair.begin();
}

struct Record {
    DWORD value;
};
void MapPastItsEnd(FieldMap& wire, Record& host) {
    wire.Number(4, host.value);
}
constexpr FieldMapping<Record> kPastItsEnd{"past-its-end", 4, kNoLengthWord, MapPastItsEnd};
void MapSound(FieldMap& wire, Record& host) {
    wire.Number(0, host.value);
}
constexpr FieldMapping<Record> kSound{"sound", 4, kNoLengthWord, MapSound};

bool Always(const UserView&) {
    return true;
}
bool ReadAnything(std::span<const std::uint8_t>, Record&) {
    return true;
}

// The check that the list walk runs finds each fault of a row's reply rules and of its older
// row, through the row's entry.
TEST(CommandRows, TheEntryCheckFindsFaultsOfTheReplyRulesAndOfTheOlderRow) {
    const CommandRow<Record> sound{.command = 1, .reply = &kSound, .exactReply = true};
    const CommandRow<Record> pastItsEnd{.command = 2, .reply = &kPastItsEnd};
    const CommandRow<Record> faults[] = {
        {.command = 3, .send = &kPastItsEnd},                       // a map that reaches past its record
        {.command = 4, .exactReply = true},                         // a reply rule without a reply map
        {.command = 5, .send = &kSound, .shortReplyZeroed = true},  // the same, on a send-only row
        {.command = 6, .reply = &kSound, .shortReplyZeroed = true, .exactReply = true},  // both rules
        {.command = 7,
         .reply = &kSound,
         .variants = {{.takes = Always, .row = &pastItsEnd}}},               // its older row's map
        {.command = 9, .reply = &kSound, .replyBytes = ReplyBytes::Copied},  // a reply read two ways
        {.command = 10, .reply = &kSound, .readReply = ReadAnything},        // a reader beside a reply map
        {.command = 11,
         .readReply = ReadAnything,
         .replyBytes = ReplyBytes::FittedZeroed},                                 // a reader and a copy
        {.command = 13, .control = OneShotControl::CallByteRun},                  // a byte run of no length
        {.command = 14, .control = OneShotControl::CallWord, .controlBytes = 8},  // a length without a run
    };
    EXPECT_TRUE(RowEntry("sound", sound).Check().empty());
    const CommandRow<Record> withSoundOlder{
        .command = 8, .reply = &kSound, .variants = {{.takes = Always, .row = &sound}}};
    EXPECT_TRUE(RowEntry("sound older", withSoundOlder).Check().empty());
    const CommandRow<Record> read{.command = 12, .readReply = ReadAnything};
    EXPECT_TRUE(RowEntry("read", read).Check().empty());
    const CommandRow<Record> byteRun{
        .command = 15, .control = OneShotControl::CallByteRun, .controlBytes = 8};
    EXPECT_TRUE(RowEntry("byte run", byteRun).Check().empty());
    for (const CommandRow<Record>& row : faults)
        EXPECT_FALSE(RowEntry("fault", row).Check().empty()) << row.command;
}

// A reply taken as it came: copied into the zeroed buffer and cut at its end, or fitted into it
// with its length given and 43 when it is longer; either way the length is the reply's.
TEST(CommandRows, RepliesTakenAsTheyCameCopyOrFitTheirBuffer) {
    struct Case {
        ReplyBytes rule;
        std::vector<std::uint8_t> body;
        int result;
        std::vector<std::uint8_t> buffer;
    };
    const Case cases[] = {
        {ReplyBytes::Copied, {1, 2}, 0, {1, 2, 0, 0}},
        {ReplyBytes::Copied, {1, 2, 3, 4, 5}, 0, {1, 2, 3, 4}},
        {ReplyBytes::Copied, {}, 0, {0, 0, 0, 0}},
        {ReplyBytes::Fitted, {1, 2}, 0, {1, 2, 0xEE, 0xEE}},
        {ReplyBytes::Fitted, {1, 2, 3, 4}, 0, {1, 2, 3, 4}},
        {ReplyBytes::Fitted, {1, 2, 3, 4, 5}, -1, {0xEE, 0xEE, 0xEE, 0xEE}},
        {ReplyBytes::None, {1, 2}, 0, {0xEE, 0xEE, 0xEE, 0xEE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.size());
        std::vector<std::uint8_t> buffer(4, 0xEE);
        std::uint32_t length = 99;
        SdkSetLastError(0);
        EXPECT_EQ(CopyReplyBytes(c.rule, c.body, buffer, &length), c.result);
        EXPECT_EQ(buffer, c.buffer);
        EXPECT_EQ(length, c.rule == ReplyBytes::None ? 99u : c.body.size());
        EXPECT_EQ(SdkGetLastError(),
                  c.result == 0 ? 0u : static_cast<std::uint32_t>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    }
}

}  // namespace
