#include "CardChannelTable.h"

namespace {
std::atomic<LONG> g_lastCardResult{0};
}

CardChannelTable& CardChannels() {
    static CardChannelTable table;
    return table;
}
[[maybe_unused]] static CardChannelTable& g_tableAtLoad = CardChannels();

LONG LastCardResult() {
    return g_lastCardResult.load();
}

bool KeepCardResult(LONG result) {
    g_lastCardResult.store(result);
    return result == 0;
}
