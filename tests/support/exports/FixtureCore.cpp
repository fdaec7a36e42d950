#include "FixtureCore.h"

#include <numeric>
#include <vector>

namespace {

std::uint32_t g_version = 0;
int g_restarts = 0;

}  // namespace

std::int32_t FixtureSum(std::initializer_list<std::int32_t> values) {
    std::vector<std::int32_t> copy(values);
    return std::accumulate(copy.begin(), copy.end(), std::int32_t{0});
}

void FixtureRegisterVersion(std::uint32_t version) {
    g_version = version;
}
std::uint32_t FixtureRegisteredVersion() {
    return g_version;
}
int FixtureRestartCount() {
    return g_restarts;
}
void FixtureCountRestart() {
    ++g_restarts;
}
