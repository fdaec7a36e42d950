// One block handed from a caller to a session's send thread. The caller posts the block and
// waits for the result of that send only; the thread takes it, sends it and finishes it with
// its result. A refusal (a reconnect, a stop) withdraws a block the thread has not taken and
// wakes the caller with its error, and refuses later posts until it is lifted; once a caller has
// returned, the thread never touches its memory.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

struct HandedBlock {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::uint32_t channel = 0;
};

class CSendHandOver {
public:
    // The caller's side: 0 once the thread sent the block, else the send's or the refusal's error.
    std::uint32_t Send(const HandedBlock& block) {
        const std::lock_guard<std::mutex> one(m_callers);
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_refusal != 0) return m_refusal;
        m_block = block;
        m_phase = Phase::Posted;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_phase == Phase::Done || m_phase == Phase::Withdrawn; });
        const std::uint32_t result = m_phase == Phase::Done ? m_result : m_refusal;
        m_phase = Phase::Empty;
        m_block = {};
        return result;
    }

    // The thread's side: waits up to waitMs for a block or a wake; true with the block taken.
    bool Take(std::uint32_t waitMs, HandedBlock& out) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::milliseconds(waitMs),
                           [&] { return m_phase == Phase::Posted || m_woken; });
        m_woken = false;
        if (m_phase != Phase::Posted) return false;
        m_phase = Phase::Taken;
        out = m_block;
        return true;
    }
    void Finish(std::uint32_t result) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_result = result;
        m_phase = Phase::Done;
        m_changed.notify_all();
    }
    // Refuses with error (non-zero) from now on; a block not yet taken goes back to its caller.
    void Refuse(std::uint32_t error) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_refusal = error;
        if (m_phase == Phase::Posted) m_phase = Phase::Withdrawn;
        m_changed.notify_all();
    }
    void Accept() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_refusal = 0;
    }
    // Ends the thread's current wait at once.
    void Wake() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_woken = true;
        m_changed.notify_all();
    }

private:
    enum class Phase : std::uint8_t { Empty, Posted, Taken, Done, Withdrawn };

    std::mutex m_callers;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Phase m_phase = Phase::Empty;
    HandedBlock m_block;
    std::uint32_t m_result = 0;
    std::uint32_t m_refusal = 0;
    bool m_woken = false;
};
