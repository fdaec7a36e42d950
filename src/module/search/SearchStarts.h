// The searches as the exports start them: each checks the caller's condition (17 when it is
// missing or its times are not a valid range), chooses the device command from the user's
// facts, builds the request once and opens the search. 0 with the handle, or -1 with the last
// error.
#pragma once

#include <UserView.h>
#include <zentnetsdk/ZentNetSDKDefs.h>
#include <zentnetsdk/ZentNetSDKSearch.h>

#include <cstdint>

namespace search {

int FindFiles(const UserView& user, LONG channel, DWORD fileType, const DUZ_AZU_TIME* start,
              const DUZ_AZU_TIME* stop, std::int32_t* handle);
int FindFilesV30(const UserView& user, const DUZ_AZU_FILECOND* condition, std::int32_t* handle);
int FindFilesV40(const UserView& user, const DUZ_AZU_FILECOND_V40* condition, std::int32_t* handle);
// findType non-zero searches by the card number, a text of at most 20 bytes.
int FindFilesByCard(const UserView& user, LONG channel, DWORD fileType, int findType,
                    const unsigned char* card, const DUZ_AZU_TIME* start, const DUZ_AZU_TIME* stop,
                    std::int32_t* handle);
int FindFilesByText(const UserView& user, const DUZ_AZU_TEXT_COND* condition, std::int32_t* handle);
int FindEvents(const UserView& user, const DUZ_AZU_SEARCH_EVENT_PARAM* condition, std::int32_t* handle);
int FindMotion(const UserView& user, const DUZ_AZU_SMART_SEARCH_PARAM* condition, std::int32_t* handle);
int FindInquestFiles(const UserView& user, std::int32_t* handle);
int FindDirectories(const UserView& user, const DUZ_AZU_IPSAN_SEARCH_PARAM* condition, std::int32_t* handle);
int FindPictures(const UserView& user, const DUZ_AZU_FIND_PICTURE_PARAM* condition, std::int32_t* handle);
int FindLabels(const UserView& user, const DUZ_AZU_FIND_LABEL* condition, std::int32_t* handle);

// A log search by select mode: 0 everything, 1 by type, 2 by time, 3 by type and time (the
// times must then be a valid range); a type of 0 stands for all.
struct LogSelection {
    LONG mode = 0;
    DWORD major = 0;
    DWORD minor = 0;
    const DUZ_AZU_TIME* start = nullptr;
    const DUZ_AZU_TIME* stop = nullptr;
};
int FindOldLog(const UserView& user, const LogSelection& selection, std::int32_t* handle);
int FindLogV30(const UserView& user, const LogSelection& selection, bool onlySmart, std::int32_t* handle);
// platform: the matrix platform's 56 bytes, sent as they stand.
int FindMatrixLog(const UserView& user, const LogSelection& selection, const void* platform,
                  std::int32_t* handle);
// People-count records of a time range, as the V30 log's type 11.
int FindPeopleCounts(const UserView& user, LONG value, const DUZ_AZU_TIME* start, const DUZ_AZU_TIME* stop,
                     std::int32_t* handle);
int FindAlarmMessages(const UserView& user, DWORD number, std::int32_t* handle);

// The V30 file fetch: the status, with the file number taken from the name's last two digits.
LONG FindNextFileV30(std::int32_t handle, DUZ_AZU_FIND_DATA_V30* record);

// A picture of the device by name, into a new file (34 when it cannot be created, 77 when a
// write fails), or into the caller's buffer (43 when it does not fit; a null buffer of size 0
// with returned set asks for the size only).
bool DownloadPicture(std::int32_t userId, const char* name, const char* path);
bool FetchPicture(std::int32_t userId, const char* name, char* buffer, DWORD size, DWORD* returned);

}  // namespace search
