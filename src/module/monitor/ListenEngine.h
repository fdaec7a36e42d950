// Listen sessions: up to ten with their own callback (handles 0..9, given round-robin) and one
// that delivers through the message-callback manager. Each runs one listen server; its messages
// go to the pushed-message dispatch on the server's connection workers.
#pragma once

#include "ListenDispatch.h"

#include <cstdint>

constexpr std::int32_t kListenSessions = 10;

// The handle, or -1 with the last error (17 address in use or unusable, 46 table full, 75 the
// server could not start, 41 no memory).
std::int32_t StartListenV30(const char* address, std::uint16_t port, DUZ_AZU_MESSAGECALLBACK_V30 callback,
                            void* user);
// 0, or -1 with 17 (handle outside 0..9) or 12 (no session there).
int StopListenV30(std::int32_t handle);
// The single manager session: 0, or -1 (12 when it already runs; else as StartListenV30).
int StartListen(const char* address, std::uint16_t port);
// 0, or -1 with 12 when it does not run.
int StopListen();
// Stops every session, then ends the message-callback manager's pool. The final clean-up's hook.
void ListenCleanupHook();
