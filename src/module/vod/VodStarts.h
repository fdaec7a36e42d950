// The starts of a playback or download and the file locks: the checks of the caller's
// arguments, the start block and the engine's start. Each answers true, or false with the last
// error; a start gives its handle through handle.
#pragma once

#include "VodStartParam.h"

#include <UserView.h>
#include <zentnetsdk/ZentNetSDKPlayback.h>

#include <cstddef>
#include <cstdint>

namespace vod {

// Play a device file by name, forwards (name not empty) or backwards (an empty name goes to the
// device).
bool StartPlayByName(const UserView& user, const char* name, DUZ_AZU_WND window, std::int32_t* handle);
bool StartPlayByNameEx(const UserView& user, const PlayByNameExParam* param, std::int32_t* handle);
bool StartPlayReverseByName(const UserView& user, const char* name, DUZ_AZU_WND window, std::int32_t* handle);

// Play a channel between two times.
bool StartPlayByTime(const UserView& user, std::uint32_t channel, const DUZ_AZU_TIME* begin,
                     const DUZ_AZU_TIME* end, DUZ_AZU_WND window, std::int32_t* handle);
// The same through the extended request with its two words.
bool StartPlayByTimeExtended(const UserView& user, std::uint32_t channel, const DUZ_AZU_TIME* begin,
                             const DUZ_AZU_TIME* end, std::uint32_t extra1, std::uint32_t extra2,
                             DUZ_AZU_WND window, std::int32_t* handle);
// By stream ID, or by channel when the ID is empty.
bool StartPlayByStream(const UserView& user, const PlayByStreamCond* cond, std::int32_t* handle);
bool StartPlayReverseByTime(const UserView& user, DUZ_AZU_WND window, const TimeRangeCond* cond,
                            std::int32_t* handle);

// Downloads into saveName (at most 256 characters).
bool StartGetFileByName(const UserView& user, const char* deviceName, const char* saveName,
                        std::int32_t* handle);
bool StartGetFileByTime(const UserView& user, std::uint32_t channel, const DUZ_AZU_TIME* begin,
                        const DUZ_AZU_TIME* end, const char* saveName, std::int32_t* handle);
// With byIndexedDownload, numbered files of bounded size beside saveName.
bool StartGetFileByRange(const UserView& user, const char* saveName, const TimeRangeCond* cond,
                         std::int32_t* handle);

// Locks (lock true) or unlocks a device file by name (at most 100 characters), or a channel's
// recordings between two times.
bool LockFileByName(std::int32_t userId, const char* name, bool lock);
bool LockFileByTime(std::int32_t userId, std::uint32_t channel, const DUZ_AZU_TIME* begin,
                    const DUZ_AZU_TIME* end, bool lock);

}  // namespace vod
