// Points the SDK at a stand-in library and holds the test's own handle on it, through which the
// test sets the stand-in's answers and reads what it was asked.
#pragma once

#include <RendoStandIn.h>

#include <GlobalCtrl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class StandInLibrary {
public:
    StandInLibrary(CompanionLib lib, const char* path, const char* stateName);
    ~StandInLibrary();
    StandInLibrary(const StandInLibrary&) = delete;
    StandInLibrary& operator=(const StandInLibrary&) = delete;
    // The stand-in's state accessor, to be called through its own type.
    void* State() const { return m_state; }

private:
    void* m_module = nullptr;
    void* m_state = nullptr;
};

// Every test starts with a fresh stand-in state and the player library path set to it.
class RendoFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void UseLibrary(const char* path);
    RendoStandInState& Rendo() { return *m_state; }
    std::uint32_t LastError() { return SdkGetLastError(); }

private:
    StandInLibrary* m_library = nullptr;
    RendoStandInState* m_state = nullptr;
};
