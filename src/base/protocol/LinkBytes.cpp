#include "LinkBytes.h"

#include "BoundedRecv.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <cstring>

int CLinkBytesInMemory::Exactly(std::uint8_t* buffer, std::uint32_t wanted, std::uint32_t,
                                std::uint32_t* count, std::span<std::uint8_t> ahead,
                                std::uint32_t& aheadCount) {
    if (count) *count = 0;
    aheadCount = 0;
    if (wanted == 0) return kRecvOk;
    const std::uint32_t took = Take(buffer, wanted);
    if (count) *count = took;
    if (took == wanted) {
        // What the same step still holds.
        if (m_step == 0 || m_step > took)
            aheadCount = Take(ahead.data(), ahead.size(), m_step ? m_step - took : 0);
        return kRecvOk;
    }
    const int code = m_at == m_bytes.size() ? kRecvClosed : kRecvTimedOut;
    return Fail(static_cast<std::uint32_t>(code), code);
}

std::uint32_t CLinkBytesInMemory::Waiting(std::uint8_t* buffer, std::uint32_t room, std::uint32_t,
                                          std::uint32_t& status) {
    status = m_at == m_bytes.size() ? DUZ_AZU_ERR_SOCKET_CLOSED : 0;
    return status == 0 ? Take(buffer, room) : 0;
}

std::uint32_t CLinkBytesInMemory::Take(std::uint8_t* buffer, std::size_t wanted, std::size_t most) {
    std::size_t n = std::min<std::size_t>(wanted, m_bytes.size() - m_at);
    if (m_step != 0) n = std::min<std::size_t>(n, m_step);
    if (most != 0) n = std::min(n, most);
    if (n != 0) std::memcpy(buffer, m_bytes.data() + m_at, n);
    m_at += n;
    return static_cast<std::uint32_t>(n);
}
