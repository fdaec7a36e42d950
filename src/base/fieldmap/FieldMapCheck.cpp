#include "FieldMapCheck.h"

#include <algorithm>

namespace fieldmap_detail {
namespace {

struct Range {
    std::uint64_t first;   // start
    std::uint64_t second;  // size
    bool shared = false;   // flags of a shared word, which others at the same place may share
    bool operator<(const Range& o) const { return first != o.first ? first < o.first : second < o.second; }
};

// Reports the first pair of ranges that share a byte.
void FindOverlap(const char* name, const char* side, std::vector<Range> ranges,
                 std::vector<std::string>& problems) {
    std::sort(ranges.begin(), ranges.end());
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        const Range& a = ranges[i - 1];
        const Range& b = ranges[i];
        if (a.shared && b.shared && a.first == b.first && a.second == b.second) continue;
        if (a.first + a.second > ranges[i].first)
            problems.push_back(std::string(name) + ": " + side + " fields at " + std::to_string(a.first) +
                               " and " + std::to_string(ranges[i].first) + " overlap");
    }
}

}  // namespace

std::vector<std::string> CheckLayout(const char* name, std::uint32_t wireSize, std::size_t hostSize,
                                     std::vector<FieldMap::Field> fields) {
    std::vector<std::string> problems;
    std::vector<Range> wire;
    std::vector<Range> host;
    for (const FieldMap::Field& f : fields) {
        if (!zrt::RangeFits(f.wireOffset, f.wireSize, wireSize))
            problems.push_back(std::string(name) + ": field at " + std::to_string(f.wireOffset) +
                               " passes the record end " + std::to_string(wireSize));
        if (!zrt::RangeFits(f.hostOffset, f.hostSize, hostSize))
            problems.push_back(std::string(name) + ": field at " + std::to_string(f.wireOffset) +
                               " names a host member outside the structure");
        wire.push_back({f.wireOffset, f.wireSize, f.sharedWord});
        if (f.hostSize) host.push_back({f.hostOffset, f.hostSize});
    }
    FindOverlap(name, "wire", wire, problems);
    FindOverlap(name, "host", host, problems);
    return problems;
}

std::vector<std::uint8_t> PatternFor(std::uint32_t wireSize, const std::vector<FieldMap::Field>& fields) {
    std::vector<std::uint8_t> wire(wireSize, 0);
    for (const FieldMap::Field& f : fields)
        for (std::uint32_t i = 0; i < f.wireSize; ++i) {
            const std::uint32_t at = f.wireOffset + i;
            wire[at] = f.selects >= 0 ? static_cast<std::uint8_t>(static_cast<std::uint64_t>(f.selects) >>
                                                                  (8 * (f.wireSize - 1 - i)))
                                      : static_cast<std::uint8_t>(1 + (at * 37u) % 251u);
        }
    return wire;
}

std::vector<bool> OneWayBytes(std::uint32_t wireSize, const std::vector<FieldMap::Field>& fields) {
    std::vector<bool> oneWay(wireSize, false);
    for (const FieldMap::Field& f : fields)
        if (!f.roundTrip)
            for (std::uint32_t i = 0; i < f.wireSize && f.wireOffset + i < wireSize; ++i)
                oneWay[f.wireOffset + i] = true;
    return oneWay;
}

}  // namespace fieldmap_detail
