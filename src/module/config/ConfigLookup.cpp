#include "ConfigLookup.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace {

constexpr std::uint32_t kVersionV30 = 0x0300209C;
constexpr std::uint32_t kFirmCode7 = 7;
constexpr std::uint32_t kStatusWordSize = 4;
constexpr std::uint32_t kCountWordSize = 4;

bool V30(const CfgParam& p) {
    return p.dwDevVersion >= kVersionV30;
}
bool ModeForm(const CfgParam& p) {
    return (p.byDevInfo111 & 0x01) != 0;
}
bool ChannelList(const CfgParam& p) {
    return (p.dwDevInfo57 & 0x10) != 0;
}
bool NoChannelList(const CfgParam& p) {
    return !ChannelList(p);
}

constexpr RowUse G = RowUse::Get;
constexpr RowUse S = RowUse::Set;
constexpr RowUse E = RowUse::Either;
constexpr std::uint8_t C = kRowChannel;
constexpr std::uint8_t P = kRowPlain;

// clang-format off
constexpr CommandRow kRows[] = {
    // alarm inputs and day blocks
    {114, G, 0x020410, 4103, 272, 272, C, nullptr, 0, 0},
    {115, S, 0x020411, 4103, 272, 272, C, nullptr, 0, 0},
    {1024, G, 0x110050, 4186, 1056, 912, C, V30, 20485, 876},
    {1025, S, 0x110051, 4186, 1056, 912, C, V30, 20485, 876},
    {116, G, 0x020420, 4104, 152, 152, C, nullptr, 0, 0},
    {117, S, 0x020421, 4104, 152, 152, C, nullptr, 0, 0},
    {1026, G, 0x1100A0, 4187, 312, 312, C, V30, 20484, 280},
    {1027, S, 0x1100A1, 4187, 312, 312, C, V30, 20484, 280},
    // picture areas
    {1002, G, 0x110010, 4175, 7896, 2112, C, V30, 20483, 1968},
    {1003, S, 0x110011, 4175, 7896, 2112, C, V30, 20483, 1968},
    {2022, G, 0x110012, 20500, 7896, 2112, C, ModeForm, 0, 0},
    {2023, S, 0x110013, 20500, 7896, 2112, C, ModeForm, 0, 0},
    // fixed layouts
    {120, G, 0x020600, 4106, 24, 24, P, nullptr, 0, 0},
    {121, S, 0x020601, 4106, 24, 24, P, nullptr, 0, 0},
    {142, G, 0x020602, 4106, 24, 24, P, nullptr, 0, 0},
    {143, S, 0x020603, 4106, 24, 24, P, nullptr, 0, 0},
    {122, G, 0x020700, 4107, 36, 36, P, nullptr, 0, 0},
    {123, S, 0x020701, 4107, 36, 36, P, nullptr, 0, 0},
    {128, G, 0x090009, 4110, 68, 68, P, nullptr, 0, 0},
    {129, S, 0x09000A, 4110, 68, 68, P, nullptr, 0, 0},
    {1044, G, 0x110100, 4178, 288, 288, P, V30, 0, 0},
    {1045, S, 0x110101, 4178, 288, 288, P, V30, 0, 0},
    {1046, G, 0x110102, 4178, 288, 288, P, V30, 0, 0},
    {1047, S, 0x110103, 4178, 288, 288, P, V30, 0, 0},
    {1104, G, 0x1110CB, 4178, 288, 288, C, nullptr, 0, 0},
    {1105, S, 0x1110CC, 4178, 288, 288, C, nullptr, 0, 0},
    {1284, G, 0x111152, 4178, 288, 288, C, nullptr, 0, 0},
    {1285, S, 0x111153, 4178, 288, 288, C, nullptr, 0, 0},
    {1028, G, 0x110110, 4189, 1372, 1372, P, V30, 0, 0},
    {1029, S, 0x110111, 4189, 1372, 1372, P, V30, 0, 0},
    {1030, G, 0x110130, 4191, 420, 420, C, V30, 0, 0},
    {1031, S, 0x110131, 4191, 420, 420, C, V30, 0, 0},
    {2004, E, 0x121026, 4191, 420, 420, C, nullptr, 0, 0},
    {1050, G, 0x110160, 4209, 2564, 2564, P, nullptr, 0, 0},
    {1051, S, 0x110161, 4209, 2564, 2564, P, nullptr, 0, 0},
    {1052, G, 0x110170, 4210, 1284, 1284, P, nullptr, 0, 0},
    {1053, S, 0x110171, 4210, 1284, 1284, P, nullptr, 0, 0},
    {1054, G, 0x111050, 4211, 4760, 4760, P, nullptr, 0, 0},
    {1055, S, 0x111051, 4211, 4760, 4760, P, nullptr, 0, 0},
    {6122, G, 0x116119, 4211, 4760, 4760, C, ChannelList, 0, 0},
    {6122, G, 0x111050, 4211, 4760, 4760, P, NoChannelList, 0, 0},
    {6123, S, 0x11611A, 4211, 4760, 4760, C, ChannelList, 0, 0},
    {6123, S, 0x111051, 4211, 4760, 4760, P, NoChannelList, 0, 0},
    {1056, G, 0x111052, 4212, 1224, 328, P, nullptr, 0, 0},
    {1057, S, 0x111053, 4212, 1224, 328, P, nullptr, 0, 0},
    {292, E, 0x030291, 4213, 8, 8, P, nullptr, 0, 0},
    {293, E, 0x030292, 4213, 8, 8, C, nullptr, 0, 0},
    {294, E, 0x030293, 4214, 12, 12, C, nullptr, 0, 0},
    {1004, G, 0x110020, 4176, 576, 576, C, V30, 20487, 508},
    {1005, S, 0x110021, 4176, 576, 576, C, V30, 20487, 508},
};

constexpr BatchRow kBatchRows[] = {
    {3224, G, 0x11301B, 3224, 48, 44, 20, true, kRowPlain},
    {3225, G, 0x11301C, 3225, 1576, 1448, 20, true, kRowPlain},
    {3248, G, 0x113034, 3248, 68, 68, 4, false, kRowFreeLength},
};
// clang-format on

bool Suits(RowUse use, std::uint32_t direction) {
    if (use == RowUse::Either) return true;
    return (use == RowUse::Get) == (direction == kDirectionGet);
}

}  // namespace

std::span<const CommandRow> CommandRows() {
    return kRows;
}

std::span<const BatchRow> BatchRows() {
    return kBatchRows;
}

std::int32_t ConfigCommandLookup(CfgParam& p) {
    for (const CommandRow& row : kRows) {
        if (row.sdkCommand != p.dwCommand) continue;
        if (!Suits(row.use, p.dwDirection) || (row.gate && !row.gate(p))) continue;
        const bool firm7 = row.firm7ConversionId != 0 && p.dwDevInfo56 == kFirmCode7;
        p.dwConvertType = firm7 ? row.firm7ConversionId : row.conversionId;
        p.dwCommToDVR = row.deviceCommand;
        p.struProBuf.dwBufLen = firm7 ? row.firm7DeviceSize : row.deviceSize;
        p.struSdkBuf.dwBufLen = row.sdkSize;
        p.bSendChannel = (row.flags & kRowChannel) ? 1 : 0;
        p.byFreeLength = (row.flags & kRowFreeLength) ? 1 : 0;
        return kLookupMapped;
    }
    // No row, a row of the other road, or a device that needs an older command: not sent.
    return kLookupUnknown;
}

namespace {

const TestBatchEntry* g_testEntry = nullptr;

// The row of a per-item command for the road of the block: a built-in row, else the entry a
// test entered.
const BatchRow* FindBatchRow(const CfgParam& p) {
    for (const BatchRow& r : kBatchRows)
        if (r.sdkCommand == p.dwCommand && Suits(r.use, p.dwDirection)) return &r;
    const TestBatchEntry* entry = TestBatchEntryForCommand(p.dwCommand);
    if (entry && Suits(entry->row.use, p.dwDirection)) return &entry->row;
    return nullptr;
}

}  // namespace

void SetTestBatchEntry(const TestBatchEntry* entry) {
    g_testEntry = entry;
}

const TestBatchEntry* TestBatchEntryForCommand(std::uint32_t sdkCommand) {
    return g_testEntry && g_testEntry->row.sdkCommand == sdkCommand ? g_testEntry : nullptr;
}

const TestBatchEntry* TestBatchEntryForConversion(std::uint32_t conversionId) {
    return g_testEntry && g_testEntry->row.conversionId == conversionId ? g_testEntry : nullptr;
}

std::int32_t BatchCommandLookup(CfgParam& p) {
    const BatchRow* row = FindBatchRow(p);
    if (row == nullptr) return kLookupUnknown;
    const bool set = p.dwDirection == kDirectionSet;
    const bool all = p.dwItemCount == kAllItems;
    if (all && set) return Fail(DUZ_AZU_ERR_PARAMETER, kLookupRefused);
    const std::uint64_t n = all ? kMaxItems : (p.dwItemCount == 0 ? 1 : p.dwItemCount);
    if (n > kMaxItems) return Fail(DUZ_AZU_ERR_PARAMETER, kLookupRefused);
    const std::uint64_t sdkSize = n * row->sdkItemSize;
    const std::uint64_t deviceSize = n * row->deviceItemSize;
    const std::uint64_t condSize = row->oneCondition ? row->condItemSize : n * row->condItemSize;
    // The caller's buffers are checked before anything is sized or sent; all items are checked
    // against what the device returns.
    const bool condGiven = p.struCondBuf.pBuf != nullptr && p.struCondBuf.dwBufLen != 0;
    if (!all) {
        const CfgBuf& sdk = set ? p.struSdkBuf : p.struOutBuf;
        if (sdk.dwBufLen < sdkSize || (set && sdk.pBuf == nullptr))
            return Fail(DUZ_AZU_ERR_PARAMETER, kLookupRefused);
        if (condGiven &&
            (row->oneCondition ? p.struCondBuf.dwBufLen < condSize : p.struCondBuf.dwBufLen != condSize))
            return Fail(DUZ_AZU_ERR_PARAMETER, kLookupRefused);
    }
    p.dwCommToDVR = row->deviceCommand;
    p.dwConvertType = row->conversionId;
    p.struSdkBuf.dwBufLen = static_cast<std::uint32_t>(sdkSize);
    p.struProBuf.dwBufLen = static_cast<std::uint32_t>(deviceSize);
    p.struStatusBuf.dwBufLen = static_cast<std::uint32_t>(n * kStatusWordSize);
    // A set is answered with the status list alone; its request carries the records behind the
    // conditions.
    p.struRecvProBuf.dwBufLen = set ? static_cast<std::uint32_t>(n * kStatusWordSize)
                                    : static_cast<std::uint32_t>(n * (row->deviceItemSize + kStatusWordSize) +
                                                                 (all ? kCountWordSize : 0));
    p.struSendProBuf.dwBufLen =
        static_cast<std::uint32_t>(condSize + kCountWordSize + (set ? deviceSize : 0));
    p.byFreeLength = (row->flags & kRowFreeLength) ? 1 : 0;
    p.bSendChannel = 0;
    return kLookupMapped;
}
