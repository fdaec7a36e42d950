// One firm's recorder commands whose request and reply are big-endian words: each is a command
// row with its word list (how many words go out and come back).
#pragma once

#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>
#include <span>

namespace firm {
extern const CommandRow<> kSetEventMask;
extern const CommandRow<> kGetEventMask;
extern const CommandRow<> kGetDvrRecordingState;
extern const CommandRow<> kSetOemEvent;
extern const CommandRow<> kGetOemEvent;
extern const CommandRow<> kCreateArchivingJob;
extern const CommandRow<> kAddToArchivingJobByTime;
extern const CommandRow<> kStartArchivingJob;
extern const CommandRow<> kGetArchivingJobStatus;
extern const CommandRow<> kDeleteEventTriggerAudioFile;
extern const CommandRow<> kFormatArchivingDevice;
extern const CommandRow<> kQueryArchivingDeviceSpace;
extern const CommandRow<> kQueryArchivingDeviceLastJob;
extern const CommandRow<> kSetAlarmInput;
extern const CommandRow<> kGetVideoSaveDays;
extern const CommandRow<> kSetVideoSaveDays;
extern const CommandRow<> kGetSearchSensitivity;
extern const CommandRow<> kSetSearchSensitivity;
extern const CommandRow<> kRefreshHdIndex;
// Every row above, for the tests and the fuzz target.
std::span<const CommandRow<>* const> FirmWordRows();

// An archiving job's file name, and an archiving device's value and path, in fields of their own
// length.
struct JobFileName {
    std::uint8_t name[32];
};
struct ArchivePath {
    std::uint8_t value[4];
    std::uint8_t path[260];
};
extern const FieldMapping<JobFileName> kJobFileNameMap;
extern const CommandRow<JobFileName> kAddToArchivingJobByFile;
extern const FieldMapping<ArchivePath> kArchivePathMap;
extern const CommandRow<ArchivePath> kDeleteArchivingDeviceFiles;
// The OEM configuration and information, their bytes as they stand; listed in FirmRecordRows().
extern const CommandRow<> kGetOemConfig;
extern const CommandRow<> kSetOemInfo;
extern const CommandRow<> kGetOemInfo;
}  // namespace firm

// Adds a time span to an archiving job: the job, a device value, and the six start and six end
// words (year, month, day, hour, minute, second; both required), all sent big-endian.
bool AddToArchivingJobByTime(const UserView& user, std::uint32_t job, std::uint32_t value, const DWORD* start,
                             const DWORD* end);

// Adds the file `name` (at most 32 characters, else 17) to an archiving job.
bool AddToArchivingJobByFile(const UserView& user, std::uint32_t job, const char* name);
// Deletes the files under `path` (at most 260 characters, else 17) on an archiving device; value
// travels as it stands.
bool DeleteArchivingDeviceFiles(const UserView& user, std::uint32_t device, std::uint32_t value,
                                const char* path);
// The OEM configuration as the device sends it into buffer, which must hold 65536 bytes (else
// 43, nothing sent); the rest of the buffer is zeroed.
bool GetOemConfig(const UserView& user, void* buffer, std::uint32_t size);
// Sends length bytes of OEM information behind their length word; 17 for a length whose body
// would not fit 32 bits.
bool SetOemInfo(const UserView& user, const void* data, std::uint32_t length);
// The OEM information into buffer and its length into *returned; 43 when it does not fit (the
// length is still given).
bool GetOemInfo(const UserView& user, void* buffer, std::uint32_t size, DWORD* returned);
