// The table of listen servers: a handle is the slot index of its server.
#pragma once

#include "ListenServer.h"

#include <cstdint>

constexpr std::int32_t kListenServerSlots = 4096;

// 0 with *handle set, or -1 with the last error (17 for a missing argument; else Start's).
int StartMonitorServer(const ZRT_ADDR_T* address, ServerMessCallBack callback, void* user,
                       ServerTransport transport, std::int32_t* handle,
                       const ListenServerTiming& timing = {});
// 0, or -1 with last error 17 for a handle that names no server. Returns once no callback of
// that server runs; must not be called from one of them.
int StopMonitorServer(std::int32_t handle);
// The bound address of a running server; false for a bad handle.
bool GetMonitorServerAddress(std::int32_t handle, ZRT_ADDR_T* address);
