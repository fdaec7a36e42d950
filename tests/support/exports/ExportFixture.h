/* A small library exported the way the product is: one function family exported decorated only,
 * one under its plain and its decorated name, one plain, and one public-looking function that the
 * export names leave out. */
#ifndef ZENT_EXPORT_FIXTURE_H
#define ZENT_EXPORT_FIXTURE_H

#include <zentnetsdk/ZentNetSDKDefs.h>

#ifdef __cplusplus
extern "C" {
#endif

ZENT_API LONG ZENT_CALL FixDeco_Add(LONG a, LONG b);
/* The value a start-up registration in an otherwise unreferenced object left behind. */
ZENT_API DWORD ZENT_CALL FixDeco_Version(void);
ZENT_API BOOL ZENT_CALL FixBoth_Check(DWORD value);
ZENT_API LONG ZENT_CALL FixBoth_Sum3(LONG a, LONG b, LONG c);
ZENT_API BOOL ZENT_CALL FixPlain_Restart(void);
ZENT_API LONG ZENT_CALL FixOther_Hidden(void);

/* Calls the library from C (ExportFixtureC.c). */
LONG ExportFixtureCallFromC(void);

#ifdef __cplusplus
}
#endif

#endif
