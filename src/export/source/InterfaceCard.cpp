// The decode card as a whole.
#include <zentnetsdk/ZentNetSDKCard.h>

#include <CardChannelTable.h>
#include <CardDevice.h>
#include <ExportGuard.h>

#include <cstdint>

BOOL ZENT_CALL DUZ_AZU_InitDevice_Card(LONG* channels) {
    return ExportBool([&] { return CardInitDevice(channels) == 0; });
}
BOOL ZENT_CALL DUZ_AZU_ReleaseDevice_Card(void) {
    return ExportBool([] { return CardReleaseDevice() == 0; });
}
BOOL ZENT_CALL DUZ_AZU_InitDDraw_Card(void* first, DWORD second) {
    return ExportBool([&] { return CardInitDirectDraw(HandleWord(first), second) == 0; });
}
BOOL ZENT_CALL DUZ_AZU_ReleaseDDraw_Card(void) {
    return ExportBool([] { return CardReleaseDirectDraw() == 0; });
}
BOOL ZENT_CALL DUZ_AZU_RefreshSurface_Card(void) {
    return ExportBool([] { return CardRefreshSurface() == 0; });
}
BOOL ZENT_CALL DUZ_AZU_RestoreSurface_Card(void) {
    return ExportBool([] { return CardRestoreSurface() == 0; });
}
BOOL ZENT_CALL DUZ_AZU_ClearSurface_Card(void) {
    return ExportBool([] { return CardClearSurface() == 0; });
}
BOOL ZENT_CALL DUZ_AZU_ResetDSP_Card(LONG channel) {
    return ExportBool([&] { return CardResetDsp(channel) == 0; });
}
// The card library takes the second value first.
BOOL ZENT_CALL DUZ_AZU_SetDspErrMsg_Card(DWORD first, void* second) {
    return ExportBool([&] { return CardSetDspErrMsg(HandleWord(second), first) == 0; });
}
BOOL ZENT_CALL DUZ_AZU_GetSerialNum_Card(LONG channel, void* buffer) {
    return ExportBool([&] { return CardGetSerialNo(channel, buffer) == 0; });
}
LONG ZENT_CALL DUZ_AZU_GetCardLastError_Card(void) {
    return ExportCall<LONG>(-1, [] { return LastCardResult(); });
}
