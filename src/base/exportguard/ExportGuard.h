// The one wrapper around every export, in its four shapes.
//
// Each shape counts the call once (so the final clean-up waits for it), refuses it with 3 before
// initialisation, stops any C++ exception at the C boundary (76) and, for a BOOL export that
// succeeds, sets the last error to 0. An export runs in one shape, never one inside another:
//
//   - by user: ExportUserBool / ExportUserCall look the user up once (17 outside the table, 47
//     when not logged in) and hand the body that view, which it passes down; ExportUserBoolKeepError
//     is the BOOL export whose success leaves the last error as it was;
//   - by session handle: ExportOnSession<Engine> pins the session for the call (12 once its stop
//     has begun), ExportStop<Engine> stops it;
//   - a session start: ExportStart gives the handle, or -1 with the start's error;
//   - local: ExportBool / ExportCall, and ExportLocalCall for what works before initialisation.
//
// ExportCall, ExportBool, ExportUserCall, the session shapes and the start by user take a Needs
// before their body: a check of the call's own arguments, made under the same guard once the SDK
// is known initialised and before the user or session is looked up (17 when it fails).
//
// A one-shot export is a row run by ExportOneShot. A typical export is then
//
//     BOOL ZENT_CALL DUZ_AZU_GetDecInfo(LONG lUserID, LONG lChannel, DUZ_AZU_DECODER_INFO* lpInfo) {
//         return ExportOneShot(decoder::kGetDecInfo, lUserID, ChannelWord(lChannel), lpInfo);
//     }
//
// Bodies fail through Fail (GlobalCtrl.h): the last error set, false or the given failure value.
#pragma once

#include <GlobalCtrl.h>
#include <HookRegistry.h>
#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKDefs.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

// Holds the SDK alive for one call.
class CRunningCall {
public:
    CRunningCall() { GetGlobalCtrl()->EnterCall(); }
    ~CRunningCall() { GetGlobalCtrl()->LeaveCall(); }
    CRunningCall(const CRunningCall&) = delete;
    CRunningCall& operator=(const CRunningCall&) = delete;
};

// What a step below the exports answers: true, or 0 for an engine's operation.
inline bool Succeeded(bool ok) {
    return ok;
}
inline bool Succeeded(int result) {
    return result == 0;
}

// A channel number (or another LONG argument the device takes as a word) as that u32 word.
inline std::uint32_t ChannelWord(LONG value) {
    return static_cast<std::uint32_t>(value);
}
// A caller's handle or pointer passed on as a word as wide as a pointer of the build.
inline std::uintptr_t HandleWord(const void* handle) {
    return reinterpret_cast<std::uintptr_t>(handle);
}

// What a call needs of its own arguments: valid() is false for arguments the call refuses (17).
template <typename Check>
struct Needs {
    Check valid;
};
template <typename Check>
Needs(Check) -> Needs<Check>;

namespace exportguard_detail {
template <typename T>
inline constexpr bool kIsNeeds = false;
template <typename Check>
inline constexpr bool kIsNeeds<Needs<Check>> = true;
template <typename T>
concept NotNeeds = !kIsNeeds<std::remove_cvref_t<T>>;

// The check of a call that needs nothing of its arguments.
struct Anything {
    constexpr bool operator()() const noexcept { return true; }
};
inline constexpr Needs<Anything> kNothing{};
}  // namespace exportguard_detail

// Runs body() and returns its result, or failure when the SDK is not initialised, the call's
// arguments are refused (17) or the body throws. The last error is the body's own on success.
template <typename R, typename Check, typename Body>
R ExportCall(R failure, Needs<Check> needs, Body&& body) noexcept {
    try {
        CRunningCall running;
        if (GetGlobalCtrl()->CheckInit() != 0) return failure;
        if (!needs.valid()) return Fail(DUZ_AZU_ERR_PARAMETER, failure);
        return body();
    } catch (...) {
        SdkSetLastError(DUZ_AZU_ERR_EXCEPTION);
        return failure;
    }
}
template <typename R, exportguard_detail::NotNeeds Body>
R ExportCall(R failure, Body&& body) noexcept {
    return ExportCall(failure, exportguard_detail::kNothing, body);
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

// A BOOL export whose body says whether it succeeded; success sets the last error to 0.
template <typename Check, typename Body>
int ExportBool(Needs<Check> needs, Body&& body) noexcept {
    return ExportCall(0, needs, [&]() -> int {
        if (!Succeeded(body())) return 0;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return 1;
    });
}
template <exportguard_detail::NotNeeds Body>
int ExportBool(Body&& body) noexcept {
    return ExportBool(exportguard_detail::kNothing, body);
}

namespace exportguard_detail {
// The body of a user-bound export takes the user's view, or nothing when it needs none.
template <typename Body>
decltype(auto) WithUser(Body& body, const UserView& user) {
    if constexpr (std::is_invocable_v<Body&, const UserView&>)
        return body(user);
    else
        return body();
}

// What runs when the user check refuses a call: nothing.
struct NoRefusal {
    void operator()() const noexcept {}
};
}  // namespace exportguard_detail

// As ExportCall for a call bound to a logged-in user: the user is looked up once. refused() runs
// when the user check fails, before its error is set (an export's own log line).
template <typename R, typename Check, typename Body, typename Refused = exportguard_detail::NoRefusal>
R ExportUserCall(std::int32_t userId, R failure, Needs<Check> needs, Body&& body,
                 Refused&& refused = Refused{}) noexcept {
    return ExportCall(failure, needs, [&]() -> R {
        UserView user;
        if (const std::uint32_t error = ViewUser(userId, user)) {
            refused();
            return Fail(error, failure);
        }
        return exportguard_detail::WithUser(body, user);
    });
}
template <typename R, exportguard_detail::NotNeeds Body, typename Refused = exportguard_detail::NoRefusal>
R ExportUserCall(std::int32_t userId, R failure, Body&& body, Refused&& refused = Refused{}) noexcept {
    return ExportUserCall(userId, failure, exportguard_detail::kNothing, body, refused);
}

// A BOOL export by user whose success leaves the last error as it was.
template <typename Body>
int ExportUserBoolKeepError(std::int32_t userId, Body&& body) noexcept {
    return ExportUserCall(userId, 0, [&](const UserView& user) -> int {
        return exportguard_detail::WithUser(body, user) ? 1 : 0;
    });
}

template <typename Body>
int ExportUserBool(std::int32_t userId, Body&& body) noexcept {
    return ExportBool([&] {
        UserView user;
        if (const std::uint32_t error = ViewUser(userId, user)) return Fail(error);
        return Succeeded(exportguard_detail::WithUser(body, user));
    });
}

// By session handle: op(session) runs on the pinned session of the handle (0 or true for
// success); a handle outside the table gives 17, a free one or one being stopped 12.
template <typename Engine, typename Check, typename Op>
int ExportOnSession(std::int32_t handle, Needs<Check> needs, Op&& op) noexcept {
    return ExportBool(needs, [&] {
        const auto session = Engine::AcquireSession(handle);
        return session && Succeeded(op(*session));
    });
}
template <typename Engine, exportguard_detail::NotNeeds Op>
int ExportOnSession(std::int32_t handle, Op&& op) noexcept {
    return ExportOnSession<Engine>(handle, exportguard_detail::kNothing, op);
}

// The same for an export that answers a value: op's result, or failure.
template <typename Engine, typename R, typename Check, typename Op>
R ExportOnSessionValue(std::int32_t handle, R failure, Needs<Check> needs, Op&& op) noexcept {
    return ExportCall(failure, needs, [&]() -> R {
        const auto session = Engine::AcquireSession(handle);
        return session ? op(*session) : failure;
    });
}
template <typename Engine, typename R, exportguard_detail::NotNeeds Op>
R ExportOnSessionValue(std::int32_t handle, R failure, Op&& op) noexcept {
    return ExportOnSessionValue<Engine>(handle, failure, exportguard_detail::kNothing, op);
}

// Stops the session of a handle; once it returns, no callback of the session runs.
template <typename Engine>
int ExportStop(std::int32_t handle) noexcept {
    return ExportBool([&] { return Engine::ModuleStop(handle) == 0; });
}

// A session start: start(&handle) runs the engine's create (CBaseModule::CreateSession, which
// takes and gives back the engine's use itself). The handle with last error 0, or -1 with the
// start's error.
template <typename Start>
LONG ExportStart(Start&& start) noexcept {
    return ExportCall<LONG>(-1, [&]() -> LONG {
        std::int32_t handle = -1;
        if (!Succeeded(start(&handle))) return -1;
        SdkSetLastError(DUZ_AZU_NOERROR);
        return handle;
    });
}

// The same for a start bound to a user: start(user, &handle), the user looked up once;
// refused() runs as in ExportUserCall.
template <typename Check, typename Start, typename Refused = exportguard_detail::NoRefusal>
LONG ExportStart(std::int32_t userId, Needs<Check> needs, Start&& start,
                 Refused&& refused = Refused{}) noexcept {
    return ExportUserCall<LONG>(
        userId, -1, needs,
        [&](const UserView& user) -> LONG {
            std::int32_t handle = -1;
            if (!Succeeded(start(user, &handle))) return -1;
            SdkSetLastError(DUZ_AZU_NOERROR);
            return handle;
        },
        refused);
}
template <exportguard_detail::NotNeeds Start, typename Refused = exportguard_detail::NoRefusal>
LONG ExportStart(std::int32_t userId, Start&& start, Refused&& refused = Refused{}) noexcept {
    return ExportStart(userId, exportguard_detail::kNothing, start, refused);
}

// A one-shot export: the user, the record (17 when the row needs one and it is null), one
// exchange, the reply through the row's map.
template <typename Host>
int ExportOneShot(const CommandRow<Host>& row, std::int32_t userId, std::uint32_t channel,
                  Host* record) noexcept {
    return ExportUserBool(userId,
                          [&](const UserView& user) { return RunCommand(row, user, channel, record); });
}
template <typename Host>
int ExportOneShot(const CommandRow<Host>& row, std::int32_t userId, Host* record) noexcept {
    return ExportOneShot(row, userId, 0, record);
}
inline int ExportOneShot(const CommandRow<>& row, std::int32_t userId, std::uint32_t channel) noexcept {
    return ExportOneShot(row, userId, channel, static_cast<NoRecord*>(nullptr));
}
// A row whose control words (or index byte) the call gives.
template <typename Host>
int ExportOneShot(const CommandRow<Host>& row, std::int32_t userId, std::uint32_t channel,
                  std::initializer_list<std::uint32_t> control, Host* record) noexcept {
    return ExportUserBool(userId, [&](const UserView& user) {
        return RunCommand(row, user, channel, record,
                          std::span<const std::uint32_t>(control.begin(), control.size()));
    });
}
inline int ExportOneShot(const CommandRow<>& row, std::int32_t userId, std::uint32_t channel,
                         std::initializer_list<std::uint32_t> control) noexcept {
    return ExportOneShot(row, userId, channel, control, static_cast<NoRecord*>(nullptr));
}
// A command of words (a row with a word list): the call's words go out, and the reply words go
// to the call's outputs in order, each output taking count words. Every output must be given (17
// after the user check, nothing sent).
struct WordOut {
    DWORD* at = nullptr;
    std::size_t count = 1;
};
inline int ExportWords(const CommandRow<>& row, std::int32_t userId, std::initializer_list<std::uint32_t> in,
                       std::initializer_list<WordOut> outputs) noexcept {
    return ExportUserBool(userId, [&](const UserView& user) {
        for (const WordOut& out : outputs)
            if (out.at == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
        std::vector<std::uint32_t> got(row.words.out, 0);
        if (!RunCommand(row, user,
                        CommandCall<NoRecord>{.control = {in.begin(), in.size()}, .replyWords = got}))
            return false;
        std::size_t at = 0;
        for (const WordOut& out : outputs)
            for (std::size_t i = 0; i < out.count && at < got.size(); ++i) out.at[i] = got[at++];
        return true;
    });
}
// A command of words whose first reply word is the call's result (-1 on failure); its second
// goes to *second when given.
inline LONG ExportWordValue(const CommandRow<>& row, std::int32_t userId,
                            std::initializer_list<std::uint32_t> in, DWORD* second = nullptr) noexcept {
    return ExportUserCall(userId, LONG{-1}, [&](const UserView& user) -> LONG {
        std::uint32_t got[2] = {};
        if (!RunCommand(row, user,
                        CommandCall<NoRecord>{.control = {in.begin(), in.size()}, .replyWords = got}))
            return -1;
        if (second != nullptr) *second = got[1];
        return static_cast<LONG>(got[0]);
    });
}
// A row without record whose control word the call gives.
inline int ExportOneShot(const CommandRow<>& row, std::int32_t userId, std::uint32_t channel,
                         std::uint32_t control) noexcept {
    return ExportUserBool(userId, [&](const UserView& user) {
        return RunCommand(row, user, channel, static_cast<NoRecord*>(nullptr), control);
    });
}
