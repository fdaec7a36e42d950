// The inquest recorder's commands, each a row; the file lists check their count before their row
// runs. Each gives true, or false with the last error set.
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

// The inquest commands, one row each: the scheme get and set, the disc writer's state, the
// picture-in-picture get and set, the key set, the stream cipher switch (the channel word, then
// the call's switch word), the file lists to delete or burn, the disc writing's start and stop
// (the call's word as it lies in memory), and the two answer words: the key check's and the
// channel's encrypt state.
struct InquestRows {
    CommandRow<DUZ_AZU_INQUEST_CDRW_SCHEME> getCdrwScheme, setCdrwScheme;
    CommandRow<DUZ_AZU_INQUEST_CDW_STATUS> getCdwState;
    CommandRow<DUZ_AZU_INQUEST_PIP_STATUS> getPipStatus, setPipStatus;
    CommandRow<DUZ_AZU_INQUEST_SECRET_KEY> setSecretKey;
    CommandRow<> streamEncrypt;
    CommandRow<DUZ_AZU_INQUEST_FILES> deleteFiles, burnFiles;
    CommandRow<DWORD> startCdw, stopCdw;
    CommandRow<DWORD> checkSecretKey, encryptState;
};
extern const InquestRows kInquest;

// A file list through its row (deleteFiles or burnFiles): 17 for a null list or a count outside
// 1..20, nothing sent then.
bool SendInquestFiles(const CommandRow<DUZ_AZU_INQUEST_FILES>& row, const UserView& user,
                      DUZ_AZU_INQUEST_FILES* files);

}  // namespace control
