#include "MatrixControl.h"
#include "MatrixLayouts.h"
#include "MatrixWire.h"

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

// A newer list's first entries into the older list, its texts copied up to their first zero.
void LoopListToOlder(const DUZ_AZU_MATRIX_LOOP_LIST_V30& list, DUZ_AZU_MATRIX_LOOP_LIST& old) {
    old.dwSize = sizeof old;
    old.dwWord4 = list.dwWord4;
    for (std::uint32_t i = 0; i < kLoopEntries; ++i) ToOlderEntry(list.struEntry[i], old.struEntry[i]);
}

// The older list into the newer one: its size word and the entries past the older list's stay.
void LoopListFromOlder(const DUZ_AZU_MATRIX_LOOP_LIST& old, DUZ_AZU_MATRIX_LOOP_LIST_V30& list) {
    list.dwWord4 = old.dwWord4;
    for (std::uint32_t i = 0; i < kLoopEntries; ++i) FromOlderEntry(old.struEntry[i], list.struEntry[i]);
}

}  // namespace

const CommandRow<DUZ_AZU_MATRIX_LOOP_LIST> kSetLoopDecChanInfo{
    .command = kCmdSetLoopDecChanInfo, .lead = OneShotLead::ChannelByte, .send = &kMatrixLoopListMap};
const CommandRow<DUZ_AZU_MATRIX_LOOP_LIST> kGetLoopDecChanInfo{.command = kCmdGetLoopDecChanInfo,
                                                               .lead = OneShotLead::ChannelByte,
                                                               .reply = &kMatrixLoopListMap,
                                                               .shortReplyZeroed = true};
// The newer list's older form reads the older list with its length word checked.
const CommandRow<DUZ_AZU_MATRIX_LOOP_LIST> kGetLoopDecChanInfoChecked{
    .command = kCmdGetLoopDecChanInfo, .lead = OneShotLead::ChannelByte, .reply = &kMatrixLoopListCheckedMap};
constexpr OlderRecord<DUZ_AZU_MATRIX_LOOP_LIST_V30> kSetLoopOnOlder =
    BridgedRecord<DUZ_AZU_MATRIX_LOOP_LIST_V30, DUZ_AZU_MATRIX_LOOP_LIST, kSetLoopDecChanInfo,
                  LoopListToOlder, nullptr>();
constexpr OlderRecord<DUZ_AZU_MATRIX_LOOP_LIST_V30> kGetLoopOnOlder =
    BridgedRecord<DUZ_AZU_MATRIX_LOOP_LIST_V30, DUZ_AZU_MATRIX_LOOP_LIST, kGetLoopDecChanInfoChecked, nullptr,
                  LoopListFromOlder>();
const CommandRow<DUZ_AZU_MATRIX_LOOP_LIST_V30> kSetLoopDecChanInfoV30{
    .command = kCmdSetLoopDecChanInfoV30,
    .lead = OneShotLead::ChannelByte,
    .send = &kMatrixLoopListV30OutMap,
    .sizeError = DUZ_AZU_ERR_PARAMETER,
    .variants = {OlderWhole<V30>(kSetLoopOnOlder)}};
const CommandRow<DUZ_AZU_MATRIX_LOOP_LIST_V30> kGetLoopDecChanInfoV30{
    .command = kCmdGetLoopDecChanInfoV30,
    .lead = OneShotLead::ChannelByte,
    .reply = &kMatrixLoopListV30InMap,
    .shortReplyZeroed = true,
    .variants = {OlderWhole<V30>(kGetLoopOnOlder)}};
// The sub-system table takes the device long to gather.
const CommandRow<DUZ_AZU_MATRIX_SUBSYSTEM_TABLE> kSetSubSystemInfo{
    .command = kCmdSetSubSystemInfo, .send = &kMatrixSubSystemOutMap, .waitMs = kSubSystemWaitMs};
const CommandRow<DUZ_AZU_MATRIX_SUBSYSTEM_TABLE> kGetSubSystemInfo{
    .command = kCmdGetSubSystemInfo, .reply = &kMatrixSubSystemInMap, .waitMs = kSubSystemWaitMs};
const CommandRow<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY> kSetLoopPlanArray{
    .command = kCmdSetLoopPlanArray, .lead = OneShotLead::ChannelByte, .send = &kMatrixLoopPlanOutMap};
const CommandRow<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY> kGetLoopPlanArray{
    .command = kCmdGetLoopPlanArray, .lead = OneShotLead::ChannelByte, .reply = &kMatrixLoopPlanInMap};
const CommandRow<DUZ_AZU_MATRIX_CODE_SPLITTER> kSetCodeSplitter{
    .command = kCmdSetCodeSplitter, .lead = OneShotLead::ChannelByte, .send = &kMatrixCodeSplitterMap};
const CommandRow<DUZ_AZU_MATRIX_CODE_SPLITTER> kGetCodeSplitter{
    .command = kCmdGetCodeSplitter, .lead = OneShotLead::ChannelByte, .reply = &kMatrixCodeSplitterMap};
const CommandRow<DUZ_AZU_MATRIX_CODE_SPLITTER> kSetCodeSplitterAssociate{
    .command = kCmdSetCodeSplitterAssociate,
    .control = OneShotControl::CallWord,
    .send = &kMatrixCodeSplitterMap};
const CommandRow<DUZ_AZU_MATRIX_CODE_SPLITTER> kGetCodeSplitterAssociate{
    .command = kCmdGetCodeSplitterAssociate,
    .control = OneShotControl::CallWord,
    .reply = &kMatrixCodeSplitterMap};
const CommandRow<DUZ_AZU_MATRIX_ASSOCIATE_DECODE> kStartDynamicAssociateDecode{
    .command = kCmdAssociateDecode, .lead = OneShotLead::ChannelByte, .send = &kMatrixAssociateDecodeMap};
const CommandRow<DUZ_AZU_MATRIX_PLAN_DECODE> kSetPlanDecode{
    .command = kCmdSetPlanDecode, .lead = OneShotLead::ChannelByte, .send = &kMatrixPlanDecodeOutMap};
const CommandRow<DUZ_AZU_MATRIX_PLAN_DECODE> kGetPlanDecode{
    .command = kCmdGetPlanDecode, .lead = OneShotLead::ChannelByte, .reply = &kMatrixPlanDecodeInMap};

}  // namespace matrix
