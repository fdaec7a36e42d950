// Calls the fixture library through its import library or shared object.
#include <gtest/gtest.h>

#include "ExportFixture.h"

namespace {

TEST(ExportFixture, EveryNamingClassIsCallable) {
    EXPECT_EQ(FixDeco_Add(40, 2), 42);
    EXPECT_EQ(FixBoth_Sum3(-5, 7, 100), 102);
    EXPECT_EQ(FixPlain_Restart(), 1);
    EXPECT_EQ(FixPlain_Restart(), 2);
}

TEST(ExportFixture, WholeArchiveKeepsStartUpRegistration) {
    EXPECT_EQ(FixDeco_Version(), 0x0401012Du);
    EXPECT_TRUE(FixBoth_Check(0x0401012Du));
    EXPECT_FALSE(FixBoth_Check(0));
}

TEST(ExportFixture, CallableFromC) {
    EXPECT_EQ(ExportFixtureCallFromC(), 106);
}

}  // namespace
