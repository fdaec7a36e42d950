// Nothing refers to this object: only a whole-archive link keeps its start-up registration.
#include "FixtureCore.h"

namespace {

constexpr std::uint32_t kFixtureVersion = 0x0401012D;
const bool g_registered = (FixtureRegisterVersion(kFixtureVersion), true);

}  // namespace
