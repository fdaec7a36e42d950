#include <zrt/ZrtWordWait.h>

// The standard library waits on a futex here, which checks the word and sleeps in one step.

namespace zrt {

void WaitWhileWordIs(const std::atomic<std::uint32_t>& word, std::uint32_t seen) {
    word.wait(seen, std::memory_order_acquire);
}

void WakeWordWaiters(std::atomic<std::uint32_t>& word) {
    word.notify_all();
}

void WaitWhileWordIs(const std::atomic<std::int32_t>& word, std::int32_t seen) {
    word.wait(seen, std::memory_order_acquire);
}

void WakeWordWaiters(std::atomic<std::int32_t>& word) {
    word.notify_all();
}

}  // namespace zrt
