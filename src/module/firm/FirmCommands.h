// One firm's recorder commands whose request and reply are big-endian words: each is a row of
// the device command and how many words go out and come back.
#pragma once

#include <DeviceExchange.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKDefs.h>

#include <cstdint>
#include <span>

struct FirmWordRow {
    std::uint32_t command;
    std::uint8_t inWords;   // words sent, from the call's values, big-endian
    std::uint8_t outWords;  // words read back into the call's outputs
    // Reply words from this index on keep their bytes as they came (no byte swap).
    std::uint8_t rawFrom = 0xFF;
};

namespace firm {
extern const FirmWordRow kSetEventMask;
extern const FirmWordRow kGetEventMask;
extern const FirmWordRow kGetDvrRecordingState;
extern const FirmWordRow kSetOemEvent;
extern const FirmWordRow kGetOemEvent;
extern const FirmWordRow kCreateArchivingJob;
extern const FirmWordRow kAddToArchivingJobByTime;
extern const FirmWordRow kStartArchivingJob;
extern const FirmWordRow kGetArchivingJobStatus;
extern const FirmWordRow kDeleteEventTriggerAudioFile;
extern const FirmWordRow kFormatArchivingDevice;
extern const FirmWordRow kQueryArchivingDeviceSpace;
extern const FirmWordRow kQueryArchivingDeviceLastJob;
extern const FirmWordRow kSetAlarmInput;
extern const FirmWordRow kGetVideoSaveDays;
extern const FirmWordRow kSetVideoSaveDays;
extern const FirmWordRow kGetSearchSensitivity;
extern const FirmWordRow kSetSearchSensitivity;
extern const FirmWordRow kRefreshHdIndex;
// Every row above, for the tests and the fuzz target.
std::span<const FirmWordRow* const> FirmWordRows();
}  // namespace firm

// Sends the row's words from in and reads its reply words into out (a short reply leaves the
// missing words 0). in and out must hold the row's counts. False with the exchange's error, or
// 17 when a span is short.
bool RunFirmWords(const UserView& user, const FirmWordRow& row, std::span<const std::uint32_t> in,
                  std::span<std::uint32_t> out);

// The row's reply words from reply into out (at most out's size; missing words 0).
void ReadFirmWords(const FirmWordRow& row, const DeviceReply& reply, std::span<std::uint32_t> out);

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
