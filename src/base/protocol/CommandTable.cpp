#include "CommandTable.h"

#include <algorithm>
#include <iterator>

namespace {

using F = StreamFraming;
constexpr bool Y = true;
constexpr bool N = false;

// Sorted by command.            framing         request content reply  stream  wait  caller's wait first
constexpr CommandTraits kRows[] = {
    {kCmdLogin, F::OwnArea, Y, N, N, N, 0, N},
    {kCmdLoginLegacy, F::OwnArea, Y, N, N, N, 0, N},
    {0x2011a, F::OwnArea, N, N, N, N, 15000, Y},
    {0x20140, F::OwnArea, N, N, N, N, 60000, N},
    {0x20210, F::OwnArea, N, N, N, N, 15000, Y},
    {0x20211, F::OwnArea, N, N, N, N, 15000, Y},
    {0x20219, F::OwnArea, N, N, N, N, 15000, Y},
    {0x20a00, F::OwnArea, N, N, N, N, 60000, N},
    {0x20a01, F::OwnArea, N, N, N, N, 60000, N},
    {0x30000, F::Raw, N, N, N, N, 0, N},  // live stream starts
    {0x30001, F::Raw, N, N, N, N, 0, N},
    {0x30002, F::Raw, N, N, N, N, 0, N},
    {0x30003, F::Raw, N, N, N, N, 0, N},
    {0x30004, F::Raw, N, N, N, N, 0, N},
    {0x30005, F::Raw, N, N, N, N, 0, N},
    {0x30006, F::OwnArea, Y, N, N, N, 0, N},  // stream keep-alive
    {0x30009, F::OwnArea, N, N, N, N, 300000, Y},
    {0x30101, F::FramedLarge, N, N, N, Y, 0, N},  // playback by name
    {0x30102, F::FramedLarge, N, N, N, Y, 0, N},  // playback by time
    {0x30103, F::OwnArea, Y, N, N, N, 0, N},      // playback controls
    {0x30104, F::OwnArea, Y, N, N, N, 0, N},
    {0x30105, F::OwnArea, Y, N, N, N, 0, N},
    {0x30106, F::OwnArea, Y, N, N, N, 0, N},
    {0x30107, F::OwnArea, Y, N, N, N, 0, N},
    {0x30108, F::OwnArea, Y, N, N, N, 0, N},
    {0x30109, F::OwnArea, Y, N, N, N, 0, N},
    {0x3010A, F::OwnArea, Y, N, N, N, 0, N},
    {0x3010C, F::OwnArea, Y, N, N, N, 0, N},
    {0x3010D, F::OwnArea, Y, N, N, N, 0, N},
    {0x30110, F::FramedLarge, N, N, N, Y, 0, N},
    {0x30111, F::FramedLarge, N, N, N, Y, 0, N},
    {0x30114, F::OwnArea, N, N, N, N, 180000, N},
    {0x30115, F::OwnArea, N, N, N, N, 180000, N},
    {0x30120, F::OwnArea, Y, N, N, N, 0, N},
    {0x30121, F::OwnArea, Y, N, N, N, 0, N},
    {0x30122, F::OwnArea, Y, N, N, N, 0, N},
    {0x30123, F::OwnArea, N, N, N, Y, 0, N},
    {0x30124, F::OwnArea, N, N, N, Y, 0, N},
    {0x30125, F::OwnArea, Y, N, N, N, 0, N},
    {0x30126, F::OwnArea, Y, N, N, N, 0, N},
    {0x30127, F::OwnArea, Y, N, N, N, 0, N},
    {0x30500, F::OwnArea, N, Y, Y, Y, 0, N},
    {0x30700, F::OwnArea, N, N, N, N, 120000, Y},
    {0x30701, F::OwnArea, N, N, N, N, 120000, Y},
    {0x30B00, F::OwnArea, N, Y, N, Y, 0, N},
    {0x40000, F::OwnArea, N, N, N, N, 15000, N},
    {0x40538, F::Raw, N, N, N, N, 0, N},
    {0x40550, F::OwnArea, N, N, N, N, 30000, Y},
    {0x40551, F::OwnArea, N, N, N, N, 30000, Y},
    {0x100032, F::OwnArea, N, N, N, N, 30000, Y},
    {0x100080, F::OwnArea, N, N, N, N, 30000, Y},
    {0x110040, F::OwnArea, N, N, N, N, 15000, Y},
    {0x110041, F::OwnArea, N, N, N, N, 15000, Y},
    {0x110150, F::OwnArea, N, N, N, N, 300000, Y},
    {0x110151, F::OwnArea, N, N, N, N, 300000, Y},
    {0x110152, F::OwnArea, N, N, N, N, 300000, Y},
    {0x110153, F::OwnArea, N, N, N, N, 300000, Y},
    {0x110160, F::OwnArea, N, N, N, N, 300000, Y},
    {0x110161, F::OwnArea, N, N, N, N, 300000, Y},
    {0x110170, F::OwnArea, N, N, N, N, 300000, Y},
    {0x110171, F::OwnArea, N, N, N, N, 300000, Y},
    {0x111030, F::OwnArea, N, Y, Y, Y, 0, N},
    {0x111070, F::OwnArea, N, N, N, N, 15000, N},
    {0x111072, F::OwnArea, N, N, N, N, 25000, N},
    {0x1110aa, F::OwnArea, N, N, N, N, 30000, Y},
    {0x1110e7, F::OwnArea, N, N, N, N, 30000, Y},
    {0x11610A, F::FramedLarge, N, N, N, Y, 0, N},  // indexed playback by name
    {0x11628C, F::OwnArea, N, Y, N, Y, 0, N},
    {0x12101F, F::FramedLarge, N, N, N, Y, 0, N},
    {0x121044, F::OwnArea, N, N, N, N, 15000, Y},
    {0x12104a, F::OwnArea, N, N, N, N, 15000, Y},
    {0x130000, F::Raw, N, N, N, N, 0, N},
    {0x130001, F::Raw, N, N, N, N, 0, N},
    {0x130002, F::Raw, N, N, N, N, 0, N},
    {0x130003, F::Raw, N, N, N, N, 0, N},
    {0x211501, F::OwnArea, N, N, N, Y, 0, N},
    {0x211503, F::OwnArea, N, N, N, Y, 0, N},
    {0x211506, F::OwnArea, N, N, N, Y, 0, N},
    {0x211507, F::OwnArea, N, N, N, Y, 0, N},
    {0x211508, F::OwnArea, N, N, N, Y, 0, N},
    {0x211509, F::OwnArea, N, N, N, Y, 0, N},
    {0x211510, F::OwnArea, N, N, N, Y, 0, N},
    {0x211511, F::OwnArea, N, N, N, Y, 0, N},
    {0x211512, F::OwnArea, N, N, N, Y, 0, N},
    {0x212086, F::OwnArea, N, N, N, N, 15000, Y},
    {0x511100, F::OwnArea, Y, N, N, N, 0, N},
    {0x511101, F::OwnArea, Y, N, N, N, 0, N},
};

constexpr bool Sorted() {
    for (std::size_t i = 1; i < std::size(kRows); ++i)
        if (kRows[i - 1].command >= kRows[i].command) return false;
    return true;
}
static_assert(Sorted(), "rows are sorted by command, one row a command");

constexpr CommandTraits kDefaultRow{0, F::OwnArea, N, N, N, N, 0, Y};

}  // namespace

const CommandTraits& FindCommand(std::uint32_t command) {
    const auto* end = std::end(kRows);
    const auto* row = std::lower_bound(std::begin(kRows), end, command,
                                       [](const CommandTraits& r, std::uint32_t c) { return r.command < c; });
    return row != end && row->command == command ? *row : kDefaultRow;
}
