// A state word whose final value sticks: once a task has ended (success, failure or a lost
// link), later frames and link events change nothing.
#pragma once

#include <atomic>
#include <cstdint>

class CTaskState {
public:
    explicit CTaskState(std::int32_t initial) : m_word(Pack(initial, false)) {}
    // Sets a value that is not final; false once the state is final.
    bool Update(std::int32_t value) { return Store(value, false); }
    // Sets the final value; true only for the call that ended the task.
    bool Finish(std::int32_t value) { return Store(value, true); }
    std::int32_t Value() const { return static_cast<std::int32_t>(m_word.load() & 0xFFFFFFFFu); }
    bool Ended() const { return (m_word.load() >> 32) != 0; }

private:
    static std::uint64_t Pack(std::int32_t value, bool final) {
        return (std::uint64_t{final} << 32) | static_cast<std::uint32_t>(value);
    }
    bool Store(std::int32_t value, bool final) {
        std::uint64_t w = m_word.load();
        do {
            if (w >> 32) return false;
        } while (!m_word.compare_exchange_weak(w, Pack(value, final)));
        return true;
    }
    std::atomic<std::uint64_t> m_word;
};
