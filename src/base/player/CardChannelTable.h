// The decode card's opened channels, shared by the card players and the card device functions.
#pragma once

#include <zentnetsdk/ZentNetSDKDefs.h>
#include <zrt/ZrtMutex.h>

#include <atomic>
#include <cstdint>
#include <vector>

inline constexpr DWORD kClosedCardChannel = 0xFFFFFFFFu;

struct CardChannel {
    DWORD handle;  // as the card opened it; kClosedCardChannel after a DSP reset closed it
    bool inUse;    // a card player holds it
};

struct CardChannelTable {
    CZrtMutex lock;
    std::vector<CardChannel> channels;
    LONG count = 0;
    bool initialised = false;
    std::uintptr_t ddrawFirst = 0;
    std::uintptr_t ddrawSecond = 0;
    bool ddrawApplied = false;
};

CardChannelTable& CardChannels();

// The result of the most recent card call, process-wide.
LONG LastCardResult();
// Keeps a card call's result and says whether it succeeded.
bool KeepCardResult(LONG result);
