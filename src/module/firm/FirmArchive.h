// The firm's searches: files on an archiving device, intelligent metadata and the smart file
// search over a picture area. Each builds its device request and opens the search on the search
// engine, which owns the session, its connection and the handle. 0 with the handle, or -1 with
// the last error (17 for a missing or too long argument, nothing sent). The playback of an
// archived file is a start of the playback engine in the same way.
#pragma once

#include <UserView.h>
#include <zentnetsdk/ZentNetSDKFirm.h>
#include <zentnetsdk/ZentNetSDKPreview.h>

#include <cstdint>

namespace firm {

// The archive file record handed to the caller; the engine fills its first 292 bytes.
constexpr std::uint32_t kArchiveFileRecord = 340;

int FindArchiveFiles(const UserView& user, LONG archiveDevice, const char* path, std::int32_t* handle);
int FindMetadata(const UserView& user, const DUZ_AZU_TIME* start, const DUZ_AZU_TIME* stop, DWORD channel,
                 std::int32_t* handle);
int FindSmartFiles(const UserView& user, DWORD first, DWORD second, const DUZ_AZU_TIME* start,
                   const DUZ_AZU_TIME* stop, const DUZ_AZU_SMART_AREA* area, DWORD last,
                   std::int32_t* handle);
// Plays the archived file at path (at most 259 characters) into window (none: no player); value
// travels with the request.
int PlayArchiveFile(const UserView& user, const char* path, DUZ_AZU_WND window, DWORD value,
                    std::int32_t* handle);

}  // namespace firm
