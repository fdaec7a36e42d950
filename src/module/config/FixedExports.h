// The single-purpose configuration commands: each a one-shot row beside the map of its record,
// and the few whose request or reply needs a rule of its own as a function. The exports in
// InterfaceConfigFixed.cpp run them.
#pragma once

#include <CommandRowList.h>
#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKConfigFixed.h>

#include <cstdint>
#include <span>

namespace config {

extern const CommandRow<DUZ_AZU_RTSPCFG> kGetRtsp;
extern const CommandRow<DUZ_AZU_SCALECFG_V30> kGetScaleV30;  // names the older row
extern const CommandRow<DUZ_AZU_IPC_PROTO_LIST> kGetIpcProtoList;
extern const CommandRow<DWORD> kGetScale;
extern const CommandRow<> kSetScale;
extern const CommandRow<std::uint16_t> kGetAtmPort;
// The terminal port of an older device's frame format: the same commands, the reply of exactly
// its size.
extern const CommandRow<std::uint16_t> kGetTerminalPort;
extern const CommandRow<> kSetAtmPort;  // the port in the first half of the word
extern const CommandRow<> kRestartLib;
extern const CommandRow<> kSetBehaviorKey;
extern const CommandRow<DWORD> kGetBehaviorKey;
extern const CommandRow<> kResetCounter;
extern const CommandRow<> kSetSceneMode;
extern const CommandRow<DWORD> kGetSceneMode;
extern const CommandRow<DUZ_AZU_RECORD_LABEL_MODIFY> kModifyRecordLabel;
extern const CommandRow<DUZ_AZU_RECORD_LABEL_DEL> kDelRecordLabel;
extern const CommandRow<DWORD> kGetZone;
extern const CommandRow<> kSetZone;
extern const CommandRow<> kUpdateTimeByNtp;
extern const CommandRow<DUZ_AZU_UPNP_NAT_STATE> kGetUpnpNatState;
extern const CommandRow<DUZ_AZU_MOBILE_DEV_STATUS> kGetMobileDevStatus;
extern const CommandRow<DUZ_AZU_CONFIG_PARA> kGetConfigPara;
extern const CommandRow<DUZ_AZU_CONFIG_PARA> kSetConfigPara;
// Every single-purpose row of the configuration (these, those of the functions below, the Wi-Fi
// and the older frame-format rows), for the row walk and the fuzz target.
std::span<const CommandRowEntry> OneShotRows();

bool GetRtspConfig(const UserView& user, DUZ_AZU_RTSPCFG* out, std::uint32_t outSize);
bool SetRtspConfig(const UserView& user, const DUZ_AZU_RTSPCFG* in, std::uint32_t inSize);
bool GetScaleV30(const UserView& user, DUZ_AZU_SCALECFG_V30* out);
extern const CommandRow<DUZ_AZU_SCALECFG_V30> kSetScaleV30;
bool SetAtmPort(const UserView& user, std::uint16_t port);
bool VerifyCalibration(const UserView& user, std::uint32_t type, std::uint32_t channel, const void* in,
                       std::uint32_t inSize, void* out, std::uint32_t outSize);
bool GetIpcProtoList(const UserView& user, DUZ_AZU_IPC_PROTO_LIST* out);
bool GetTransparentParam(const UserView& user, void* out, std::uint32_t outSize);
bool SetTransparentParam(const UserView& user, const void* in, std::uint32_t inSize);
bool AddUser(const UserView& user, DUZ_AZU_ACCOUNT_CFG* account);
bool EditUser(const UserView& user, std::int32_t index, DUZ_AZU_ACCOUNT_CFG* account);
bool DelUser(const UserView& user, std::int32_t index);
bool GetDiskList(const UserView& user, DUZ_AZU_DISK_LIST* out);
// The disk list reply (count, then 52-byte records) into out; false with 6 when its length does
// not match its count or the count is above 256 (out is then untouched).
bool ReadDiskList(std::span<const std::uint8_t> reply, DUZ_AZU_DISK_LIST& out);
bool GetVoxaInfoList(const UserView& user, DUZ_AZU_VOXA_INFO_LIST* out);
// The same for the device-discovery list (256-byte records).
bool ReadVoxaInfoList(std::span<const std::uint8_t> reply, DUZ_AZU_VOXA_INFO_LIST& out);
// The update request of the device-discovery record, set only.
extern const FieldMapping<DUZ_AZU_VOXA_UPDATE_INFO> kVoxaUpdateMap;
bool UpdateVoxaInfo(const UserView& user, const DUZ_AZU_VOXA_UPDATE_INFO* update,
                    const DUZ_AZU_VOXA_INFO* info);

}  // namespace config
