// One firm's recorder commands whose request and reply are big-endian words: each is a row of
// the device command and how many words go out and come back.
#pragma once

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
}  // namespace firm

// Sends the row's words from in and reads its reply words into out (a short reply leaves the
// missing words 0). in and out must hold the row's counts. False with the exchange's error, or
// 17 when a span is short.
bool RunFirmWords(const UserView& user, const FirmWordRow& row, std::span<const std::uint32_t> in,
                  std::span<std::uint32_t> out);

// Adds a time span to an archiving job: the job, a device value, and the six start and six end
// words (year, month, day, hour, minute, second; both required), all sent big-endian.
bool AddToArchivingJobByTime(const UserView& user, std::uint32_t job, std::uint32_t value, const DWORD* start,
                             const DWORD* end);
