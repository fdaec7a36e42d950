#include "MatrixLayouts.h"

#include <TimeWords.h>
#include <zrt/ZrtBytes.h>

#include <cstring>
#include <span>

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

// The device address and port and the two bytes after them, as the older decoding records open.
template <typename H>
void MapSourceHead(FieldMap& w, H& h) {
    w.Ipv4Text(4, h.sDeviceIP, kLastFirst);
    w.Number(8, h.wDevicePort);
    w.Number(10, h.byByte22);
    w.Number(11, h.byByte23);
}

// A dynamic decoding source; a cyclic entry is one behind its own word.
template <typename H>
void MapDynamic(FieldMap& w, H& h) {
    MapSourceHead(w, h);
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

// The channel counts from 1 on the device, from 0 on the host.
bool ChannelToDevice(std::span<std::uint8_t> device, const DWORD& host) {
    zrt::StoreU32Be(device.data(), host + 1);
    return true;
}
bool ChannelFromDevice(std::span<const std::uint8_t> device, DWORD& host) {
    host = zrt::LoadU32Be(device.data()) - 1;
    return true;
}

void MapChanStatus(FieldMap& w, DUZ_AZU_MATRIX_CHAN_STATUS& h) {
    w.TwoWay(4, 4, h.dwChannel, ChannelToDevice, ChannelFromDevice);
    w.Number(8, h.dwWord8);
    w.Bytes(12, h.byBlock12);
}

void MapChanInfo(FieldMap& w, DUZ_AZU_MATRIX_CHAN_INFO& h) {
    MapSourceHead(w, h);
    w.Bytes(12, h.byBlock24);
    w.Bytes(16, h.sBlock28);
    w.Bytes(48, h.sBlock60);
    w.Number(64, h.dwWord76);
    w.Record(68, h.struStartTime, MapTimeWords);
    w.Record(92, h.struStopTime, MapTimeWords);
    w.Bytes(116, h.byBlock128);
}

void MapRemotePlay(FieldMap& w, DUZ_AZU_MATRIX_REMOTE_PLAY& h) {
    MapSourceHead(w, h);
    w.Bytes(12, h.sBlock24);
    w.Bytes(44, h.sBlock56);
    w.Number(60, h.dwPlayMode);
    w.Record(64, h.struStartTime, MapTimeWords);
    w.Record(88, h.struStopTime, MapTimeWords);
    w.Bytes(112, h.byBlock124);
}

// The device address and port of a newer decoding record and the three bytes after them.
template <typename H>
void MapV30Device(FieldMap& w, H& h) {
    w.Ipv4Text(104, h.struDeviceAddress.sIpV4, kLastFirst);
    w.Number(128, h.wDevicePort);
    w.Number(130, h.byByte370);
    w.Number(131, h.byByte371);
    w.Number(132, h.byByte372);
}

// The part the two newer decoding records share.
template <typename H>
void MapDynamicV30Head(FieldMap& w, H& h) {
    w.Number(4, h.byByte4);
    w.Ipv4Text(8, h.struStreamAddress.sIpV4, kLastFirst);
    w.Number(32, h.wStreamPort);
    w.Number(34, h.byByte154);
    MapV30Device(w, h);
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

constexpr std::uint32_t kTranEntries = 64;
constexpr std::uint8_t kRowTaken = 1;

// Every row sent is marked taken in its first byte, which is not read back.
void MapTranEntry(FieldMap& w, DUZ_AZU_MATRIX_TRAN_ENTRY& h) {
    w.ConstantOnWire(0, kRowTaken);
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
    w.ConstantOnWire(0, kRowTaken);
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

// The same map without its size checks: the length word is still written going out and the
// host's size word set coming in.
template <typename Host>
constexpr FieldMapping<Host> Unchecked(FieldMapping<Host> mapping) {
    mapping.check = kAnySize;
    mapping.hostCheck = kAnySize;
    return mapping;
}

void MapDisplayCfg(FieldMap& w, DUZ_AZU_MATRIX_DISPLAY_CFG& h) {
    w.Bytes(4, h.byBlock4);
    w.Number(8, h.dwWord8);
    w.Bytes(12, h.byBlock12);
    w.Number(28, h.byByte28);
    w.Number(29, h.byByte29);
    w.Bytes(30, h.byBlock30);
    w.Bytes(46, h.byBlock46);
}

void MapAlarmShow(FieldMap& w, DUZ_AZU_MATRIX_ALARM_SHOW& h) {
    w.Number(4, h.byByte4);
    w.Number(6, h.wWord6);
    w.Bytes(8, h.byBlock8);
    w.Bytes(12, h.byBlock12);
    w.Number(16, h.byByte16);
}

void MapDecChanCfg(FieldMap& w, DUZ_AZU_MATRIX_DEC_CHAN_CFG& h) {
    w.Bytes(4, h.byBlock4);
}

void MapRemotePlayStatus(FieldMap& w, DUZ_AZU_MATRIX_REMOTE_PLAY_STATUS& h) {
    w.Numbers(4, h.dwWord4);
    w.Bytes(28, h.byBlock28);
}

void MapStatusEntry(FieldMap& w, DUZ_AZU_MATRIX_STATUS_ENTRY& h) {
    w.Bytes(0, h.byBlock0);
    w.Number(12, h.dwWord12);
    w.Number(16, h.dwWord16);
    w.Number(20, h.wWord20);
    w.Number(22, h.wWord22);
    w.Bytes(24, h.byBlock24);
}

void MapDeviceStatus(FieldMap& w, DUZ_AZU_MATRIX_DEVICE_STATUS& h) {
    w.Records(4, 52, h.struEntry, MapStatusEntry);
    w.Bytes(1668, h.byBlock1668);
    w.Bytes(3300, h.byBlock3300);
}

void MapPtzEntry(FieldMap& w, DUZ_AZU_PTZ_PROTOCOL_ENTRY& h) {
    w.Number(0, h.dwWord0);
    w.Bytes(4, h.byBlock4);
}

// The device counts its entries at 4; the host keeps how many of them it filled (at most 200),
// and the entries past them stay zero.
void MapPtzList(FieldMap& w, DUZ_AZU_PTZ_PROTOCOL_LIST& h) {
    w.NotRoundTrip([&] { w.Number(4, h.dwCount); });
    const bool read = w.GetDirection() == FieldMap::Direction::ToHost;
    if (read && h.dwCount > kPtzProtocolEntries) h.dwCount = kPtzProtocolEntries;
    w.RecordsFirst(8, 20, h.struEntry, read ? h.dwCount : kPtzProtocolEntries, MapPtzEntry);
    w.ConstantOnHost(h.dwSize, sizeof h);
}

// A switch's state: the first byte of a four-byte reply; a word: the reply's big-endian word.
void MapFirstByte(FieldMap& w, DWORD& h) {
    w.NumberAs<std::uint8_t>(0, h);
}

void MapJoinInfo(FieldMap& w, DUZ_AZU_MATRIX_JOIN_INFO& h) {
    w.Bytes(4, h.byBlock4);
}

void MapLoopEntry(FieldMap& w, DUZ_AZU_MATRIX_LOOP_ENTRY& h) {
    w.Number(0, h.dwWord0);
    MapDynamic(w, h);
}

void MapLoopList(FieldMap& w, DUZ_AZU_MATRIX_LOOP_LIST& h) {
    w.Number(4, h.dwWord4);
    w.Records(8, 64, h.struEntry, MapLoopEntry);
}

enum class Way : std::uint8_t { In, Out };

// A newer cyclic entry; a plan source adds two raw ranges. The device gives 66 bytes at 133 and
// takes two.
template <Way kWay, bool kPlan>
void MapLoopEntryV30(FieldMap& w, DUZ_AZU_MATRIX_LOOP_ENTRY_V30& h) {
    w.Number(0, h.dwWord0);
    w.Number(4, h.byByte4);
    if constexpr (kPlan) w.Bytes(5, h.byBlock5);
    w.Ipv4Text(8, h.struStreamAddress.sIpV4, kLastFirst);
    w.Number(32, h.wStreamPort);
    w.Number(34, h.byByte154);
    if constexpr (kPlan) w.Bytes(35, h.byBlock155);
    MapV30Device(w, h);
    if constexpr (kWay == Way::In)
        w.Bytes(133, h.byBlock378);
    else
        w.BytesFirst(133, h.byBlock378, 2);
    w.Bytes(204, h.sBlock444);
    w.Bytes(236, h.sBlock476);
}

// The list's last 16 device bytes stay zero.
template <Way kWay>
void MapLoopListV30(FieldMap& w, DUZ_AZU_MATRIX_LOOP_LIST_V30& h) {
    w.Number(4, h.dwWord4);
    w.Records(8, 252, h.struEntry, MapLoopEntryV30<kWay, false>);
}

template <Way kWay>
void MapLoopPlan(FieldMap& w, DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY& h) {
    w.Number(4, h.dwWord4);
    w.Records(8, 252, h.struEntry, MapLoopEntryV30<kWay, true>);
    w.Bytes(16136, h.byBlock31496);
}

template <Way kWay>
void MapPlanEntry(FieldMap& w, DUZ_AZU_MATRIX_PLAN_ENTRY& h) {
    w.Bytes(0, h.byBlock0);
    w.Number(4, h.byByte4);
    w.Number(5, h.byByte5);
    w.Bytes(6, h.byBlock6);
    w.Bytes(10, h.byBlock10);
    w.Record(12, h.struSource, MapLoopEntryV30<kWay, true>);
}

template <Way kWay>
void MapPlanDecode(FieldMap& w, DUZ_AZU_MATRIX_PLAN_DECODE& h) {
    w.Records(4, 264, h.struEntry, MapPlanEntry<kWay>);
    w.Bytes(7396, h.byBlock14116);
    w.Bytes(7400, h.byBlock14120);
}

void MapSubSystem(FieldMap& w, DUZ_AZU_MATRIX_SUBSYSTEM& h) {
    w.Number(0, h.byByte0);
    w.Number(1, h.byByte1);
    w.Number(2, h.byByte2);
    w.Bytes(3, h.byBlock3);
    w.Number(7, h.byByte7);
    w.Ipv4Text(8, h.struAddress8.sIpV4, kLastFirst);
    w.Number(32, h.wPort152);
    w.Bytes(34, h.byBlock154);
    w.Ipv4Text(40, h.struAddress160.sIpV4, kLastFirst);
    w.Ipv4Text(64, h.struAddress304.sIpV4, kLastFirst);
    w.Bytes(88, h.sBlock448);
    w.Bytes(120, h.sBlock480);
    w.Bytes(136, h.byBlock496);
    w.Bytes(200, h.byBlock560);
    w.Bytes(264, h.byBlock624);
}

void MapSubSystemTable(FieldMap& w, DUZ_AZU_MATRIX_SUBSYSTEM_TABLE& h) {
    w.Records(4, 312, h.struEntry, MapSubSystem);
    w.Bytes(24964, h.byBlock53764);
    w.Bytes(24968, h.byBlock53768);
}

void MapCodeSplitter(FieldMap& w, DUZ_AZU_MATRIX_CODE_SPLITTER& h) {
    w.Ipv4Text(4, h.struAddress.sIpV4, kLastFirst);
    w.Number(28, h.wPort148);
    w.Bytes(30, h.byBlock150);
    w.Bytes(34, h.byBlock154);
    w.Bytes(36, h.sBlock156);
    w.Bytes(68, h.sBlock188);
    w.Bytes(84, h.byBlock204);
}

void MapAssociateDecode(FieldMap& w, DUZ_AZU_MATRIX_ASSOCIATE_DECODE& h) {
    w.Number(4, h.byByte4);
    w.Number(6, h.wWord6);
    w.Number(8, h.byByte8);
    w.Bytes(9, h.byBlock9);
    w.Bytes(13, h.byBlock13);
    w.Number(20, h.dwWord20);
    w.Number(24, h.byByte24);
    w.Number(25, h.byByte25);
    w.Number(27, h.byByte27);
    w.Ipv4Text(28, h.struAddress28.sIpV4, kLastFirst);
    w.Number(52, h.wPort172);
    w.Number(54, h.byByte174);
    w.Bytes(55, h.byBlock175);
    w.Number(123, h.byByte243);
    w.Ipv4Text(124, h.struAddress244.sIpV4, kLastFirst);
    w.Number(148, h.wPort388);
    w.Number(150, h.byByte390);
    w.Number(151, h.byByte391);
    w.Number(152, h.byByte392);
    w.Bytes(153, h.byBlock398);
    w.Bytes(224, h.sBlock464);
    w.Bytes(256, h.sBlock496);
    w.Bytes(272, h.byBlock512);
    w.Bytes(276, h.byBlock516);
}

void MapPassiveControl(FieldMap& w, DUZ_AZU_MATRIX_PASSIVE_CONTROL& h) {
    w.Number(4, h.dwControl);
    w.Number(8, h.dwParam);
    w.Bytes(12, h.byBlock12);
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
const FieldMapping<DUZ_AZU_MATRIX_DYNAMIC> kMatrixDynamicMap{"matrix dynamic", 64, kLengthWord,
                                                             MapDynamic<DUZ_AZU_MATRIX_DYNAMIC>};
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
const FieldMapping<DUZ_AZU_MATRIX_TRAN_INFO> kMatrixTranInfoMap =
    Unchecked(FieldMapping<DUZ_AZU_MATRIX_TRAN_INFO>{"matrix transmission", kTranInfoWireSize, kLengthWord,
                                                     MapTranInfo});
const FieldMapping<DUZ_AZU_MATRIX_TRAN_INFO_V30> kMatrixTranInfoV30Map =
    Unchecked(FieldMapping<DUZ_AZU_MATRIX_TRAN_INFO_V30>{"matrix transmission v30", kTranInfoV30WireSize,
                                                         kLengthWord, MapTranInfoV30});

const FieldMapping<DUZ_AZU_MATRIX_DISPLAY_CFG> kMatrixDisplayCfgMap =
    Unchecked(FieldMapping<DUZ_AZU_MATRIX_DISPLAY_CFG>{"matrix display", 48, kLengthWord, MapDisplayCfg});
const FieldMapping<DUZ_AZU_MATRIX_ALARM_SHOW> kMatrixAlarmShowMap =
    Unchecked(FieldMapping<DUZ_AZU_MATRIX_ALARM_SHOW>{"matrix alarm show", 20, kLengthWord, MapAlarmShow});
const FieldMapping<DUZ_AZU_MATRIX_DEC_CHAN_CFG> kMatrixDecChanCfgMap{"matrix channel cfg", 72, kLengthWord,
                                                                     MapDecChanCfg};
const FieldMapping<DUZ_AZU_MATRIX_DEC_CHAN_CFG> kMatrixDecChanCfgSendMap = Unchecked(kMatrixDecChanCfgMap);
const FieldMapping<DUZ_AZU_MATRIX_REMOTE_PLAY_STATUS> kMatrixRemotePlayStatusMap =
    Unchecked(FieldMapping<DUZ_AZU_MATRIX_REMOTE_PLAY_STATUS>{"matrix remote play status", 100, kLengthWord,
                                                              MapRemotePlayStatus});
const FieldMapping<DUZ_AZU_MATRIX_DEVICE_STATUS> kMatrixDeviceStatusMap{
    "matrix status", kDeviceStatusWireSize, kLengthWord, MapDeviceStatus};
const FieldMapping<DUZ_AZU_PTZ_PROTOCOL_LIST> kPtzProtocolListMap{"ptz protocols", 4008, kNoLengthWord,
                                                                  MapPtzList};
const FieldMapping<DUZ_AZU_MATRIX_JOIN_INFO> kMatrixJoinInfoMap{"matrix join info", 3532, kLengthWord,
                                                                MapJoinInfo};
const FieldMapping<DUZ_AZU_MATRIX_LOOP_LIST> kMatrixLoopListCheckedMap{"matrix loop list", kLoopListWireSize,
                                                                       kLengthWord, MapLoopList};
const FieldMapping<DUZ_AZU_MATRIX_LOOP_LIST> kMatrixLoopListMap = Unchecked(kMatrixLoopListCheckedMap);
const FieldMapping<DUZ_AZU_MATRIX_LOOP_LIST_V30> kMatrixLoopListV30InMap =
    Unchecked(FieldMapping<DUZ_AZU_MATRIX_LOOP_LIST_V30>{"matrix loop list v30 in", 16152, kLengthWord,
                                                         MapLoopListV30<Way::In>});
// The caller's size word is checked going out.
const FieldMapping<DUZ_AZU_MATRIX_LOOP_LIST_V30> kMatrixLoopListV30OutMap{
    "matrix loop list v30 out", 16152, kLengthWord, MapLoopListV30<Way::Out>, kAnySize};
const FieldMapping<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY> kMatrixLoopPlanInMap{"matrix loop plan in", 16152,
                                                                        kLengthWord, MapLoopPlan<Way::In>};
const FieldMapping<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY> kMatrixLoopPlanOutMap =
    Unchecked(FieldMapping<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY>{"matrix loop plan out", 16152, kLengthWord,
                                                           MapLoopPlan<Way::Out>});
const FieldMapping<DUZ_AZU_MATRIX_PLAN_DECODE> kMatrixPlanDecodeInMap{"matrix plan decode in", 7404,
                                                                      kLengthWord, MapPlanDecode<Way::In>};
const FieldMapping<DUZ_AZU_MATRIX_PLAN_DECODE> kMatrixPlanDecodeOutMap =
    Unchecked(FieldMapping<DUZ_AZU_MATRIX_PLAN_DECODE>{"matrix plan decode out", 7404, kLengthWord,
                                                       MapPlanDecode<Way::Out>});
const FieldMapping<DUZ_AZU_MATRIX_SUBSYSTEM_TABLE> kMatrixSubSystemInMap{"matrix sub-systems", 24972,
                                                                         kLengthWord, MapSubSystemTable};
const FieldMapping<DUZ_AZU_MATRIX_SUBSYSTEM_TABLE> kMatrixSubSystemOutMap = Unchecked(kMatrixSubSystemInMap);
const FieldMapping<DUZ_AZU_MATRIX_CODE_SPLITTER> kMatrixCodeSplitterMap{"matrix code splitter", 100,
                                                                        kLengthWord, MapCodeSplitter};
const FieldMapping<DUZ_AZU_MATRIX_ASSOCIATE_DECODE> kMatrixAssociateDecodeMap{
    "matrix associate decode", 280, kLengthWord, MapAssociateDecode};
const FieldMapping<DUZ_AZU_MATRIX_PASSIVE_CONTROL> kMatrixPassiveControlMap{"matrix passive control", 28,
                                                                            kLengthWord, MapPassiveControl};

void TranInfoOldToV30(const DUZ_AZU_MATRIX_TRAN_INFO& old, DUZ_AZU_MATRIX_TRAN_INFO_V30& host) {
    host.dwSize = sizeof host;
    host.byByte4 = old.byByte4;
    host.byByte5 = old.byByte5;
    for (std::uint32_t i = 0; i < kTranEntries; ++i) {
        const DUZ_AZU_MATRIX_TRAN_ENTRY& from = old.struEntry[i];
        DUZ_AZU_MATRIX_TRAN_ENTRY_V30& to = host.struEntry[i];
        to.byByte0 = from.byByte0;
        to.byByte1 = from.byByte1;
        to.byByte2 = from.byByte2;
        std::memcpy(to.struAddress.sIpV4, from.sIP, sizeof from.sIP);
        to.wPort = from.wPort;
        // Device bytes 12..19: the two four-byte blocks, all eight of them.
        std::memcpy(to.byBlock152, from.byBlock24, sizeof from.byBlock24);
        std::memcpy(to.byBlock156, from.byBlock28, sizeof from.byBlock28);
    }
}

void TranInfoV30ToOld(const DUZ_AZU_MATRIX_TRAN_INFO_V30& v30, DUZ_AZU_MATRIX_TRAN_INFO& old) {
    old.dwSize = v30.dwSize;
    old.byByte4 = v30.byByte4;
    old.byByte5 = v30.byByte5;
    for (std::uint32_t i = 0; i < kTranEntries; ++i) {
        const DUZ_AZU_MATRIX_TRAN_ENTRY_V30& from = v30.struEntry[i];
        DUZ_AZU_MATRIX_TRAN_ENTRY& to = old.struEntry[i];
        to.byByte0 = from.byByte0;
        to.byByte1 = from.byByte1;
        to.byByte2 = from.byByte2;
        std::memcpy(to.sIP, from.struAddress.sIpV4, sizeof to.sIP);
        to.wPort = from.wPort;
        std::memcpy(to.byBlock24, from.byBlock152, sizeof to.byBlock24);
        std::memcpy(to.byBlock28, from.byBlock156, sizeof to.byBlock28);
    }
}

const FieldMapping<DWORD> kFirstByteMap{"first byte", 4, kNoLengthWord, MapFirstByte};
