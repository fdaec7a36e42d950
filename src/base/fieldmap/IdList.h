// Identifier lists against flag arrays. A host identifier list is an array of u32 padded with
// the end mark; a flag array holds one byte per identifier. Newer records carry lists where
// older ones carry flags, and these turn one into the other.
#pragma once

#include "ListedRecord.h"

#include <algorithm>
#include <cstdint>
#include <span>

// Which flag value marks an identifier: exactly 1, or anything but 0.
enum class FlagSetWhen : std::uint8_t { EqualsOne, NonZero };

struct IdListForm {
    std::uint32_t firstId = 0;  // the identifier of flag 0: 0 or 1
    FlagSetWhen when = FlagSetWhen::NonZero;
};

// Appends firstId + i for every set flag i, as far as the list has room; the rest of the list
// is the end mark. Returns the number of identifiers written.
inline std::uint32_t FlagsToIdList(std::span<const std::uint8_t> flags, std::span<std::uint32_t> list,
                                   IdListForm form) {
    std::fill(list.begin(), list.end(), kListEnd);
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < flags.size() && n < list.size(); ++i) {
        const bool set = form.when == FlagSetWhen::EqualsOne ? flags[i] == 1 : flags[i] != 0;
        if (set) list[n++] = form.firstId + static_cast<std::uint32_t>(i);
    }
    return n;
}

// Sets flag (id - firstId) to 1 for every identifier before the end mark; identifiers outside
// the flags set nothing. The flags are cleared first.
inline void IdListToFlags(std::span<const std::uint32_t> list, std::span<std::uint8_t> flags,
                          IdListForm form) {
    std::fill(flags.begin(), flags.end(), std::uint8_t{0});
    for (const std::uint32_t id : list) {
        if (id == kListEnd) break;
        if (id >= form.firstId && id - form.firstId < flags.size()) flags[id - form.firstId] = 1;
    }
}

// The positions (counted from firstId) of the words equal to 1, as a list padded with the end
// mark; returns how many.
inline std::uint32_t OnesToIdList(std::span<const std::uint32_t> words, std::span<std::uint32_t> list,
                                  std::uint32_t firstId) {
    std::fill(list.begin(), list.end(), kListEnd);
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < words.size() && n < list.size(); ++i)
        if (words[i] == 1) list[n++] = firstId + static_cast<std::uint32_t>(i);
    return n;
}
