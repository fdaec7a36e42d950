/* The player library as a whole: its capability mask and the display devices players render
 * on. Valid C99 and C++.
 *
 * Each function needs DUZ_AZU_Init first (else FALSE or -1 with DUZ_AZU_ERR_NOT_INITIALISED); a
 * BOOL function that succeeds sets the last error to DUZ_AZU_NOERROR. None of them calls back.
 * The player library is loaded by the first live view or playback that shows video, or by
 * DUZ_AZU_InitDDrawDevice, and unloaded with its last holder. */
#ifndef ZENTNETSDK_PLAYER_H
#define ZENTNETSDK_PLAYER_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The player library's capability mask (a mask of 0 is reported as 511), or -1 with
 * DUZ_AZU_ERR_CALL_ORDER while no player or device-list initialisation holds the library. */
ZENT_API LONG ZENT_CALL DUZ_AZU_IsSupport(void);

/* Loads the player library (DUZ_AZU_ERR_PLAYER_LOAD) and lists the display devices. The library
 * stays loaded until the matching DUZ_AZU_ReleaseDDrawDevice, also after a failure:
 * DUZ_AZU_ERR_PLAYER_FUNCTION when it has no device list, DUZ_AZU_ERR_PLAYER when it refuses. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_InitDDrawDevice(void);
/* Undoes one DUZ_AZU_InitDDrawDevice; DUZ_AZU_ERR_CALL_ORDER when none is outstanding. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_ReleaseDDrawDevice(void);
/* The number of display devices, or -1 with DUZ_AZU_ERR_CALL_ORDER while the library is not
 * loaded. */
ZENT_API LONG ZENT_CALL DUZ_AZU_GetDDrawDeviceTotalNums(void);
/* Shows the player of port playPort (DUZ_AZU_GetRealPlayerIndex) on display device deviceNum.
 * DUZ_AZU_ERR_CALL_ORDER while the library is not loaded, DUZ_AZU_ERR_PLAYER when it refuses. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_SetDDrawDevice(LONG playPort, DWORD deviceNum);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_PLAYER_H */
