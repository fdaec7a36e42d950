#include "MatrixTableLayouts.h"

namespace {

constexpr auto kLastFirst = FieldMap::Ipv4Order::LastPartFirst;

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

// The count at 4 is the device's; the road stores how many entries it filled.
void MapPtzList(FieldMap& w, DUZ_AZU_PTZ_PROTOCOL_LIST& h) {
    w.Records(8, 20, h.struEntry, MapPtzEntry);
}

void MapJoinInfo(FieldMap& w, DUZ_AZU_MATRIX_JOIN_INFO& h) {
    w.Bytes(4, h.byBlock4);
}

void MapLoopEntry(FieldMap& w, DUZ_AZU_MATRIX_LOOP_ENTRY& h) {
    w.Number(0, h.dwWord0);
    w.Ipv4Text(4, h.sDeviceIP, kLastFirst);
    w.Number(8, h.wDevicePort);
    w.Number(10, h.byByte22);
    w.Number(11, h.byByte23);
    w.Number(12, h.byByte24);
    w.Bytes(13, h.byBlock25);
    w.Bytes(16, h.sBlock28);
    w.Bytes(48, h.sBlock60);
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
    w.Ipv4Text(104, h.struDeviceAddress.sIpV4, kLastFirst);
    w.Number(128, h.wDevicePort);
    w.Number(130, h.byByte370);
    w.Number(131, h.byByte371);
    w.Number(132, h.byByte372);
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
const FieldMapping<DUZ_AZU_MATRIX_DEVICE_STATUS> kMatrixDeviceStatusMap =
    Unchecked(FieldMapping<DUZ_AZU_MATRIX_DEVICE_STATUS>{"matrix status", kDeviceStatusWireSize, kLengthWord,
                                                         MapDeviceStatus});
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
const FieldMapping<DUZ_AZU_MATRIX_LOOP_LIST_V30> kMatrixLoopListV30OutMap =
    Unchecked(FieldMapping<DUZ_AZU_MATRIX_LOOP_LIST_V30>{"matrix loop list v30 out", 16152, kLengthWord,
                                                         MapLoopListV30<Way::Out>});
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
