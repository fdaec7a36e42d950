#include "ConfigLookup.h"

#include "Fallbacks.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <vector>

namespace {

constexpr std::uint32_t kStatusWordSize = 4;
constexpr std::uint32_t kCountWordSize = 4;

bool Suits(RowUse use, std::uint32_t direction) {
    if (use == RowUse::Either || use == RowUse::Pair) return true;
    return (use == RowUse::Get) == (direction == kDirectionGet);
}

}  // namespace

std::span<const ConfigRow* const> CommandRows() {
    static const std::vector<const ConfigRow*> rows = [] {
        std::vector<const ConfigRow*> all;
        for (const auto group : {AlarmInRows(), PictureRows(), FixedLayoutRows(), CommandRecordRows(),
                                 IdListRows(), UserRows(), SystemRows(), DeviceParamRows(), NetworkRows(),
                                 HandlingEntryRows(), ExtConfigRows(), Cfg1102Rows(), VcaRows(), FirmRows()})
            for (const ConfigRow& row : group) all.push_back(&row);
        for (const ConfigRow& row : ChannelSourceRows()) all.push_back(&row);
        for (const ConfigRow& row : OldPictureRows()) all.push_back(&row);
        // The camera parameters and the small configuration files.
        for (const auto group : {IpcRows(), SmallFileRows(), Cfg12291Rows()})
            for (const ConfigRow& row : group) all.push_back(&row);
        return all;
    }();
    return rows;
}

std::span<const ConfigRow* const> EveryConfigRow() {
    static const std::vector<const ConfigRow*> rows = [] {
        std::vector<const ConfigRow*> all(CommandRows().begin(), CommandRows().end());
        for (const ConfigRow& row : ItemRows()) all.push_back(&row);
        const std::size_t listed = all.size();
        for (std::size_t i = 0; i < listed; ++i)
            for (const RowVariant& variant : all[i]->options.variants)
                if (variant.row) all.push_back(variant.row);
        return all;
    }();
    return rows;
}

std::vector<std::string> CheckRowVariants(const ConfigRow& row) {
    const std::string name = "row " + std::to_string(row.sdkCommand);
    std::vector<std::string> problems = CheckVariantForms(row.options.variants, name);
    for (const RowVariant& variant : row.options.variants)
        if (variant.row && variant.row->sdkSize != row.sdkSize)
            problems.push_back(name + ": the row of a variant is sized for another structure");
    return problems;
}

const RowVariant* WholeCallOf(const ConfigRow& row, const UserView& user) {
    const RowVariant* variant = VariantFor(row, user);
    return variant && (variant->fallback || variant->whole) ? variant : nullptr;
}

bool RunWholeCall(const RowVariant& variant, const WholeCall& call) {
    return variant.fallback ? RunFallback(call, *variant.fallback) : variant.whole(call);
}

bool RowServes(const ConfigRow& row, std::uint32_t command, std::uint32_t direction) {
    if (row.use == RowUse::Pair)
        return command == (direction == kDirectionGet ? row.sdkCommand : row.sdkCommand + 1);
    return row.sdkCommand == command && Suits(row.use, direction);
}

std::uint32_t DeviceCommandOf(const ConfigRow& row, std::uint32_t direction) {
    return row.use == RowUse::Pair && direction == kDirectionSet ? row.deviceCommand + 1 : row.deviceCommand;
}

const ConfigRow* FindCommandRow(std::uint32_t command, std::uint32_t direction, const UserView& user) {
    for (const ConfigRow* row : CommandRows()) {
        if (!RowServes(*row, command, direction)) continue;
        const RowVariant* variant = VariantFor(*row, user);
        if (variant == nullptr || variant->fallback || variant->whole) return row;
        if (variant->row) return variant->row;
        // A device that needs a command this SDK does not send: the search goes on.
    }
    return nullptr;
}

namespace {

const ConfigRow& RowOf(const ConfigRow& row) {
    return row;
}
const ConfigRow& RowOf(const ConfigRow* row) {
    return *row;
}

// The row that serves command on its road.
template <typename Rows>
const ConfigRow* FindByCommand(const Rows& rows, std::uint32_t command, std::uint32_t direction) {
    for (const auto& entry : rows) {
        const ConfigRow& row = RowOf(entry);
        if (RowServes(row, command, direction)) return &row;
    }
    return nullptr;
}

// Runs row's converter for call, handing back what it reports.
int ConvertByRow(const ConfigRow* row, const ConfigCall& call) {
    if (row == nullptr) return kNotOwnCommand;
    ConfigCall own = call;
    own.row = row;
    const int result = row->convert(own);
    call.deviceUsed = own.deviceUsed;
    return result;
}

}  // namespace

int ConvertBaseParamByCommand(const ConfigCall& call) {
    return ConvertByRow(FindByCommand(CommandRows(), call.sdkCommand, call.direction), call);
}

int ConvertCountedParamByCommand(const ConfigCall& call) {
    return ConvertByRow(FindByCommand(ItemRows(), call.sdkCommand, call.direction), call);
}

const ConfigRow* FindConverterRow(std::uint32_t command, std::uint32_t direction) {
    return FindByCommand(CommandRows(), command, direction);
}

const ConfigRow* FindItemRow(std::uint32_t command, std::uint32_t direction) {
    return FindByCommand(ItemRows(), command, direction);
}

bool SizeItems(const ConfigRow& row, std::uint32_t direction, std::uint32_t count,
               std::span<const std::uint8_t> cond, std::uint32_t callerSize, bool given, ItemSizes& sizes) {
    const bool set = direction == kDirectionSet;
    const bool all = count == kAllItems;
    const ItemSizing& o = row.options.items;
    if (all && (set || o.count != ItemCount::ZeroIsOne)) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::uint64_t n = all ? kMaxItems : (count == 0 ? 1 : count);
    if (n > kMaxItems || (o.count == ItemCount::ExactlyOne && n != 1)) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::uint64_t sdkSize = n * row.sdkSize;
    const std::uint64_t deviceSize = n * row.deviceSize;
    const std::uint64_t condSize = o.oneCondition ? o.condItemSize : n * o.condItemSize;
    // The caller's buffers are checked before anything is sized or sent; all items are checked
    // against what the device returns.
    if (!all) {
        const bool sizeFits =
            o.callerSize == CallerSize::Exact ? callerSize == sdkSize : callerSize >= sdkSize;
        if (!sizeFits || (set && !given)) return Fail(DUZ_AZU_ERR_PARAMETER);
        if (o.callerSize != CallerSize::Unchecked && !cond.empty() && cond.size() != condSize)
            return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    const std::uint64_t status = o.statusList ? n * kStatusWordSize : 0;
    const std::uint64_t countWord = o.condLead == CondLead::CountWord ? kCountWordSize : 0;
    sizes.sdk = static_cast<std::uint32_t>(sdkSize);
    sizes.device = static_cast<std::uint32_t>(deviceSize);
    sizes.status = static_cast<std::uint32_t>(status);
    // A set is answered with the status list alone; its request carries the records behind the
    // conditions.
    sizes.reply = set ? static_cast<std::uint32_t>(status)
                      : static_cast<std::uint32_t>(deviceSize + status + (all ? kCountWordSize : 0));
    sizes.request = static_cast<std::uint32_t>(condSize + countWord + (set ? deviceSize : 0));
    if (o.sizeHook && !all) return o.sizeHook(cond, sizes);
    return true;
}

int ConvertConfigStruct(const ConfigCall& call) {
    if (call.row != nullptr && call.row->convert != nullptr) return call.row->convert(call) == 0 ? 1 : 0;
    if (call.row == nullptr) {
        // A call that names its SDK command only: the members that choose by command.
        for (const auto member : {ConvertBaseParamByCommand, ConvertCountedParamByCommand}) {
            const int result = member(call);
            if (result != kNotOwnCommand) return result == 0 ? 1 : 0;
        }
    }
    const std::uint32_t v = call.user ? call.user->deviceVersion : 0;
    SDK_LOG_DBG("intercomm%x, dvr version[%d.%d %d%d%d]\n", call.sdkCommand, v >> 24, (v >> 16) & 0xFF,
                ((v >> 10) & 0x3F) + 2000, (v >> 6) & 0xF, v & 0x3F);
    // Nothing converted: no stale error of an earlier call may stand for it.
    return Fail(DUZ_AZU_ERR_NOT_SUPPORTED, 0);
}
