#include "MatrixControl.h"
#include "MatrixTableLayouts.h"
#include "MatrixWire.h"

#include <memory>

namespace matrix {
namespace {

constexpr std::uint32_t kCmdGetLoopDecChanInfo = 0x40520;
constexpr std::uint32_t kCmdSetLoopDecChanInfo = 0x40521;
constexpr std::uint32_t kCmdGetLoopDecChanInfoV30 = 0x40535;
constexpr std::uint32_t kCmdSetLoopDecChanInfoV30 = 0x40536;
constexpr std::uint32_t kCmdGetSubSystemInfo = 0x40550;
constexpr std::uint32_t kCmdSetSubSystemInfo = 0x40551;
constexpr std::uint32_t kCmdSetLoopPlanArray = 0x40554;
constexpr std::uint32_t kCmdGetLoopPlanArray = 0x40555;
constexpr std::uint32_t kCmdSetCodeSplitter = 0x40556;
constexpr std::uint32_t kCmdGetCodeSplitter = 0x40557;
constexpr std::uint32_t kCmdAssociateDecode = 0x40558;
constexpr std::uint32_t kCmdSetPlanDecode = 0x4055B;
constexpr std::uint32_t kCmdGetPlanDecode = 0x4055C;
constexpr std::uint32_t kCmdSetCodeSplitterAssociate = 0x40560;
constexpr std::uint32_t kCmdGetCodeSplitterAssociate = 0x40561;

// The sub-system table takes the device long to gather.
constexpr std::uint32_t kSubSystemWaitMs = 30000;
constexpr std::uint32_t kLoopListV30Size = sizeof(DUZ_AZU_MATRIX_LOOP_LIST_V30);

// The first entries of a newer list in the older form: texts copied up to their first zero.
void ToOlderEntry(const DUZ_AZU_MATRIX_LOOP_ENTRY_V30& from, DUZ_AZU_MATRIX_LOOP_ENTRY& to) {
    to.dwWord0 = from.dwWord0;
    to.wDevicePort = from.wDevicePort;
    to.byByte22 = from.byByte370;
    to.byByte23 = from.byByte371;
    to.byByte24 = from.byByte372;
    CopyText(to.sDeviceIP, from.struDeviceAddress.sIpV4);
    CopyText(to.sBlock28, from.sBlock444);
    CopyText(to.sBlock60, from.sBlock476);
}

// An older entry's fields into a newer one; the newer entry's other fields stay.
void FromOlderEntry(const DUZ_AZU_MATRIX_LOOP_ENTRY& from, DUZ_AZU_MATRIX_LOOP_ENTRY_V30& to) {
    to.dwWord0 = from.dwWord0;
    std::memcpy(to.struDeviceAddress.sIpV4, from.sDeviceIP, sizeof from.sDeviceIP);
    to.wDevicePort = from.wDevicePort;
    to.byByte370 = from.byByte22;
    to.byByte371 = from.byByte23;
    to.byByte372 = from.byByte24;
    CopyText(to.sBlock444, from.sBlock28);
    CopyText(to.sBlock476, from.sBlock60);
}

}  // namespace

const CommandRow<DUZ_AZU_MATRIX_LOOP_LIST> kSetLoopDecChanInfo{
    .command = kCmdSetLoopDecChanInfo, .lead = OneShotLead::ChannelByte, .send = &kMatrixLoopListMap};
const CommandRow<DUZ_AZU_MATRIX_LOOP_LIST> kGetLoopDecChanInfo{.command = kCmdGetLoopDecChanInfo,
                                                               .lead = OneShotLead::ChannelByte,
                                                               .reply = &kMatrixLoopListMap,
                                                               .shortReplyZeroed = true};
const CommandRow<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY> kSetLoopPlanArray{
    .command = kCmdSetLoopPlanArray, .lead = OneShotLead::ChannelByte, .send = &kMatrixLoopPlanOutMap};
const CommandRow<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY> kGetLoopPlanArray{
    .command = kCmdGetLoopPlanArray, .lead = OneShotLead::ChannelByte, .reply = &kMatrixLoopPlanInMap};
const CommandRow<DUZ_AZU_MATRIX_CODE_SPLITTER> kSetCodeSplitter{
    .command = kCmdSetCodeSplitter, .lead = OneShotLead::ChannelByte, .send = &kMatrixCodeSplitterMap};
const CommandRow<DUZ_AZU_MATRIX_CODE_SPLITTER> kGetCodeSplitter{
    .command = kCmdGetCodeSplitter, .lead = OneShotLead::ChannelByte, .reply = &kMatrixCodeSplitterMap};
const CommandRow<DUZ_AZU_MATRIX_ASSOCIATE_DECODE> kStartDynamicAssociateDecode{
    .command = kCmdAssociateDecode, .lead = OneShotLead::ChannelByte, .send = &kMatrixAssociateDecodeMap};
const CommandRow<DUZ_AZU_MATRIX_PLAN_DECODE> kSetPlanDecode{
    .command = kCmdSetPlanDecode, .lead = OneShotLead::ChannelByte, .send = &kMatrixPlanDecodeOutMap};
const CommandRow<DUZ_AZU_MATRIX_PLAN_DECODE> kGetPlanDecode{
    .command = kCmdGetPlanDecode, .lead = OneShotLead::ChannelByte, .reply = &kMatrixPlanDecodeInMap};

bool SetLoopDecChanInfoV30(const UserView& user, std::uint32_t channel,
                           const DUZ_AZU_MATRIX_LOOP_LIST_V30* list) {
    if (!list || list->dwSize != kLoopListV30Size) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (NewerMatrix(user)) {
        COneShotRequest r = ChannelLead(channel);
        DeviceReply reply;
        return r.Record(kMatrixLoopListV30OutMap, *list) &&
               OneShotExchange(user, kCmdSetLoopDecChanInfoV30, r, reply);
    }
    DUZ_AZU_MATRIX_LOOP_LIST old{};
    old.dwSize = sizeof old;
    old.dwWord4 = list->dwWord4;
    for (std::uint32_t i = 0; i < kLoopEntries; ++i) ToOlderEntry(list->struEntry[i], old.struEntry[i]);
    return RunCommand(kSetLoopDecChanInfo, user, channel, &old);
}

bool GetLoopDecChanInfoV30(const UserView& user, std::uint32_t channel, DUZ_AZU_MATRIX_LOOP_LIST_V30* list) {
    if (!list) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (NewerMatrix(user)) {
        if (!OneShotExchange(user, kCmdGetLoopDecChanInfoV30, ChannelLead(channel), reply)) return false;
        PadReply(reply, kMatrixLoopListV30InMap.wireSize);
        return ReadReply(reply, kMatrixLoopListV30InMap, *list);
    }
    DUZ_AZU_MATRIX_LOOP_LIST old{};
    if (!OneShotExchange(user, kCmdGetLoopDecChanInfo, ChannelLead(channel), reply) ||
        !ReadReply(reply, kMatrixLoopListCheckedMap, old))
        return false;
    list->dwWord4 = old.dwWord4;
    for (std::uint32_t i = 0; i < kLoopEntries; ++i) FromOlderEntry(old.struEntry[i], list->struEntry[i]);
    return true;
}

bool SetSubSystemInfo(const UserView& user, const DUZ_AZU_MATRIX_SUBSYSTEM_TABLE* table) {
    if (!table) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest r;
    DeviceReply reply;
    return r.Record(kMatrixSubSystemOutMap, *table) &&
           OneShotExchange(user, kCmdSetSubSystemInfo, r, reply, kSubSystemWaitMs);
}

bool GetSubSystemInfo(const UserView& user, DUZ_AZU_MATRIX_SUBSYSTEM_TABLE* table) {
    if (!table) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    return OneShotExchange(user, kCmdGetSubSystemInfo, COneShotRequest{}, reply, kSubSystemWaitMs) &&
           ReadReply(reply, kMatrixSubSystemInMap, *table);
}

bool SetCodeSplitterAssociate(const UserView& user, std::uint32_t first, std::uint32_t second,
                              const DUZ_AZU_MATRIX_CODE_SPLITTER* splitter) {
    if (!splitter) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest r;
    r.Word(first).Word(second);
    DeviceReply reply;
    return r.Record(kMatrixCodeSplitterMap, *splitter) &&
           OneShotExchange(user, kCmdSetCodeSplitterAssociate, r, reply);
}

bool GetCodeSplitterAssociate(const UserView& user, std::uint32_t first, std::uint32_t second,
                              DUZ_AZU_MATRIX_CODE_SPLITTER* splitter) {
    if (!splitter) return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest r;
    r.Word(first).Word(second);
    DeviceReply reply;
    return OneShotExchange(user, kCmdGetCodeSplitterAssociate, r, reply) &&
           ReadReply(reply, kMatrixCodeSplitterMap, *splitter);
}

}  // namespace matrix
