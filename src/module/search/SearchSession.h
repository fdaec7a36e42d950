// The session every search runs in: one command connection to the device, one request, then
// result frames on the connection's receive thread that fill a store the fetch calls read.
//
// Result frames, all words big-endian: u32 total length, u32 type (25 progress, 26 end, 27
// data), and for data frames a u32 record count and the records. A frame whose records do not
// fit inside it fails the link, as do a receive error, a peer close before the end and as many
// consecutive receive time-outs as the limit.
//
// Threads: the receive thread is the only writer of the store and publishes each record by
// advancing the write count; fetches are serialised by the session's fetch lock and only read
// below that count. Stop closes the link (so no callback runs afterwards); the store is freed by
// FiniSession, once no fetch holds the session.
#pragma once

#include <BaseEngine.h>
#include <UserCtrl.h>
#include <UserView.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtMutex.h>
#include <zrt/ZrtSemaphore.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Fetch statuses.
constexpr std::int32_t kFindSuccess = 1000;
constexpr std::int32_t kFindNothing = 1001;
constexpr std::int32_t kFindSearching = 1002;
constexpr std::int32_t kFindNoMore = 1003;
constexpr std::int32_t kFindFailed = 1004;

// How long a fetch with nothing pending waits for a progress or end signal (10 ms); tests and
// fuzz targets shorten it.
constexpr std::uint32_t kSearchSignalWaitMs = 10;
void SetSearchSignalWait(std::uint32_t ms);
std::uint32_t SearchSignalWaitMs();

// Result frame types.
constexpr std::uint32_t kFrameProgress = 25;
constexpr std::uint32_t kFrameEnd = 26;
constexpr std::uint32_t kFrameData = 27;
constexpr std::uint32_t kFrameHeader = 12;

// What a search is started with: the call's view of the user, the slot, the device command and
// the request after the protocol header, built from the caller's condition.
struct SearchStart {
    UserView user;
    std::int32_t index = -1;
    std::uint32_t command = 0;
    std::vector<std::uint8_t> request;
};

class CSearchSession : public CBaseSession {
public:
    CSearchSession();
    ~CSearchSession() override;

    std::int32_t GetUserID() override { return m_userId; }
    int Stop() override;
    int FiniSession() override;

    // Stores what the search needs; -1 with the last error (6 unknown command, 17 bad request).
    virtual int Start(const SearchStart& start) = 0;
    // The signals and the result store; -1 with the last error (41).
    virtual int Init();
    // Opens the link, sends the request and starts delivery; the user's link counter goes up.
    int OpenSearchLink();

    // Copies the next record: 0 with a fetch status, or -1 with the last error.
    virtual int FindNext(std::uint8_t* record, std::uint32_t size, std::int32_t* status);
    // Metadata searches only; a fetch status or -1.
    virtual int FindNextMeta(std::uint8_t* header, std::uint8_t* body, std::uint32_t bodySize,
                             std::uint32_t* bodyLength);

    // Called by the link for each delivery; public for the fuzz target and tests.
    void OnLinkData(std::span<const std::uint8_t> frame, std::uint32_t status);

protected:
    // Stores the records of one data frame (payload after the 12-byte header); false when the
    // payload is malformed (the link then fails).
    virtual bool ProcessData(std::span<const std::uint8_t> payload, std::uint32_t count) = 0;
    // Copies the pending record out; returns the bytes it took from the store.
    virtual bool CopyPending(std::uint8_t* record, std::uint32_t size) = 0;
    virtual bool HasPending() const = 0;
    virtual bool AllHandedOut() const { return !HasPending(); }
    virtual void FreeStore() {}
    virtual LinkKind CounterKind() const = 0;
    // Whether a failed link is reported before the signals are tried.
    virtual bool FailFirst() const { return false; }
    // After each data frame, on the receive thread.
    virtual void AfterData() {}

    // Takes the user, slot, command and request of the start.
    void Begin(const SearchStart& start);
    // The common fetch decision when nothing is pending.
    std::int32_t NothingPending();
    void FailLink();

    std::int32_t m_userId = -1;
    std::int32_t m_index = -1;
    std::uint32_t m_command = 0;
    std::vector<std::uint8_t> m_request;
    std::atomic<std::int32_t> m_link{-1};
    std::atomic<std::uint32_t> m_recordsReceived{0};
    std::atomic<bool> m_linkGood{true};
    std::atomic<bool> m_ended{false};
    // A status that every later fetch repeats (1003 once every record is out, 1004 for a link
    // that failed once nothing is pending).
    std::int32_t m_finalStatus = 0;
    CZrtSem m_progress{0, ZRT_SEM_MAX_COUNT};
    CZrtSem m_end{0, ZRT_SEM_MAX_COUNT};
    CZrtMutex m_fetchLock;

private:
    static int LinkCallback(void* context, std::uint8_t* buffer, std::uint32_t length, std::uint32_t status);
    void CloseSearchLink();

    std::uint32_t m_timeouts = 0;
    std::uint32_t m_timeoutLimit = 6;
    bool m_counted = false;
};

// A fixed store of records of one size, written by the receive thread and read by the fetches.
class CRecordStore {
public:
    bool Allocate(std::uint32_t capacity, std::uint32_t recordSize);
    void Free();
    std::uint32_t Capacity() const { return m_capacity; }
    std::uint32_t RecordSize() const { return m_recordSize; }
    bool Full() const { return m_written.load(std::memory_order_relaxed) >= m_capacity; }
    // The next record to write, zeroed; null when full. Publish makes it visible.
    std::uint8_t* NextWrite();
    void Publish() { m_written.fetch_add(1, std::memory_order_release); }
    bool Pending() const { return m_read < m_written.load(std::memory_order_acquire); }
    const std::uint8_t* NextRead() const { return m_records.get() + std::size_t{m_read} * m_recordSize; }
    void Advance() { ++m_read; }
    std::uint32_t Written() const { return m_written.load(std::memory_order_acquire); }

private:
    std::unique_ptr<std::uint8_t[]> m_records;
    std::uint32_t m_capacity = 0;
    std::uint32_t m_recordSize = 0;
    std::atomic<std::uint32_t> m_written{0};
    std::uint32_t m_read = 0;  // the fetch side only
};
