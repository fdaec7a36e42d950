// A module's one-shot rows as one list, whatever record each row carries: an entry a row with
// its name, its device command and row word (and the command of its variant's row) and two walks, the row
// check and the reply reader. A module lists every row it defines,
//
//     std::span<const CommandRowEntry> ControlRows() {
//         static const CommandRowEntry kRows[] = {
//             RowEntry("kRebootDvr", kRebootDvr),
//             RowEntry("kStartManualRecord", kStartManualRecord),
//         };
//         return kRows;
//     }
//
// and the row walk test and the module's fuzz target iterate the list, so that no row goes
// unchecked and no two rows claim one command unnoticed.
#pragma once

#include "OneShot.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct CommandRowEntry {
    const char* name = "";
    std::uint32_t command = 0;
    std::uint32_t word = 0;  // the row's own control word: rows of one command differ in it
    bool hasOlder = false;
    std::uint32_t olderCommand = 0;  // the command of the older row, where it names one
    const void* row = nullptr;
    std::vector<std::string> (*check)(const void* row) = nullptr;
    void (*readReply)(const void* row, std::span<const std::uint8_t> body) = nullptr;

    // CheckCommandRow on the row: none for a sound one.
    std::vector<std::string> Check() const { return check(row); }
    // The reply of body through the row's reader, and its older forms', into fresh records.
    void ReadReply(std::span<const std::uint8_t> body) const { readReply(row, body); }
};

namespace oneshot_detail {
constexpr std::size_t kReplyBufferWalked = 16;

template <typename Host>
std::vector<std::string> CheckErased(const void* row) {
    return CheckCommandRow(*static_cast<const CommandRow<Host>*>(row));
}

template <typename Host>
void ReadErased(const void* row, std::span<const std::uint8_t> body) {
    const CommandRow<Host>& typed = *static_cast<const CommandRow<Host>*>(row);
    const auto read = [body](const CommandRow<Host>& each) {
        auto record = std::make_unique<Host>();
        std::vector<std::uint32_t> words(each.words.out);
        // A reply taken as it came lands in a small buffer, so that both cutting and refusing
        // a longer reply are reached.
        std::uint8_t buffer[kReplyBufferWalked] = {};
        std::uint32_t length = 0;
        CommandCall<Host> call;
        call.record = record.get();
        call.replyWords = words;
        call.replyBuffer = buffer;
        call.replyLength = &length;
        ReplyInLink reply;
        reply.body = body;
        ReadCommandReply(each, reply, call);
    };
    read(typed);
    for (const CommandVariant<Host>& variant : typed.variants) {
        if (variant.row) read(*variant.row);
        if (variant.whole) variant.whole->readReply(body);
    }
}
}  // namespace oneshot_detail

// The entry of one row; name is the row's own name in its module.
template <typename Host>
CommandRowEntry RowEntry(const char* name, const CommandRow<Host>& row) {
    CommandRowEntry entry;
    entry.name = name;
    entry.command = row.command;
    entry.word = row.control == OneShotControl::RowWord ? row.word : 0;
    for (const CommandVariant<Host>& variant : row.variants)
        if (variant.row && !entry.hasOlder) {
            entry.hasOlder = true;
            entry.olderCommand = variant.row->command;
        }
    entry.row = &row;
    entry.check = &oneshot_detail::CheckErased<Host>;
    entry.readReply = &oneshot_detail::ReadErased<Host>;
    return entry;
}
