#include "CommandTable.h"

#include <algorithm>
#include <iterator>

namespace {

using F = StreamFraming;
constexpr bool Y = true;
constexpr bool N = false;

// Sorted by command.            framing         request content reply  stream  wait
constexpr CommandRow kRows[] = {
    {kCmdLogin, F::OwnArea, Y, N, N, N, 0},
    {kCmdLoginLegacy, F::OwnArea, Y, N, N, N, 0},
    {0x20140, F::OwnArea, N, N, N, N, 60000},
    {0x30000, F::Raw, N, N, N, N, 0},  // live stream starts
    {0x30001, F::Raw, N, N, N, N, 0},
    {0x30002, F::Raw, N, N, N, N, 0},
    {0x30003, F::Raw, N, N, N, N, 0},
    {0x30004, F::Raw, N, N, N, N, 0},
    {0x30005, F::Raw, N, N, N, N, 0},
    {0x30006, F::OwnArea, Y, N, N, N, 0},      // stream keep-alive
    {0x30101, F::FramedLarge, N, N, N, Y, 0},  // playback by name
    {0x30102, F::FramedLarge, N, N, N, Y, 0},  // playback by time
    {0x30103, F::OwnArea, Y, N, N, N, 0},      // playback controls
    {0x30104, F::OwnArea, Y, N, N, N, 0},
    {0x30105, F::OwnArea, Y, N, N, N, 0},
    {0x30106, F::OwnArea, Y, N, N, N, 0},
    {0x30107, F::OwnArea, Y, N, N, N, 0},
    {0x30108, F::OwnArea, Y, N, N, N, 0},
    {0x30109, F::OwnArea, Y, N, N, N, 0},
    {0x3010A, F::OwnArea, Y, N, N, N, 0},
    {0x3010C, F::OwnArea, Y, N, N, N, 0},
    {0x3010D, F::OwnArea, Y, N, N, N, 0},
    {0x30110, F::FramedLarge, N, N, N, Y, 0},
    {0x30111, F::FramedLarge, N, N, N, Y, 0},
    {0x30120, F::OwnArea, Y, N, N, N, 0},
    {0x30121, F::OwnArea, Y, N, N, N, 0},
    {0x30122, F::OwnArea, Y, N, N, N, 0},
    {0x30123, F::OwnArea, N, N, N, Y, 0},
    {0x30124, F::OwnArea, N, N, N, Y, 0},
    {0x30125, F::OwnArea, Y, N, N, N, 0},
    {0x30126, F::OwnArea, Y, N, N, N, 0},
    {0x30127, F::OwnArea, Y, N, N, N, 0},
    {0x30500, F::OwnArea, N, Y, Y, Y, 0},
    {0x30B00, F::OwnArea, N, Y, N, Y, 0},
    {0x40538, F::Raw, N, N, N, N, 0},
    {0x111030, F::OwnArea, N, Y, Y, Y, 0},
    {0x11610A, F::FramedLarge, N, N, N, Y, 0},  // indexed playback by name
    {0x11628C, F::OwnArea, N, Y, N, Y, 0},
    {0x12101F, F::FramedLarge, N, N, N, Y, 0},
    {0x130000, F::Raw, N, N, N, N, 0},
    {0x130001, F::Raw, N, N, N, N, 0},
    {0x130002, F::Raw, N, N, N, N, 0},
    {0x130003, F::Raw, N, N, N, N, 0},
    {0x211501, F::OwnArea, N, N, N, Y, 0},
    {0x211503, F::OwnArea, N, N, N, Y, 0},
    {0x211506, F::OwnArea, N, N, N, Y, 0},
    {0x211507, F::OwnArea, N, N, N, Y, 0},
    {0x211508, F::OwnArea, N, N, N, Y, 0},
    {0x211509, F::OwnArea, N, N, N, Y, 0},
    {0x211510, F::OwnArea, N, N, N, Y, 0},
    {0x211511, F::OwnArea, N, N, N, Y, 0},
    {0x211512, F::OwnArea, N, N, N, Y, 0},
    {0x511100, F::OwnArea, Y, N, N, N, 0},
    {0x511101, F::OwnArea, Y, N, N, N, 0},
};

constexpr bool Sorted() {
    for (std::size_t i = 1; i < std::size(kRows); ++i)
        if (kRows[i - 1].command >= kRows[i].command) return false;
    return true;
}
static_assert(Sorted(), "rows are sorted by command, one row a command");

constexpr CommandRow kDefaultRow{0, F::OwnArea, N, N, N, N, 0};

}  // namespace

const CommandRow& FindCommand(std::uint32_t command) {
    const auto* end = std::end(kRows);
    const auto* row = std::lower_bound(std::begin(kRows), end, command,
                                       [](const CommandRow& r, std::uint32_t c) { return r.command < c; });
    return row != end && row->command == command ? *row : kDefaultRow;
}
