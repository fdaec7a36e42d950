#include "DecoderControl.h"

#include "MatrixLayouts.h"

#include <ContentUpload.h>
#include <DateTime.h>
#include <OneShot.h>
#include <SdkLog.h>

#include <span>

namespace decoder {
namespace {

constexpr std::uint32_t kCmdStartDecode = 0x40300;
constexpr std::uint32_t kCmdStopDecode = 0x40301;
constexpr std::uint32_t kCmdDecoderState = 0x40302;
constexpr std::uint32_t kCmdGetDecInfo = 0x40303;
constexpr std::uint32_t kCmdSetDecInfo = 0x40304;
constexpr std::uint32_t kCmdLinkStatus = 0x40305;
constexpr std::uint32_t kCmdSpecialConnection = 0x40306;
constexpr std::uint32_t kCmdControlDecode = 0x40307;
constexpr std::uint32_t kCmdGetTransPorts = 0x40308;
constexpr std::uint32_t kCmdSetTransPorts = 0x40309;
constexpr std::uint32_t kCmdPlaybackControl = 0x4030A;
constexpr std::uint32_t kCmdControlScreen = 0x4030B;
constexpr std::uint32_t kCmdUploadLogo = 0x4053E;
constexpr std::uint32_t kCmdLogoSwitch = 0x40542;

constexpr std::uint32_t kSpecialStart = 1;
constexpr std::uint32_t kSpecialStop = 2;
constexpr std::uint32_t kLogoConnectWaitMs = 48000;
constexpr std::uint32_t kLogoReplyWaitMs = 30000;

DateTime ToDateTime(const DUZ_AZU_DEC_TIME& t) {
    auto w = [](DWORD v) { return static_cast<std::uint32_t>(v); };
    return DateTime{w(t.dwYear), w(t.dwMonth), w(t.dwDay), w(t.dwHour), w(t.dwMinute), w(t.dwSecond)};
}

// Only these fields of the logo's description travel; the rest of its bytes are zero.
void MapLogo(FieldMap& wire, DUZ_AZU_DECODER_LOGO& host) {
    wire.Number(0, host.dwWord0);
    wire.Number(4, host.dwWord4);
    wire.Number(16, host.byByte16);
    wire.Number(17, host.byByte17);
    wire.Number(24, host.dwLogoLength);
}
constexpr FieldMapping<DUZ_AZU_DECODER_LOGO> kLogoMap{"decoder logo", 28, kNoLengthWord, MapLogo};

}  // namespace

const CommandRow<DUZ_AZU_DECODER_START> kStartDecode{
    .command = kCmdStartDecode, .lead = OneShotLead::ChannelWord, .send = &kDecoderStartMap};
const CommandRow<> kStopDecode{.command = kCmdStopDecode, .lead = OneShotLead::ChannelWord};
// A short answer leaves the rest zero.
const CommandRow<DUZ_AZU_DECODER_STATE> kGetDecoderState{.command = kCmdDecoderState,
                                                         .lead = OneShotLead::ChannelWord,
                                                         .reply = &kDecoderStateMap,
                                                         .shortReplyZeroed = true};
const CommandRow<DUZ_AZU_DECODER_INFO> kGetDecInfo{
    .command = kCmdGetDecInfo, .lead = OneShotLead::ChannelWord, .reply = &kDecoderInfoMap};
const CommandRow<DUZ_AZU_DECODER_INFO> kSetDecInfo{
    .command = kCmdSetDecInfo, .lead = OneShotLead::ChannelWord, .send = &kDecoderInfoMap};
const CommandRow<DUZ_AZU_DECODER_LINKS> kGetLinkStatus{
    .command = kCmdLinkStatus, .lead = OneShotLead::ChannelWord, .reply = &kDecoderLinksMap};
const CommandRow<DUZ_AZU_DECODER_TRANSPORTS> kGetTransPorts{.command = kCmdGetTransPorts,
                                                            .reply = &kDecoderTransportMap};
const CommandRow<DUZ_AZU_DECODER_TRANSPORTS> kSetTransPorts{.command = kCmdSetTransPorts,
                                                            .send = &kDecoderTransportMap};
const CommandRow<DUZ_AZU_DECODER_SOURCE> kStartSpecialConnection{.command = kCmdSpecialConnection,
                                                                 .lead = OneShotLead::ChannelWord,
                                                                 .control = OneShotControl::RowWord,
                                                                 .word = kSpecialStart,
                                                                 .send = &kDecoderSourceMap};
const CommandRow<DUZ_AZU_DECODER_SOURCE> kStopSpecialConnection{.command = kCmdSpecialConnection,
                                                                .lead = OneShotLead::ChannelWord,
                                                                .control = OneShotControl::RowWord,
                                                                .word = kSpecialStop,
                                                                .send = &kDecoderSourceMap};
const CommandRow<> kControlDecode{
    .command = kCmdControlDecode, .lead = OneShotLead::ChannelWord, .control = OneShotControl::CallWord};
const CommandRow<> kControlScreen{
    .command = kCmdControlScreen, .lead = OneShotLead::ChannelWord, .control = OneShotControl::CallWord};
const CommandRow<> kLogoSwitch{
    .command = kCmdLogoSwitch, .lead = OneShotLead::ChannelByte, .control = OneShotControl::CallWord};
// The device's answer goes to the caller as it came.
const CommandRow<DUZ_AZU_DECODER_PLAYBACK> kPlaybackControl{.command = kCmdPlaybackControl,
                                                            .lead = OneShotLead::ChannelWord,
                                                            .control = OneShotControl::CallWord,
                                                            .send = &kDecoderPlaybackMap,
                                                            .replyBytes = ReplyBytes::Copied};
// The request that opens the logo's upload; the picture follows as content.
const CommandRow<DUZ_AZU_DECODER_LOGO> kUploadLogo{
    .command = kCmdUploadLogo, .lead = OneShotLead::ChannelByte, .send = &kLogoMap};

std::span<const CommandRowEntry> DecoderRows() {
    static const CommandRowEntry kRows[] = {
        RowEntry("kStartDecode", kStartDecode),
        RowEntry("kStopDecode", kStopDecode),
        RowEntry("kGetDecoderState", kGetDecoderState),
        RowEntry("kGetDecInfo", kGetDecInfo),
        RowEntry("kSetDecInfo", kSetDecInfo),
        RowEntry("kGetLinkStatus", kGetLinkStatus),
        RowEntry("kGetTransPorts", kGetTransPorts),
        RowEntry("kSetTransPorts", kSetTransPorts),
        RowEntry("kStartSpecialConnection", kStartSpecialConnection),
        RowEntry("kStopSpecialConnection", kStopSpecialConnection),
        RowEntry("kControlDecode", kControlDecode),
        RowEntry("kControlScreen", kControlScreen),
        RowEntry("kLogoSwitch", kLogoSwitch),
        RowEntry("kPlaybackControl", kPlaybackControl),
        RowEntry("kUploadLogo", kUploadLogo),
    };
    return kRows;
}

bool PlaybackControl(const UserView& user, std::uint32_t channel, std::uint32_t code, std::uint32_t value,
                     DWORD* out, const DUZ_AZU_DECODER_PLAYBACK* playback) {
    if (!playback) return Fail(DUZ_AZU_ERR_PARAMETER);
    // By file the bytes after the mode are a name: only a playback by time has dates to check.
    if (playback->wPlayMode == DUZ_AZU_DEC_PLAY_BY_TIME) {
        const DateTime start = ToDateTime(playback->uPlay.struByTime.struStartTime);
        const DateTime stop = ToDateTime(playback->uPlay.struByTime.struStopTime);
        if (CheckDateTimeRange(&start, &stop) != 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    const std::uint32_t words[] = {code, value};
    CommandCall<DUZ_AZU_DECODER_PLAYBACK> call{.channel = channel,
                                               // The send map only reads the record.
                                               .record = const_cast<DUZ_AZU_DECODER_PLAYBACK*>(playback),
                                               .control = words};
    if (out) call.replyBuffer = std::span(reinterpret_cast<std::uint8_t*>(out), sizeof *out);
    return RunCommand(kPlaybackControl, user, call);
}

bool UploadLogo(const UserView& view, std::uint32_t channel, const DUZ_AZU_DECODER_LOGO* logo,
                const char* data) {
    if (!logo || !data) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest request;
    // The send map only reads the record.
    const CommandCall<DUZ_AZU_DECODER_LOGO> call{.channel = channel,
                                                 .record = const_cast<DUZ_AZU_DECODER_LOGO*>(logo)};
    if (!BuildCommandRequest(kUploadLogo, call, request)) return false;
    ContentUpload upload;
    upload.command = kUploadLogo.command;
    upload.request = request.Bytes();
    upload.content = std::span(reinterpret_cast<const std::uint8_t*>(data), logo->dwLogoLength);
    upload.connectWaitMs = kLogoConnectWaitMs;
    upload.replyWaitMs = kLogoReplyWaitMs;
    upload.repeatAfterLogon = false;
    if (!RunContentUpload(view, upload)) {
        SDK_LOG_ERR("UploadLogo SimpleCommandToDvr failed, id: %d, chan : %u!", view.id, channel);
        return false;
    }
    SDK_LOG_DBG("UploadLogo SimpleCommandToDvr, id: %d, chan : %u!", view.id, channel);
    return true;
}

}  // namespace decoder
