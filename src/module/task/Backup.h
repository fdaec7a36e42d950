// The backup on the device: recordings chosen by file name or by time, or pictures. One progress
// task whose command and body depend on what is backed up; the device reports its status on the
// task's link until a final status (100, 101, 400..600) or a lost link (400, exception 0x8014).
#pragma once

#include "TaskEngine.h"

#include <zentnetsdk/ZentNetSDKMaintenance.h>

#include <cstdint>

extern const TaskMember kBackupByNameMember;
extern const TaskMember kBackupByTimeMember;
extern const TaskMember kBackupPictureMember;

using CBackupEngine = CTaskEngine<kModuleBackup, kBackupByNameMember>;

// True when the block's start and stop name real moments, the start not after the stop.
bool BackupTimeRangeValid(const DUZ_AZU_BACKUP_TIME_PARAM& block);

// Each converts the block into its device body and starts the backup: the handle, or -1 with
// the last error (17 for a count above the limit or a block that cannot be converted, nothing
// sent; 41 when no request buffer can be had).
int StartBackupByName(std::int32_t userId, const DUZ_AZU_BACKUP_NAME_PARAM& block, std::int32_t* handle);
int StartBackupByTime(std::int32_t userId, const DUZ_AZU_BACKUP_TIME_PARAM& block, std::int32_t* handle);
int StartBackupPicture(std::int32_t userId, const DUZ_AZU_BACKUP_PICTURE_PARAM& block, std::int32_t* handle);
