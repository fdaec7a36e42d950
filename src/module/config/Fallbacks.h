// The fallbacks: the older SDK commands that serve a row's call on a device that takes an older
// form of it. A row names its fallback in a variant (ConfigLookup.h); the fallback runs the older
// command on the configuration road itself (GetDvrConfig / SetDvrConfig) and carries the
// caller's structure to the older one and back with an adapter (Adapters.h). The older command's
// own row may hand the call on to a still older form, at most four generations down. The
// caller's buffer is checked by the road before any fallback runs.
#pragma once

#include "ConfigLookup.h"

#include <cstdint>
#include <span>

struct Adapter;

// One older command of a fallback: the devices it serves (version below `below`; 0: any the
// row's variant sends here), the older commands and the adapter, whose older size is the older
// structure's. An older form that is read only (no set command) refuses the set road with
// `setRefusal`; one kept for the whole device is asked on channel 0; one that devices before
// version `from` do not know refuses them with `oldRefusal` before anything is sent.
struct FallbackBranch {
    std::uint32_t below;
    std::uint32_t olderGet;
    std::uint32_t olderSet;
    const Adapter& adapter;
    std::uint32_t setRefusal = 0;
    bool channelZero = false;  // the older command goes to channel 0, not the caller's
    // What the newer structure takes from the user's login after the adapter ran (a get).
    void (*deviceFacts)(const UserView& user, std::span<std::uint8_t> newer) = nullptr;
    // Side commands of a set after the adapter ran, before the older structure is sent; false
    // refuses with their error.
    bool (*olderSide)(const UserView& user, std::span<const std::uint8_t> newer,
                      std::span<std::uint8_t> older) = nullptr;
    std::uint32_t from = 0;
    std::uint32_t oldRefusal = 0;
};

// A fallback: its branches, the first that serves the device is taken, then those of the
// fallback it goes on to; a call that none serves is refused (23). `admits` refuses a call
// before any branch, false with the last error set.
struct Fallback {
    std::span<const FallbackBranch> branches;
    const Fallback* then = nullptr;
    bool (*admits)(const WholeCall& call) = nullptr;
};

// Runs the fallback for the call.
bool RunFallback(const WholeCall& call, const Fallback& fallback);

// The fallbacks of the rows, by the SDK command of the row.
extern const Fallback kOlder200, kOlder202, kOlder204, kOlder1000, kOlder1002, kOlder1004, kOlder1006,
    kOlder1010, kOlder1012, kOlder1024, kOlder1026, kOlder1028, kOlder1030, kOlder1032, kOlder1034,
    kOlder1036, kOlder1038, kOlder1042, kOlder1044, kOlder1046, kOlder1060, kOlder1062, kOlder1114,
    kOlder1161, kOlder2010, kOlder2022, kOlder2026, kOlder2028, kOlder6177, kOlder6179, kOlder6181,
    kOlder6183, kOlder6185, kOlder6187, kOlder6192;

// The whole-call handlers that are more than older commands. The device information 1100 on
// 100 and the device's configuration-parameter block.
bool Older1100(const WholeCall& call);
// The stream compression list 3216/3217 in the four-stream configuration of 1040/1041.
bool Older3216(const WholeCall& call);
// The channel records 6189 from the work state.
bool Older6189(const WholeCall& call);
// Event compensation 1040 kept in two older structures (204 or 106, and 132).
bool Older1040(const WholeCall& call);
