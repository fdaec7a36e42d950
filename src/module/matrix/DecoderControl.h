// The decoder control road: one exchange each with the logged-in decoder. Every function
// returns true on success, else false with the last error set; the caller has checked the user.
#pragma once

#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKDecoder.h>

#include <cstdint>

namespace decoder {

// The commands that are one record each way.
extern const OneShotRow<DUZ_AZU_DECODER_START> kStartDecode;
extern const OneShotRow<> kStopDecode;
extern const OneShotRow<DUZ_AZU_DECODER_STATE> kGetDecoderState;
extern const OneShotRow<DUZ_AZU_DECODER_INFO> kGetDecInfo;
extern const OneShotRow<DUZ_AZU_DECODER_INFO> kSetDecInfo;
extern const OneShotRow<DUZ_AZU_DECODER_LINKS> kGetLinkStatus;
extern const OneShotRow<DUZ_AZU_DECODER_TRANSPORTS> kGetTransPorts;
extern const OneShotRow<DUZ_AZU_DECODER_TRANSPORTS> kSetTransPorts;
extern const OneShotRow<DUZ_AZU_DECODER_SOURCE> kStartSpecialConnection;
extern const OneShotRow<DUZ_AZU_DECODER_SOURCE> kStopSpecialConnection;
// The control word is the call's.
extern const OneShotRow<> kControlDecode;
extern const OneShotRow<> kControlScreen;
extern const OneShotRow<> kLogoSwitch;

bool PlaybackControl(std::int32_t user, std::uint32_t channel, std::uint32_t code, std::uint32_t value,
                     DWORD* out, const DUZ_AZU_DECODER_PLAYBACK* playback);
bool UploadLogo(const UserView& user, std::uint32_t channel, const DUZ_AZU_DECODER_LOGO* logo,
                const char* data);

}  // namespace decoder
