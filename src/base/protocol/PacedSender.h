// The paced send loop of the transfers that stream a file or a buffer to the device on a task
// link: packets of 36864 bytes with up to 1000 ms for the device's acknowledgement on a local
// network, 1452 bytes (one Ethernet payload) and 35 ms on a wide-area one. A stop is seen
// between packets and between the parts of a packet that a time-out cut short; the rest of such a
// packet is finished as it was framed and enciphered, never framed again.
#pragma once

#include <zrt/ZrtFile.h>
#include <zrt/ZrtSemaphore.h>

#include <cstdint>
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

// How the stream opens.
enum class PacedFraming : std::uint8_t {
    None,                  // the bytes as they stand
    LengthCountingItself,  // u32 big-endian: the source length + 4, then the bytes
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

// Sends the whole source on the link. stop ends it (checked without waiting); ack is posted by
// the link's callback for every acknowledgement of the device. logName and index go into the log.
PacedOutcome RunPacedSend(std::int32_t link, CPacedSource& source, PacedFraming framing,
                          const PacedPace& pace, CZrtSem& stop, CZrtSem& ack, const char* logName,
                          std::int32_t index);
