#include "MatrixLayouts.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace {

constexpr auto kLastFirst = FieldMap::Ipv4Order::LastPartFirst;

void MapTime(FieldMap& w, DUZ_AZU_DEC_TIME& h) {
    w.Number(0, h.dwYear);
    w.Number(4, h.dwMonth);
    w.Number(8, h.dwDay);
    w.Number(12, h.dwHour);
    w.Number(16, h.dwMinute);
    w.Number(20, h.dwSecond);
}

void MapSource(FieldMap& w, DUZ_AZU_DECODER_SOURCE& h) {
    w.Ipv4Text(0, h.sDeviceIP, kLastFirst);
    w.Number(4, h.wDevicePort);
    w.Number(6, h.byByte66);
    w.Number(7, h.byByte67);
    w.Bytes(8, h.sBlock18);
    w.Bytes(40, h.sBlock50);
    w.Number(56, h.byByte68);
}

void MapChannel(FieldMap& w, DUZ_AZU_DECODER_CHANNEL& h) {
    w.Number(0, h.byByte0);
    w.Number(1, h.byByte282);
    w.Number(2, h.byByte283);
    w.Records(4, 72, h.struSource, MapSource);
}

void MapInfo(FieldMap& w, DUZ_AZU_DECODER_INFO& h) {
    w.Number(4, h.dwWord4);
    w.Records(8, 308, h.struChannel, MapChannel);
}

void MapTransport(FieldMap& w, DUZ_AZU_DECODER_TRANSPORT& h) {
    w.Number(0, h.dwWord0);
    w.Ipv4Text(4, h.sIP, kLastFirst);
    w.Number(8, h.wPort20);
    w.Number(10, h.wPort22);
}

void MapTransports(FieldMap& w, DUZ_AZU_DECODER_TRANSPORTS& h) {
    w.Records(4, 16, h.struPort, MapTransport);
}

void MapPlayTime(FieldMap& w, DUZ_AZU_DEC_PLAY_TIME& h) {
    w.Number(0, h.dwWord24);
    w.Bytes(4, h.sBlock28);
    w.Bytes(36, h.sBlock60);
    w.Record(52, h.struStartTime, MapTime);
    w.Record(76, h.struStopTime, MapTime);
}

void MapPlayback(FieldMap& w, DUZ_AZU_DECODER_PLAYBACK& h) {
    w.Ipv4Text(4, h.sDeviceIP, kLastFirst);
    w.Number(8, h.wDevicePort);
    w.Number(10, h.wPlayMode);
    // Read going in, written just before coming out: the mode chooses the rest.
    if (h.wPlayMode == DUZ_AZU_DEC_PLAY_BY_FILE)
        w.Bytes(12, h.uPlay.sFileName);
    else if (h.wPlayMode == DUZ_AZU_DEC_PLAY_BY_TIME)
        w.Record(12, h.uPlay.struByTime, MapPlayTime);
}

void MapLinkTime(FieldMap& w, DUZ_AZU_DEC_LINK_TIME& h) {
    w.Number(0, h.dwWord28);
    w.Bytes(4, h.sBlock32);
    w.Bytes(36, h.sBlock64);
    w.Record(52, h.struStartTime, MapTime);
    w.Record(76, h.struStopTime, MapTime);
}

void MapLink(FieldMap& w, DUZ_AZU_DECODER_LINK& h) {
    w.Number(0, h.dwLinkMode);
    w.Ipv4Text(4, h.sDeviceIP, kLastFirst);
    w.Number(8, h.wDevicePort);
    w.Number(10, h.byByte22);
    w.Number(11, h.byByte23);
    w.Number(12, h.dwWord24);
    switch (h.dwLinkMode) {
    case 1:
    case 2:
        w.Bytes(16, h.uLink.struStream.sBlock28);
        w.Bytes(48, h.uLink.struStream.sBlock60);
        break;
    case 3:
        w.Bytes(16, h.uLink.sFileName);
        break;
    case 4:
        w.Record(16, h.uLink.struByTime, MapLinkTime);
        break;
    default:
        break;
    }
}

void MapLinks(FieldMap& w, DUZ_AZU_DECODER_LINKS& h) {
    w.Records(4, 116, h.struLink, MapLink);
}

void MapStart(FieldMap& w, DUZ_AZU_DECODER_START& h) {
    w.Bytes(0, h.byBlock0);
    w.Number(50, h.wWord50);
    w.Bytes(52, h.byBlock52);
}

void MapState(FieldMap& w, DUZ_AZU_DECODER_STATE& h) {
    w.Bytes(0, h.byBlock0);
    w.Number(50, h.wWord50);
    w.Number(52, h.dwWord52);
    w.Bytes(56, h.byBlock56);
}

template <typename Host>
int Convert(const FieldMapping<Host>& mapping, std::uint8_t* device, void* host, int direction) {
    if (!device || !host) {
        SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
        return -1;
    }
    Host& h = *static_cast<Host*>(host);
    const FieldMapResult r =
        direction == 0 ? MapToWire(mapping, h, std::span<std::uint8_t>(device, mapping.wireSize))
                       : MapToHost(mapping, std::span<const std::uint8_t>(device, mapping.wireSize), h);
    if (r == FieldMapResult::Ok) return 0;
    SdkSetLastError(DUZ_AZU_ERR_VERSION);
    return -1;
}

}  // namespace

const FieldMapping<DUZ_AZU_DECODER_SOURCE> kDecoderSourceMap{"decoder source", 72, kNoLengthWord, MapSource};
const FieldMapping<DUZ_AZU_DECODER_INFO> kDecoderInfoMap{"decoder info", 1256, kLengthWord, MapInfo};
const FieldMapping<DUZ_AZU_DECODER_TRANSPORTS> kDecoderTransportMap{"decoder ports", 36, kLengthWord,
                                                                    MapTransports};
const FieldMapping<DUZ_AZU_DECODER_PLAYBACK> kDecoderPlaybackMap{"decoder playback", 112, kLengthWord,
                                                                 MapPlayback};
const FieldMapping<DUZ_AZU_DECODER_LINKS> kDecoderLinksMap{"decoder links", 468, kLengthWord, MapLinks};
const FieldMapping<DUZ_AZU_DECODER_START> kDecoderStartMap{"decoder start", 56, kNoLengthWord, MapStart};
const FieldMapping<DUZ_AZU_DECODER_STATE> kDecoderStateMap{"decoder state", 60, kNoLengthWord, MapState};

int ConvertMatrixDecodeStruct(std::uint32_t id, std::uint8_t* device, void* host, int direction) {
    switch (id) {
    case kConvDecoderInfo:
        return Convert(kDecoderInfoMap, device, host, direction);
    case kConvDecoderTransport:
        return Convert(kDecoderTransportMap, device, host, direction);
    case kConvDecoderPlayback:
        return Convert(kDecoderPlaybackMap, device, host, direction);
    case kConvDecoderSource:
        return Convert(kDecoderSourceMap, device, host, direction);
    case kConvDecoderLinks:
        return Convert(kDecoderLinksMap, device, host, direction);
    default:
        return -1;
    }
}
