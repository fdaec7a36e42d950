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

// The commands whose records go or come whole, one row each: the scheme get and set, the disc
// writer's state, the picture-in-picture get and set, the key set, and the stream cipher switch
// (the channel word, then the call's switch word).
struct InquestRows {
    CommandRow<DUZ_AZU_INQUEST_CDRW_SCHEME> getCdrwScheme, setCdrwScheme;
    CommandRow<DUZ_AZU_INQUEST_CDW_STATUS> getCdwState;
    CommandRow<DUZ_AZU_INQUEST_PIP_STATUS> getPipStatus, setPipStatus;
    CommandRow<DUZ_AZU_INQUEST_SECRET_KEY> setSecretKey;
    CommandRow<> streamEncrypt;
};
extern const InquestRows kInquest;

enum class InquestFilesUse : std::uint8_t { Delete, Burn };
bool SendInquestFiles(const UserView& user, InquestFilesUse use, const DUZ_AZU_INQUEST_FILES* files);
enum class DiscWriting : std::uint8_t { Start, Stop };
bool SwitchDiscWriting(const UserView& user, DiscWriting which, std::uint32_t word);
bool CheckSecretKey(const UserView& user, DWORD* result);
bool GetEncryptState(const UserView& user, std::uint32_t channel, DWORD* state);

}  // namespace control
