// The records of a pull session between the receive thread that converts them and the
// application that takes them one by one. Records are kept whole with their length; a writer
// into a full ring waits until a read makes room or the session stops. How the stream ended is
// kept under the same lock, so a reader that finds the ring empty knows whether more can come.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

class CRecordRing {
public:
    static constexpr std::uint32_t kDefaultCapacity = 0x100000;
    // The largest record a ring of the default capacity holds, behind its length.
    static constexpr std::uint32_t kMaxRecord = kDefaultCapacity - 4;

    enum class Take : std::uint8_t {
        Record,    // copied; size holds its length
        TooSmall,  // the next record is larger than the buffer; size holds its length, it stays
        Waiting,   // empty, more may come
        Finished,  // empty, the device reported the end
        Failed,    // empty, the stream failed
    };

    // Takes the ring's memory; false when there is none.
    bool Allocate(std::uint32_t capacity = kDefaultCapacity);

    // Stores one record, waiting while the ring is full. False once the ring is stopped, or for a
    // record the ring could never hold.
    bool Write(std::span<const std::uint8_t> record);
    Take Read(std::span<std::uint8_t> out, std::uint32_t& size);
    void MarkFinished();
    void MarkFailed();
    // Ends every wait of a writer; later writes fail.
    void Stop();

private:
    static constexpr std::uint32_t kLengthSize = 4;
    void Put(const std::uint8_t* data, std::uint32_t size);
    void Get(std::uint8_t* data, std::uint32_t size, std::uint32_t at) const;

    std::mutex m_mutex;
    std::condition_variable m_room;
    std::vector<std::uint8_t> m_bytes;
    std::uint32_t m_head = 0;  // next byte to read
    std::uint32_t m_used = 0;
    bool m_finished = false;
    bool m_failed = false;
    bool m_stopped = false;
    // Whether the ring may hold a record or its end is known, set under the lock: a reader that
    // finds neither answers Waiting without taking the lock from the writer.
    std::atomic<bool> m_worthLocking{false};
};
