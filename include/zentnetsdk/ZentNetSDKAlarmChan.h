/* Alarm channels, motion-area channels and alarm-host commands of a logged-in device.
 * Valid C99 and C++. */
#ifndef ZENTNETSDK_ALARMCHAN_H
#define ZENTNETSDK_ALARMCHAN_H

#include "ZentNetSDKDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Command of a motion-area alarm in the alarm-message callbacks. */
#ifndef DUZ_AZU_COMM_MOTION_AREA
#define DUZ_AZU_COMM_MOTION_AREA 0x4011
#endif

/* Set-up options of an alarm channel. dwSize must be 20; the byValue fields go to the device,
 * whose meaning only the device knows. The reserved bytes are not used. */
typedef struct {
    DWORD dwSize;
    unsigned char byValue4;
    unsigned char byValue5;
    unsigned char byValue6;
    unsigned char byRes7;
    unsigned char byValue8;
    unsigned char byValue9;
    unsigned char byValue10;
    unsigned char byRes11[8];
    unsigned char byValue19;
} DUZ_AZU_SETUPALARM_PARAM;
typedef char ZentNetSDKSetupAlarmParamSize[sizeof(DUZ_AZU_SETUPALARM_PARAM) == 20 ? 1 : -1];

/* Arms the alarm channel of a logged-in user: every alarm the device pushes reaches the
 * alarm-message form registered last (DUZ_AZU_SetDVRMessageCallBack_V30 and the others), on the
 * channel's receive thread, one alarm at a time and in the order the device sent them. A lost
 * link is opened again every reconnect interval (DUZ_AZU_SetReconnect), with the exception
 * notices DUZ_AZU_ALARM_RECONNECTING and DUZ_AZU_ALARM_RECONNECTED; with reconnecting switched
 * off, or once the user has logged out, DUZ_AZU_EXCEPTION_ALARM, and the channel stays closed
 * until DUZ_AZU_CloseAlarmChan.
 *
 * DUZ_AZU_SetupAlarmChan always uses the oldest set-up; DUZ_AZU_SetupAlarmChan_V30 chooses it by
 * the device's version; DUZ_AZU_SetupAlarmChan_V41 does the same and passes lpSetupParam to
 * devices that take options (NULL: the same as DUZ_AZU_SetupAlarmChan_V30).
 *
 * Result: the alarm handle (0..511), or -1 with the last error: DUZ_AZU_ERR_NOT_INITIALISED;
 * DUZ_AZU_ERR_PARAMETER or DUZ_AZU_ERR_USER_NOT_FOUND for the user; DUZ_AZU_ERR_TABLE_FULL with
 * 512 channels open; DUZ_AZU_ERR_CONNECT when the device cannot be reached; else the device's
 * refusal. */
ZENT_API LONG ZENT_CALL DUZ_AZU_SetupAlarmChan(LONG lUserID);
ZENT_API LONG ZENT_CALL DUZ_AZU_SetupAlarmChan_V30(LONG lUserID);
ZENT_API LONG ZENT_CALL DUZ_AZU_SetupAlarmChan_V41(LONG lUserID, DUZ_AZU_SETUPALARM_PARAM* lpSetupParam);

/* Disarms a channel: after TRUE no alarm or notice of it is delivered. FALSE with
 * DUZ_AZU_ERR_PARAMETER for a handle outside 0..511, DUZ_AZU_ERR_CALL_ORDER for a handle that is
 * not open (or is being closed). From the message callback of the same channel it returns at
 * once; the channel's threads end after the callback returns. The two are the same. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseAlarmChan(LONG lAlarmHandle);
ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseAlarmChan_V30(LONG lAlarmHandle);

/* Opens the motion-area channel of a logged-in user; dwValue goes to the device as it is. Its
 * area-flag alarms (DUZ_AZU_ALARM_MATRIX) reach the alarm-message form registered last with the
 * command DUZ_AZU_COMM_MOTION_AREA. Reconnects like an alarm channel, with the notices
 * DUZ_AZU_MOTIONAREA_RECONNECTING, DUZ_AZU_MOTIONAREA_RECONNECTED and DUZ_AZU_EXCEPTION_MOTIONAREA.
 * Results and errors as DUZ_AZU_SetupAlarmChan; its handles are its own. */
ZENT_API LONG ZENT_CALL DUZ_AZU_SetupAlarmAreaChan(LONG lUserID, DWORD dwValue);
/* As DUZ_AZU_CloseAlarmChan, for a motion-area handle. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_CloseAlarmAreaChan(LONG lAreaHandle);

/* Alarm-host commands: one request with the two values to the device, which answers it.
 * DUZ_AZU_AlarmHostAssistantControl takes a control type 1..4. TRUE; FALSE with
 * DUZ_AZU_ERR_NOT_INITIALISED, the user's error, DUZ_AZU_ERR_PARAMETER for another control type,
 * or the device's refusal. */
ZENT_API BOOL ZENT_CALL DUZ_AZU_AlarmHostSetupAlarmChan(LONG lUserID, DWORD dwValue1, DWORD dwValue2);
ZENT_API BOOL ZENT_CALL DUZ_AZU_AlarmHostCloseAlarmChan(LONG lUserID, DWORD dwValue1, DWORD dwValue2);
ZENT_API BOOL ZENT_CALL DUZ_AZU_AlarmHostAssistantControl(LONG lUserID, DWORD dwControlType, DWORD dwValue1,
                                                          DWORD dwValue2);

#ifdef __cplusplus
}
#endif

#endif /* ZENTNETSDK_ALARMCHAN_H */
