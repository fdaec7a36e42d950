/* The fixture's header as a C99 caller sees it. */
#include "ExportFixture.h"

LONG ExportFixtureCallFromC(void) {
    DWORD version = FixDeco_Version();
    BOOL matches = FixBoth_Check(version);
    return FixDeco_Add(FixBoth_Sum3(1, 2, 3), matches ? 100 : 0);
}
