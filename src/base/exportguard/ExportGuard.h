// The one wrapper around every export.
//
// It counts the call (so the final clean-up waits for it), refuses it with 3 before
// initialisation, checks the user of a user-bound call (17 or 47), stops any C++ exception at the
// C boundary (76) and, for a BOOL export that succeeds, sets the last error to 0. A typical
// export is then
//
//     BOOL ZENT_CALL DUZ_AZU_SetRecvTimeOut(DWORD timeout, DWORD count) {
//         return ExportBool([&] { return GetGlobalCtrl()->SetRecvTimeOut(timeout, count) == 0; });
//     }
#pragma once

#include <GlobalCtrl.h>
#include <HookRegistry.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstdint>

// Holds the SDK alive for one call.
class CRunningCall {
public:
    CRunningCall() { GetGlobalCtrl()->EnterCall(); }
    ~CRunningCall() { GetGlobalCtrl()->LeaveCall(); }
    CRunningCall(const CRunningCall&) = delete;
    CRunningCall& operator=(const CRunningCall&) = delete;
};

// Runs body() and returns its result, or failure when the SDK is not initialised or the body
// throws. The last error is the body's own on success.
template <typename R, typename Body>
R ExportCall(R failure, Body&& body) noexcept {
    try {
        CRunningCall running;
        if (GetGlobalCtrl()->CheckInit() != 0) return failure;
        return body();
    } catch (...) {
        SdkSetLastError(DUZ_AZU_ERR_EXCEPTION);
        return failure;
    }
}

// For an export that works without an initialised SDK (the local file tools): runs body() and
// stops any exception (76). The last error is the body's own.
template <typename R, typename Body>
R ExportLocalCall(R failure, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        SdkSetLastError(DUZ_AZU_ERR_EXCEPTION);
        return failure;
    }
}

// As ExportCall for a call bound to a logged-in user.
template <typename R, typename Body>
R ExportUserCall(std::int32_t userId, R failure, Body&& body) noexcept {
    return ExportCall(failure, [&]() -> R {
        if (const std::uint32_t error = CheckUser(userId)) {
            SdkSetLastError(error);
            return failure;
        }
        return body();
    });
}

// A BOOL export whose body says whether it succeeded; success sets the last error to 0.
template <typename Body>
int ExportBool(Body&& body) noexcept {
    return ExportCall(0, [&]() -> int {
        if (!body()) return 0;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return 1;
    });
}

// Sets the last error and fails: the early return of an export body.
inline bool FailWith(std::uint32_t error) {
    SdkSetLastError(error);
    return false;
}

template <typename Body>
int ExportUserBool(std::int32_t userId, Body&& body) noexcept {
    return ExportBool([&] {
        const std::uint32_t error = CheckUser(userId);
        return error ? FailWith(error) : body();
    });
}
