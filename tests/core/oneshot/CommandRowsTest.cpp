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
// the plain scale export speaks, with the V30 record where the plain row has a word; the device's
// own display plays a recording by name and by time with one command.
const std::set<std::string> kSharedCommands[] = {
    {"config/kGetScale", "config/kGetScaleV30 (older)"},
    {"config/kSetScale", "config/kSetScaleV30 (older)"},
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
        {.command = 7, .reply = &kSound, .older = &pastItsEnd, .takesOlder = Always},  // its older row's map
    };
    EXPECT_TRUE(RowEntry("sound", sound).Check().empty());
    const CommandRow<Record> withSoundOlder{
        .command = 8, .reply = &kSound, .older = &sound, .takesOlder = Always};
    EXPECT_TRUE(RowEntry("sound older", withSoundOlder).Check().empty());
    for (const CommandRow<Record>& row : faults)
        EXPECT_FALSE(RowEntry("fault", row).Check().empty()) << row.command;
}

}  // namespace
