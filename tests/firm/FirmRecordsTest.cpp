// The firm's record maps: bounds, overlap and set-then-get through the walker; its word
// commands as rows.
#include <FieldMapCheck.h>
#include <FirmCommands.h>
#include <FirmRecords.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

TEST(FirmRecords, EveryMapIsSound) {
    for (const std::vector<std::string>& problems :
         {CheckFieldMapping(firm::kTriggerAudioMap), CheckFieldMapping(firm::kVideoOutputMap),
          CheckFieldMapping(firm::kArchivingDevicesMap), CheckFieldMapping(firm::kOemEventMap),
          CheckFieldMapping(firm::kArchiveDeviceMap), CheckFieldMapping(firm::kQatmMap),
          CheckFieldMapping(firm::kSubStreamMap)})
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
}

// Every word command is a sound row, and no two rows claim one command.
TEST(FirmWordRows, EveryRowIsSoundAndClaimsACommandOfItsOwn) {
    std::set<std::uint32_t> commands;
    for (const CommandRow<>* row : firm::FirmWordRows()) {
        const std::vector<std::string> problems = CheckCommandRow(*row);
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
        EXPECT_TRUE(commands.insert(row->command).second) << "two rows claim " << std::hex << row->command;
    }
    EXPECT_EQ(commands.size(), firm::FirmWordRows().size());
}

// The row check finds each kind of fault.
TEST(FirmWordRows, TheRowCheckFindsEachFault) {
    const CommandRow<> sound{.command = 1, .control = OneShotControl::CallWord, .words = {1, 2}};
    const CommandRow<> cases[] = {
        {.command = 2, .words = {1, 0}},                                          // words without CallWord
        {.command = 3, .control = OneShotControl::CallWord, .words = {0, 2, 2}},  // raw past the words
        {.command = 4,
         .control = OneShotControl::CallWord,
         .words = {1, 0},
         .variants = {{.row = &sound}}},                                                // no rule
        {.command = 5, .variants = {{.takes = [](const UserView&) { return true; }}}},  // no row
    };
    EXPECT_TRUE(CheckCommandRow(sound).empty());
    for (const CommandRow<>& row : cases) EXPECT_FALSE(CheckCommandRow(row).empty()) << row.command;
}

// Reply words are big-endian up to the raw ones, which keep their bytes; what the reply lacks is 0.
TEST(FirmWordRows, ReplyWordsSwapUntilTheRawOnesAndZeroPastTheReply) {
    const std::uint8_t body[] = {0x00, 0x00, 0x01, 0x02, 0x12, 0x34, 0x56, 0x78, 0xA1, 0xB2, 0xC3, 0xD4};
    std::uint32_t raw = 0;
    std::memcpy(&raw, body + 8, sizeof raw);
    std::uint32_t out[4] = {9, 9, 9, 9};
    ReadReplyWords(WordList{0, 4, 2}, body, out);
    EXPECT_EQ(out[0], 0x0102u);
    EXPECT_EQ(out[1], 0x12345678u);
    EXPECT_EQ(out[2], raw);
    EXPECT_EQ(out[3], 0u);
    std::uint32_t fewer[2] = {9, 9};
    ReadReplyWords(WordList{0, 1}, body, fewer);
    EXPECT_EQ(fewer[1], 9u);  // only the list's words are written
}
