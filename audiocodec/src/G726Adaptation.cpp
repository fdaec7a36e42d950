#include "G726Adaptation.h"

#include <algorithm>
#include <cstdlib>

namespace audiocodec::g726 {
namespace {

constexpr int kYuInitial = 544;
constexpr int kYuMin = 544;
constexpr int kYuMax = 5120;
constexpr int kYlInitial = 34816;
constexpr int kA2Limit = 12288;
constexpr int kA1Bound = 15360;
constexpr int kA1Clip = 8191;
constexpr int kToneThreshold = -11776;
constexpr int kTransitionCap = 31 << 10;
constexpr int kSlowSpeedScale = 1536;

// Tables by magnitude index (G.726, stored scaled).
constexpr std::int16_t kIq16[] = {116, 365};
constexpr std::int16_t kW16[] = {-22, 439};
constexpr std::int16_t kF16[] = {0, 7};
constexpr std::int16_t kIq24[] = {-2048, 135, 273, 373};
constexpr std::int16_t kW24[] = {-4, 30, 137, 582};
constexpr std::int16_t kF24[] = {0, 1, 2, 7};
constexpr std::int16_t kIq32[] = {-2048, 4, 135, 213, 273, 323, 373, 425};
constexpr std::int16_t kW32[] = {-12, 18, 41, 64, 112, 198, 355, 1122};
constexpr std::int16_t kF32[] = {0, 0, 0, 1, 1, 1, 3, 7};
constexpr std::int16_t kIq40[] = {-2048, -66, 28,  104, 169, 224, 274, 318,
                                  358,   395, 429, 459, 488, 514, 539, 566};
constexpr std::int16_t kW40[] = {14, 14, 24, 39, 40, 41, 58, 100, 141, 179, 219, 280, 358, 440, 529, 696};
constexpr std::int16_t kF40[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 6};

constexpr RateTables kRates[] = {
    {2, kIq16, kW16, kF16},
    {3, kIq24, kW24, kF24},
    {4, kIq32, kW32, kF32},
    {5, kIq40, kW40, kF40},
};

// Quantised difference above which a partial-band signal counts as a transition.
int TransitionThreshold(int yl) {
    const int integer = yl >> 15;
    const int fraction = (yl >> 10) & 31;
    const int threshold = integer > 9 ? kTransitionCap : (32 + fraction) << integer;
    return (threshold + (threshold >> 1)) >> 1;
}

void AdaptPoles(AdaptiveState& s, int pk0, bool zeroPartial) {
    const bool pks1 = pk0 != s.pk[0];
    const bool pks2 = pk0 != s.pk[1];
    int a2 = s.a[1] - (s.a[1] >> 7);
    if (!zeroPartial) {
        const int fa1 = std::clamp(s.a[0], -kA1Clip, kA1Clip) * 4;
        a2 += ((pks2 ? -16384 : 16384) + (pks1 ? fa1 : -fa1)) >> 7;
    }
    a2 = std::clamp(a2, -kA2Limit, kA2Limit);
    int a1 = s.a[0] - (s.a[0] >> 8);
    if (!zeroPartial) a1 += pks1 ? -192 : 192;
    const int a1Limit = kA1Bound - a2;
    s.a[0] = std::clamp(a1, -a1Limit, a1Limit);
    s.a[1] = a2;
}

void AdaptZeros(AdaptiveState& s, const RateTables& tables, const SampleResult& r) {
    const int leak = tables.codeBits == kMaxCodeBits ? 9 : 8;
    const int step = r.dqMagnitude != 0 ? 128 : 0;
    const unsigned current = r.dqNegative ? (1u << kZeroCount) - 1 : 0;
    const unsigned differ = current ^ r.historyNegative;
    for (int i = 0; i < kZeroCount; ++i) {
        const int b = s.b[i] - (s.b[i] >> leak);
        s.b[i] = (differ >> i) & 1u ? b - step : b + step;
    }
}

void AdaptScale(AdaptiveState& s, const RateTables& tables, const SampleResult& r) {
    const int wi = tables.scaleMultiplier[r.magnitude];
    const int yu = std::clamp(r.y + (((wi << 5) - r.y) >> 5), kYuMin, kYuMax);
    s.yu = yu;
    s.yl = s.yl + yu + ((-s.yl) >> 6);
}

void AdaptSpeed(AdaptiveState& s, const RateTables& tables, const SampleResult& r, bool toneNow,
                bool transition) {
    const int fi = tables.speedFunction[r.magnitude];
    s.dms += ((fi << 9) - s.dms) >> 5;
    s.dml += ((fi << 11) - s.dml) >> 7;
    const int difference = std::abs((s.dms << 2) - s.dml);
    const bool stationary = r.y >= kSlowSpeedScale && difference < (s.dml >> 3) && !toneNow;
    const int ax = stationary ? 0 : 1;
    s.ap += ((ax << 9) - s.ap) >> 4;
    if (transition) s.ap = kSpeedForced;
}

}  // namespace

const RateTables* TablesForCodeBits(int codeBits) {
    for (const auto& rate : kRates) {
        if (rate.codeBits == codeBits) return &rate;
    }
    return nullptr;
}

void ResetAdaptive(AdaptiveState& s) {
    s = AdaptiveState{};
    s.yu = kYuInitial;
    s.yl = kYlInitial;
}

void Adapt(AdaptiveState& s, const RateTables& tables, const SampleResult& r) {
    const bool transition = s.td != 0 && r.dqMagnitude > TransitionThreshold(s.yl);
    const int pk0 = r.partial < 0 ? 1 : 0;
    const bool zeroPartial = r.partial == 0;

    AdaptPoles(s, pk0, zeroPartial);
    AdaptZeros(s, tables, r);
    const bool toneNow = s.a[1] < kToneThreshold;
    if (transition) {
        s.a[0] = s.a[1] = 0;
        for (auto& b : s.b) b = 0;
    }
    s.td = transition ? 0 : (toneNow ? 1 : 0);
    s.pk[1] = s.pk[0];
    s.pk[0] = pk0;
    AdaptScale(s, tables, r);
    AdaptSpeed(s, tables, r, toneNow, transition);
}

}  // namespace audiocodec::g726
