// The local recording-file exports through the product library, before initialisation.
#include <gtest/gtest.h>

extern "C" int RecordApiFromC(void);

TEST(RecordApi, LocalToolsWorkWithoutInitialisationFromC) {
    EXPECT_EQ(RecordApiFromC(), 0);
}
