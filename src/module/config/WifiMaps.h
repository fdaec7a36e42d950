// The Wi-Fi exports' records and their one-shot rows: parameters, client status and access
// point, each a fixed device record with its length word.
#pragma once

#include <FieldMap.h>
#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKConfigFixed.h>

namespace config {

extern const FieldMapping<DUZ_AZU_WIFI_PARAM> kWifiParamMap;
extern const FieldMapping<DUZ_AZU_WIFI_CLIENT_STATUS> kWifiClientStatusMap;
extern const FieldMapping<DUZ_AZU_WIFI_AP_PARAM> kWifiApParamMap;

extern const CommandRow<DUZ_AZU_WIFI_PARAM> kGetWifiParam;
extern const CommandRow<DUZ_AZU_WIFI_PARAM> kSetWifiParam;
extern const CommandRow<DUZ_AZU_WIFI_CLIENT_STATUS> kGetWifiClientStatus;
extern const CommandRow<DUZ_AZU_WIFI_AP_PARAM> kGetWifiApParam;
extern const CommandRow<DUZ_AZU_WIFI_AP_PARAM> kSetWifiApParam;

}  // namespace config
