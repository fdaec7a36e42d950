// Where the receive thread of a private-protocol link takes its bytes from: the link's socket,
// or bytes held in memory when the stream framing is run on its own (its tests and fuzz target).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class ILinkBytes {
public:
    virtual ~ILinkBytes() = default;
    // Exactly wanted bytes within waitMs: a ReceiveExactly result (BoundedRecv.h), count set to
    // what arrived also on failure. ahead takes what the receive that completed them also brought
    // of the bytes behind them, aheadCount how many.
    virtual int Exactly(std::uint8_t* buffer, std::uint32_t wanted, std::uint32_t waitMs,
                        std::uint32_t* count, std::span<std::uint8_t> ahead, std::uint32_t& aheadCount) = 0;
    // One receive of what is waiting, at most room bytes, within waitMs: the count with status 0,
    // else the status of the failure (9, 10 or 73) and no bytes.
    virtual std::uint32_t Waiting(std::uint8_t* buffer, std::uint32_t room, std::uint32_t waitMs,
                                  std::uint32_t& status) = 0;
    // The pause after a failed receive, so that a broken source is not read hot.
    virtual void Rest() = 0;
};

// Bytes held in memory as a device's stream, handed out at most step bytes a receive (0: as
// many as asked). A receive that wants more than a step gives what the step holds and times
// out, as a trickling device does; once all is handed out the device has closed. A step that holds
// more than was wanted brings the start of what follows into the look-ahead.
class CLinkBytesInMemory final : public ILinkBytes {
public:
    CLinkBytesInMemory(std::span<const std::uint8_t> bytes, std::uint32_t step)
        : m_bytes(bytes), m_step(step) {}

    int Exactly(std::uint8_t* buffer, std::uint32_t wanted, std::uint32_t waitMs, std::uint32_t* count,
                std::span<std::uint8_t> ahead, std::uint32_t& aheadCount) override;
    std::uint32_t Waiting(std::uint8_t* buffer, std::uint32_t room, std::uint32_t waitMs,
                          std::uint32_t& status) override;
    void Rest() override {}

private:
    // At most wanted bytes, and at most most of them (0: no bound beside the step).
    std::uint32_t Take(std::uint8_t* buffer, std::size_t wanted, std::size_t most = 0);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
    std::uint32_t m_step;
};
