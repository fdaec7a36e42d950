/*
 * Packs frames into 188-byte transport packets with PAT and PMT tables ahead of each key frame.
 * SetConfig must come first, as it sets the stream types, the PCR PID and the descriptors that the
 * tables use. ProcessFrame picks the stream for the frame's kind, writes the tables if needed and
 * lets Packetize cut the frame into PES packets and those into transport packets. Each stream's
 * continuity counter runs on from frame to frame, while the PTS and PCR marks are raised per frame
 * and cleared once written.
 */
#include "mux_ts/TsPacketWriter.h"

#include "mux/MpegMuxCommon.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace streamconv {

namespace {

constexpr std::uint8_t kSyncByte = 0x47;
constexpr std::size_t kTsHeaderSize = 4;
constexpr std::size_t kTsPayloadRoom = kTsPacketSize - kTsHeaderSize;  // 184
constexpr std::uint8_t kFlagPcr = 0x10;
constexpr std::uint8_t kFlagPrivateData = 0x02;
constexpr std::uint8_t kFlagRandomAccess = 0x40;
constexpr std::uint8_t kFlagRandomAccessPriority = 0x60;
constexpr std::uint8_t kFrameEndStuffing = 0xFE;
constexpr std::uint32_t kVideoDescriptorFixed = 0x00006000;
constexpr std::size_t kPesFixedHeader = 9;
// This covers the 9 fixed header bytes plus 3 of stuffing. When the packet size is a multiple of
// 4, a case that needs 4 stuffing bytes still fits, because the rounded total cannot pass the next
// multiple of 4.
constexpr std::size_t kPesFitMargin = 12;
// The PMT's 12 bytes ahead of the stream entries and its 4-byte CRC.
constexpr std::size_t kPmtFixedLength = 16;
constexpr std::size_t kPmtEntryLength = 5;

// The table is built at compile time for the CRC-32 with polynomial 0x04C11DB7, taken from the
// highest bit down as MPEG sections require.
struct CrcTable {
    std::uint32_t v[256];
    constexpr CrcTable() : v() {
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i << 24;
            for (int k = 0; k < 8; ++k) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
            v[i] = c;
        }
    }
};
constexpr CrcTable kCrcTable;

void PutBe32(std::uint8_t* p, std::uint32_t v) {
    p[0] = std::uint8_t(v >> 24);
    p[1] = std::uint8_t(v >> 16);
    p[2] = std::uint8_t(v >> 8);
    p[3] = std::uint8_t(v);
}

// Reads the frame's prefix and body as one run.
class FrameCursor {
public:
    explicit FrameCursor(const TsWriterFrame& f) : m_prefix(f.prefix), m_body(f.body) {}
    std::size_t Left() const { return m_prefix.size() + m_body.size() - m_at; }
    // The caller must not ask for more than Left(). One call may cross from the prefix into the
    // body, and the cursor then carries on in the body. It holds views only, so the frame's bytes
    // must outlive it.
    void Copy(std::uint8_t* dst, std::size_t n) {
        if (m_at < m_prefix.size()) {
            std::size_t k = std::min(n, m_prefix.size() - m_at);
            if (k == 0) return;
            std::memcpy(dst, m_prefix.data() + m_at, k);
            dst += k;
            n -= k;
            m_at += k;
        }
        // Leaving here keeps memcpy away from the data pointer of an empty body.
        if (n == 0) return;
        std::memcpy(dst, m_body.data() + (m_at - m_prefix.size()), n);
        m_at += n;
    }

private:
    std::span<const std::uint8_t> m_prefix, m_body;
    std::size_t m_at = 0;
};

}  // namespace

std::uint32_t MpegSectionCrc(std::span<const std::uint8_t> bytes) {
    // The register starts as all ones and is not inverted at the end, so running the CRC over a
    // section together with its own CRC gives 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) crc = (crc << 8) ^ kCrcTable.v[((crc >> 24) ^ b) & 0xFF];
    return crc;
}

// One PES header and the run of the frame that follows it.
struct TsPacketWriter::PesBytes {
    // The largest header is 9 fixed bytes, 5 of PTS and 4 of stuffing, 18 in all.
    std::array<std::uint8_t, 20> header{};
    std::size_t headerSize = 0;
    std::size_t headerAt = 0;
    std::size_t payloadLeft = 0;
    FrameCursor* frame = nullptr;

    std::size_t Left() const { return headerSize - headerAt + payloadLeft; }
    void Copy(std::uint8_t* dst, std::size_t n) {
        // Header bytes go out before frame bytes, and one transport packet may hold the end of the
        // header and the start of the payload. The caller keeps n within Left().
        std::size_t k = std::min(n, headerSize - headerAt);
        std::memcpy(dst, header.data() + headerAt, k);
        headerAt += k;
        frame->Copy(dst + k, n - k);
        payloadLeft -= n - k;
    }
};

bool TsPacketWriter::SetConfig(const TsWriterConfig& c) {
    // A configuration without any stream is refused before anything is stored, so the previous one
    // stays in force.
    if ((c.streamFlags & (kTsStreamVideo | kTsStreamAudio | kTsStreamPrivate)) == 0) return false;
    // Continuity and table counters are not touched here, so a new configuration in mid-stream
    // does not break their sequence.
    m_config = c;
    m_video.streamType = c.videoStreamType;
    m_audio.streamType = c.audioStreamType;
    m_private.streamType = c.privateStreamType;
    // The clock reference travels with video if there is any, otherwise with audio, otherwise on
    // the private PID; the PMT announces this choice.
    m_pcrPid = (c.streamFlags & kTsStreamVideo)   ? kVideoPid
               : (c.streamFlags & kTsStreamAudio) ? kAudioPid
                                                  : kPrivatePid;
    VideoDescriptorValues v;
    v.fixed = kVideoDescriptorFixed;
    v.width = c.width;
    v.height = c.height;
    v.interlace = c.interlace;
    v.groupKind = c.groupKind;
    v.flag4 = c.flag4;
    v.flag3 = c.flag3;
    v.bits11 = c.bits11;
    v.intervalTicks = c.intervalTicks;
    m_videoDescriptor = WriteVideoDescriptor(v);
    m_audioDescriptor = WriteAudioDescriptor(c.channelsLessOne, c.sampleRate, c.bitRate);
    return true;
}

TsWriterResult TsPacketWriter::ProcessFrame(const TsWriterFrame& frame, std::span<std::uint8_t> out,
                                            std::size_t& written) {
    written = 0;
    Stream* stream = nullptr;
    if (frame.kind <= kTsKindI) {
        stream = &m_video;
        stream->pcrPending = true;
    } else if (frame.kind == kTsKindAudio) {
        stream = &m_audio;
        // Audio carries the PCR only when there is no video, in step with the PID chosen in
        // SetConfig.
        stream->pcrPending = (m_config.streamFlags & kTsStreamVideo) == 0;
    } else if (frame.kind == kTsKindPrivate) {
        stream = &m_private;
    } else {
        return TsWriterResult::kBadArgument;
    }
    // PAT and PMT take the first two packets, 376 bytes, so the frame's own packets start behind
    // them.
    if (frame.keyFrame) {
        if (out.size() < kKeyFrameMinimum) return TsWriterResult::kNoRoom;
        WritePat(out.data());
        WritePmt(out.data() + kTsPacketSize, frame);
        written = 2 * kTsPacketSize;
    }
    stream->ptsPending = true;
    return Packetize(*stream, frame, out, written);
}

void TsPacketWriter::WritePat(std::uint8_t* p) const {
    std::memset(p, 0xFF, kTsPacketSize);
    std::uint8_t version = std::uint8_t(0xC1 | ((m_tableCounter << 1) & 0x3E));
    // The adaptation field pushes the section to the end of the packet: 4 header bytes, 1 length
    // byte and 166 of field leave 17, which hold the pointer, 12 section bytes and the CRC.
    const std::uint8_t head[] = {kSyncByte, 0x40, 0x00, std::uint8_t(0x30 | (m_tableCounter & 15)),
                                 166,       0x00};
    std::memcpy(p, head, sizeof(head));
    std::uint8_t* s = p + kTsPacketSize - 17;
    s[0] = 0;  // pointer_field
    const std::uint8_t section[] = {0x00,
                                    0xB0,
                                    13,
                                    0x00,
                                    0x01,
                                    version,
                                    0x00,
                                    0x00,
                                    0x00,
                                    0x01,
                                    std::uint8_t(0xE0 | (kPmtPid >> 8)),
                                    std::uint8_t(kPmtPid)};
    std::memcpy(s + 1, section, sizeof(section));
    PutBe32(s + 1 + sizeof(section), MpegSectionCrc({s + 1, sizeof(section)}));
}

void TsPacketWriter::WritePmt(std::uint8_t* p, const TsWriterFrame& frame) {
    const bool timeDescriptor = m_config.descriptorFlags & kTsTimeDescriptor;
    const bool videoDescriptor = m_config.descriptorFlags & kTsVideoDescriptor;
    const bool audioDescriptor = m_config.descriptorFlags & kTsAudioDescriptor;
    // This sum must match what is put below, because it fixes where the section starts. Target 9
    // with video and audio gives 16 + 5 + 5 = 26: the adaptation length is 156, the pointer sits
    // at byte 161 and the section runs from 162 to the end. The flags byte in front needs the sum
    // to stay at or below 181.
    std::size_t length = kPmtFixedLength + (timeDescriptor ? TimeDescriptorBytes{}.size() : 0);
    if (m_config.streamFlags & kTsStreamVideo)
        length += kPmtEntryLength + (videoDescriptor ? m_videoDescriptor.size() : 0);
    if (m_config.streamFlags & kTsStreamAudio)
        length += kPmtEntryLength + (audioDescriptor ? m_audioDescriptor.size() : 0);
    if (m_config.streamFlags & kTsStreamPrivate) length += kPmtEntryLength;

    std::memset(p, 0xFF, kTsPacketSize);
    const std::uint8_t head[] = {kSyncByte,
                                 std::uint8_t(0x40 | (kPmtPid >> 8)),
                                 std::uint8_t(kPmtPid),
                                 std::uint8_t(0x30 | (m_tableCounter & 15)),
                                 std::uint8_t(182 - length),
                                 0x00};
    std::memcpy(p, head, sizeof(head));
    std::uint8_t* s = p + kTsPacketSize - length;
    s[-1] = 0;  // pointer_field
    // The section length leaves out the table id and the length field itself, 3 bytes.
    std::size_t sectionLength = length - 3;
    std::size_t programInfo = timeDescriptor ? TimeDescriptorBytes{}.size() : 0;
    const std::uint8_t fixed[] = {0x02,
                                  std::uint8_t(0xB0 | (sectionLength >> 8)),
                                  std::uint8_t(sectionLength),
                                  0x00,
                                  0x01,
                                  std::uint8_t(0xC1 | ((m_tableCounter << 1) & 0x3E)),
                                  0x00,
                                  0x00,
                                  std::uint8_t(0xE0 | (m_pcrPid >> 8)),
                                  std::uint8_t(m_pcrPid),
                                  std::uint8_t(0xF0 | (programInfo >> 8)),
                                  std::uint8_t(programInfo)};
    // The step comes after both headers are built, and the PAT was written earlier, so the two
    // tables of one key frame carry the same version and counter.
    if (m_config.incrementTables) ++m_tableCounter;
    std::uint8_t* at = s;
    auto put = [&at](std::span<const std::uint8_t> b) {
        if (b.empty()) return;
        std::memcpy(at, b.data(), b.size());
        at += b.size();
    };
    put(fixed);
    if (timeDescriptor) {
        TimeDescriptorValues t{frame.mark, frame.version, frame.byte12, m_config.timeLowBits};
        put(WriteTimeDescriptor(t, frame.dateOf));
    }
    auto entry = [&](const Stream& st, std::span<const std::uint8_t> descriptor) {
        const std::uint8_t e[] = {std::uint8_t(st.streamType), std::uint8_t(0xE0 | (st.pid >> 8)),
                                  std::uint8_t(st.pid), std::uint8_t(0xF0 | (descriptor.size() >> 8)),
                                  std::uint8_t(descriptor.size())};
        put(e);
        put(descriptor);
    };
    if (m_config.streamFlags & kTsStreamVideo)
        entry(m_video, videoDescriptor ? std::span<const std::uint8_t>(m_videoDescriptor)
                                       : std::span<const std::uint8_t>());
    if (m_config.streamFlags & kTsStreamAudio)
        entry(m_audio, audioDescriptor ? std::span<const std::uint8_t>(m_audioDescriptor)
                                       : std::span<const std::uint8_t>());
    if (m_config.streamFlags & kTsStreamPrivate) entry(m_private, {});
    // The CRC covers everything put so far and fills the last 4 bytes of the packet, provided that
    // the length computed above was exact.
    PutBe32(at, MpegSectionCrc({s, std::size_t(at - s)}));
}

TsWriterResult TsPacketWriter::Packetize(Stream& stream, const TsWriterFrame& frame,
                                         std::span<std::uint8_t> out, std::size_t& written) {
    FrameCursor cursor(frame);
    const std::size_t packetSize = m_config.packetSize;
    bool firstPacketOfFrame = true;
    bool firstPes = true;
    bool multiPes = false;
    // Video in this mode declares a PES length of 0, meaning unbounded.
    const bool unbounded = m_config.incrementTables && stream.streamId == m_video.streamId;

    while (cursor.Left() > 0) {
        const std::size_t r = cursor.Left();
        // The 5 PTS bytes go into the first PES of a frame only; the mark is cleared after it.
        const std::size_t h = stream.ptsPending ? 5 : 0;
        std::size_t stuffing, payload;
        if (r + h + kPesFitMargin <= packetSize) {
            payload = r;
            // Stuffing rounds the whole PES up to a multiple of 4 and is never 0. With 1000 bytes
            // left and a PTS, 1014 % 4 is 2, so 2 bytes are added and the total is 1016.
            stuffing = 4 - ((r + h + kPesFixedHeader) % 4);
        } else {
            // Here only the header is rounded: it takes 16 bytes with a PTS and 12 without, and
            // the payload fills the rest of the packet size.
            stuffing = 4 - ((h + 1) % 4);
            payload = packetSize - h - stuffing - kPesFixedHeader;
        }
        // This can also hold for the second branch: with a PTS and exactly packetSize - 16 bytes
        // left, the fit test fails by one, yet the payload still takes everything.
        const bool lastPes = payload == r;
        if (firstPes) multiPes = !lastPes;

        PesBytes pes;
        pes.frame = &cursor;
        pes.payloadLeft = payload;
        std::uint8_t* hp = pes.header.data();
        // The length counts the 3 bytes behind the length field, the PTS, the stuffing and the
        // payload. A sum too large for 16 bits is written as 0.
        std::size_t pesLength = unbounded ? 0 : 3 + h + stuffing + payload;
        if (pesLength > 0xFFFF) pesLength = 0;
        const std::uint8_t fixed[] = {0x00,
                                      0x00,
                                      0x01,
                                      stream.streamId,
                                      std::uint8_t(pesLength >> 8),
                                      std::uint8_t(pesLength),
                                      std::uint8_t(0x80 | (frame.bFrame ? 0 : 0x08) | (firstPes ? 0x04 : 0)),
                                      std::uint8_t(h ? 0x80 : 0),
                                      std::uint8_t(h + stuffing)};
        std::memcpy(hp, fixed, sizeof(fixed));
        std::size_t at = sizeof(fixed);
        if (h) {
            WritePts(hp + at, frame.ptsTime);
            at += h;
        }
        std::memset(hp + at, 0xFF, stuffing);
        // The last stuffing byte shows the PES's place in the frame: 0xFD for the first, 0xFE for
        // the last, 0xFC when one PES holds it all and 0xFF in between. This is why there must be
        // at least one stuffing byte.
        std::uint8_t marker = 0xFF;
        if (firstPes) marker &= 0xFD;
        if (lastPes) marker &= 0xFE;
        hp[at + stuffing - 1] = marker;
        pes.headerSize = at + stuffing;

        bool firstPacketOfPes = true;
        while (pes.Left() > 0) {
            // Room is checked before each packet, so nothing is written past the output; packets
            // already written stay counted in written.
            if (written + kTsPacketSize > out.size()) return TsWriterResult::kNoRoom;
            std::uint8_t* p = out.data() + written;
            const std::size_t left = pes.Left();
            std::size_t take;
            bool adaptation = true;
            std::size_t fieldAt = kTsHeaderSize + 1;  // after the adaptation_field_length byte
            // If the packet turns out to have no adaptation field, the payload copied below
            // overwrites this byte.
            p[fieldAt] = 0;                           // adaptation flags
            bool frameEndMark = false;
            if (firstPacketOfFrame) {
                std::uint8_t flags = kFlagPrivateData;
                if (frame.keyFrame) flags |= multiPes ? kFlagRandomAccessPriority : kFlagRandomAccess;
                // The length byte, the flags and 5 bytes of private data leave 177 bytes for
                // payload, or 171 with a PCR.
                std::size_t a = 1 + 1 + 5;
                bool pcr = stream.pcrPending;
                if (pcr) {
                    flags |= kFlagPcr;
                    a += 6;
                    stream.pcrPending = false;
                }
                p[fieldAt++] = flags;
                if (pcr) {
                    // The 45 kHz value forms the upper 32 bits of the 33-bit 90 kHz base. The top
                    // bit of 0x7E is the lowest base bit, 0, followed by six reserved ones, and
                    // the extension is 0.
                    PutBe32(p + fieldAt, frame.pcrTime);
                    p[fieldAt + 4] = 0x7E;
                    p[fieldAt + 5] = 0x00;
                    fieldAt += 6;
                }
                // The private data are 4 bytes long and hold the frame number, highest byte first.
                p[fieldAt++] = 4;
                PutBe32(p + fieldAt, frame.frameNumber);
                fieldAt += 4;
                const std::size_t room = kTsPayloadRoom - a;
                if (multiPes) {
                    take = std::min(left, room);
                } else if (left < room) {
                    take = left;
                    frameEndMark = true;
                } else if (left == room) {
                    // The frame's last packet needs a spare byte for its end mark, so an exact fit
                    // is avoided: with 171 bytes left and room for 171, 170 go now and the last
                    // one goes into a marked packet.
                    take = left - 1;
                } else {
                    take = room;
                }
            } else {
                fieldAt++;  // the flags byte stays 0
                if (lastPes) {
                    if (left > kTsPayloadRoom) {
                        take = kTsPayloadRoom;
                        adaptation = false;
                    } else if (left <= 181) {
                        // Length byte, flags and one marked stuffing byte take 3 of the 184, so
                        // 181 is the most that a marked packet can hold.
                        take = left;
                        frameEndMark = true;
                    } else {
                        // The remainder would fit but leave no byte for the mark, so it is split:
                        // 182 goes as 181 + 1, 183 as 182 + 1 and 184 as 182 + 2.
                        take = left == 182 ? 181 : 182;
                    }
                } else if (left >= kTsPayloadRoom) {
                    take = kTsPayloadRoom;
                    adaptation = false;
                } else {
                    // No end mark is needed before the last PES, so 182 bytes fit beside the
                    // length and flags bytes; 183 are sent as 182 + 1.
                    take = left <= 181 ? left : 182;
                }
            }
            p[0] = kSyncByte;
            // The unit-start bit is set only in the packet where a PES header begins.
            p[1] = std::uint8_t((firstPacketOfPes ? 0x40 : 0) | (stream.pid >> 8));
            p[2] = std::uint8_t(stream.pid);
            p[3] = std::uint8_t((adaptation ? 0x30 : 0x10) | (stream.counter & 15));
            stream.counter = (stream.counter + 1) & 15;
            // Payload is aligned to the end of the packet, and any gap in front of it belongs to
            // the adaptation field.
            std::size_t payloadAt = kTsPacketSize - take;
            if (adaptation) {
                // The length does not count its own byte: 181 payload bytes start at byte 7, which
                // gives a length of 2.
                p[kTsHeaderSize] = std::uint8_t(payloadAt - kTsHeaderSize - 1);
                if (payloadAt > fieldAt) {
                    std::memset(p + fieldAt, 0xFF, payloadAt - fieldAt);
                    // The first stuffing byte becomes 0xFE in the packet that ends the frame; the
                    // others stay 0xFF.
                    if (frameEndMark) p[fieldAt] = kFrameEndStuffing;
                }
            }
            pes.Copy(p + payloadAt, take);
            written += kTsPacketSize;
            firstPacketOfFrame = false;
            firstPacketOfPes = false;
        }
        stream.ptsPending = false;
        firstPes = false;
    }
    return TsWriterResult::kOk;
}

}  // namespace streamconv
