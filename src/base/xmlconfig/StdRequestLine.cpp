#include "StdRequestLine.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <string>

namespace {

// Where a condition keeps its values; the second value is read with its own width and added to.
struct CondForm {
    std::uint32_t size;
    std::uint32_t channelOffset;
    std::uint32_t secondOffset;  // 0: none
    std::uint32_t secondWidth = 4;
    std::int32_t secondAdd = 0;
};
constexpr CondForm kChannelCond{4, 0, 0};
constexpr CondForm kChannelRegionCond{12, 4, 8};
constexpr CondForm kChannelStreamCond{20, 4, 8, 4, 1};  // the stream as its index plus 1
constexpr CondForm kChannelPreset16Cond{72, 4, 8, 2};
constexpr CondForm kChannelPreset32Cond{268, 4, 8};
constexpr CondForm kChannelRegionByteCond{136, 4, 8, 1};

constexpr std::int32_t kAnyChannel = -1;

const CondForm& FormOf(StdCondition cond) {
    switch (cond) {
    case StdCondition::ChannelRegion:
        return kChannelRegionCond;
    case StdCondition::ChannelStream:
        return kChannelStreamCond;
    case StdCondition::ChannelPreset16:
        return kChannelPreset16Cond;
    case StdCondition::ChannelPreset32:
        return kChannelPreset32Cond;
    case StdCondition::ChannelRegionByte:
        return kChannelRegionByteCond;
    default:
        return kChannelCond;
    }
}

const char* MethodWord(StdMethod method) {
    switch (method) {
    case StdMethod::Get:
        return "GET";
    case StdMethod::Put:
        return "PUT";
    case StdMethod::Delete:
        return "DELETE";
    }
    return "GET";
}

std::int32_t Word(const void* cond, std::uint32_t offset, std::uint32_t width = 4) {
    const auto* at = static_cast<const std::uint8_t*>(cond) + offset;
    if (width == 1) return at[0];
    if (width == 2) return at[0] | (at[1] << 8);
    std::int32_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::string Fill(const char* path, const std::int32_t* values, std::size_t count) {
    std::string out;
    std::size_t used = 0;
    for (const char* p = path; *p != 0; ++p) {
        if (p[0] == '%' && p[1] == 'd' && used < count) {
            out += std::to_string(values[used++]);
            ++p;
            continue;
        }
        out += *p;
    }
    return out;
}

std::int32_t Finish(const StdXmlRow& row, const std::string& path, StdRequestLine& line) {
    const std::string text = std::string(MethodWord(row.method)) + " " + path + "\r\n";
    if (text.size() >= StdRequestLine::kCapacity) return Fail(DUZ_AZU_ERR_PARAMETER, kStdLineRefused);
    std::memcpy(line.szRequestLine, text.data(), text.size());
    line.dwRequestLineLen = static_cast<std::uint32_t>(text.size());
    line.dwTimeout = row.timeoutMs;
    return kStdLineBuilt;
}

}  // namespace

std::int32_t BuildSTDRequestLine(std::uint32_t stdCommand, StdMethod exportMethod, const void* cond,
                                 std::uint32_t condSize, const DeviceNumbering* numbering,
                                 StdRequestLine& line) {
    std::memset(&line, 0, sizeof line);
    const StdXmlRow* row = FindStdXmlRow(stdCommand);
    if (row == nullptr) return kStdLineUnknown;
    if (ExportMethodOf(row->method) != exportMethod) return Fail(DUZ_AZU_ERR_PARAMETER, kStdLineRefused);
    if (row->cond == StdCondition::None) return Finish(*row, std::string(row->path), line);
    if (row->cond == StdCondition::AnyChannel) return Finish(*row, Fill(row->path, &kAnyChannel, 1), line);
    const CondForm& form = FormOf(row->cond);
    if (cond == nullptr || condSize != form.size || numbering == nullptr)
        return Fail(DUZ_AZU_ERR_PARAMETER, kStdLineRefused);
    const std::int32_t channel = MapSdkChannelToDevice(*numbering, Word(cond, form.channelOffset));
    if (row->refusal == StdRefusal::NonZero && channel == 0)
        return Fail(DUZ_AZU_ERR_PARAMETER, kStdLineRefused);
    const std::int32_t second =
        form.secondOffset != 0 ? Word(cond, form.secondOffset, form.secondWidth) + form.secondAdd : 0;
    const std::int32_t values[2] = {channel, second};
    const char* path = row->presetPath != nullptr && second != 0 ? row->presetPath : row->path;
    return Finish(*row, Fill(path, values, 2), line);
}
