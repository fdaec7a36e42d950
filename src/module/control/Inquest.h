// The inquest recorder's commands: rows for the records that go or come whole, functions for
// those with a rule of their own. Each function gives true, or false with the last error set.
#pragma once

#include <FieldMap.h>
#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKInquest.h>

#include <cstdint>

namespace control {

extern const FieldMapping<DUZ_AZU_INQUEST_CDRW_SCHEME> kCdrwSchemeMap;
extern const FieldMapping<DUZ_AZU_INQUEST_FILES> kInquestFilesMap;
extern const FieldMapping<DUZ_AZU_INQUEST_CDW_STATUS> kCdwStateMap;
extern const FieldMapping<DUZ_AZU_INQUEST_PIP_STATUS> kPipStatusMap;
extern const FieldMapping<DUZ_AZU_INQUEST_SECRET_KEY> kSecretKeyMap;

extern const CommandRow<DUZ_AZU_INQUEST_CDRW_SCHEME> kGetCdrwScheme;
extern const CommandRow<DUZ_AZU_INQUEST_CDRW_SCHEME> kSetCdrwScheme;
extern const CommandRow<DUZ_AZU_INQUEST_CDW_STATUS> kGetCdwState;
extern const CommandRow<DUZ_AZU_INQUEST_PIP_STATUS> kGetPipStatus;
extern const CommandRow<DUZ_AZU_INQUEST_PIP_STATUS> kSetPipStatus;
extern const CommandRow<DUZ_AZU_INQUEST_SECRET_KEY> kSetSecretKey;
extern const CommandRow<> kStreamEncrypt;

enum class InquestFilesUse : std::uint8_t { Delete, Burn };
bool SendInquestFiles(const UserView& user, InquestFilesUse use, const DUZ_AZU_INQUEST_FILES* files);
enum class DiscWriting : std::uint8_t { Start, Stop };
bool SwitchDiscWriting(const UserView& user, DiscWriting which, std::uint32_t word);
bool CheckSecretKey(const UserView& user, DWORD* result);
bool GetEncryptState(const UserView& user, std::uint32_t channel, DWORD* state);

}  // namespace control
