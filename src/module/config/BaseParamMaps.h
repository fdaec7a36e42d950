// The field maps of the base-parameter configurations: alarm inputs and day blocks, picture
// areas, and the fixed-layout records. Each is the one description of its wire record; the
// converter table and the map walk test both use them.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKConfig.h>

extern const FieldMapping<DUZ_AZU_ALARMINCFG> kAlarmInMap;
extern const FieldMapping<DUZ_AZU_ALARMINCFG_V30> kAlarmInV30Map;
extern const FieldMapping<DUZ_AZU_ALARMINCFG_V30> kAlarmInV30ShortMap;
extern const FieldMapping<DUZ_AZU_DAYBLOCKCFG> kDayBlockMap;
extern const FieldMapping<DUZ_AZU_DAYBLOCKCFG_V30> kDayBlockV30Map;
extern const FieldMapping<DUZ_AZU_DAYBLOCKCFG_V30> kDayBlockV30ShortMap;

extern const FieldMapping<DUZ_AZU_PICCFG_V30> kPictureMap;
extern const FieldMapping<DUZ_AZU_PICCFG_V30> kPictureModeMap;
extern const FieldMapping<DUZ_AZU_PICCFG_V30> kPictureShortMap;

extern const FieldMapping<DUZ_AZU_CFG4106> kCfg4106Map;
extern const FieldMapping<DUZ_AZU_CFG4107> kCfg4107Map;
extern const FieldMapping<DUZ_AZU_CFG4110> kCfg4110Map;
extern const FieldMapping<DUZ_AZU_CFG4178> kCfg4178Map;
extern const FieldMapping<DUZ_AZU_CFG4189> kCfg4189Map;
extern const FieldMapping<DUZ_AZU_CFG4191> kCfg4191Map;
extern const FieldMapping<DUZ_AZU_CFG4209> kCfg4209Map;
extern const FieldMapping<DUZ_AZU_CFG4210> kCfg4210Map;
extern const FieldMapping<DUZ_AZU_CFG4211> kCfg4211Map;
extern const FieldMapping<DUZ_AZU_CFG4212> kCfg4212Map;
extern const FieldMapping<DUZ_AZU_CFG4213> kCfg4213Map;
extern const FieldMapping<DUZ_AZU_CFG4214> kCfg4214Map;
extern const FieldMapping<DUZ_AZU_CFG4176> kCfg4176Map;
extern const FieldMapping<DUZ_AZU_CFG4176> kCfg4176ShortMap;
