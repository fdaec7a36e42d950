#include "StandInFixture.h"

#include <SoftPlayerDLinker.h>
#include <zrt/ZrtDynLib.h>

StandInLibrary::StandInLibrary(CompanionLib lib, const char* path, const char* stateName) {
    m_module = ZRT_DynLib_Load(path);
    EXPECT_NE(m_module, nullptr) << path;
    m_state = ZRT_DynLib_GetSymbol(m_module, stateName);
    EXPECT_EQ(GetGlobalCtrl()->SetLibPath(lib, path), 0);
}

StandInLibrary::~StandInLibrary() {
    if (m_module) ZRT_DynLib_Unload(m_module);
}

void RendoFixture::SetUp() {
    UseLibrary(RENDO_STANDIN);
}

// Switching libraries discards answers scripted so far, and references from Rendo() must be
// fetched again afterwards.
void RendoFixture::UseLibrary(const char* path) {
    delete m_library;
    m_library = new StandInLibrary(kPlayerLib, path, "RendoStandIn_State");
    auto state = reinterpret_cast<RendoStandInStateFn>(m_library->State());
    ASSERT_NE(state, nullptr);
    m_state = state();
    ASSERT_NE(m_state, nullptr);
    *m_state = RendoStandInState{};
}

void RendoFixture::TearDown() {
    EXPECT_EQ(PlayerBinder().References(), 0u) << "a test left the player library held";
    delete m_library;
    m_library = nullptr;
}
