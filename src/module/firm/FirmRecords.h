// The firm's configuration records in their wire forms, and the one-shot rows that carry them.
#pragma once

#include <CommandRowList.h>
#include <FieldMap.h>
#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKFirm.h>

namespace firm {
extern const FieldMapping<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kTriggerAudioMap;
extern const CommandRow<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kGetEventTriggerAudioConfig;
extern const CommandRow<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kSetEventTriggerAudioConfig;
extern const FieldMapping<DUZ_AZU_ARCHIVING_DEVICE_LIST> kArchivingDevicesMap;
extern const CommandRow<DUZ_AZU_ARCHIVING_DEVICE_LIST> kQueryArchivingDevices;
extern const FieldMapping<DUZ_AZU_OEM_EVENT_CFG> kOemEventMap;
extern const CommandRow<DUZ_AZU_OEM_EVENT_CFG> kSetOemEventConfig;
extern const FieldMapping<DUZ_AZU_ARCHIVE_DEVICE_CFG> kArchiveDeviceMap;
extern const CommandRow<DUZ_AZU_ARCHIVE_DEVICE_CFG> kGetArchiveDeviceConfig;
extern const CommandRow<DUZ_AZU_ARCHIVE_DEVICE_CFG> kSetArchiveDeviceConfig;
extern const FieldMapping<DUZ_AZU_VIDEO_OUTPUT_CFG> kVideoOutputMap;
extern const CommandRow<DUZ_AZU_VIDEO_OUTPUT_CFG> kSetVideoOutput;
// The get's reply: the output number, then the configuration.
struct NumberedVideoOutput {
    DWORD output;
    DUZ_AZU_VIDEO_OUTPUT_CFG config;
};
extern const FieldMapping<NumberedVideoOutput> kNumberedVideoOutputMap;
extern const CommandRow<NumberedVideoOutput> kGetVideoOutput;
extern const CommandRow<DUZ_AZU_OEM_EVENT_CFG> kGetOemEventConfig;
extern const FieldMapping<DUZ_AZU_QATM_CFG> kQatmMap;
extern const CommandRow<DUZ_AZU_QATM_CFG> kGetQatmConfig;
extern const CommandRow<DUZ_AZU_QATM_CFG> kSetQatmConfig;
extern const FieldMapping<DUZ_AZU_SUBSTREAM_CFG> kSubStreamMap;
extern const CommandRow<DUZ_AZU_SUBSTREAM_CFG> kSetSubStreamConfig;
// Every row above and the firm's rows of FirmCommands.h that are not word rows, for the row walk
// and the fuzz target.
std::span<const CommandRowEntry> FirmRecordRows();
}  // namespace firm

// The device's video output: the number that leads the reply, then its configuration. False
// with 17 for a missing output, 6 for a short reply (both left), or the exchange's error.
bool GetVideoOutput(const UserView& user, DWORD* output, DUZ_AZU_VIDEO_OUTPUT_CFG* config);

// The configuration of the event config->byEvent into config. False with 17 for a missing
// record, 6 for a short reply (the record left), or the exchange's error.
bool GetOemEventConfig(const UserView& user, DUZ_AZU_OEM_EVENT_CFG* config);
