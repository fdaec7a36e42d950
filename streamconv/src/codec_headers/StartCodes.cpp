#include "codec_headers/CodecHeaders.h"

namespace streamconv {

namespace {

// Positions 0..size-4 are searched; match tells whether a start code begins at i.
template <class Match>
long Find(ConstBytes b, Match match) {
    if (b.size() < 4) return -1;
    for (std::size_t i = 0; i + 4 <= b.size(); ++i)
        if (b[i] == 0 && b[i + 1] == 0 && match(i)) return long(i);
    return -1;
}

}  // namespace

long FindStartCode4(ConstBytes b) {
    return Find(b, [&](std::size_t i) { return b[i + 2] == 0 && b[i + 3] == 1; });
}

long FindStartCode3(ConstBytes b) {
    return Find(b, [&](std::size_t i) { return b[i + 2] == 1; });
}

long FindStartCode34(ConstBytes b) {
    return Find(b, [&](std::size_t i) { return b[i + 2] == 1 || (b[i + 2] == 0 && b[i + 3] == 1); });
}

}  // namespace streamconv
