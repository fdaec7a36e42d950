#include "FirmRecords.h"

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

}  // namespace

namespace firm {

const FieldMapping<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kTriggerAudioMap{
    "trigger-audio", kTriggerAudioWire, kNoLengthWord, MapTriggerAudio, kExactSize, &SendOwnLength};
const OneShotRow<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kGetEventTriggerAudioConfig{.command = kCmdGetTriggerAudio,
                                                                             .reply = &kTriggerAudioMap};
const OneShotRow<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG> kSetEventTriggerAudioConfig{.command = kCmdSetTriggerAudio,
                                                                             .send = &kTriggerAudioMap};

}  // namespace firm
