#include "ExportFixture.h"

#include "FixtureCore.h"

extern "C" {

LONG ZENT_CALL FixDeco_Add(LONG a, LONG b) {
    return FixtureSum({a, b});
}
DWORD ZENT_CALL FixDeco_Version(void) {
    return FixtureRegisteredVersion();
}
BOOL ZENT_CALL FixBoth_Check(DWORD value) {
    return value == FixtureRegisteredVersion();
}
LONG ZENT_CALL FixBoth_Sum3(LONG a, LONG b, LONG c) {
    return FixtureSum({a, b, c});
}

BOOL ZENT_CALL FixPlain_Restart(void) {
    FixtureCountRestart();
    return FixtureRestartCount();
}

LONG ZENT_CALL FixOther_Hidden(void) {
    return -1;
}

}  // extern "C"
