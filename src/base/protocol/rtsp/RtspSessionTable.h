// The RTSP links by client session handle, for the client's callbacks. A look-up holds a count on
// its entry, and removing an entry waits until no look-up holds it, so a callback never reaches
// a link that is being destroyed.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

class CRtspProtocolInstance;

class CRtspSessionTable {
public:
    static constexpr std::int32_t kSessions = 512;

    class Ref {
    public:
        Ref() = default;
        Ref(CRtspSessionTable* table, std::int32_t handle, CRtspProtocolInstance* link)
            : m_table(table), m_handle(handle), m_link(link) {}
        Ref(Ref&& other) noexcept : m_table(other.m_table), m_handle(other.m_handle), m_link(other.m_link) {
            other.m_link = nullptr;
        }
        Ref(const Ref&) = delete;
        Ref& operator=(const Ref&) = delete;
        Ref& operator=(Ref&&) = delete;
        ~Ref() {
            if (m_link) m_table->Release(m_handle);
        }
        explicit operator bool() const { return m_link != nullptr; }
        CRtspProtocolInstance* operator->() const { return m_link; }

    private:
        CRtspSessionTable* m_table = nullptr;
        std::int32_t m_handle = -1;
        CRtspProtocolInstance* m_link = nullptr;
    };

    bool Insert(std::int32_t handle, CRtspProtocolInstance* link);
    // Clears the entry when it holds link, then waits until no look-up of it runs; a look-up
    // held by the calling thread itself is not waited for.
    void Remove(std::int32_t handle, const CRtspProtocolInstance* link);
    Ref Find(std::int32_t handle);

private:
    void Release(std::int32_t handle);

    struct Entry {
        CRtspProtocolInstance* link = nullptr;
        std::uint32_t refs = 0;
    };
    std::mutex m_lock;
    std::condition_variable m_released;
    Entry m_entries[kSessions];
};

CRtspSessionTable& RtspSessionTable();
