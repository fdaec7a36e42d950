// The decoder control road: one exchange each with the logged-in decoder. Every function
// returns true on success, else false with the last error set; the caller has checked the user.
#pragma once

#include <CommandRowList.h>
#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKDecoder.h>

#include <cstdint>
#include <span>

namespace decoder {

// The commands that are one record each way.
extern const CommandRow<DUZ_AZU_DECODER_START> kStartDecode;
extern const CommandRow<> kStopDecode;
extern const CommandRow<DUZ_AZU_DECODER_STATE> kGetDecoderState;
extern const CommandRow<DUZ_AZU_DECODER_INFO> kGetDecInfo;
extern const CommandRow<DUZ_AZU_DECODER_INFO> kSetDecInfo;
extern const CommandRow<DUZ_AZU_DECODER_LINKS> kGetLinkStatus;
extern const CommandRow<DUZ_AZU_DECODER_TRANSPORTS> kGetTransPorts;
extern const CommandRow<DUZ_AZU_DECODER_TRANSPORTS> kSetTransPorts;
extern const CommandRow<DUZ_AZU_DECODER_SOURCE> kStartSpecialConnection;
extern const CommandRow<DUZ_AZU_DECODER_SOURCE> kStopSpecialConnection;
// The control word is the call's.
extern const CommandRow<> kControlDecode;
extern const CommandRow<> kControlScreen;
extern const CommandRow<> kLogoSwitch;
// The playback control's words are the call's, its record the caller's playback.
extern const CommandRow<DUZ_AZU_DECODER_PLAYBACK> kPlaybackControl;
// The logo upload's opening request.
extern const CommandRow<DUZ_AZU_DECODER_LOGO> kUploadLogo;

// Every row above, for the tests and the fuzz targets.
std::span<const CommandRowEntry> DecoderRows();

bool PlaybackControl(const UserView& user, std::uint32_t channel, std::uint32_t code, std::uint32_t value,
                     DWORD* out, const DUZ_AZU_DECODER_PLAYBACK* playback);
bool UploadLogo(const UserView& user, std::uint32_t channel, const DUZ_AZU_DECODER_LOGO* logo,
                const char* data);

}  // namespace decoder
