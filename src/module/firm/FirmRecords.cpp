#include "FirmRecords.h"

#include "FirmCommands.h"

#include <ConvertHelpers.h>
#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <memory>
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

// The reply of the get: the output number, then the configuration.
void MapNumberedVideoOutput(FieldMap& wire, firm::NumberedVideoOutput& host) {
    wire.Number(0, host.output);
    wire.Record(kOutputNumberSize, host.config, MapVideoOutput);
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

constexpr std::uint32_t kQatmWire = 4740;
constexpr std::uint32_t kQatmEntryWire = 592;
constexpr std::uint32_t kCmdGetQatmConfig = 0x121022;
constexpr std::uint32_t kCmdSetQatmConfig = 0x121023;

// Entry bytes 24..27 carry nothing; the IPv4 address goes in network order.
void MapQatmEntry(FieldMap& wire, DUZ_AZU_QATM_ENTRY& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Ipv4Text(4, host.sIpV4, FieldMap::Ipv4Order::FirstPartFirst);
    wire.Ipv6Text(8, host.sIpV6);
    wire.Number(28, host.dwValue148);
    wire.Bytes(32, host.byBytes152);
    wire.Number(116, host.dwValue236);
    wire.Number(120, host.dwValue240);
    wire.Bytes(124, host.byBytes244);
    wire.Number(152, host.dwValue272);
    wire.Number(156, host.dwValue276);
    wire.Number(160, host.dwValue280);
    wire.Bytes(164, host.byBytes284);
    wire.Number(180, host.dwValue300);
    wire.Number(184, host.dwValue304);
    wire.Number(188, host.dwValue308);
    wire.Number(192, host.dwValue312);
    wire.Number(196, host.dwValue316);
    wire.Bytes(200, host.byBytes320);
    wire.Number(212, host.dwValue332);
    wire.Number(216, host.dwValue336);
    wire.Number(220, host.dwValue340);
    wire.Bytes(224, host.byBytes344);
    wire.Number(288, host.dwValue408);
    wire.Number(292, host.dwValue412);
    wire.Number(296, host.dwValue416);
    wire.Bytes(300, host.byBytes420);
    wire.Number(348, host.dwValue468);
    wire.Bytes(352, host.byBytes472);
    wire.Number(376, host.dwValue496);
    wire.Number(380, host.dwValue500);
    wire.Number(384, host.dwValue504);
    wire.Bytes(388, host.byBytes508);
    wire.Number(420, host.dwValue540);
    wire.Number(424, host.dwValue544);
    wire.Number(428, host.dwValue548);
    wire.Bytes(432, host.byBytes552);
    wire.Number(448, host.dwValue568);
    wire.Bytes(452, host.byBytes572);
    wire.Number(472, host.dwValue592);
    wire.Bytes(476, host.byBytes596);
    wire.Number(484, host.dwValue604);
    wire.Number(488, host.dwValue608);
    wire.Bytes(492, host.byBytes612);
    wire.Number(508, host.dwValue628);
    wire.Number(512, host.dwValue632);
    wire.Number(516, host.dwValue636);
    wire.Bytes(520, host.byBytes640);
    wire.Number(552, host.dwValue672);
    wire.Number(556, host.dwValue676);
    wire.Number(560, host.dwValue680);
    wire.Number(564, host.dwValue684);
    wire.Bytes(568, host.byBytes688);
    wire.Number(572, host.dwValue692);
    wire.Bytes(576, host.byBytes696);
}

void MapQatm(FieldMap& wire, DUZ_AZU_QATM_CFG& host) {
    wire.Records(4, kQatmEntryWire, host.struEntry, MapQatmEntry);
}

constexpr std::uint32_t kSubStreamWire = 28;  // behind the channel word
constexpr std::uint32_t kCmdSetSubStreamConfig = 0x12100a;
constexpr FieldMap::CodeTable kStreamKinds{.toWire = FieldMap::Swap(0, 1, 3),
                                           .toHost = FieldMap::Swap(1, 0, 1)};

// Block bytes 18..27 are zero.
void MapSubStream(FieldMap& wire, DUZ_AZU_SUBSTREAM_CFG& host) {
    wire.CodeMap(0, host.byStreamKind0, kStreamKinds);
    wire.Bytes(1, host.byBytes1);
    wire.Number(4, host.lBitRate4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.wValue12);
    wire.Bytes(14, host.byBytes14);
}

void ClampSubStreamRate(DUZ_AZU_SUBSTREAM_CFG& host) {
    host.lBitRate4 =
        static_cast<std::int32_t>(ClampCustomBitRate(static_cast<std::uint32_t>(host.lBitRate4)));
}

}  // namespace

namespace firm {

const FieldMapping<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kTriggerAudioMap{
    "trigger-audio", kTriggerAudioWire, kNoLengthWord, MapTriggerAudio, kExactSize, &SendOwnLength};
const CommandRow<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kGetEventTriggerAudioConfig{.command = kCmdGetTriggerAudio,
                                                                              .reply = &kTriggerAudioMap};
const CommandRow<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kSetEventTriggerAudioConfig{.command = kCmdSetTriggerAudio,
                                                                              .send = &kTriggerAudioMap};

const FieldMapping<DUZ_AZU_ARCHIVING_DEVICE_LIST> kArchivingDevicesMap{
    "archiving-devices", kArchivingDevicesWire, kNoLengthWord, MapArchivingDevices};
const CommandRow<DUZ_AZU_ARCHIVING_DEVICE_LIST> kQueryArchivingDevices{.command = kCmdQueryArchivingDevices,
                                                                       .reply = &kArchivingDevicesMap};
const FieldMapping<DUZ_AZU_OEM_EVENT_CFG> kOemEventMap{"oem-event", kOemEventWire, kNoLengthWord,
                                                       MapOemEvent, kExactSize,    &BeforeOemEventWire};
const CommandRow<DUZ_AZU_OEM_EVENT_CFG> kSetOemEventConfig{.command = kCmdSetOemEventConfig,
                                                           .send = &kOemEventMap};
const FieldMapping<DUZ_AZU_ARCHIVE_DEVICE_CFG> kArchiveDeviceMap{"archive-device", kArchiveDeviceWire,
                                                                 kNoLengthWord,    MapArchiveDevice,
                                                                 kExactSize,       &BeforeArchiveDeviceWire};
const CommandRow<DUZ_AZU_ARCHIVE_DEVICE_CFG> kGetArchiveDeviceConfig{.command = kCmdGetArchiveDeviceConfig,
                                                                     .reply = &kArchiveDeviceMap};
const CommandRow<DUZ_AZU_ARCHIVE_DEVICE_CFG> kSetArchiveDeviceConfig{.command = kCmdSetArchiveDeviceConfig,
                                                                     .send = &kArchiveDeviceMap};
const FieldMapping<DUZ_AZU_VIDEO_OUTPUT_CFG> kVideoOutputMap{
    "video-output", kVideoOutputWire, kNoLengthWord, MapVideoOutput, kExactSize, &SendVideoOutputLength};
const CommandRow<DUZ_AZU_VIDEO_OUTPUT_CFG> kSetVideoOutput{
    .command = kCmdSetVideoOutput, .lead = OneShotLead::ChannelWord, .send = &kVideoOutputMap};
const FieldMapping<NumberedVideoOutput> kNumberedVideoOutputMap{
    "numbered-video-output", kOutputNumberSize + kVideoOutputWire, kNoLengthWord, MapNumberedVideoOutput};
const CommandRow<NumberedVideoOutput> kGetVideoOutput{.command = kCmdGetVideoOutput,
                                                      .reply = &kNumberedVideoOutputMap};
// The event asked for is the record's own.
const CommandRow<DUZ_AZU_OEM_EVENT_CFG> kGetOemEventConfig{
    .command = kCmdGetOemEventConfig, .control = OneShotControl::CallWord, .reply = &kOemEventMap};

const FieldMapping<DUZ_AZU_QATM_CFG> kQatmMap{"qatm", kQatmWire, kLengthWord, MapQatm, kAnySize};
const CommandRow<DUZ_AZU_QATM_CFG> kGetQatmConfig{.command = kCmdGetQatmConfig, .reply = &kQatmMap};
const CommandRow<DUZ_AZU_QATM_CFG> kSetQatmConfig{.command = kCmdSetQatmConfig, .send = &kQatmMap};
// The clamped rate is sent from a copy; the caller's record keeps its own.
const FieldMapping<DUZ_AZU_SUBSTREAM_CFG> kSubStreamMap{"sub-stream", kSubStreamWire, kNoLengthWord,
                                                        MapSubStream, kExactSize,     &ClampSubStreamRate};
const CommandRow<DUZ_AZU_SUBSTREAM_CFG> kSetSubStreamConfig{
    .command = kCmdSetSubStreamConfig, .lead = OneShotLead::ChannelWord, .send = &kSubStreamMap};

std::span<const CommandRowEntry> FirmRecordRows() {
    static const CommandRowEntry kRows[] = {
        RowEntry("kGetEventTriggerAudioConfig", kGetEventTriggerAudioConfig),
        RowEntry("kSetEventTriggerAudioConfig", kSetEventTriggerAudioConfig),
        RowEntry("kQueryArchivingDevices", kQueryArchivingDevices),
        RowEntry("kSetOemEventConfig", kSetOemEventConfig),
        RowEntry("kGetArchiveDeviceConfig", kGetArchiveDeviceConfig),
        RowEntry("kSetArchiveDeviceConfig", kSetArchiveDeviceConfig),
        RowEntry("kSetVideoOutput", kSetVideoOutput),
        RowEntry("kGetVideoOutput", kGetVideoOutput),
        RowEntry("kGetOemEventConfig", kGetOemEventConfig),
        RowEntry("kGetQatmConfig", kGetQatmConfig),
        RowEntry("kSetQatmConfig", kSetQatmConfig),
        RowEntry("kSetSubStreamConfig", kSetSubStreamConfig),
        RowEntry("kAddToArchivingJobByFile", kAddToArchivingJobByFile),
        RowEntry("kDeleteArchivingDeviceFiles", kDeleteArchivingDeviceFiles),
        RowEntry("kGetOemConfig", kGetOemConfig),
        RowEntry("kSetOemInfo", kSetOemInfo),
        RowEntry("kGetOemInfo", kGetOemInfo),
    };
    return kRows;
}

}  // namespace firm

bool GetVideoOutput(const UserView& user, DWORD* output, DUZ_AZU_VIDEO_OUTPUT_CFG* config) {
    if (output == nullptr || config == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    auto read = std::make_unique<firm::NumberedVideoOutput>();
    if (!RunCommand(firm::kGetVideoOutput, user, 0, read.get())) return false;
    *output = read->output;
    *config = read->config;
    return true;
}

bool GetOemEventConfig(const UserView& user, DUZ_AZU_OEM_EVENT_CFG* config) {
    if (config == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    return RunCommand(firm::kGetOemEventConfig, user, 0, config, config->byEvent);
}
