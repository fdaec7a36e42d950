// Waiting for a 32-bit counter or state word to change, without a lock around the word.
//
// The standard library's own atomic wait loses wake-ups on Windows (it checks the word, then
// waits, with no lock shared with the side that notifies), so callers use these instead. A
// waiter returns once the word no longer holds the value it saw, or earlier; callers re-check in
// a loop. Whoever changes the word calls WakeWordWaiters after the change.
#pragma once

#include <atomic>
#include <cstdint>

namespace zrt {

void WaitWhileWordIs(const std::atomic<std::uint32_t>& word, std::uint32_t seen);
void WakeWordWaiters(std::atomic<std::uint32_t>& word);

void WaitWhileWordIs(const std::atomic<std::int32_t>& word, std::int32_t seen);
void WakeWordWaiters(std::atomic<std::int32_t>& word);

}  // namespace zrt
