/* The ZentNetSDK interface: include this one header. Valid C99 and C++. */
#ifndef ZENTNETSDK_H
#define ZENTNETSDK_H

#include "ZentNetSDKAlarm.h"
#include "ZentNetSDKAlarmChan.h"
#include "ZentNetSDKAlarmEvents.h"
#include "ZentNetSDKAlarmInfo.h"
#include "ZentNetSDKAudio.h"
#include "ZentNetSDKCard.h"
#include "ZentNetSDKConfig.h"
#include "ZentNetSDKCore.h"
#include "ZentNetSDKDecoder.h"
#include "ZentNetSDKDefs.h"
#include "ZentNetSDKErrors.h"
#include "ZentNetSDKLogin.h"
#include "ZentNetSDKMaintenance.h"
#include "ZentNetSDKMatrix.h"
#include "ZentNetSDKPlayback.h"
#include "ZentNetSDKPlayer.h"
#include "ZentNetSDKPreview.h"
#include "ZentNetSDKPtz.h"
#include "ZentNetSDKRecordFile.h"
#include "ZentNetSDKRemoteConfig.h"
#include "ZentNetSDKSearch.h"
#include "ZentNetSDKSerial.h"
#include "ZentNetSDKSmartEvent.h"
#include "ZentNetSDKVca.h"
#include "ZentNetSDKVoice.h"

#endif /* ZENTNETSDK_H */
