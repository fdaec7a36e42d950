// H.264 frames as the writers downstream read them: the units they look for (SEI, parameter
// sets, delimiters and the first slice of the picture) behind a 4-byte start code. Files written
// by other tools often use 3-byte codes there.
#pragma once

#include "common/ByteReader.h"
#include "common/FixedBuffer.h"
#include "common/StartCodeScan.h"

namespace streamconv {

// Appends frame d to out with those start codes widened; bytes before the first start code are
// kept. False when out has no room.
inline bool AppendWidenedH264(Bytes d, FixedBuffer& out) {
    auto start3 = [d](std::size_t i) {
        return i + 3 <= d.size() && d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1;
    };
    std::size_t at = 0;
    while (at < d.size() && !start3(at)) ++at;
    if (at > 0 && d[at - 1] == 0) --at;  // keep a four-byte start code whole
    bool sliceSeen = false;
    std::size_t copied = at;
    for (std::size_t i = at; i < d.size(); ++i) {
        if (!start3(i) || i + 3 >= d.size()) continue;
        bool longCode = i > at && d[i - 1] == 0;
        if (i == at && i > 0 && d[i - 1] == 0) longCode = true;
        std::uint32_t type = d[i + 3] & 31;
        bool slice = type == 1 || type == 5;
        bool widen = !longCode && ((type >= 6 && type <= 9) || (slice && !sliceSeen));
        if (slice) sliceSeen = true;
        if (!widen) continue;
        if (!out.Append(d.subspan(copied, i - copied)) || !out.AppendByte(0)) return false;
        copied = i;
    }
    return out.Append(d.subspan(copied));
}

// Whether frame d holds a sequence parameter set.
inline bool HoldsH264Sps(Bytes d) {
    for (std::size_t i = FindStartCodePrefix(d.data(), d.size(), 0); i + 3 < d.size();
         i = FindStartCodePrefix(d.data(), d.size(), i + 3))
        if ((d[i + 3] & 31) == 7) return true;
    return false;
}

}  // namespace streamconv
