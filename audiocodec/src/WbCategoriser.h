// Bit allocation of a wideband frame: from the region power indices and the bits available,
// the categories of the highest-rate categorisation and the order in which the other 15
// categorisations each raise one region's category by one.
#pragma once

#include "WbTables.h"

namespace audiocodec::wb {

struct Categorisation {
    int categories[kRegions];                // categorisation 0 (the most bits)
    int balanceOrder[kCategorisations - 1];  // region raised by each next step
};

void Categorise(const int* powerIndex, int availableBits, Categorisation& result);

// The categories of categorisation `control` (0..15).
void ApplyControl(const Categorisation& base, int control, int* categories);

}  // namespace audiocodec::wb
