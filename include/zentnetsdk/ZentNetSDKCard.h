/* The hardware decode card as a whole: its channels, its DirectDraw output and its maintenance
 * calls. Valid C99 and C++.
 *
 * Each function needs DUZ_AZU_Init first (else FALSE or -1 with DUZ_AZU_ERR_NOT_INITIALISED); a
 * BOOL function that succeeds sets the last error to DUZ_AZU_NOERROR. None of them calls back.
 * The card library is loaded while a card device, a DirectDraw output or a card live view holds
 * it. Errors: DUZ_AZU_ERR_CARD_LOAD the library cannot be loaded, DUZ_AZU_ERR_CARD_FUNCTION it
 * lacks an entry the initialisation needs, DUZ_AZU_ERR_CARD_CALL the card refused (its code is
 * then DUZ_AZU_GetCardLastError_Card), DUZ_AZU_ERR_CALL_ORDER a release with nothing to release
 * or a call while the library is not loaded, DUZ_AZU_ERR_PARAMETER a bad channel or pointer. */
#ifndef ZENTNETSDK_CARD_H
#define ZENTNETSDK_CARD_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Opens every channel of the card and stores their number in *channels (may be NULL). A second
 * call opens nothing and reports the same number. A failure leaves no channel open. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_InitDevice_Card(LONG* channels);
ZENT_API BOOL ZENT_CALL DUZ_AZU_ReleaseDevice_Card(void);
/* Sets the card's DirectDraw output up with two values the card library interprets; before
 * DUZ_AZU_InitDevice_Card they are kept and applied by it. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_InitDDraw_Card(void* first, DWORD second);
ZENT_API BOOL ZENT_CALL DUZ_AZU_ReleaseDDraw_Card(void);
ZENT_API BOOL ZENT_CALL DUZ_AZU_RefreshSurface_Card(void);
ZENT_API BOOL ZENT_CALL DUZ_AZU_RestoreSurface_Card(void);
ZENT_API BOOL ZENT_CALL DUZ_AZU_ClearSurface_Card(void);
/* Closes the channel (once) and resets its signal processor; the channel stays closed. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ResetDSP_Card(LONG channel);
/* Passes two values for the card's deadlock notice to the card library. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDspErrMsg_Card(DWORD first, void* second);
/* The card library writes the serial number of the channel's card to buffer. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_GetSerialNum_Card(LONG channel, void* buffer);
/* The code of the most recent card call (0 success), or -1 before DUZ_AZU_Init. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetCardLastError_Card(void);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_CARD_H */
