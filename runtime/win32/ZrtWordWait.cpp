#include <windows.h>

#include <zrt/ZrtWordWait.h>

// Waiters check the word under a lock that the waking side also takes, so a change made between
// a waiter's check and its sleep still wakes it. Words share a few lock and condition pairs by
// address; a shared pair only costs a spurious wake-up.

namespace {

struct WaitPair {
    SRWLOCK lock = SRWLOCK_INIT;
    CONDITION_VARIABLE changed = CONDITION_VARIABLE_INIT;
};

constexpr std::uintptr_t kPairs = 16;
WaitPair g_pairs[kPairs];

WaitPair& PairFor(const void* word) {
    return g_pairs[(reinterpret_cast<std::uintptr_t>(word) >> 2) % kPairs];
}

template <typename T>
void Wait(const std::atomic<T>& word, T seen) {
    WaitPair& pair = PairFor(&word);
    AcquireSRWLockExclusive(&pair.lock);
    while (word.load(std::memory_order_acquire) == seen)
        SleepConditionVariableSRW(&pair.changed, &pair.lock, INFINITE, 0);
    ReleaseSRWLockExclusive(&pair.lock);
}

template <typename T>
void Wake(std::atomic<T>& word) {
    WaitPair& pair = PairFor(&word);
    // Taking the lock orders this wake-up after any waiter's check of the old value.
    AcquireSRWLockExclusive(&pair.lock);
    ReleaseSRWLockExclusive(&pair.lock);
    WakeAllConditionVariable(&pair.changed);
}

}  // namespace

namespace zrt {

void WaitWhileWordIs(const std::atomic<std::uint32_t>& word, std::uint32_t seen) {
    Wait(word, seen);
}

void WakeWordWaiters(std::atomic<std::uint32_t>& word) {
    Wake(word);
}

void WaitWhileWordIs(const std::atomic<std::int32_t>& word, std::int32_t seen) {
    Wait(word, seen);
}

void WakeWordWaiters(std::atomic<std::int32_t>& word) {
    Wake(word);
}

}  // namespace zrt
