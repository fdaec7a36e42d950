// Counted handle table.
//
// Users, command connections, RTSP sessions, listen servers and the sessions of every engine live
// in fixed tables of this kind; a handle is the slot index. A slot moves
//
//     free -> setup -> live -> closing -> free
//
// Only a live slot can be acquired: a look-up returns a counted reference (CHandleRef), and the
// object is not destroyed while any reference is held. Closing first refuses new references, then
// the owner stops the object (waking whatever waits inside it), waits for the references to drain,
// and only then destroys it. Look-ups take no lock and cost two comparisons and one atomic add.
//
// A close that runs inside a callback of the same slot (CCallbackScope on this thread) must not
// join the thread it runs on: it silences the slot at once and leaves the teardown to the
// scope's end, which hands it to a thread of its own (see DeferredTeardown.h).
#pragma once

#include <zrt/ZrtMutex.h>
#include <zrt/ZrtWordWait.h>

#include <atomic>
#include <cstdint>

enum class SlotState : std::uint32_t { Free = 0, Setup = 1, Live = 2, Closing = 3 };

// One slot's state and reference count in one word, so that acquiring is a single atomic step.
class CSlotWord {
public:
    static constexpr std::uint32_t kRefMask = 0x3FFFFFFFu;

    SlotState State() const { return Decode(m_word.load(std::memory_order_acquire)); }
    std::uint32_t Refs() const { return m_word.load(std::memory_order_acquire) & kRefMask; }

    // Adds a reference when the slot is live.
    bool TryAcquire() {
        std::uint32_t w = m_word.load(std::memory_order_acquire);
        do {
            if (Decode(w) != SlotState::Live || (w & kRefMask) == kRefMask) return false;
        } while (!m_word.compare_exchange_weak(w, w + 1, std::memory_order_acq_rel));
        return true;
    }
    void Release() {
        const std::uint32_t before = m_word.fetch_sub(1, std::memory_order_acq_rel);
        if (Decode(before) == SlotState::Closing) zrt::WakeWordWaiters(m_word);
    }
    // Moves from one state to another, keeping the references; false when the slot was elsewhere.
    bool Move(SlotState from, SlotState to) {
        std::uint32_t w = m_word.load(std::memory_order_acquire);
        do {
            if (Decode(w) != from) return false;
        } while (!m_word.compare_exchange_weak(w, Encode(to) | (w & kRefMask), std::memory_order_acq_rel));
        zrt::WakeWordWaiters(m_word);
        return true;
    }
    // Waits until at most `kept` references remain (the caller's own, when it holds some).
    void WaitRefs(std::uint32_t kept) const {
        for (;;) {
            const std::uint32_t w = m_word.load(std::memory_order_acquire);
            if ((w & kRefMask) <= kept) return;
            zrt::WaitWhileWordIs(m_word, w);
        }
    }
    void Reset() {
        m_word.store(0, std::memory_order_release);
        zrt::WakeWordWaiters(m_word);
    }

private:
    static SlotState Decode(std::uint32_t w) { return static_cast<SlotState>(w >> 30); }
    static std::uint32_t Encode(SlotState s) { return static_cast<std::uint32_t>(s) << 30; }

    std::atomic<std::uint32_t> m_word{0};
};

template <typename T, std::uint32_t N>
class CHandleTable;

// A counted reference to a live object; empty when the look-up failed.
template <typename T>
class CHandleRef {
public:
    CHandleRef() = default;
    CHandleRef(CSlotWord* word, T* object) : m_word(word), m_object(object) {}
    CHandleRef(CHandleRef&& other) noexcept : m_word(other.m_word), m_object(other.m_object) {
        other.m_word = nullptr;
        other.m_object = nullptr;
    }
    CHandleRef& operator=(CHandleRef&& other) noexcept {
        if (this != &other) {
            Reset();
            m_word = other.m_word;
            m_object = other.m_object;
            other.m_word = nullptr;
            other.m_object = nullptr;
        }
        return *this;
    }
    CHandleRef(const CHandleRef&) = delete;
    CHandleRef& operator=(const CHandleRef&) = delete;
    ~CHandleRef() { Reset(); }

    explicit operator bool() const { return m_object != nullptr; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    T* Get() const { return m_object; }

    void Reset() {
        if (m_word) m_word->Release();
        m_word = nullptr;
        m_object = nullptr;
    }

private:
    CSlotWord* m_word = nullptr;
    T* m_object = nullptr;
};

// Marks the calling thread as running a callback of one slot. Holding the scope holds a
// reference, so a close on another thread waits for the callback to return; once the slot is
// closing no new scope opens, which is what silences a stopped session.
class CCallbackScope {
public:
    // Enters the scope when the slot is live; check Entered() before calling out.
    CCallbackScope(CSlotWord& word, const void* table, std::int32_t index);
    ~CCallbackScope();
    CCallbackScope(const CCallbackScope&) = delete;
    CCallbackScope& operator=(const CCallbackScope&) = delete;

    bool Entered() const { return m_entered; }

    // True when this thread is inside a callback of that slot.
    static bool IsInside(const void* table, std::int32_t index);
    // References this thread holds on that slot through callback scopes.
    static std::uint32_t RefsHeld(const void* table, std::int32_t index);
    // True when this thread is inside any callback of the SDK.
    static bool InAnyCallback();
    // Asks the outermost scope of that slot on this thread to run `teardown` when it ends.
    static void DeferTeardown(const void* table, std::int32_t index, void (*teardown)(void*), void* context);

private:
    CSlotWord& m_word;
    const void* m_table;
    std::int32_t m_index;
    bool m_entered;
    CCallbackScope* m_outer;
    void (*m_teardown)(void*) = nullptr;
    void* m_teardownContext = nullptr;
};

// A fixed table of N slots handed out round-robin.
template <typename T, std::uint32_t N>
class CHandleTable {
public:
    static constexpr std::int32_t kNone = -1;
    static constexpr std::int32_t kFull = -2;

    static constexpr std::uint32_t Capacity() { return N; }
    static bool InRange(std::int32_t index) { return index >= 0 && static_cast<std::uint32_t>(index) < N; }

    // Takes the next free slot after the one given out last, into setup. kFull when every slot is
    // taken, kNone when the probe found none (the count said otherwise).
    std::int32_t Reserve() {
        CZrtLockGuard guard(&m_lock);
        if (m_live.load() >= static_cast<std::int32_t>(N)) return kFull;
        for (std::uint32_t probe = 0; probe < N; ++probe) {
            m_last = static_cast<std::int32_t>((static_cast<std::uint32_t>(m_last + 1)) % N);
            Slot& s = m_slots[m_last];
            if (s.word.Move(SlotState::Free, SlotState::Setup)) {
                m_live.fetch_add(1);
                return m_last;
            }
        }
        return kNone;
    }
    // Gives back a slot that never went live.
    void Unreserve(std::int32_t index) {
        Slot& s = m_slots[index];
        s.object = nullptr;
        s.owner = -1;
        s.word.Reset();
        m_live.fetch_sub(1);
    }
    void Attach(std::int32_t index, T* object) { m_slots[index].object = object; }
    // Setup -> live, owned by owner; from now on look-ups find it.
    void Publish(std::int32_t index, std::int32_t owner) {
        m_slots[index].owner.store(owner);
        m_slots[index].word.Move(SlotState::Setup, SlotState::Live);
    }

    CHandleRef<T> Acquire(std::int32_t index) {
        if (!InRange(index)) return {};
        Slot& s = m_slots[index];
        if (!s.word.TryAcquire()) return {};
        return CHandleRef<T>(&s.word, s.object);
    }

    // Live -> closing. Returns the object, or null when the slot was not live (never opened,
    // still being set up, or already being closed by someone else).
    T* BeginClose(std::int32_t index) {
        if (!InRange(index)) return nullptr;
        Slot& s = m_slots[index];
        if (!s.word.Move(SlotState::Live, SlotState::Closing)) return nullptr;
        return s.object;
    }
    // The same, only when the owner matches (or owner is -1, which matches every live slot).
    T* BeginCloseOwnedBy(std::int32_t index, std::int32_t owner) {
        Slot& s = m_slots[index];
        if (owner != -1 && s.owner.load() != owner) return nullptr;
        T* object = BeginClose(index);
        if (object && owner != -1 && s.owner.load() != owner) {
            // Reused by another user between the test and the move: put it back.
            s.word.Move(SlotState::Closing, SlotState::Live);
            return nullptr;
        }
        return object;
    }
    // Waits until no reference but the caller's own remains.
    void WaitIdle(std::int32_t index, std::uint32_t kept = 0) { m_slots[index].word.WaitRefs(kept); }
    // Closing -> free, after the object is destroyed.
    void Finish(std::int32_t index) { Unreserve(index); }

    // The object of a slot that is being set up or closed by the caller.
    T* Peek(std::int32_t index) const { return m_slots[index].object; }
    std::int32_t Owner(std::int32_t index) const { return InRange(index) ? m_slots[index].owner.load() : -1; }
    SlotState State(std::int32_t index) const { return m_slots[index].word.State(); }
    CSlotWord& Word(std::int32_t index) { return m_slots[index].word; }
    std::int32_t LiveCount() const { return m_live.load(); }
    std::int32_t LastSlot() const { return m_last; }

private:
    struct Slot {
        CSlotWord word;
        T* object = nullptr;
        std::atomic<std::int32_t> owner{-1};
    };

    CZrtMutex m_lock;
    Slot m_slots[N];
    std::atomic<std::int32_t> m_live{0};
    std::int32_t m_last = -1;
};
