// The decoder control road: one exchange each with the logged-in decoder. Every function
// returns true on success, else false with the last error set; the caller has checked the user.
#pragma once

#include <zentnetsdk/ZentNetSDKDecoder.h>

#include <cstdint>

namespace decoder {

bool StartDecode(std::int32_t user, std::uint32_t channel, const DUZ_AZU_DECODER_START* block);
bool StopDecode(std::int32_t user, std::uint32_t channel);
bool GetDecoderState(std::int32_t user, std::uint32_t channel, DUZ_AZU_DECODER_STATE* state);
bool GetDecInfo(std::int32_t user, std::uint32_t channel, DUZ_AZU_DECODER_INFO* info);
bool SetDecInfo(std::int32_t user, std::uint32_t channel, const DUZ_AZU_DECODER_INFO* info);
bool GetLinkStatus(std::int32_t user, std::uint32_t channel, DUZ_AZU_DECODER_LINKS* links);
// start: true sends the start word, false the stop word.
bool SpecialConnection(std::int32_t user, std::uint32_t channel, bool start,
                       const DUZ_AZU_DECODER_SOURCE* source);
bool ControlDecode(std::int32_t user, std::uint32_t channel, std::uint32_t control);
bool GetTransPorts(std::int32_t user, DUZ_AZU_DECODER_TRANSPORTS* ports);
bool SetTransPorts(std::int32_t user, const DUZ_AZU_DECODER_TRANSPORTS* ports);
bool PlaybackControl(std::int32_t user, std::uint32_t channel, std::uint32_t code, std::uint32_t value,
                     DWORD* out, const DUZ_AZU_DECODER_PLAYBACK* playback);
bool ControlScreen(std::int32_t user, std::uint32_t channel, std::uint32_t control);
bool UploadLogo(std::int32_t user, std::uint32_t channel, const DUZ_AZU_DECODER_LOGO* logo, const char* data);
bool LogoSwitch(std::int32_t user, std::uint32_t channel, std::uint32_t value);

}  // namespace decoder
