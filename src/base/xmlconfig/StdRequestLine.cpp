#include "StdRequestLine.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <string>

namespace {

struct CondForm {
    std::uint32_t size;
    std::uint32_t channelOffset;
    std::uint32_t secondOffset;  // 0: none
};
constexpr CondForm kChannelCond{4, 0, 0};
constexpr CondForm kChannelRegionCond{12, 4, 8};

const char* MethodWord(StdMethod method) {
    return method == StdMethod::Get ? "GET" : "PUT";
}

std::int32_t Word(const void* cond, std::uint32_t offset) {
    std::int32_t value = 0;
    std::memcpy(&value, static_cast<const std::uint8_t*>(cond) + offset, sizeof value);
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
    if (row->method != exportMethod) return Fail(DUZ_AZU_ERR_PARAMETER, kStdLineRefused);
    if (row->cond == StdCondition::None) return Finish(*row, std::string(row->path), line);
    const CondForm& form = row->cond == StdCondition::Channel ? kChannelCond : kChannelRegionCond;
    if (cond == nullptr || condSize != form.size || numbering == nullptr)
        return Fail(DUZ_AZU_ERR_PARAMETER, kStdLineRefused);
    const std::int32_t values[2] = {MapSdkChannelToDevice(*numbering, Word(cond, form.channelOffset)),
                                    form.secondOffset != 0 ? Word(cond, form.secondOffset) : 0};
    return Finish(*row, Fill(row->path, values, 2), line);
}
