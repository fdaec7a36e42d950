#include "DiskArray.h"

#include <DiskArrayMaps.h>
#include <GlobalCtrl.h>
#include <OneShot.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace control {

namespace {

constexpr std::uint32_t kCmdSetSpareDisk = 0x111100;
constexpr std::uint32_t kCmdCreateArray = 0x111101;
constexpr std::uint32_t kCmdDeleteArray = 0x111102;
constexpr std::uint32_t kCmdRebuildArray = 0x111103;
constexpr std::uint32_t kCmdMigrateArray = 0x111104;
constexpr std::uint32_t kCmdArrayList = 0x111105;
constexpr std::uint32_t kCmdCalcArraySize = 0x111107;
constexpr std::uint32_t kCmdCreateVirtualDisk = 0x111111;
constexpr std::uint32_t kCmdDeleteVirtualDisk = 0x111112;
constexpr std::uint32_t kCmdRepairVirtualDisk = 0x111113;
constexpr std::uint32_t kCmdVirtualDiskList = 0x111114;
constexpr std::uint32_t kCmdArraySpace = 0x111116;
constexpr std::uint32_t kCmdPhysicalDiskList = 0x111123;

// Deleting a virtual disk takes the device longer than the others.
constexpr std::uint32_t kDeleteVirtualDiskWaitMs = 15000;
constexpr std::size_t kListHead = 4;   // the reply's count word
constexpr std::size_t kSpaceHead = 4;  // the count byte and three bytes
constexpr std::size_t kSpaceReplyMost = 2052;
constexpr std::size_t kSpaceMost = 128;

// A list reply: u32 count, then count records. The block (size, count, records, the rest zero)
// reaches the caller whole, or not at all.
template <typename List, auto kRecords, const auto& kMapping>
bool ReadListReply(std::span<const std::uint8_t> body, List& out) {
    constexpr std::size_t N =
        std::extent_v<std::remove_reference_t<decltype(std::declval<List&>().*kRecords)>>;
    if (body.size() > kListHead + std::size_t{N} * kMapping.wireSize)
        return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    if (body.size() < kListHead) return Fail(DUZ_AZU_ERR_VERSION);
    const std::uint32_t count = zrt::LoadU32Be(body.data());
    if (count > N || body.size() - kListHead != std::size_t{count} * kMapping.wireSize)
        return Fail(DUZ_AZU_ERR_VERSION);
    auto block = std::make_unique<List>();
    block->dwSize = sizeof(List);
    block->dwCount = count;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto wire = body.subspan(kListHead + std::size_t{i} * kMapping.wireSize, kMapping.wireSize);
        if (!FailMapping(MapToHost(kMapping, wire, ((*block).*kRecords)[i]))) return false;
    }
    out = *block;
    return true;
}

// The space reply: the count byte, three bytes, then count records. Only the count and the
// records are the caller's to receive: the rest of the block stays.
bool ReadSpaceReply(std::span<const std::uint8_t> body, DUZ_AZU_ARRAY_SPACE_ALLOC_INFO& space) {
    if (body.size() > kSpaceReplyMost) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    if (body.size() < kSpaceHead) return Fail(DUZ_AZU_ERR_VERSION);
    const std::uint8_t count = body[0];
    const std::size_t stride = kArraySpaceMap.wireSize;
    if (count > kSpaceMost || body.size() - kSpaceHead != count * stride) return Fail(DUZ_AZU_ERR_VERSION);
    DUZ_AZU_ARRAY_SPACE records[kSpaceMost] = {};
    for (std::size_t i = 0; i < count; ++i) {
        const auto wire = body.subspan(kSpaceHead + i * stride, stride);
        if (!FailMapping(MapToHost(kArraySpaceMap, wire, records[i]))) return false;
    }
    space.byCount = count;
    for (std::size_t i = 0; i < count; ++i) space.struSpace[i] = records[i];
    return true;
}

void MapArraySizeCall(FieldMap& wire, ArraySizeCall& host) {
    wire.Record(0, host.param, kArrayParamMap.map);
}
// kArrayParamMap is constant-initialised, so its size is there before this map is made.
const FieldMapping<ArraySizeCall> kArraySizeCallMap{"array size call", kArrayParamMap.wireSize, kNoLengthWord,
                                                    MapArraySizeCall};
bool ReadArraySize(std::span<const std::uint8_t> body, ArraySizeCall& call) {
    if (body.size() > sizeof(std::uint64_t)) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    std::uint8_t value[sizeof(std::uint64_t)] = {};
    std::copy(body.begin(), body.end(), value);
    call.size = (std::uint64_t{zrt::LoadU32Be(value)} << 32) | zrt::LoadU32Be(value + 4);
    return true;
}

}  // namespace

const CommandRow<DUZ_AZU_SPARE_DISK_PARAM> kSetSpareDisk{.command = kCmdSetSpareDisk,
                                                         .send = &kSpareDiskParamMap};
const CommandRow<DUZ_AZU_ARRAY_PARAM> kCreateArray{.command = kCmdCreateArray, .send = &kArrayParamMap};
const CommandRow<DUZ_AZU_ARRAY_PARAM> kRebuildArray{.command = kCmdRebuildArray, .send = &kArrayParamMap};
const CommandRow<DUZ_AZU_ARRAY_PARAM> kMigrateArray{.command = kCmdMigrateArray, .send = &kArrayParamMap};
const CommandRow<> kDeleteArray{.command = kCmdDeleteArray, .control = OneShotControl::CallWord};
const CommandRow<DUZ_AZU_VD_PARAM> kCreateVirtualDisk{.command = kCmdCreateVirtualDisk,
                                                      .send = &kVirtualDiskParamMap};
const CommandRow<> kDeleteVirtualDisk{.command = kCmdDeleteVirtualDisk,
                                      .control = OneShotControl::CallWord,
                                      .waitMs = kDeleteVirtualDiskWaitMs};
const CommandRow<> kRepairVirtualDisk{.command = kCmdRepairVirtualDisk, .control = OneShotControl::CallWord};

const CommandRow<ArraySizeCall> kCalcArraySize{
    .command = kCmdCalcArraySize, .send = &kArraySizeCallMap, .readReply = ReadArraySize};
const CommandRow<DUZ_AZU_PHY_DISK_LIST> kGetPhysicalDisks{
    .command = kCmdPhysicalDiskList,
    .readReply =
        ReadListReply<DUZ_AZU_PHY_DISK_LIST, &DUZ_AZU_PHY_DISK_LIST::struPhyDiskInfo, kPhysicalDiskMap>};
const CommandRow<DUZ_AZU_ARRAY_LIST> kGetArrays{
    .command = kCmdArrayList,
    .readReply = ReadListReply<DUZ_AZU_ARRAY_LIST, &DUZ_AZU_ARRAY_LIST::struArrayInfo, kArrayInfoMap>};
const CommandRow<DUZ_AZU_VD_LIST> kGetVirtualDisks{
    .command = kCmdVirtualDiskList,
    .readReply = ReadListReply<DUZ_AZU_VD_LIST, &DUZ_AZU_VD_LIST::struVDInfo, kVirtualDiskMap>};
const CommandRow<DUZ_AZU_ARRAY_SPACE_ALLOC_INFO> kGetArraySpace{
    .command = kCmdArraySpace, .control = OneShotControl::CallWord, .readReply = ReadSpaceReply};

bool CalcArraySize(const UserView& user, const DUZ_AZU_ARRAY_PARAM* param, uint64_t* size) {
    if (!param || !size) return Fail(DUZ_AZU_ERR_PARAMETER);
    auto call = std::make_unique<ArraySizeCall>();
    call->param = *param;
    if (!RunCommand(kCalcArraySize, user, 0, call.get())) return false;
    *size = call->size;
    return true;
}

bool GetPhysicalDisks(const UserView& user, DUZ_AZU_PHY_DISK_LIST* list) {
    return RunCommand(kGetPhysicalDisks, user, 0, list);
}

bool GetArrays(const UserView& user, DUZ_AZU_ARRAY_LIST* list) {
    return RunCommand(kGetArrays, user, 0, list);
}

bool GetVirtualDisks(const UserView& user, DUZ_AZU_VD_LIST* list) {
    return RunCommand(kGetVirtualDisks, user, 0, list);
}

bool GetArraySpace(const UserView& user, std::uint32_t arrayId, DUZ_AZU_ARRAY_SPACE_ALLOC_INFO* space) {
    return RunCommand(kGetArraySpace, user, 0, space, arrayId);
}

}  // namespace control
