// Runs a test once on the processor's AES and SHA instructions (where it has them) and once on
// the portable code, so that both paths meet the same expectations.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "CryCpu.h"

class BothCryptoPaths : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { cry::CryForcePortable(GetParam()); }
    void TearDown() override { cry::CryForcePortable(false); }
};

inline std::string CryptoPathName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Portable" : "Processor";
}
