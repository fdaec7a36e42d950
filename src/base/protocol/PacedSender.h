// The paced send loop of the transfers that stream a file or a buffer to the device on a task
// link: packets of 36864 bytes with up to 1000 ms for the device's acknowledgement on a local
// network, 1452 bytes (one Ethernet payload) and 35 ms on a wide-area one. A stop is seen
// between packets and between the parts of a packet that a time-out cut short; the rest of such a
// packet is finished as it was framed and enciphered, never framed again.
#pragma once

#include <zrt/ZrtFile.h>
#include <zrt/ZrtSemaphore.h>

#include <cstdint>
#include <functional>
#include <vector>

// Where the bytes come from.
class CPacedSource {
public:
    virtual ~CPacedSource() = default;
    virtual std::uint64_t Length() const = 0;
    // Exactly want bytes (fewer only at the end); false on a read failure.
    virtual bool Read(std::uint8_t* out, std::uint32_t want, std::uint32_t& got) = 0;
};

// A file opened read-only; Open fails for a file that cannot be opened or measured.
class CPacedFile final : public CPacedSource {
public:
    ~CPacedFile() override { Close(); }
    bool Open(const char* name);
    void Close();
    std::uint64_t Length() const override { return m_length; }
    bool Read(std::uint8_t* out, std::uint32_t want, std::uint32_t& got) override;

private:
    ZRT_FILE_T m_file = ZRT_INVALID_FILE;
    std::uint64_t m_length = 0;
};

// A buffer of the caller's, read in place; it must stay valid while the send runs.
class CPacedMemory final : public CPacedSource {
public:
    void Set(const std::uint8_t* data, std::uint64_t length) {
        m_data = data;
        m_length = length;
        m_at = 0;
    }
    std::uint64_t Length() const override { return m_length; }
    bool Read(std::uint8_t* out, std::uint32_t want, std::uint32_t& got) override;

private:
    const std::uint8_t* m_data = nullptr;
    std::uint64_t m_length = 0;
    std::uint64_t m_at = 0;
};

// How the stream is framed.
enum class PacedFraming : std::uint8_t {
    None,                      // the bytes as they stand
    LengthCountingItself,      // u32 big-endian: the source length + 4, then the bytes
    EachPacketCountingItself,  // every packet: u32 big-endian its data length + 4, then the data
    EachPacketLength,          // every packet: u32 big-endian its data length, then the data
};

enum class PacedOutcome : std::uint8_t { AllSent, Stopped, ReadFailed, NoMemory, SendFailed };

struct PacedPace {
    std::uint32_t packetBytes;
    std::uint32_t ackWaitMs;
};
// The pace of the network environment in force now.
PacedPace PaceByEnvironment();

// The largest source that the u32 framings can announce.
constexpr std::uint64_t kPacedMaxFramed = 0xFFFFFFFFull - 4;

// Told after each packet that went out, before the acknowledgement wait: the source bytes that
// were still to send before the packet and those left after it.
using PacedPacketHook = std::function<void(std::uint64_t remainingBefore, std::uint64_t remainingAfter)>;

// Sends the whole source on the link. stop ends it (checked without waiting); ack is posted by
// the link's callback for every acknowledgement of the device. logName and index go into the log.
PacedOutcome RunPacedSend(std::int32_t link, CPacedSource& source, PacedFraming framing,
                          const PacedPace& pace, CZrtSem& stop, CZrtSem& ack, const char* logName,
                          std::int32_t index, const PacedPacketHook& onPacket = {});
