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

constexpr std::uint32_t kOemEventWire = 624;
constexpr std::uint32_t kFlagMaskBytes = 12;  // 96 one-byte flags as bits
constexpr std::uint32_t kCmdSetOemEventConfig = 0x121017;
constexpr std::uint32_t kCmdGetOemEventConfig = 0x121018;

// Device bytes 39 and 56..59 carry nothing.
void MapOemEvent(FieldMap& wire, DUZ_AZU_OEM_EVENT_CFG& host) {
    wire.Number(0, host.dwLength);
    wire.Bytes(4, host.byData4);
    wire.Number(36, host.byEvent);
    wire.Number(37, host.byValue37);
    wire.Number(38, host.byValue38);
    wire.Number(40, host.dwValue40);
    wire.FlagBits(44, host.byFlags, kFlagMaskBytes);
    wire.Number(60, host.byValue140);
    wire.Bytes(61, host.byData141);
    wire.Number(63, host.byValue143);
    wire.Bytes(64, host.byData144);
    wire.Number(320, host.dwValue400);
    wire.Number(324, host.dwValue404);
    wire.Bytes(328, host.byData408);
    wire.Number(332, host.dwValue412);
    wire.Bytes(336, host.byData416);
    wire.Numbers(432, host.wValues512);
    wire.Bytes(496, host.byData576);
}

// A set states the device's length and sends a flag's bit only when bit 0 of its byte is set.
void BeforeOemEventWire(DUZ_AZU_OEM_EVENT_CFG& host) {
    host.dwLength = kOemEventWire;
    for (std::uint8_t& flag : host.byFlags) flag &= 1u;
}

constexpr std::uint32_t kArchiveDeviceWire = 604;
constexpr std::uint32_t kArchiveEntryWire = 24;
constexpr std::uint32_t kCmdGetArchiveDeviceConfig = 0x121020;
constexpr std::uint32_t kCmdSetArchiveDeviceConfig = 0x121021;

// Device bytes 16..19 of an entry carry nothing.
void MapArchiveEntry(FieldMap& wire, DUZ_AZU_ARCHIVE_DEVICE_ENTRY& host) {
    wire.Number(0, host.dwValue);
    wire.FlagBits(4, host.byFlags, kFlagMaskBytes);
    wire.Number(20, host.byValue100);
    wire.Bytes(21, host.byData101);
    wire.Number(23, host.byValue103);
}

void MapArchiveDevice(FieldMap& wire, DUZ_AZU_ARCHIVE_DEVICE_CFG& host) {
    wire.Bytes(0, host.byData0);
    wire.Records(68, kArchiveEntryWire, host.struEntry, MapArchiveEntry);
    wire.Numbers(188, host.dwValues588);
    wire.Number(444, host.dwValue844);
    wire.Bytes(448, host.byData848);
    wire.Number(464, host.dwValue864);
    wire.Number(468, host.dwValue868);
    wire.Bytes(472, host.byData872);
    wire.Numbers(536, host.dwValues936);
    wire.Bytes(588, host.byData988);
    wire.Number(600, host.dwValue1000);
}

// A flag's bit is sent only when bit 0 of its byte is set.
void BeforeArchiveDeviceWire(DUZ_AZU_ARCHIVE_DEVICE_CFG& host) {
    for (DUZ_AZU_ARCHIVE_DEVICE_ENTRY& entry : host.struEntry)
        for (std::uint8_t& flag : entry.byFlags) flag &= 1u;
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
const FieldMapping<DUZ_AZU_OEM_EVENT_CFG> kOemEventMap{"oem-event", kOemEventWire, kNoLengthWord,
                                                       MapOemEvent, kExactSize,    &BeforeOemEventWire};
const OneShotRow<DUZ_AZU_OEM_EVENT_CFG> kSetOemEventConfig{.command = kCmdSetOemEventConfig,
                                                           .send = &kOemEventMap};
const FieldMapping<DUZ_AZU_ARCHIVE_DEVICE_CFG> kArchiveDeviceMap{"archive-device", kArchiveDeviceWire,
                                                                 kNoLengthWord,    MapArchiveDevice,
                                                                 kExactSize,       &BeforeArchiveDeviceWire};
const OneShotRow<DUZ_AZU_ARCHIVE_DEVICE_CFG> kGetArchiveDeviceConfig{.command = kCmdGetArchiveDeviceConfig,
                                                                     .reply = &kArchiveDeviceMap};
const OneShotRow<DUZ_AZU_ARCHIVE_DEVICE_CFG> kSetArchiveDeviceConfig{.command = kCmdSetArchiveDeviceConfig,
                                                                     .send = &kArchiveDeviceMap};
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

bool GetOemEventConfig(const UserView& user, DUZ_AZU_OEM_EVENT_CFG* config) {
    if (config == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest request;
    request.Word(config->byEvent);
    DeviceReply reply;
    if (!OneShotExchange(user.id, kCmdGetOemEventConfig, request, reply)) return false;
    return ReadReply(reply, firm::kOemEventMap, *config);
}
