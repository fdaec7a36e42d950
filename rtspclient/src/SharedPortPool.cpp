#include "SharedPortPool.h"

#include "IndexRing.h"
#include "LocalPortPool.h"
#include "RtspLog.h"

namespace rtsp {

class SharedPortPool::Guard {
public:
    explicit Guard(CZrtNamedMutex& mutex) : m_mutex(mutex) { m_locked = m_mutex.Lock() == 0; }
    ~Guard() {
        if (m_locked) m_mutex.Unlock();
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    bool Locked() const { return m_locked; }

private:
    CZrtNamedMutex& m_mutex;
    bool m_locked = false;
};

std::uint32_t SharedPortPool::Word(std::size_t offset) const {
    std::span<std::uint8_t> view = m_block.View();
    const std::uint8_t* p = view.data() + offset;
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void SharedPortPool::SetWord(std::size_t offset, std::uint32_t value) {
    std::uint8_t* p = m_block.View().data() + offset;
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

bool SharedPortPool::Open() {
    if (m_mutex.Open(kMutexName) != 0) return false;
    Guard guard(m_mutex);
    if (!guard.Locked() || m_block.Open(m_name, kBlockSize) != 0) {
        RtspLog(kLogError, "rtsp shared port pool %s cannot be opened", m_name);
        return false;
    }
    return true;
}

bool SharedPortPool::Init(std::uint16_t count, std::uint16_t first) {
    Guard guard(m_mutex);
    if (!guard.Locked() || m_block.View().size() < kBlockSize) return false;
    SetWord(kUsersOffset, Word(kUsersOffset) + 1);
    if (Word(kInitialisedOffset) != 0) return true;
    IndexRingView ring(m_block.View().subspan(kRingOffset, IndexRingView::kBytes));
    ring.Clear();
    FillPorts(count, first, [&ring](std::uint32_t port) { return ring.Push(port); });
    SetWord(kInitialisedOffset, 1);
    return true;
}

std::uint16_t SharedPortPool::Get(int) {
    Guard guard(m_mutex);
    if (!guard.Locked() || m_block.View().size() < kBlockSize) return 0;
    IndexRingView ring(m_block.View().subspan(kRingOffset, IndexRingView::kBytes));
    std::uint32_t entry = 0;
    if (!ring.Front(entry)) return 0;
    ring.Pop();
    const std::uint32_t port = entry & 0xFFFFu;
    return port > kLastPort ? 0 : static_cast<std::uint16_t>(port);
}

void SharedPortPool::Release(std::uint16_t port) {
    Guard guard(m_mutex);
    if (!guard.Locked() || m_block.View().size() < kBlockSize) return;
    IndexRingView ring(m_block.View().subspan(kRingOffset, IndexRingView::kBytes));
    ring.Push(port);
}

void SharedPortPool::Fini() {
    Guard guard(m_mutex);
    if (!guard.Locked() || m_block.View().size() < kBlockSize) return;
    const std::uint32_t users = Word(kUsersOffset);
    if (users > 1) {
        SetWord(kUsersOffset, users - 1);
        return;
    }
    SetWord(kUsersOffset, 0);
    SetWord(kInitialisedOffset, 0);
    IndexRingView(m_block.View().subspan(kRingOffset, IndexRingView::kBytes)).Clear();
}

}  // namespace rtsp
