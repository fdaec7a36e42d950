// The per-handle operations whose answer the exports do not take from one session call as it
// stands: each checks its arguments first, then runs on the pinned session.
#pragma once

#include "NetVODSession.h"

#include <zentnetsdk/ZentNetSDKPlayback.h>

#include <cstdint>

namespace vod {

// The position in percent with the last error 0, or 9 (receive) once the playback ended abnormally; -1
// with the last error.
int Position(CNetVODSession& session);
// The player's port with the last error 0, or -1 with the last error.
int PlayerPort(CNetVODSession& session);
// The time the player shows, into out (null refused).
int OsdTime(CNetVODSession& session, DUZ_AZU_TIME* out);

// Synchronises the player of one handle to the player of another.
bool SyncToRef(std::int32_t handle, std::int32_t refHandle, std::uint32_t word);
// Any failure is reported as 17.
bool SetSyncDownloadCallBack(std::int32_t handle, DUZ_AZU_SYNCDOWNLOADCALLBACK callback, void* user);
bool GetTimeZone(std::int32_t handle, std::uint32_t* out);
// Waits for the device outside the session's operation lock.
bool InsertRecordLabel(std::int32_t handle, const DUZ_AZU_RECORD_LABEL* label, DUZ_AZU_LABEL_IDENTIFY* out);

}  // namespace vod
