#include "FirmRecords.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <span>

namespace {

constexpr std::uint32_t kTriggerAudioWire = 844;
constexpr std::uint32_t kCmdSetTriggerAudio = 0x121013;
constexpr std::uint32_t kCmdGetTriggerAudio = 0x121014;

// The length word travels as the device sent it; a set always states the record's own length.
void MapTriggerAudio(FieldMap& wire, DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG& host) {
    wire.Number(0, host.dwLength);
    wire.Number(4, host.dwValue1);
    wire.Number(8, host.dwValue2);
    wire.Bytes(12, host.byEntries);
    wire.Bytes(588, host.byTail);
}

void SendOwnLength(DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG& host) {
    host.dwLength = kTriggerAudioWire;
}

constexpr std::uint32_t kVideoOutputWire = 288;  // behind the output number
constexpr std::uint32_t kOutputNumberSize = 4;
constexpr std::uint32_t kCmdSetVideoOutput = 0x121003;
constexpr std::uint32_t kCmdGetVideoOutput = 0x121004;

void MapVideoOutput(FieldMap& wire, DUZ_AZU_VIDEO_OUTPUT_CFG& host) {
    wire.Number(0, host.dwLength);
    wire.Number(4, host.byValue4);
    wire.Number(5, host.byValue5);
    wire.Number(6, host.wValue6);
    wire.Bytes(8, host.byData);
    wire.Bytes(264, host.byTail);
}

void SendVideoOutputLength(DUZ_AZU_VIDEO_OUTPUT_CFG& host) {
    host.dwLength = kVideoOutputWire;
}

constexpr std::uint32_t kArchivingDevicesWire = 1284;
constexpr std::uint32_t kArchivingDeviceWire = 20;
constexpr std::uint32_t kCmdQueryArchivingDevices = 0x12100d;

void MapArchivingDevice(FieldMap& wire, DUZ_AZU_ARCHIVING_DEVICE& host) {
    wire.Numbers(0, host.dwValue);
}

void MapArchivingDevices(FieldMap& wire, DUZ_AZU_ARCHIVING_DEVICE_LIST& host) {
    wire.Bytes(0, host.byHead);
    wire.Records(4, kArchivingDeviceWire, host.struDevice, MapArchivingDevice);
}

}  // namespace

namespace firm {

const FieldMapping<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kTriggerAudioMap{
    "trigger-audio", kTriggerAudioWire, kNoLengthWord, MapTriggerAudio, kExactSize, &SendOwnLength};
const OneShotRow<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kGetEventTriggerAudioConfig{.command = kCmdGetTriggerAudio,
                                                                              .reply = &kTriggerAudioMap};
const OneShotRow<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kSetEventTriggerAudioConfig{.command = kCmdSetTriggerAudio,
                                                                              .send = &kTriggerAudioMap};

const FieldMapping<DUZ_AZU_ARCHIVING_DEVICE_LIST> kArchivingDevicesMap{
    "archiving-devices", kArchivingDevicesWire, kNoLengthWord, MapArchivingDevices};
const OneShotRow<DUZ_AZU_ARCHIVING_DEVICE_LIST> kQueryArchivingDevices{.command = kCmdQueryArchivingDevices,
                                                                       .reply = &kArchivingDevicesMap};
const FieldMapping<DUZ_AZU_VIDEO_OUTPUT_CFG> kVideoOutputMap{
    "video-output", kVideoOutputWire, kNoLengthWord, MapVideoOutput, kExactSize, &SendVideoOutputLength};
const OneShotRow<DUZ_AZU_VIDEO_OUTPUT_CFG> kSetVideoOutput{
    .command = kCmdSetVideoOutput, .lead = OneShotLead::ChannelWord, .send = &kVideoOutputMap};

}  // namespace firm

bool GetVideoOutput(const UserView& user, DWORD* output, DUZ_AZU_VIDEO_OUTPUT_CFG* config) {
    if (output == nullptr || config == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!OneShotExchange(user.id, kCmdGetVideoOutput, COneShotRequest{}, reply)) return false;
    if (reply.body.size() < kOutputNumberSize + kVideoOutputWire) return Fail(DUZ_AZU_ERR_VERSION);
    DUZ_AZU_VIDEO_OUTPUT_CFG read{};
    const auto body = std::span<const std::uint8_t>(reply.body).subspan(kOutputNumberSize);
    if (!FailMapping(MapToHost(firm::kVideoOutputMap, body, read))) return false;
    *output = zrt::LoadU32Be(reply.body.data());
    *config = read;
    return true;
}
