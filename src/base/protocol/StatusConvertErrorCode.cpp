#include "StatusConvertErrorCode.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>

#include <algorithm>
#include <iterator>

namespace {

struct StatusRow {
    std::uint32_t status;
    std::uint32_t error;
};

// Sorted by status.
constexpr StatusRow kMapped[] = {
    {1, 0},   {3, 1},   {4, 2},    {5, 13},  {6, 6},   {7, 4},   {8, 15},  {9, 16},  {10, 16}, {11, 20},
    {12, 19}, {13, 23}, {14, 11},  {15, 18}, {16, 22}, {17, 14}, {18, 5},  {22, 48}, {23, 49}, {30, 47},
    {31, 52}, {32, 28}, {33, 29},  {34, 55}, {35, 55}, {36, 56}, {37, 54}, {38, 57}, {39, 0},  {43, 59},
    {44, 60}, {45, 61}, {46, 62},  {47, 63}, {48, 78}, {49, 79}, {50, 80}, {51, 81}, {52, 82}, {53, 83},
    {54, 86}, {55, 86}, {57, 101}, {64, 87}, {92, 90}, {93, 91}, {94, 92}, {95, 94}, {96, 95},
};

// Statuses passed on as they stand: the communication failure, RAID and account codes.
bool PassedOn(std::uint32_t s) {
    return s == kStatusCommunication || (s >= 200 && s <= 299) || (s >= 5000 && s <= 5007);
}

}  // namespace

int ConvertCommandStatusToErrorCode(const std::uint32_t* status) {
    if (!status) return -1;
    const std::uint32_t s = *status;
    const auto* end = std::end(kMapped);
    const auto* row = std::lower_bound(std::begin(kMapped), end, s,
                                       [](const StatusRow& r, std::uint32_t v) { return r.status < v; });
    if (row != end && row->status == s) {
        SdkSetLastError(row->error);
        return 0;
    }
    SdkSetLastError(s);
    if (PassedOn(s)) return 0;
    SDK_LOG_DBG("ConvertCommandStatusToErrorCode: unknown status [%u]", s);
    return -1;
}
