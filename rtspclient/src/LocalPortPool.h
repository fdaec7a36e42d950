// The process-local pool: a queue of candidate ports, each proved free by binding a probe socket
// before it is handed out.
#pragma once

#include "IndexRing.h"
#include "PortPool.h"

namespace rtsp {

class LocalPortPool final : public PortPool {
public:
    explicit LocalPortPool(PortKind kind) : m_kind(kind) {}

    bool Init(std::uint16_t count, std::uint16_t first) override;
    std::uint16_t Get(int family) override;
    void Release(std::uint16_t port) override;
    void Fini() override;

private:
    PortKind m_kind;
    CZrtMutex m_lock;
    IndexRing m_ports;
};

// Pushes count ports first, first + 2, ... onto push until it refuses or the ports run out.
template <typename PushFn>
void FillPorts(std::uint16_t count, std::uint16_t first, PushFn push) {
    std::uint32_t port = first;
    for (std::uint32_t i = 0; i < count && port <= PortPool::kLastPort; ++i, port += 2) {
        if (!push(port)) return;
    }
}

}  // namespace rtsp
