// The maps of the PTZ and small analysis records walk clean: in bounds, no overlaps, a set
// then a get gives the record back.
#include <FieldMapCheck.h>
#include <VcaPtz.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

template <typename Host>
std::function<std::vector<std::string>()> Walk(const FieldMapping<Host>& m) {
    return [&m] { return CheckFieldMapping(m); };
}

TEST(VcaPtzMaps, EveryMapWalksCleanAndComesBack) {
    const std::pair<const char*, std::function<std::vector<std::string>()>> maps[] = {
        {"vca-version", Walk(vcaptz::kVcaVersionMap)},    {"draw-mode-get", Walk(vcaptz::kDrawModeGetMap)},
        {"draw-mode-set", Walk(vcaptz::kDrawModeSetMap)}, {"track-mode", Walk(vcaptz::kTrackModeMap)},
        {"ptz-position", Walk(vcaptz::kPtzPositionMap)},  {"patrol-track", Walk(vcaptz::kPatrolTrackMap)},
        {"limit-angle", Walk(vcaptz::kLimitAngleMap)},    {"ability-0x100", Walk(vcaptz::kAbility256Map)},
        {"ability-0x110", Walk(vcaptz::kAbility272Map)},
    };
    for (const auto& [name, walk] : maps) EXPECT_EQ(walk(), std::vector<std::string>{}) << name;
}

TEST(VcaPtzMaps, ThePatrolIndexWordPutsTheLowByteFirst) {
    EXPECT_EQ(vcaptz::PatrolIndexWord(1), 0x01000000u);
    EXPECT_EQ(vcaptz::PatrolIndexWord(0x01020304), 0x04030201u);
}

}  // namespace
