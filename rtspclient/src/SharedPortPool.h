// A port pool that every process of the machine shares: its queue lives in a named block of
// shared memory and one named mutex guards both pools. The block is open to every user, so
// nothing read from it is trusted: indexes are range-checked and a port outside the pool's
// numbers counts as none.
#pragma once

#include "PortPool.h"

#include <zrt/ZrtNamedShare.h>

#include <cstdint>
#include <memory>

namespace rtsp {

class SharedPortPool final : public PortPool {
public:
    static constexpr const char* kMutexName = "MediaTap TcpPortPool singleMutex";
    static constexpr const char* kTcpName = "MediaTap RTSP TCP SPEEDSHARE";
    static constexpr const char* kUdpName = "MediaTap UDP RTSP SPEEDSHARE";
    static constexpr std::size_t kBlockSize = 4096;
    static constexpr std::size_t kInitialisedOffset = 0;
    static constexpr std::size_t kUsersOffset = 4;
    static constexpr std::size_t kRingOffset = 8;  // head, tail, then 600 entries

    explicit SharedPortPool(const char* name) : m_name(name) {}

    // Opens or creates the mutex and the block; false when either cannot be had.
    bool Open();

    bool Init(std::uint16_t count, std::uint16_t first) override;
    std::uint16_t Get(int family) override;
    void Release(std::uint16_t port) override;
    void Fini() override;

private:
    class Guard;
    std::uint32_t Word(std::size_t offset) const;
    void SetWord(std::size_t offset, std::uint32_t value);

    const char* m_name;
    CZrtNamedMutex m_mutex;
    CZrtSharedMemory m_block;
};

}  // namespace rtsp
