// The starts of a live view, one for each public request: each makes the request into the
// block the preview engine starts, on the user's view taken by the export.
#pragma once

#include <UserView.h>
#include <zentnetsdk/ZentNetSDKPreview.h>

#include <cstdint>

// 0 with the handle, or -1 with the last error. A stream ID with channel -1 asks for that
// stream; RTSP over HTTP (link mode 5) needs a device that offers it (else 17).
int StartLiveView(const UserView& user, const DUZ_AZU_PREVIEWINFO& request, DUZ_AZU_REALDATACALLBACK callback,
                  void* callbackUser, std::int32_t* handle);
// The older request: bit 31 of the link mode asks for the sub-stream.
int StartLiveView(const UserView& user, const DUZ_AZU_CLIENTINFO& request, BOOL blocked,
                  DUZ_AZU_REALDATACALLBACK callback, void* callbackUser, std::int32_t* handle);
int StartZeroChannel(const UserView& user, const DUZ_AZU_CLIENTINFO& request, BOOL blocked,
                     DUZ_AZU_REALDATACALLBACK callback, void* callbackUser, std::int32_t* handle);
// Decoded on channel cardChannel of the decode card; the caller has checked it.
int StartCardLiveView(const UserView& user, const DUZ_AZU_CARDINFO& request, std::int32_t cardChannel,
                      BOOL blocked, DUZ_AZU_REALDATACALLBACK callback, void* callbackUser,
                      std::int32_t* handle);
