// The single-purpose configuration commands: one-shot rows over their records' maps, and the
// rules that a row does not hold.
#include "FixedExports.h"

#include "AbilityExport.h"
#include "AbilityLists.h"
#include "AtmExports.h"
#include "Compression.h"
#include "ConfigRoad.h"
#include "WifiMaps.h"

#include <TextCodings.h>
#include <VcaElements.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace config {
namespace {

constexpr std::uint32_t kCmdGetRtsp = 0x020c02;
constexpr std::uint32_t kCmdSetRtsp = 0x020c03;
constexpr std::uint32_t kCmdGetScale = 0x020a04;
constexpr std::uint32_t kCmdSetScale = 0x020a05;
constexpr std::uint32_t kCmdGetScaleV30 = 0x110180;
constexpr std::uint32_t kCmdSetScaleV30 = 0x110181;
constexpr std::uint32_t kCmdGetAtmPort = 0x020a06;
constexpr std::uint32_t kCmdSetAtmPort = 0x020a07;
constexpr std::uint32_t kCmdRestartLib = 0x10004f;
constexpr std::uint32_t kCmdSetBehaviorKey = 0x10003e;
constexpr std::uint32_t kCmdGetBehaviorKey = 0x10003f;
constexpr std::uint32_t kCmdResetCounter = 0x100088;
constexpr std::uint32_t kCmdVerifyPoint = 0x100084;
constexpr std::uint32_t kCmdVerifyItem = 0x100085;
constexpr std::uint32_t kCmdIpcProtoList = 0x1110c0;
constexpr std::uint32_t kCmdGetTransparent = 0xff1111;
constexpr std::uint32_t kCmdSetTransparent = 0xff2222;
constexpr std::uint32_t kCmdSetSceneMode = 0x1000b8;
constexpr std::uint32_t kCmdGetSceneMode = 0x1000b9;
constexpr std::uint32_t kCmdModifyRecordLabel = 0x111165;
constexpr std::uint32_t kCmdDelRecordLabel = 0x111157;
constexpr std::uint32_t kCmdGetZone = 0x111092;
constexpr std::uint32_t kCmdSetZone = 0x111093;
constexpr std::uint32_t kCmdUpdateTimeByNtp = 0x111094;
constexpr std::uint32_t kCmdUpnpNatState = 0x11610d;
constexpr std::uint32_t kCmdMobileDevStatus = 0x111071;
constexpr std::uint32_t kCmdGetConfigPara = 0x111090;
constexpr std::uint32_t kCmdSetConfigPara = 0x111091;
constexpr std::uint32_t kCmdDelUser = 0x0020ec;
constexpr std::uint32_t kCmdDiskList = 0x1110e5;
constexpr std::uint32_t kCmdVoxaInfoList = 0x1110e6;
constexpr std::uint32_t kCmdUpdateVoxaInfo = 0x1110e7;

constexpr std::uint32_t kNtpWaitMs = 20000;
constexpr std::uint32_t kDiskListWaitMs = 30000;
// Devices from this version on take the 20-byte scaling record.
// The SDK commands of the account records that add and edit go through.
constexpr std::uint32_t kSdkAccount = 2045;
constexpr std::uint32_t kSdkChannelAccount = 2047;
constexpr std::int32_t kAccountChannelNone = -1;
// A device that does not serve the protocol list but has this value at device-information
// byte 48 takes the built-in list.
constexpr std::size_t kDevInfoProtoListByte = 48;
constexpr std::uint8_t kBuiltInProtoListDevice = 90;
constexpr std::uint32_t kCalibrationThousandths = 1000;

void MapAtmPort(FieldMap& wire, std::uint16_t& host) {
    wire.Number(0, host);
}
constexpr FieldMapping<std::uint16_t> kAtmPortMap{"atm-port", 4, kNoLengthWord, MapAtmPort};

// The get reads bytes 36-59 behind the port; the set sends the port alone.
void MapRtspGet(FieldMap& wire, DUZ_AZU_RTSPCFG& host) {
    wire.Number(4, host.wPort);
    wire.Bytes(36, host.byBytes6);
}
void MapRtspSet(FieldMap& wire, DUZ_AZU_RTSPCFG& host) {
    wire.Number(4, host.wPort);
}
constexpr FieldMapping<DUZ_AZU_RTSPCFG> kRtspGetMap{"rtsp-get", 60, kLengthWord, MapRtspGet};
constexpr FieldMapping<DUZ_AZU_RTSPCFG> kRtspSetMap{"rtsp-set", 60, kLengthWord, MapRtspSet};

void MapScaleOld(FieldMap& wire, DUZ_AZU_SCALECFG_V30& host) {
    wire.Number(0, host.dwValue4);
}
void MapScaleV30(FieldMap& wire, DUZ_AZU_SCALECFG_V30& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
}
constexpr FieldMapping<DUZ_AZU_SCALECFG_V30> kScaleOldMap{"scale-old", 4, kNoLengthWord, MapScaleOld};
constexpr FieldMapping<DUZ_AZU_SCALECFG_V30> kScaleV30Map{"scale-v30", 20, kLengthWord, MapScaleV30};

void MapIpcProto(FieldMap& wire, DUZ_AZU_IPC_PROTO_ENTRY& host) {
    wire.Number(0, host.dwCode);
    wire.Bytes(4, host.sName);
}
void MapIpcProtoList(FieldMap& wire, DUZ_AZU_IPC_PROTO_LIST& host) {
    wire.Records(4, 20, host.struProto, MapIpcProto);
    wire.Number(1004, host.dwCount);
    wire.Bytes(1008, host.byBytes1008);
}
constexpr FieldMapping<DUZ_AZU_IPC_PROTO_LIST> kIpcProtoListMap{"ipc-proto-list", 1016, kLengthWord,
                                                                MapIpcProtoList};

void MapUpnpEntry(FieldMap& wire, DUZ_AZU_UPNP_NAT_ENTRY& host) {
    wire.Number(0, host.dwValue0);
    wire.Number(4, host.wValue4);
    wire.Number(6, host.wValue6);
    wire.Number(8, host.dwValue8);
    wire.Ipv4Text(12, host.sIpV4At12, FieldMap::Ipv4Order::FirstPartFirst);
    wire.Ipv6Text(16, host.sIpV6At28);
    wire.Ipv4Text(36, host.sIpV4At156, FieldMap::Ipv4Order::FirstPartFirst);
    wire.Ipv6Text(40, host.sIpV6At172);
}
constexpr std::uint32_t kUpnpEntryWireSize = 76;
void MapUpnpNatState(FieldMap& wire, DUZ_AZU_UPNP_NAT_STATE& host) {
    wire.Records(0, kUpnpEntryWireSize, host.struEntry, MapUpnpEntry);
}
constexpr FieldMapping<DUZ_AZU_UPNP_NAT_STATE> kUpnpNatStateMap{
    "upnp-nat-state", kUpnpEntryWireSize* DUZ_AZU_UPNP_NAT_ENTRIES, kNoLengthWord, MapUpnpNatState};

void MapMobileDevStatus(FieldMap& wire, DUZ_AZU_MOBILE_DEV_STATUS& host) {
    wire.Bytes(4, host.byBytes4);
}
constexpr FieldMapping<DUZ_AZU_MOBILE_DEV_STATUS> kMobileDevStatusMap{"mobile-dev-status", 68, kLengthWord,
                                                                      MapMobileDevStatus};

void MapConfigPara(FieldMap& wire, DUZ_AZU_CONFIG_PARA& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byValue8);
}
constexpr FieldMapping<DUZ_AZU_CONFIG_PARA> kConfigParaMap{"config-para", 108, kLengthWord, MapConfigPara};

void MapRecordLabelModify(FieldMap& wire, DUZ_AZU_RECORD_LABEL_MODIFY& host) {
    wire.Bytes(0, host.byBytes0);
    wire.Bytes(96, host.byBytes96);
}
constexpr FieldMapping<DUZ_AZU_RECORD_LABEL_MODIFY> kRecordLabelModifyMap{
    "record-label-modify", 176, kNoLengthWord, MapRecordLabelModify};

void MapRecordLabelId(FieldMap& wire, DUZ_AZU_RECORD_LABEL_ID& host) {
    wire.Bytes(0, host.byLabelId);
}
void ConvertDelRecordLabel(FieldMap& wire, DUZ_AZU_RECORD_LABEL_DEL& host) {
    wire.Number(4, host.byValue4);
    wire.Number(6, host.wValue6);
    wire.Records(8, sizeof(DUZ_AZU_RECORD_LABEL_ID), host.struLabel, MapRecordLabelId);
}
// The device takes the length word; the caller's dwSize was never looked at.
constexpr FieldMapping<DUZ_AZU_RECORD_LABEL_DEL> kRecordLabelDelMap{
    "record-label-del", 1608, kLengthWord, ConvertDelRecordLabel, kExactSize, nullptr, kAnySize};

// The addresses hold their IPv4 word last part first.
void ConvertVoxaInfo(FieldMap& wire, DUZ_AZU_VOXA_INFO& host) {
    constexpr auto kOrder = FieldMap::Ipv4Order::LastPartFirst;
    wire.AddressPair(0, host.struAddr0, kOrder);
    wire.Number(24, host.wValue144);
    wire.Number(26, host.wValue146);
    wire.Bytes(28, host.byBytes148);
    wire.Bytes(76, host.byBytes196);
    wire.Number(92, host.wValue212);
    wire.Bytes(94, host.byBytes214);
    wire.AddressPair(100, host.struAddr220, kOrder);
    wire.AddressPair(124, host.struAddr364, kOrder);
    wire.AddressPair(148, host.struAddr508, kOrder);
    wire.AddressPair(172, host.struAddr652, kOrder);
    wire.Number(196, host.byValue796);
    wire.Number(197, host.byValue797);
}
constexpr std::uint32_t kVoxaInfoWireSize = 256;
constexpr FieldMapping<DUZ_AZU_VOXA_INFO> kVoxaInfoMap{"voxa-info", kVoxaInfoWireSize, kNoLengthWord,
                                                       ConvertVoxaInfo};

// The update request: the text Base64-encoded from byte 0, of which the address at 16 leaves the
// first 16 characters; then the value. The device never sends it back.
constexpr std::size_t kVoxaTextBytes = 16;
bool EncodeVoxaText(std::span<std::uint8_t> wire, const char (&text)[kVoxaTextBytes]) {
    const std::size_t length = strnlen(text, kVoxaTextBytes);
    char* encoded =
        Base64EncodeAlloc(static_cast<std::uint32_t>(length), reinterpret_cast<const std::uint8_t*>(text));
    if (encoded == nullptr) return false;
    std::memcpy(wire.data(), encoded, strnlen(encoded, wire.size()));
    std::free(encoded);
    return true;
}
void ConvertVoxaUpdateInfo(FieldMap& wire, DUZ_AZU_VOXA_UPDATE_INFO& host) {
    wire.OnRoad(FieldMap::Road::Set, [&] {
        wire.WrittenBy(0, kVoxaTextBytes, host.sText, EncodeVoxaText);
        wire.AddressPair(16, host.struAddr16, FieldMap::Ipv4Order::LastPartFirst);
        wire.Number(40, host.wValue160);
    });
}

// The update request travels with the record it applies to.
struct VoxaUpdateRequest {
    DUZ_AZU_VOXA_UPDATE_INFO update;
    DUZ_AZU_VOXA_INFO info;
};
constexpr std::uint32_t kVoxaUpdateWireSize = 104;
void MapVoxaUpdateRequest(FieldMap& wire, VoxaUpdateRequest& host) {
    wire.Record(0, host.update, ConvertVoxaUpdateInfo);
    wire.Record(kVoxaUpdateWireSize, host.info, ConvertVoxaInfo);
}
constexpr FieldMapping<VoxaUpdateRequest> kVoxaUpdateRequestMap{
    "voxa-update-request", kVoxaUpdateWireSize + kVoxaInfoWireSize, kNoLengthWord, MapVoxaUpdateRequest};

// The calibration checks: a point sent, the rectangle it gives back; an item sent, a value in
// thousandths back.
template <typename Sent, typename Back>
struct Check {
    Sent sent;
    Back back;
};
template <typename Sent, typename Back, void (*kMap)(FieldMap&, Sent&)>
void MapSent(FieldMap& wire, Check<Sent, Back>& host) {
    wire.Record(0, host.sent, kMap);
}
template <typename Sent, typename Back, void (*kMap)(FieldMap&, Back&)>
void MapBack(FieldMap& wire, Check<Sent, Back>& host) {
    wire.Record(0, host.back, kMap);
}
using PointCheck = Check<DUZ_AZU_VCA_POINT, DUZ_AZU_VCA_RECT>;
using ItemCheck = Check<DUZ_AZU_VCA_CALIBRATION_ITEM, DWORD>;
constexpr FieldMapping<PointCheck> kPointSentMap{"calibration-point", kPointWireSize, kNoLengthWord,
                                                 MapSent<DUZ_AZU_VCA_POINT, DUZ_AZU_VCA_RECT, MapVcaPoint>};
constexpr FieldMapping<PointCheck> kRectBackMap{"calibration-rect", kRectWireSize, kNoLengthWord,
                                                MapBack<DUZ_AZU_VCA_POINT, DUZ_AZU_VCA_RECT, MapVcaRect>};
constexpr FieldMapping<ItemCheck> kItemSentMap{
    "calibration-item", kCalibrationItemWireSize, kNoLengthWord,
    MapSent<DUZ_AZU_VCA_CALIBRATION_ITEM, DWORD, MapCalibrationItem>};
constexpr FieldMapping<ItemCheck> kThousandthsBackMap{
    "calibration-value", 4, kNoLengthWord, MapBack<DUZ_AZU_VCA_CALIBRATION_ITEM, DWORD, MapOneWord>};

// The caller's record sent, what comes back into back; 17 for a record or an output shorter than
// the check takes.
template <typename Sent, typename Back>
bool RunCheck(const CommandRow<Check<Sent, Back>>& row, const UserView& user, std::uint32_t channel,
              const void* in, std::uint32_t inSize, std::size_t outNeeded, std::uint32_t outSize,
              Back& back) {
    Check<Sent, Back> check{};
    if (inSize < sizeof check.sent || outSize < outNeeded) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::memcpy(&check.sent, in, sizeof check.sent);
    if (!RunCommand(row, user, channel, &check)) return false;
    back = check.back;
    return true;
}

// A reply of a count word and that many records of recordSize bytes, the count at most most;
// false with 6 otherwise.
bool CountedRecords(std::span<const std::uint8_t> reply, std::uint32_t most, std::size_t recordSize,
                    std::uint32_t& n) {
    if (reply.size() < 4) return Fail(DUZ_AZU_ERR_VERSION);
    n = zrt::LoadU32Be(reply.data());
    if (n > most || reply.size() - 4 != std::uint64_t{n} * recordSize) return Fail(DUZ_AZU_ERR_VERSION);
    return true;
}

const CommandRow<DUZ_AZU_RTSPCFG> kSetRtsp{.command = kCmdSetRtsp, .send = &kRtspSetMap};
const CommandRow<DUZ_AZU_SCALECFG_V30> kGetScaleOld{
    .command = kCmdGetScale, .reply = &kScaleOldMap, .exactReply = true};
const CommandRow<DUZ_AZU_SCALECFG_V30> kSetScaleOld{.command = kCmdSetScale, .send = &kScaleOldMap};

// The list a device of the built-in kind serves when it answers 23.
struct BuiltInProto {
    std::uint32_t code;
    char name[16];
};
constexpr BuiltInProto kBuiltInProtos[] = {
    {0, "Zentaloom H.264"},
    {1, "Panasonic"},
    {6,
     {'C', 'l', 'a', 'r', 'i', 'v', 'a', 'n', 'e', ' ', 'E', 'N', 'C', ' ', '1', '0'}},  // 16, unterminated
    {7, "Vistrel2 IP"},
    {8, "Clarivane  IP"},
};

void FillBuiltInProtoList(DUZ_AZU_IPC_PROTO_LIST& out) {
    std::memset(&out, 0, sizeof out);
    out.dwSize = sizeof out;
    for (const BuiltInProto& p : kBuiltInProtos) {
        DUZ_AZU_IPC_PROTO_ENTRY& e = out.struProto[out.dwCount++];
        e.dwCode = p.code;
        std::memcpy(e.sName, p.name, sizeof e.sName);
    }
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_VOXA_UPDATE_INFO> kVoxaUpdateMap{"voxa-update", 104, kNoLengthWord,
                                                                ConvertVoxaUpdateInfo};

const CommandRow<DUZ_AZU_RTSPCFG> kGetRtsp{.command = kCmdGetRtsp, .reply = &kRtspGetMap};
const CommandRow<DUZ_AZU_SCALECFG_V30> kGetScaleV30{.command = kCmdGetScaleV30,
                                                    .reply = &kScaleV30Map,
                                                    .exactReply = true,
                                                    .variants = {OlderRow<V30>(kGetScaleOld)}};
const CommandRow<DUZ_AZU_IPC_PROTO_LIST> kGetIpcProtoList{.command = kCmdIpcProtoList,
                                                          .reply = &kIpcProtoListMap};
const CommandRow<DWORD> kGetScale{.command = kCmdGetScale, .reply = &kWordMap, .exactReply = true};
const CommandRow<> kSetScale{.command = kCmdSetScale, .control = OneShotControl::CallWord};
const CommandRow<DUZ_AZU_SCALECFG_V30> kSetScaleV30{
    .command = kCmdSetScaleV30, .send = &kScaleV30Map, .variants = {OlderRow<V30>(kSetScaleOld)}};
const CommandRow<std::uint16_t> kGetAtmPort{.command = kCmdGetAtmPort, .reply = &kAtmPortMap};
const CommandRow<std::uint16_t> kGetTerminalPort{
    .command = kCmdGetAtmPort, .reply = &kAtmPortMap, .exactReply = true};
const CommandRow<> kSetAtmPort{.command = kCmdSetAtmPort, .control = OneShotControl::CallWord};
// A point the wire cannot hold is the caller's error.
const CommandRow<PointCheck> kVerifyPoint{.command = kCmdVerifyPoint,
                                          .lead = OneShotLead::ChannelWord,
                                          .send = &kPointSentMap,
                                          .reply = &kRectBackMap,
                                          .exactReply = true,
                                          .sizeError = DUZ_AZU_ERR_PARAMETER};
const CommandRow<ItemCheck> kVerifyItem{.command = kCmdVerifyItem,
                                        .lead = OneShotLead::ChannelWord,
                                        .send = &kItemSentMap,
                                        .reply = &kThousandthsBackMap,
                                        .exactReply = true,
                                        .sizeError = DUZ_AZU_ERR_PARAMETER};
const CommandRow<> kGetTransparent{.command = kCmdGetTransparent, .replyBytes = ReplyBytes::FittedZeroed};
// The caller's bytes behind their count.
const CommandRow<> kSetTransparent{
    .command = kCmdSetTransparent, .control = OneShotControl::CallWord, .sendsCallBytes = true};
const CommandRow<> kDelUser{.command = kCmdDelUser, .control = OneShotControl::CallLoneByte};
const CommandRow<DUZ_AZU_DISK_LIST> kGetDiskList{
    .command = kCmdDiskList, .readReply = ReadDiskList, .waitMs = kDiskListWaitMs};
const CommandRow<DUZ_AZU_VOXA_INFO_LIST> kGetVoxaInfoList{.command = kCmdVoxaInfoList,
                                                          .readReply = ReadVoxaInfoList};
const CommandRow<VoxaUpdateRequest> kUpdateVoxaInfo{.command = kCmdUpdateVoxaInfo,
                                                    .send = &kVoxaUpdateRequestMap};
const CommandRow<> kRestartLib{.command = kCmdRestartLib, .lead = OneShotLead::ChannelWord};
const CommandRow<> kSetBehaviorKey{
    .command = kCmdSetBehaviorKey, .lead = OneShotLead::ChannelWord, .control = OneShotControl::CallWord};
const CommandRow<DWORD> kGetBehaviorKey{.command = kCmdGetBehaviorKey,
                                        .lead = OneShotLead::ChannelWord,
                                        .control = OneShotControl::CallWord,
                                        .reply = &kWordMap};
const CommandRow<> kResetCounter{.command = kCmdResetCounter, .lead = OneShotLead::ChannelWord};
const CommandRow<> kSetSceneMode{
    .command = kCmdSetSceneMode, .lead = OneShotLead::ChannelWord, .control = OneShotControl::CallWord};
const CommandRow<DWORD> kGetSceneMode{
    .command = kCmdGetSceneMode, .lead = OneShotLead::ChannelWord, .reply = &kWordMap, .exactReply = true};
const CommandRow<DUZ_AZU_RECORD_LABEL_MODIFY> kModifyRecordLabel{.command = kCmdModifyRecordLabel,
                                                                 .send = &kRecordLabelModifyMap};
const CommandRow<DUZ_AZU_RECORD_LABEL_DEL> kDelRecordLabel{.command = kCmdDelRecordLabel,
                                                           .send = &kRecordLabelDelMap};
const CommandRow<DWORD> kGetZone{.command = kCmdGetZone, .reply = &kWordMap};
const CommandRow<> kSetZone{.command = kCmdSetZone, .control = OneShotControl::CallWord};
const CommandRow<> kUpdateTimeByNtp{.command = kCmdUpdateTimeByNtp, .waitMs = kNtpWaitMs};
// The device's reply length is not checked: what it lacks stays zero.
const CommandRow<DUZ_AZU_UPNP_NAT_STATE> kGetUpnpNatState{
    .command = kCmdUpnpNatState, .reply = &kUpnpNatStateMap, .shortReplyZeroed = true};
const CommandRow<DUZ_AZU_MOBILE_DEV_STATUS> kGetMobileDevStatus{.command = kCmdMobileDevStatus,
                                                                .lead = OneShotLead::ChannelWord,
                                                                .reply = &kMobileDevStatusMap,
                                                                .exactReply = true};
const CommandRow<DUZ_AZU_CONFIG_PARA> kGetConfigPara{
    .command = kCmdGetConfigPara, .reply = &kConfigParaMap, .exactReply = true};
const CommandRow<DUZ_AZU_CONFIG_PARA> kSetConfigPara{.command = kCmdSetConfigPara, .send = &kConfigParaMap};

bool GetRtspConfig(const UserView& user, DUZ_AZU_RTSPCFG* out, std::uint32_t outSize) {
    if (out == nullptr || outSize < sizeof *out) return Fail(DUZ_AZU_ERR_PARAMETER);
    return RunCommand(kGetRtsp, user, 0, out);
}

bool SetRtspConfig(const UserView& user, const DUZ_AZU_RTSPCFG* in, std::uint32_t inSize) {
    if (in == nullptr || inSize < sizeof *in || in->dwSize != sizeof *in) return Fail(DUZ_AZU_ERR_PARAMETER);
    DUZ_AZU_RTSPCFG copy = *in;
    return RunCommand(kSetRtsp, user, 0, &copy);
}

bool GetScaleV30(const UserView& user, DUZ_AZU_SCALECFG_V30* out) {
    if (out == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (!RunCommand(kGetScaleV30, user, 0, out)) return false;
    out->dwSize = sizeof *out;
    return true;
}

bool SetAtmPort(const UserView& user, std::uint16_t port) {
    if (port == 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    // The port in the first half of the word, the second half zero.
    return RunCommand(kSetAtmPort, user, 0, static_cast<NoRecord*>(nullptr), std::uint32_t{port} << 16);
}

bool VerifyCalibration(const UserView& user, std::uint32_t type, std::uint32_t channel, const void* in,
                       std::uint32_t inSize, void* out, std::uint32_t outSize) {
    if (in == nullptr || out == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (type == DUZ_AZU_CALIBRATION_POINT) {
        DUZ_AZU_VCA_RECT rect{};
        if (!RunCheck(kVerifyPoint, user, channel, in, inSize, sizeof rect, outSize, rect)) return false;
        std::memcpy(out, &rect, sizeof rect);
        return true;
    }
    if (type != DUZ_AZU_CALIBRATION_ITEM_2 && type != DUZ_AZU_CALIBRATION_ITEM_3)
        return Fail(DUZ_AZU_ERR_PARAMETER);
    DWORD thousandths = 0;
    if (!RunCheck(kVerifyItem, user, channel, in, inSize, sizeof(float), outSize, thousandths)) return false;
    // Worked in double and rounded to a float once.
    const float value = static_cast<float>(static_cast<double>(thousandths) / kCalibrationThousandths);
    std::memcpy(out, &value, sizeof value);
    return true;
}

bool GetIpcProtoList(const UserView& user, DUZ_AZU_IPC_PROTO_LIST* out) {
    if (out == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    DUZ_AZU_IPC_PROTO_LIST list;
    if (!RunCommand(kGetIpcProtoList, user, 0, &list)) {
        if (SdkGetLastError() != DUZ_AZU_ERR_NOT_SUPPORTED ||
            user.device.bytes[kDevInfoProtoListByte] != kBuiltInProtoListDevice)
            return false;
        FillBuiltInProtoList(*out);
        return true;
    }
    if (list.dwCount > DUZ_AZU_IPC_PROTO_ENTRIES) return Fail(DUZ_AZU_ERR_VERSION);
    *out = list;
    return true;
}

bool GetTransparentParam(const UserView& user, void* out, std::uint32_t outSize) {
    if (out == nullptr || outSize == 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    CommandCall<NoRecord> call;
    call.replyBuffer = std::span<std::uint8_t>(static_cast<std::uint8_t*>(out), outSize);
    return RunCommand(kGetTransparent, user, call);
}

bool SetTransparentParam(const UserView& user, const void* in, std::uint32_t inSize) {
    // The size word and the bytes must fit one request length.
    if (in == nullptr || inSize == 0 || inSize > std::numeric_limits<std::uint32_t>::max() - 4)
        return Fail(DUZ_AZU_ERR_PARAMETER);
    CommandCall<NoRecord> call;
    call.control = std::span<const std::uint32_t>(&inSize, 1);
    call.bytes = std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(in), inSize);
    return RunCommand(kSetTransparent, user, call);
}

bool AddUser(const UserView& user, DUZ_AZU_ACCOUNT_CFG* account) {
    return SetDvrConfig(user, kSdkAccount, kAccountChannelNone, account, sizeof *account);
}

bool EditUser(const UserView& user, std::int32_t index, DUZ_AZU_ACCOUNT_CFG* account) {
    if (index < 0 || index >= DUZ_AZU_ACCOUNT_LIST_ENTRIES) return Fail(DUZ_AZU_ERR_PARAMETER);
    return SetDvrConfig(user, kSdkChannelAccount, index, account, sizeof *account);
}

bool DelUser(const UserView& user, std::int32_t index) {
    if (index < 0 || index >= DUZ_AZU_ACCOUNT_LIST_ENTRIES) return Fail(DUZ_AZU_ERR_PARAMETER);
    return RunCommand(kDelUser, user, 0, static_cast<NoRecord*>(nullptr), static_cast<std::uint32_t>(index));
}

bool GetDiskList(const UserView& user, DUZ_AZU_DISK_LIST* out) {
    if (out == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    return RunCommand(kGetDiskList, user, 0, out);
}

bool ReadDiskList(std::span<const std::uint8_t> reply, DUZ_AZU_DISK_LIST& out) {
    std::uint32_t n = 0;
    if (!CountedRecords(reply, DUZ_AZU_DISK_LIST_ENTRIES, kAbilityItemWireSize, n)) return false;
    std::memset(&out, 0, sizeof out);
    out.dwSize = sizeof out;
    out.dwCount = n;
    for (std::uint32_t i = 0; i < n; ++i)
        ReadStreamNameInfo(reply.subspan(4 + i * kAbilityItemWireSize, kAbilityItemWireSize),
                           out.struDisk[i]);
    return true;
}

bool GetVoxaInfoList(const UserView& user, DUZ_AZU_VOXA_INFO_LIST* out) {
    if (out == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    return RunCommand(kGetVoxaInfoList, user, 0, out);
}

bool ReadVoxaInfoList(std::span<const std::uint8_t> reply, DUZ_AZU_VOXA_INFO_LIST& out) {
    std::uint32_t n = 0;
    if (!CountedRecords(reply, DUZ_AZU_VOXA_INFO_ENTRIES, kVoxaInfoWireSize, n)) return false;
    std::memset(&out, 0, sizeof out);
    out.dwSize = sizeof out;
    out.dwCount = n;
    for (std::uint32_t i = 0; i < n; ++i)
        if (!FailMapping(MapToHost(kVoxaInfoMap, reply.subspan(4 + i * kVoxaInfoWireSize, kVoxaInfoWireSize),
                                   out.struInfo[i])))
            return false;
    return true;
}

bool UpdateVoxaInfo(const UserView& user, const DUZ_AZU_VOXA_UPDATE_INFO* update,
                    const DUZ_AZU_VOXA_INFO* info) {
    if (update == nullptr || info == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    auto request = std::make_unique<VoxaUpdateRequest>();
    request->update = *update;
    request->info = *info;
    return RunCommand(kUpdateVoxaInfo, user, 0, request.get());
}

std::span<const CommandRowEntry> OneShotRows() {
    static const CommandRowEntry kRows[] = {
        RowEntry("kGetRtsp", kGetRtsp),
        RowEntry("kGetAbility", kGetAbility),
        RowEntry("kGetCompressionList", kGetCompressionList),
        RowEntry("kGetEventCompressionList", kGetEventCompressionList),
        RowEntry("kGetResolutionList", kGetResolutionList),
        RowEntry("kGetCompressionListLong", kGetCompressionListLong),
        RowEntry("kGetListByType", kGetListByType),
        RowEntry("kSetRtsp", kSetRtsp),
        RowEntry("kGetScaleV30", kGetScaleV30),
        RowEntry("kSetScaleV30", kSetScaleV30),
        RowEntry("kGetScale", kGetScale),
        RowEntry("kSetScale", kSetScale),
        RowEntry("kGetIpcProtoList", kGetIpcProtoList),
        RowEntry("kGetAtmPort", kGetAtmPort),
        RowEntry("kSetAtmPort", kSetAtmPort),
        RowEntry("kRestartLib", kRestartLib),
        RowEntry("kSetBehaviorKey", kSetBehaviorKey),
        RowEntry("kGetBehaviorKey", kGetBehaviorKey),
        RowEntry("kResetCounter", kResetCounter),
        RowEntry("kSetSceneMode", kSetSceneMode),
        RowEntry("kGetSceneMode", kGetSceneMode),
        RowEntry("kModifyRecordLabel", kModifyRecordLabel),
        RowEntry("kDelRecordLabel", kDelRecordLabel),
        RowEntry("kGetZone", kGetZone),
        RowEntry("kSetZone", kSetZone),
        RowEntry("kUpdateTimeByNtp", kUpdateTimeByNtp),
        RowEntry("kGetUpnpNatState", kGetUpnpNatState),
        RowEntry("kGetMobileDevStatus", kGetMobileDevStatus),
        RowEntry("kGetConfigPara", kGetConfigPara),
        RowEntry("kSetConfigPara", kSetConfigPara),
        RowEntry("kGetWifiParam", kGetWifiParam),
        RowEntry("kSetWifiParam", kSetWifiParam),
        RowEntry("kGetWifiClientStatus", kGetWifiClientStatus),
        RowEntry("kGetWifiApParam", kGetWifiApParam),
        RowEntry("kSetWifiApParam", kSetWifiApParam),
        RowEntry("kGetClientFrameFormat", kGetClientFrameFormat),
        RowEntry("kSetClientFrameFormat", kSetClientFrameFormat),
        RowEntry("kGetClientFrameFormatV30", kGetClientFrameFormatV30),
        RowEntry("kSetClientFrameFormatV30", kSetClientFrameFormatV30),
        RowEntry("kGetAtmFrameFormatV30", kGetAtmFrameFormatV30),
        RowEntry("kSetAtmFrameFormatV30", kSetAtmFrameFormatV30),
        RowEntry("kGetAtmProtocol", kGetAtmProtocol),
        RowEntry("kGetTerminalPort", kGetTerminalPort),
        RowEntry("kVerifyPoint", kVerifyPoint),
        RowEntry("kVerifyItem", kVerifyItem),
        RowEntry("kGetTransparent", kGetTransparent),
        RowEntry("kSetTransparent", kSetTransparent),
        RowEntry("kDelUser", kDelUser),
        RowEntry("kGetDiskList", kGetDiskList),
        RowEntry("kGetVoxaInfoList", kGetVoxaInfoList),
        RowEntry("kUpdateVoxaInfo", kUpdateVoxaInfo),
        RowEntry("kGetCompression", kGetCompression),
        RowEntry("kSetCompression", kSetCompression),
    };
    return kRows;
}

}  // namespace config
