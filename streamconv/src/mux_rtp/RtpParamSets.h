// The parameter-set record that the RTP packetiser reports at key frames: u32 video payload
// type, u32 audio payload type, then each set found as {u32 size, start code, unit}
// (little-endian words). It remembers the record last sent so that only a change goes out.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace streamconv {

class RtpParamSets {
public:
    static constexpr std::size_t kHeaderSize = 8;
    static constexpr std::size_t kRecordSize = 512;

    enum class Result { kNotRead, kIncomplete, kComplete };

    RtpParamSets() : m_record(kHeaderSize, 0) { m_record.reserve(kRecordSize); }

    // Refills the record from a key frame of the codec. Unsupported codecs and frames that do
    // not begin with a start code are not read and leave the record as it was.
    Result Collect(std::uint32_t videoCodec, std::span<const std::uint8_t> frame,
                   std::uint32_t audioPayloadType);
    // Whether the record differs from the one last sent (always, before complete sets were
    // seen); a changed record becomes the one last sent.
    bool TakeChange(bool validBefore);

    std::span<const std::uint8_t> Record() const { return m_record; }

private:
    void Begin(std::uint32_t audioPayloadType);
    void Add(std::span<const std::uint8_t> startCode, std::span<const std::uint8_t> unit);
    Result CollectNal(std::span<const std::uint8_t> frame, bool h265);
    Result CollectMpeg4Visual(std::span<const std::uint8_t> frame);

    std::vector<std::uint8_t> m_record;
    std::vector<std::uint8_t> m_sent;
};

}  // namespace streamconv
