// The pause hand-shake between the owner of a stream and the thread that delivers it.
//
// The delivering thread passes every delivery through Enter/Leave. Pause returns once no
// delivery runs and none will start before Resume, even when the stream has stalled; Resume lets
// deliveries go on. Abort releases a held delivery for good (Enter then fails), so a stop never
// waits for a paused stream. A gate starts paused. Pause and Resume from inside a delivery on the
// delivering thread do not wait for themselves.
#pragma once

#include <condition_variable>
#include <mutex>

class CPauseGate {
public:
    // Owner side.
    void Pause();
    void Resume();
    void Abort();
    // Paused and not aborted again, before a new delivering thread starts.
    void Rearm();

    // Delivering side: true when the delivery may run (then call Leave), false once aborted.
    bool Enter();
    void Leave();

    bool PauseRequested() const;

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_paused = true;
    bool m_aborted = false;
    bool m_delivering = false;
};
