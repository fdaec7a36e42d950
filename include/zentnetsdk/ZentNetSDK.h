/* The ZentNetSDK interface: include this one header. Valid C99 and C++. */
#ifndef ZENTNETSDK_H
#define ZENTNETSDK_H

#include "ZentNetSDKDefs.h"
#include "ZentNetSDKErrors.h"
#include "ZentNetSDKCore.h"
#include "ZentNetSDKVca.h"
#include "ZentNetSDKAlarm.h"
#include "ZentNetSDKAlarmInfo.h"
#include "ZentNetSDKLogin.h"
#include "ZentNetSDKPlayer.h"
#include "ZentNetSDKCard.h"
#include "ZentNetSDKAudio.h"
#include "ZentNetSDKPreview.h"
#include "ZentNetSDKSmartEvent.h"
#include "ZentNetSDKPtz.h"
#include "ZentNetSDKVoice.h"

#endif /* ZENTNETSDK_H */
