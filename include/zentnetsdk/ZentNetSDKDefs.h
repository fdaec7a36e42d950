/* Basic types and calling conventions of the public interface; valid C99 and C++. */
#ifndef ZENTNETSDK_DEFS_H
#define ZENTNETSDK_DEFS_H

/* LONG, DWORD and BOOL are 32 bits in both builds. Windows callers get them from the system
 * headers, so that including windows.h before or after this header defines each type once. */
#if defined(_WIN32)
#include <windows.h>
#elif !defined(ZENTNETSDK_BASIC_TYPES)
#define ZENTNETSDK_BASIC_TYPES
#include <stdint.h>
typedef int32_t LONG;
typedef uint32_t DWORD;
typedef int32_t BOOL;
#endif
#if !defined(_WIN32)
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#endif

typedef char ZentNetSDKLongIs32Bits[sizeof(LONG) == 4 ? 1 : -1];
typedef char ZentNetSDKDwordIs32Bits[sizeof(DWORD) == 4 ? 1 : -1];
typedef char ZentNetSDKBoolIs32Bits[sizeof(BOOL) == 4 ? 1 : -1];

/* ZENT_API marks an exported function, ZENT_CALL its calling convention: standard call on Windows.
 * Building the library on Windows, the generated export list alone names the exports (each under
 * the plain or decorated names its family uses), so the declarations carry no export attribute. */
#if defined(_WIN32)
#define ZENT_CALL __stdcall
#if defined(ZENT_BUILDING_LIBRARY)
#define ZENT_API
#else
#define ZENT_API __declspec(dllimport)
#endif
#else
#define ZENT_CALL
#define ZENT_API __attribute__((visibility("default")))
#endif

#endif /* ZENTNETSDK_DEFS_H */
