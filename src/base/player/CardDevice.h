// The decode card as a whole: its channels, its DirectDraw output and its maintenance calls.
// An initialised device holds one library reference and an applied DirectDraw output another;
// a release with nothing of its own to give back is refused (12). The other calls keep the
// library loaded while they run. Results 0, or -1 with the last error set.
#pragma once

#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>

// Opens every channel the card reports (66 no library, 67 entry missing, 68 a card call failed,
// everything undone); a second call only reports the count.
int CardInitDevice(LONG* count);
int CardReleaseDevice();
// Before the device is initialised the two words are kept and applied by CardInitDevice.
int CardInitDirectDraw(std::uintptr_t first, std::uintptr_t second);
int CardReleaseDirectDraw();
int CardRefreshSurface();
int CardRestoreSurface();
int CardClearSurface();
int CardResetDsp(LONG channel);
int CardSetDspErrMsg(std::uintptr_t first, std::uintptr_t second);
int CardGetSerialNo(LONG channel, void* out);
// The number of opened channels (0 before CardInitDevice).
LONG CardChannelCount();
