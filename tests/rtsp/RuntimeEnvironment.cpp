// The runtime (and with it the socket layer) runs for the whole test program, so tests of the
// client's parts can use sockets without initialising the library.
#include <zrt/ZrtInit.h>

#include <gtest/gtest.h>

namespace {

class RuntimeEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ZRT_Init(); }
    void TearDown() override { ZRT_Fini(); }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new RuntimeEnvironment);

}  // namespace
