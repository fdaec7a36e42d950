// Frame coder: envelope, categorisation control and the region vectors of one frame.
#include "WbBitStream.h"
#include "WbCategoriser.h"
#include "WbScale.h"
#include "WbStates.h"
#include "WbVectors.h"

#include <algorithm>

namespace audiocodec::wb {
namespace {

constexpr int kMiddleControl = kCategorisations / 2 - 1;
constexpr int kMaxRise = 11;

struct Envelope {
    int index[kRegions];
    int diffCode[kRegions];  // difference + 12 for regions 1..13
    int bits;
};

Envelope MakeEnvelope(const std::int32_t* coefficients) {
    Envelope e{};
    for (int r = 0; r < kRegions; ++r) {
        std::int64_t energy = 0;
        for (int i = 0; i < kRegionSize; ++i) {
            const std::int64_t c = coefficients[r * kRegionSize + i];
            energy += c * c;
        }
        e.index[r] = PowerIndex(energy, kRegionSize);
    }
    // Raise valleys so that no region is more than 11 above the one before it.
    for (int r = kRegions - 2; r >= 0; --r) e.index[r] = std::max(e.index[r], e.index[r + 1] - kMaxRise);
    e.bits = kRegion0Bits;
    for (int r = 1; r < kRegions; ++r) {
        const int diff = std::max(e.index[r] - e.index[r - 1], kDiffMin);
        e.index[r] = e.index[r - 1] + diff;
        e.diffCode[r] = diff - kDiffMin;
        e.bits += kDiffBits[(r - 1) * kDiffCount + e.diffCode[r]];
    }
    return e;
}

int TotalBits(const RegionCode (&codes)[kRegions][kCategories], const int* categories) {
    int bits = 0;
    for (int r = 0; r < kRegions; ++r) bits += codes[r][categories[r]].bits;
    return bits;
}

// Moves the control down from the middle while bits remain, then up while too many are used.
int ChooseControl(const Categorisation& base, const RegionCode (&codes)[kRegions][kCategories], int available,
                  int* categories) {
    int control = kMiddleControl;
    ApplyControl(base, control, categories);
    int bits = TotalBits(codes, categories);
    while (bits < available && control > 0) {
        --control;
        --categories[base.balanceOrder[control]];
        bits = TotalBits(codes, categories);
    }
    while (bits > available && control < kCategorisations - 1) {
        ++categories[base.balanceOrder[control]];
        ++control;
        bits = TotalBits(codes, categories);
    }
    return control;
}

void WriteRegion(BitWriter& writer, int category, const RegionCode& code) {
    const VectorCode& table = kVectorCode[category];
    for (int v = 0; v < code.count; ++v) {
        if (!writer.Write(table.codes[code.index[v]], table.bits[code.index[v]])) return;
        if (!writer.Write(code.signs[v], code.signCount[v])) return;
    }
}

}  // namespace

void EncodeCoefficients(const std::int32_t* coefficients, int bitsPerFrame, std::uint8_t* out) {
    const Envelope envelope = MakeEnvelope(coefficients);
    const int available = bitsPerFrame - envelope.bits - kControlBits;

    Categorisation base{};
    Categorise(envelope.index, available, base);
    RegionCode codes[kRegions][kCategories]{};
    for (int r = 0; r < kRegions; ++r) {
        const std::int64_t deviation = DeviationQ16(envelope.index[r]);
        for (int c = 0; c < kNoBitsCategory; ++c)
            QuantiseRegion(coefficients + r * kRegionSize, c, deviation, codes[r][c]);
    }
    int categories[kRegions];
    const int control = ChooseControl(base, codes, available, categories);

    BitWriter writer(out, bitsPerFrame);
    writer.Write(static_cast<std::uint32_t>(envelope.index[0] + kRegion0Offset), kRegion0Bits);
    for (int r = 1; r < kRegions; ++r) {
        const int at = (r - 1) * kDiffCount + envelope.diffCode[r];
        writer.Write(kDiffCodes[at], kDiffBits[at]);
    }
    writer.Write(static_cast<std::uint32_t>(control), kControlBits);
    for (int r = 0; r < kRegions; ++r) {
        if (categories[r] < kNoBitsCategory) WriteRegion(writer, categories[r], codes[r][categories[r]]);
    }
    writer.FillWithOnes();
}

}  // namespace audiocodec::wb
