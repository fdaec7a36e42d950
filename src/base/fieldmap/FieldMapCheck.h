// The walker: proves a field map sound without a device. Every map in the tree is listed in a
// test that calls CheckFieldMapping, which reports fields past the record, wire or host ranges
// that overlap, and a value set on one side that does not come back from the other.
#pragma once

#include "FieldMap.h"

#include <memory>
#include <string>
#include <vector>

namespace fieldmap_detail {
// Problems with the layout of one record: bounds and overlaps on either side.
std::vector<std::string> CheckLayout(const char* name, std::uint32_t wireSize, std::size_t hostSize,
                                     std::vector<FieldMap::Field> fields);
// Wire bytes with a distinct non-zero value at every mapped byte and zero elsewhere.
std::vector<std::uint8_t> PatternFor(std::uint32_t wireSize, const std::vector<FieldMap::Field>& fields);
// The bytes of fields that do not come back unchanged by design.
std::vector<bool> OneWayBytes(std::uint32_t wireSize, const std::vector<FieldMap::Field>& fields);
}  // namespace fieldmap_detail

// Every field the mapping names, in the order the map names them. A length word counts as one.
// A map with unions is walked once for each branch: pass selects the branch, and passes
// receives how many the map needs.
template <typename Host>
std::vector<FieldMap::Field> ListFields(const FieldMapping<Host>& mapping, std::size_t pass = 0,
                                        std::size_t* passes = nullptr) {
    std::vector<FieldMap::Field> fields;
    auto host = std::make_unique<Host>();
    if (mapping.length != kNoLengthWord) {
        std::size_t hostSize = 0;
        if constexpr (fieldmap_detail::kHasSize<Host>) hostSize = sizeof(host->dwSize);
        fields.push_back({0, 4, 0, hostSize});
    }
    FieldMap walker(
        [](void* context, const FieldMap::Field& field) {
            static_cast<std::vector<FieldMap::Field>*>(context)->push_back(field);
        },
        &fields, mapping.wireSize, host.get());
    walker.WalkBranch(pass);
    mapping.map(walker, *host);
    if (passes) *passes = walker.BranchesSeen() ? walker.BranchesSeen() : 1;
    return fields;
}

namespace fieldmap_detail {
template <typename Host>
std::vector<std::string> CheckPass(const FieldMapping<Host>& mapping,
                                   const std::vector<FieldMap::Field>& fields);
}

// An empty list when the mapping is sound; every union branch is walked.
template <typename Host>
std::vector<std::string> CheckFieldMapping(const FieldMapping<Host>& mapping) {
    std::size_t passes = 1;
    for (std::size_t pass = 0; pass < passes; ++pass) {
        const std::vector<FieldMap::Field> fields = ListFields(mapping, pass, &passes);
        std::vector<std::string> problems = fieldmap_detail::CheckPass(mapping, fields);
        if (!problems.empty()) {
            if (passes > 1)
                for (std::string& p : problems) p += " (branch " + std::to_string(pass) + ")";
            return problems;
        }
    }
    return {};
}

namespace fieldmap_detail {
template <typename Host>
std::vector<std::string> CheckPass(const FieldMapping<Host>& mapping,
                                   const std::vector<FieldMap::Field>& fields) {
    std::vector<std::string> problems =
        fieldmap_detail::CheckLayout(mapping.name, mapping.wireSize, sizeof(Host), fields);
    if (!problems.empty()) return problems;

    // Set then get: wire -> host -> wire must give back every mapped byte and zero elsewhere.
    // Value rules applied before sending are pinned by their own tests, not here.
    FieldMapping<Host> plain = mapping;
    plain.beforeWire = nullptr;
    // What a map that zeroes nothing leaves alone is pinned by its own tests, too.
    plain.zero = kZeroTarget;
    std::vector<std::uint8_t> wire = fieldmap_detail::PatternFor(mapping.wireSize, fields);
    if (mapping.length == kLengthWord) zrt::StoreU32Be(wire.data(), mapping.wireSize);
    if (mapping.length == kVersionHead) {
        zrt::StoreU16Be(wire.data(), static_cast<std::uint16_t>(mapping.wireSize));
        wire[2] = mapping.check == kExactAtVersionOne ? fieldmap_detail::kVersionOne : 0;
        wire[3] = 0;
    }
    // Blocks behind the record are not part of it; their bounds are checked on every read.
    auto host = std::make_unique<Host>();
    const FieldMapResult read = MapToHost(plain, wire, *host);
    if (read != FieldMapResult::Ok && read != FieldMapResult::BlockPastEnd)
        return {std::string(mapping.name) + ": wire to host failed"};
    std::vector<std::uint8_t> back(mapping.wireSize, 0xEE);
    if (MapToWire(plain, *host, back) != FieldMapResult::Ok)
        return {std::string(mapping.name) + ": host to wire failed"};
    const std::vector<bool> oneWay = fieldmap_detail::OneWayBytes(mapping.wireSize, fields);
    for (std::uint32_t i = 0; i < mapping.wireSize; ++i)
        if (!oneWay[i] && back[i] != wire[i])
            problems.push_back(std::string(mapping.name) + ": wire byte " + std::to_string(i) +
                               " does not come back");
    return problems;
}
}  // namespace fieldmap_detail
