#include <zrt/ZrtSocket.h>

#include <poll.h>

#include <cerrno>
#include <climits>
#include <vector>

// select over poll: the platform's select cannot hold descriptors above 1024 and rewrites its
// time-out record.
namespace {

constexpr std::size_t kInlineEntries = 16;
constexpr short kReadReady = POLLIN | POLLHUP | POLLERR;
constexpr short kWriteReady = POLLOUT | POLLERR;
constexpr short kErrorReady = POLLPRI | POLLERR;

class PollList {
public:
    void Add(ZRT_SOCKET s, short events) {
        for (std::size_t i = 0; i < m_count; ++i)
            if (At(i).fd == s) {
                At(i).events |= events;
                return;
            }
        if (m_count < kInlineEntries) {
            m_inline[m_count++] = pollfd{s, events, 0};
            return;
        }
        if (m_heap.empty()) m_heap.assign(m_inline, m_inline + kInlineEntries);
        m_heap.push_back(pollfd{s, events, 0});
        ++m_count;
    }
    void AddSet(const ZRT_FD_SET* set, short events) {
        if (!set) return;
        for (std::uint32_t i = 0; i < set->fd_count && i < ZRT_FD_SETSIZE; ++i) Add(set->fd_array[i], events);
    }
    short ReventsOf(ZRT_SOCKET s) {
        for (std::size_t i = 0; i < m_count; ++i)
            if (At(i).fd == s) return At(i).revents;
        return 0;
    }
    bool AnyInvalid() {
        for (std::size_t i = 0; i < m_count; ++i)
            if (At(i).revents & POLLNVAL) return true;
        return false;
    }
    pollfd* Data() { return m_heap.empty() ? m_inline : m_heap.data(); }
    nfds_t Count() const { return static_cast<nfds_t>(m_count); }

private:
    pollfd& At(std::size_t i) { return Data()[i]; }
    pollfd m_inline[kInlineEntries];
    std::vector<pollfd> m_heap;
    std::size_t m_count = 0;
};

// Keeps the sockets of the set that are ready in the given sense; returns how many.
int Keep(ZRT_FD_SET* set, PollList& list, short ready) {
    if (!set) return 0;
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < set->fd_count && i < ZRT_FD_SETSIZE; ++i)
        if (list.ReventsOf(set->fd_array[i]) & ready) set->fd_array[kept++] = set->fd_array[i];
    set->fd_count = kept;
    return static_cast<int>(kept);
}

// Rounds up so that a wait of a few microseconds does not become a busy loop.
std::int64_t WaitMs(const ZRT_TIMEVAL_T* timeout) {
    if (!timeout) return -1;
    const std::int64_t ms =
        static_cast<std::int64_t>(timeout->tv_sec) * 1000 + (timeout->tv_usec + 999) / 1000;
    return ms < 0 ? 0 : ms;
}

}  // namespace

int ZRT_Select(int /*highestPlusOne*/, ZRT_FD_SET* readSet, ZRT_FD_SET* writeSet, ZRT_FD_SET* errorSet,
               ZRT_TIMEVAL_T* timeout) {
    PollList list;
    list.AddSet(readSet, POLLIN);
    list.AddSet(writeSet, POLLOUT);
    list.AddSet(errorSet, POLLPRI);

    const std::int64_t limit = WaitMs(timeout);
    const std::uint64_t start = ZRT_GetTimeTickMs();
    int n;
    for (;;) {
        std::int64_t left = limit;
        if (limit > 0) {
            const std::int64_t spent = static_cast<std::int64_t>(ZRT_GetTimeTickMs() - start);
            left = spent >= limit ? 0 : limit - spent;
        }
        n = poll(list.Data(), list.Count(), left > INT_MAX ? INT_MAX : static_cast<int>(left));
        if (n >= 0 || errno != EINTR) break;
    }
    if (n < 0) return ZRT_ERROR;
    if (list.AnyInvalid()) {
        errno = EBADF;
        return ZRT_ERROR;
    }
    return Keep(readSet, list, kReadReady) + Keep(writeSet, list, kWriteReady) +
           Keep(errorSet, list, kErrorReady);
}

// One socket needs no set: a single poll entry, and the clock is read only when a signal cuts the
// wait short.
int ZRT_WaitReadable(ZRT_SOCKET s, std::uint32_t limitMs) {
    pollfd entry{s, POLLIN, 0};
    const bool limited = limitMs != ZRT_INFINITE;
    const std::uint64_t start = limited && limitMs > 0 ? ZRT_GetTimeTickMs() : 0;
    std::int64_t left = limited ? static_cast<std::int64_t>(limitMs) : -1;
    int n;
    for (;;) {
        n = poll(&entry, 1, left > INT_MAX ? INT_MAX : static_cast<int>(left));
        if (n >= 0 || errno != EINTR) break;
        if (left > 0) {
            const auto spent = static_cast<std::int64_t>(ZRT_GetTimeTickMs() - start);
            left = spent >= limitMs ? 0 : static_cast<std::int64_t>(limitMs) - spent;
        }
    }
    if (n < 0) return ZRT_ERROR;
    if (n == 0) {
        errno = ETIMEDOUT;
        return 0;
    }
    if (entry.revents & POLLNVAL) {
        errno = EBADF;
        return ZRT_ERROR;
    }
    // Data, the peer's close or an error: the receive that follows tells which.
    return 1;
}
