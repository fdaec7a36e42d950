// The static library below the fixture's exports.
#pragma once

#include <cstdint>
#include <initializer_list>

std::int32_t FixtureSum(std::initializer_list<std::int32_t> values);
void FixtureRegisterVersion(std::uint32_t version);
std::uint32_t FixtureRegisteredVersion();
int FixtureRestartCount();
void FixtureCountRestart();
