#include "VehicleText.h"

#include <CivilSeconds.h>
#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtText.h>

#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t kVersionLength = 6;  // as "V1.0.0"
constexpr std::size_t kTimeDigits = 12;
constexpr std::int32_t kSignedDefault = 10000;
constexpr std::ptrdiff_t kSignedFieldLongest = 20;
constexpr double kSpeedScale = 0.00001 * 0.621;

// Sub-field n after from: the text right after its n-th "|", or null.
const char* Sub(const char* from, int n) {
    const char* bar = FindNthField(from, "|", n);
    return bar ? bar + 1 : nullptr;
}

std::int32_t IntOf(const char* text) {
    return text ? ZRT_Atoi(text) : 0;
}

// A decimal number in the C locale's form: sign, digits, point, digits; stops at anything else.
// The digits are gathered as a whole number and scaled once, so the value is rounded once.
double DecimalOf(const char* text) {
    if (!text) return 0;
    const bool negative = *text == '-';
    if (*text == '+' || *text == '-') ++text;
    constexpr int kMostDigits = 18;
    std::uint64_t digits = 0;
    int kept = 0, fraction = 0, dropped = 0;
    bool point = false;
    for (;; ++text) {
        if (*text == '.' && !point) {
            point = true;
            continue;
        }
        if (*text < '0' || *text > '9') break;
        if (kept < kMostDigits) {
            digits = digits * 10 + static_cast<std::uint64_t>(*text - '0');
            ++kept;
            if (point) ++fraction;
        } else if (!point) {
            ++dropped;  // whole-number digits beyond the precision still count as tens
        }
    }
    // Powers of ten up to 10^22 are exact in double, so the division is the one rounding.
    const double value = dropped > 0 ? static_cast<double>(digits) * std::pow(10.0, dropped)
                                     : static_cast<double>(digits) / std::pow(10.0, fraction);
    return negative ? -value : value;
}

// True when the text holds at least n characters before its terminator.
bool HasChars(const char* text, std::size_t n) {
    return std::strlen(text) >= n;
}

void CopyBetween(const char* from, const char* to, char* out, std::size_t size) {
    if (!from || !to || to < from) return;
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(to - from), size);
    std::memcpy(out, from, n);
}

std::uint32_t TwoDigits(const char* p) {
    return static_cast<std::uint32_t>((p[0] - '0') * 10 + (p[1] - '0'));
}

void ParseHeader(const char* text, DUZ_AZU_VEH_META_INFO& info) {
    if (const char* c1 = FindNthField(text, ",", 1); c1 && HasChars(c1 + 1, kVersionLength))
        std::memcpy(info.sVersion, c1 + 1, kVersionLength);
    if (const char* c2 = FindNthField(text, ",", 2)) info.dwLetterFlag = c2[1] == 'E' ? 1 : 0;
    const char* c3 = FindNthField(text, ",", 3);
    if (!c3) return;
    if (HasChars(c3 + 1, kTimeDigits)) {
        const char* d = c3 + 1;
        info.dwTime = CivilSecondsSince1970(2000 + TwoDigits(d), TwoDigits(d + 2), TwoDigits(d + 4),
                                            TwoDigits(d + 6), TwoDigits(d + 8), TwoDigits(d + 10));
    }
    const char* bar1 = FindNthField(c3, "|", 1);
    const char* bar2 = FindNthField(c3, "|", 2);
    const char* bar3 = FindNthField(c3, "|", 3);
    if (bar1) CopyBetween(bar1 + 1, bar2, info.sText1, sizeof info.sText1);
    if (bar2) CopyBetween(bar2 + 1, bar3, info.sText2, sizeof info.sText2);
    info.wValue6 = static_cast<std::uint16_t>(IntOf(Sub(c3, 6)));
    info.wValue7 = static_cast<std::uint16_t>(IntOf(Sub(c3, 7)));
    info.byValue8 = static_cast<std::uint8_t>(IntOf(Sub(c3, 8)));
}

void ParseGp(const char* gp, const char* gs, DUZ_AZU_VEH_META_INFO& info) {
    const char* first = FindNthField(gp, "|", 1);
    if (!gp || !gs || !first || gs <= first + 1) return;
    info.dwGpValid = 1;
    info.iGp1 = IntOf(Sub(gp, 1));
    info.iGp2 = IntOf(Sub(gp, 2));
    info.fGpSpeed = static_cast<float>(DecimalOf(Sub(gp, 3)) * kSpeedScale);
    const char* four = Sub(gp, 4);
    info.iGp4 = four && *four == '|' ? -1 : IntOf(four);
    const auto before = [gs](const char* p) { return p && p < gs; };
    if (const char* six = Sub(gp, 6)) info.byGp6 = static_cast<std::uint8_t>(*six);
    if (const char* seven = Sub(gp, 7)) info.byGp7 = static_cast<std::uint8_t>(*seven);
    if (const char* eight = Sub(gp, 8); before(eight) && *eight != '#')
        info.byGp8 = static_cast<std::uint8_t>(*eight);
    if (const char* nine = Sub(gp, 9); before(nine)) info.byGp9 = static_cast<std::uint8_t>(IntOf(nine));
    if (const char* ten = Sub(gp, 10); before(ten)) info.wGp10 = static_cast<std::uint16_t>(IntOf(ten));
}

void ParseGs(const char* gs, const char* me, DUZ_AZU_VEH_META_INFO& info) {
    if (!gs || (me && me >= gs && me - gs <= 4)) return;
    info.iGs1 = IntOf(Sub(gs, 1));
    for (int i = 0; i < 10; ++i) {
        info.wGsTriple1[i] = static_cast<std::uint16_t>(IntOf(Sub(gs, 5 + 3 * i)));
        info.wGsTriple2[i] = static_cast<std::uint16_t>(IntOf(Sub(gs, 6 + 3 * i)));
        info.wGsTriple3[i] = static_cast<std::uint16_t>(IntOf(Sub(gs, 7 + 3 * i)));
    }
    info.wGs2 = static_cast<std::uint16_t>(IntOf(Sub(gs, 2)));
    info.wGs3 = static_cast<std::uint16_t>(IntOf(Sub(gs, 3)));
    info.wGs4 = static_cast<std::uint16_t>(IntOf(Sub(gs, 4)));
}

void ParseMe(const char* me, DUZ_AZU_VEH_META_INFO& info) {
    const char* first = FindNthField(me, "|", 1);
    const char* fifth = FindNthField(me, "|", 5);
    if (!me || !first || !fifth || fifth <= first + 1) return;
    info.dwMeValid = 1;
    info.iMe1 = IntOf(Sub(me, 1));
    for (int i = 0; i < 5; ++i) info.byMe2to6[i] = static_cast<std::uint8_t>(IntOf(Sub(me, 2 + i)));
    info.iMe9 = IntOf(Sub(me, 9));
    info.fMe7 = static_cast<float>(DecimalOf(Sub(me, 7)));
    info.iMe8 = IntOf(Sub(me, 8));
}

std::int32_t SignedValue(const char* text) {
    const char* c7 = FindNthField(text, ",", 7);
    const char* bar = c7 ? FindNthField(c7, "|", 1) : nullptr;
    if (!bar || bar - c7 <= 1 || bar - c7 >= kSignedFieldLongest) return kSignedDefault;
    if (c7[1] == '+') return ZRT_Atoi(c7 + 2);
    if (c7[1] == '-') return -ZRT_Atoi(c7 + 2);
    return kSignedDefault;
}

}  // namespace

const char* FindNthField(const char* text, const char* separator, int n) {
    if (!text || !separator) return nullptr;
    if (n < 1) return text;
    const std::size_t step = std::strlen(separator);
    if (step == 0) return nullptr;
    const char* at = text;
    for (int i = 0; i < n; ++i) {
        at = std::strstr(i == 0 ? at : at + step, separator);
        if (!at) return nullptr;
    }
    return at;
}

BOOL ParseVehMetaInfo(const char* text, DUZ_AZU_VEH_META_INFO* info) {
    if (!text || !info) return Fail(DUZ_AZU_ERR_PARAMETER, 0);
    std::memset(info, 0, sizeof *info);
    ParseHeader(text, *info);
    if (const char* c5 = FindNthField(text, ",", 5)) {
        const char* gp = std::strstr(c5, "#GP");
        const char* gs = std::strstr(c5, "#GS");
        const char* me = std::strstr(c5, "#ME");
        ParseGp(gp, gs, *info);
        ParseGs(gs, me, *info);
        ParseMe(me, *info);
    }
    info->iSignedValue = SignedValue(text);
    return 1;
}
