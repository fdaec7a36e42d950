#include "MatrixLayouts.h"

#include <GlobalCtrl.h>
#include <TimeWords.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>

namespace {

constexpr auto kLastFirst = FieldMap::Ipv4Order::LastPartFirst;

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
    w.Record(52, h.struStartTime, MapTimeWords);
    w.Record(76, h.struStopTime, MapTimeWords);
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
    w.Record(52, h.struStartTime, MapTimeWords);
    w.Record(76, h.struStopTime, MapTimeWords);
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
    if (!device || !host) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    Host& h = *static_cast<Host*>(host);
    const FieldMapResult r =
        direction == 0 ? MapToWire(mapping, h, std::span<std::uint8_t>(device, mapping.wireSize))
                       : MapToHost(mapping, std::span<const std::uint8_t>(device, mapping.wireSize), h);
    if (r == FieldMapResult::Ok) return 0;
    return Fail(DUZ_AZU_ERR_VERSION, -1);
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

// The matrix records; -1 without a last error for an ID that is none of them.
int ConvertMatrixRecord(std::uint32_t id, std::uint8_t* device, void* host, int direction);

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
        return ConvertMatrixRecord(id, device, host, direction);
    }
}

namespace {

void MapDynamic(FieldMap& w, DUZ_AZU_MATRIX_DYNAMIC& h) {
    w.Ipv4Text(4, h.sDeviceIP, kLastFirst);
    w.Number(8, h.wDevicePort);
    w.Number(10, h.byByte22);
    w.Number(11, h.byByte23);
    w.Number(12, h.byByte24);
    w.Bytes(13, h.byBlock25);
    w.Bytes(16, h.sBlock28);
    w.Bytes(48, h.sBlock60);
}

void MapShort(FieldMap& w, DUZ_AZU_MATRIX_SHORT& h) {
    w.Number(4, h.wWord4);
    w.Number(6, h.wWord6);
    w.Bytes(8, h.byBlock8);
}

void MapChanStatus(FieldMap& w, DUZ_AZU_MATRIX_CHAN_STATUS& h) {
    w.Number(4, h.dwChannel);
    w.Number(8, h.dwWord8);
    w.Bytes(12, h.byBlock12);
}

void MapChanInfo(FieldMap& w, DUZ_AZU_MATRIX_CHAN_INFO& h) {
    w.Ipv4Text(4, h.sDeviceIP, kLastFirst);
    w.Number(8, h.wDevicePort);
    w.Number(10, h.byByte22);
    w.Number(11, h.byByte23);
    w.Bytes(12, h.byBlock24);
    w.Bytes(16, h.sBlock28);
    w.Bytes(48, h.sBlock60);
    w.Number(64, h.dwWord76);
    w.Record(68, h.struStartTime, MapTimeWords);
    w.Record(92, h.struStopTime, MapTimeWords);
    w.Bytes(116, h.byBlock128);
}

void MapRemotePlay(FieldMap& w, DUZ_AZU_MATRIX_REMOTE_PLAY& h) {
    w.Ipv4Text(4, h.sDeviceIP, kLastFirst);
    w.Number(8, h.wDevicePort);
    w.Number(10, h.byByte22);
    w.Number(11, h.byByte23);
    w.Bytes(12, h.sBlock24);
    w.Bytes(44, h.sBlock56);
    w.Number(60, h.dwPlayMode);
    w.Record(64, h.struStartTime, MapTimeWords);
    w.Record(88, h.struStopTime, MapTimeWords);
    w.Bytes(112, h.byBlock124);
}

// The part the two newer decoding records share.
template <typename H>
void MapDynamicV30Head(FieldMap& w, H& h) {
    w.Number(4, h.byByte4);
    w.Ipv4Text(8, h.struStreamAddress.sIpV4, kLastFirst);
    w.Number(32, h.wStreamPort);
    w.Number(34, h.byByte154);
    w.Ipv4Text(104, h.struDeviceAddress.sIpV4, kLastFirst);
    w.Number(128, h.wDevicePort);
    w.Number(130, h.byByte370);
    w.Number(131, h.byByte371);
    w.Number(132, h.byByte372);
    w.Bytes(133, h.byBlock378);
    w.Bytes(204, h.sBlock444);
    w.Bytes(236, h.sBlock476);
}

void MapDynamicV30(FieldMap& w, DUZ_AZU_MATRIX_DYNAMIC_V30& h) {
    MapDynamicV30Head(w, h);
}

void MapChanInfoV30(FieldMap& w, DUZ_AZU_MATRIX_CHAN_INFO_V30& h) {
    MapDynamicV30Head(w, h);
    w.Number(252, h.dwWord492);
    w.Record(256, h.struStartTime, MapTimeWords);
    w.Record(280, h.struStopTime, MapTimeWords);
    w.Bytes(304, h.byBlock544);
    w.Number(432, h.dwWord672);
    w.Number(436, h.wWord676);
    w.Number(438, h.wWord678);
    w.Ipv4Text(440, h.struAddress680.sIpV4, kLastFirst);
    w.Number(464, h.byByte824);
    w.Bytes(466, h.byBlock825);
    w.Bytes(472, h.byBlock832);
}

void MapTranEntry(FieldMap& w, DUZ_AZU_MATRIX_TRAN_ENTRY& h) {
    w.Number(1, h.byByte0);
    w.Number(2, h.byByte1);
    w.Number(3, h.byByte2);
    w.Ipv4Text(4, h.sIP, kLastFirst);
    w.Number(8, h.wPort);
    w.Bytes(10, h.byBlock22);
    w.Bytes(12, h.byBlock24);
    w.Bytes(16, h.byBlock28);
}

template <typename H>
void MapTranHead(FieldMap& w, H& h) {
    w.Number(4, h.byByte4);
    w.Number(5, h.byByte5);
    w.Bytes(6, h.byBlock6);
}

void MapTranInfo(FieldMap& w, DUZ_AZU_MATRIX_TRAN_INFO& h) {
    MapTranHead(w, h);
    w.Records(8, 20, h.struEntry, MapTranEntry);
}

void MapTranEntryV30(FieldMap& w, DUZ_AZU_MATRIX_TRAN_ENTRY_V30& h) {
    w.Number(1, h.byByte0);
    w.Number(2, h.byByte1);
    w.Number(3, h.byByte2);
    w.Ipv4Text(4, h.struAddress.sIpV4, kLastFirst);
    w.Number(28, h.wPort);
    w.Number(30, h.byByte150);
    w.Number(31, h.byByte151);
    w.Bytes(32, h.byBlock152);
    w.Bytes(36, h.byBlock156);
    w.Bytes(40, h.sBlock160);
    w.Bytes(72, h.sBlock192);
}

void MapTranInfoV30(FieldMap& w, DUZ_AZU_MATRIX_TRAN_INFO_V30& h) {
    MapTranHead(w, h);
    w.Records(8, 104, h.struEntry, MapTranEntryV30);
}

constexpr std::uint32_t kTranEntries = 64;
constexpr std::uint32_t kTranHead = 8;
constexpr std::uint32_t kTranEntryWire = 20;
constexpr std::uint32_t kTranEntryV30Wire = 104;
constexpr std::uint8_t kRowTaken = 1;
constexpr std::uint32_t kTranBlock8 = 8;  // host bytes 24..31 of an old row, 152..159 of a newer one

// The channel counts from 1 on the device, from 0 on the host.
int ConvertChanStatus(std::uint8_t* device, void* host, int direction) {
    if (!device || !host) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    auto& h = *static_cast<DUZ_AZU_MATRIX_CHAN_STATUS*>(host);
    if (direction == 0) {
        DUZ_AZU_MATRIX_CHAN_STATUS sent = h;
        sent.dwChannel += 1;
        return Convert(kMatrixChanStatusMap, device, &sent, 0);
    }
    if (Convert(kMatrixChanStatusMap, device, host, 1) != 0) return -1;
    h.dwChannel -= 1;
    return 0;
}

template <typename Host>
int ConvertTable(const FieldMapping<Host>& mapping, std::uint32_t entryWire, std::uint8_t* device, Host* host,
                 int direction) {
    if (!device || !host) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::span<std::uint8_t> wire(device, mapping.wireSize);
    if (direction == 0) {
        MapToWire(mapping, *host, wire);
        zrt::StoreU32Be(device, mapping.wireSize);
        for (std::uint32_t i = 0; i < kTranEntries; ++i) device[kTranHead + i * entryWire] = kRowTaken;
    } else {
        MapToHost(mapping, std::span<const std::uint8_t>(wire), *host);
        host->dwSize = sizeof(Host);
    }
    return 0;
}

}  // namespace

const FieldMapping<DUZ_AZU_MATRIX_DYNAMIC> kMatrixDynamicMap{"matrix dynamic", 64, kLengthWord, MapDynamic};
const FieldMapping<DUZ_AZU_MATRIX_SHORT> kMatrixShortMap{"matrix short", 32, kLengthWord, MapShort};
const FieldMapping<DUZ_AZU_MATRIX_CHAN_STATUS> kMatrixChanStatusMap{"matrix channel status", 76, kLengthWord,
                                                                    MapChanStatus};
const FieldMapping<DUZ_AZU_MATRIX_CHAN_INFO> kMatrixChanInfoMap{"matrix channel info", 244, kLengthWord,
                                                                MapChanInfo};
const FieldMapping<DUZ_AZU_MATRIX_REMOTE_PLAY> kMatrixRemotePlayMap{"matrix remote play", 240, kLengthWord,
                                                                    MapRemotePlay};
const FieldMapping<DUZ_AZU_MATRIX_DYNAMIC_V30> kMatrixDynamicV30Map{"matrix dynamic v30", 252, kLengthWord,
                                                                    MapDynamicV30};
const FieldMapping<DUZ_AZU_MATRIX_CHAN_INFO_V30> kMatrixChanInfoV30Map{"matrix channel info v30", 504,
                                                                       kLengthWord, MapChanInfoV30};
const FieldMapping<DUZ_AZU_MATRIX_TRAN_INFO> kMatrixTranInfoMap{"matrix transmission", kTranInfoWireSize,
                                                                kNoLengthWord, MapTranInfo};
const FieldMapping<DUZ_AZU_MATRIX_TRAN_INFO_V30> kMatrixTranInfoV30Map{
    "matrix transmission v30", kTranInfoV30WireSize, kNoLengthWord, MapTranInfoV30};

int ConvertMatrixRecord(std::uint32_t id, std::uint8_t* device, void* host, int direction) {
    switch (id) {
    case kConvMatrixDynamic:
        return Convert(kMatrixDynamicMap, device, host, direction);
    case kConvMatrixShort:
        return Convert(kMatrixShortMap, device, host, direction);
    case kConvMatrixChanStatus:
        return ConvertChanStatus(device, host, direction);
    case kConvMatrixChanInfo:
        return Convert(kMatrixChanInfoMap, device, host, direction);
    case kConvMatrixRemotePlay:
        return Convert(kMatrixRemotePlayMap, device, host, direction);
    case kConvMatrixDynamicV30:
        return Convert(kMatrixDynamicV30Map, device, host, direction);
    case kConvMatrixChanInfoV30:
        return Convert(kMatrixChanInfoV30Map, device, host, direction);
    default:
        return -1;
    }
}

int ConvertTranInfo(std::uint8_t* device, DUZ_AZU_MATRIX_TRAN_INFO* host, int direction) {
    return ConvertTable(kMatrixTranInfoMap, kTranEntryWire, device, host, direction);
}

int ConvertTranInfoV30(std::uint8_t* device, DUZ_AZU_MATRIX_TRAN_INFO_V30* host, int direction) {
    return ConvertTable(kMatrixTranInfoV30Map, kTranEntryV30Wire, device, host, direction);
}

int TranInfoOldToV30(const std::uint8_t* device, DUZ_AZU_MATRIX_TRAN_INFO_V30* host) {
    if (!device || !host) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    DUZ_AZU_MATRIX_TRAN_INFO old{};
    MapToHost(kMatrixTranInfoMap, std::span<const std::uint8_t>(device, kTranInfoWireSize), old);
    host->dwSize = sizeof *host;
    host->byByte4 = old.byByte4;
    host->byByte5 = old.byByte5;
    for (std::uint32_t i = 0; i < kTranEntries; ++i) {
        const DUZ_AZU_MATRIX_TRAN_ENTRY& from = old.struEntry[i];
        DUZ_AZU_MATRIX_TRAN_ENTRY_V30& to = host->struEntry[i];
        to.byByte0 = from.byByte0;
        to.byByte1 = from.byByte1;
        to.byByte2 = from.byByte2;
        std::memcpy(to.struAddress.sIpV4, from.sIP, sizeof from.sIP);
        to.wPort = from.wPort;
        // Device bytes 12..19: the two four-byte blocks, all eight of them.
        std::memcpy(to.byBlock152, from.byBlock24, sizeof from.byBlock24);
        std::memcpy(to.byBlock156, from.byBlock28, sizeof from.byBlock28);
    }
    return 0;
}

int TranInfoV30ToOld(const DUZ_AZU_MATRIX_TRAN_INFO_V30* v30, DUZ_AZU_MATRIX_TRAN_INFO* old) {
    if (!v30 || !old) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    old->dwSize = v30->dwSize;
    old->byByte4 = v30->byByte4;
    old->byByte5 = v30->byByte5;
    for (std::uint32_t i = 0; i < kTranEntries; ++i) {
        const DUZ_AZU_MATRIX_TRAN_ENTRY_V30& from = v30->struEntry[i];
        DUZ_AZU_MATRIX_TRAN_ENTRY& to = old->struEntry[i];
        to.byByte0 = from.byByte0;
        to.byByte1 = from.byByte1;
        to.byByte2 = from.byByte2;
        std::memcpy(to.sIP, from.struAddress.sIpV4, sizeof to.sIP);
        to.wPort = from.wPort;
        std::memcpy(to.byBlock24, from.byBlock152, sizeof to.byBlock24);
        std::memcpy(to.byBlock28, from.byBlock156, sizeof to.byBlock28);
    }
    static_assert(sizeof(DUZ_AZU_MATRIX_TRAN_ENTRY::byBlock24) +
                      sizeof(DUZ_AZU_MATRIX_TRAN_ENTRY::byBlock28) ==
                  kTranBlock8);
    return 0;
}
