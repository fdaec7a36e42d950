#include "StdRequestLine.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <cstring>
#include <string>

namespace {

constexpr std::uint32_t kExchangeTimeoutMs = 10000;

enum class Cond : std::uint8_t { None, Channel, ChannelRegion };

struct LineRow {
    std::uint32_t stdCommand;
    StdLineMethod method;
    const char* path;  // each "%d" takes the next value: channel, then region
    Cond cond;
    std::uint32_t timeoutMs;
};

constexpr const char* kEntrance = "/TELOS/Smart/regionEntrance/%d";
constexpr const char* kEntranceRegion = "/TELOS/Smart/regionEntrance/%d/regions/%d";
constexpr const char* kExiting = "/TELOS/Smart/regionExiting/%d";
constexpr const char* kExitingRegion = "/TELOS/Smart/regionExiting/%d/regions/%d";
constexpr const char* kUnattended = "/TELOS/Smart/unattendedBaggage/%d";
constexpr const char* kUnattendedRegion = "/TELOS/Smart/unattendedBaggage/%d/regions/%d";
constexpr const char* kAttended = "/TELOS/Smart/attendedBaggage/%d";
constexpr const char* kAttendedRegion = "/TELOS/Smart/attendedBaggage/%d/regions/%d";

// clang-format off
constexpr LineRow kLines[] = {
    // Capability documents, read as they stand.
    {3500, StdLineMethod::Get, "/TELOS/Smart/capabilities", Cond::None, 0},
    {3501, StdLineMethod::Get, "/TELOS/Event/triggersCap", Cond::None, 0},
    {3502, StdLineMethod::Get, "/TELOS/Smart/regionEntrance/%d/capabilities", Cond::Channel, 0},
    {3511, StdLineMethod::Get, "/TELOS/Smart/regionExiting/%d/capabilities", Cond::Channel, 0},
    {3556, StdLineMethod::Get, "/TELOS/Smart/unattendedBaggage/%d/capabilities", Cond::Channel, 0},
    {3565, StdLineMethod::Get, "/TELOS/Smart/attendedBaggage/%d/capabilities", Cond::Channel, 0},
    {3503, StdLineMethod::Get, kEntrance, Cond::Channel, kExchangeTimeoutMs},
    {3504, StdLineMethod::Put, kEntrance, Cond::Channel, kExchangeTimeoutMs},
    {3505, StdLineMethod::Get, kEntranceRegion, Cond::ChannelRegion, kExchangeTimeoutMs},
    {3506, StdLineMethod::Put, kEntranceRegion, Cond::ChannelRegion, kExchangeTimeoutMs},
    {3512, StdLineMethod::Get, kExiting, Cond::Channel, kExchangeTimeoutMs},
    {3513, StdLineMethod::Put, kExiting, Cond::Channel, kExchangeTimeoutMs},
    {3514, StdLineMethod::Get, kExitingRegion, Cond::ChannelRegion, kExchangeTimeoutMs},
    {3515, StdLineMethod::Put, kExitingRegion, Cond::ChannelRegion, kExchangeTimeoutMs},
    {3557, StdLineMethod::Get, kUnattended, Cond::Channel, kExchangeTimeoutMs},
    {3558, StdLineMethod::Put, kUnattended, Cond::Channel, kExchangeTimeoutMs},
    {3559, StdLineMethod::Get, kUnattendedRegion, Cond::ChannelRegion, kExchangeTimeoutMs},
    {3560, StdLineMethod::Put, kUnattendedRegion, Cond::ChannelRegion, kExchangeTimeoutMs},
    {3566, StdLineMethod::Get, kAttended, Cond::Channel, kExchangeTimeoutMs},
    {3567, StdLineMethod::Put, kAttended, Cond::Channel, kExchangeTimeoutMs},
    {3568, StdLineMethod::Get, kAttendedRegion, Cond::ChannelRegion, kExchangeTimeoutMs},
    {3569, StdLineMethod::Put, kAttendedRegion, Cond::ChannelRegion, kExchangeTimeoutMs},
};
// clang-format on

struct CondForm {
    std::uint32_t size;
    std::uint32_t channelOffset;
    std::uint32_t secondOffset;  // 0: none
};
constexpr CondForm kChannelCond{4, 0, 0};
constexpr CondForm kChannelRegionCond{12, 4, 8};

const char* MethodWord(StdLineMethod method) {
    switch (method) {
    case StdLineMethod::Get:
        return "GET";
    case StdLineMethod::Put:
        return "PUT";
    case StdLineMethod::Delete:
        return "DELETE";
    }
    return "";
}

bool SuitsExport(StdLineMethod method, StdMethod exportMethod) {
    return (method == StdLineMethod::Get) == (exportMethod == StdMethod::Get);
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

std::int32_t Finish(const LineRow& row, const std::string& path, StdRequestLine& line) {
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
    const LineRow* row = nullptr;
    for (const LineRow& r : kLines) {
        if (r.stdCommand == stdCommand) row = &r;
    }
    if (row == nullptr) return kStdLineUnknown;
    if (!SuitsExport(row->method, exportMethod)) return Fail(DUZ_AZU_ERR_PARAMETER, kStdLineRefused);
    if (row->cond == Cond::None) return Finish(*row, std::string(row->path), line);
    const CondForm& form = row->cond == Cond::Channel ? kChannelCond : kChannelRegionCond;
    if (cond == nullptr || condSize != form.size || numbering == nullptr)
        return Fail(DUZ_AZU_ERR_PARAMETER, kStdLineRefused);
    const std::int32_t values[2] = {MapSdkChannelToDevice(*numbering, Word(cond, form.channelOffset)),
                                    form.secondOffset != 0 ? Word(cond, form.secondOffset) : 0};
    return Finish(*row, Fill(row->path, values, 2), line);
}
