// The video payload formats of the RTP demultiplexer: each appends one packet's share of the
// frame to the frame buffer, with start codes and rebuilt NAL headers written in place.
#include "demux_rtp/JpegHeader.h"
#include "demux_rtp/RtpDemuxer.h"

namespace streamconv {

namespace {

constexpr std::uint8_t kStartCode[4] = {0, 0, 0, 1};
constexpr std::uint32_t kNalSei = 6, kNalDelimiter = 9, kNalStapA = 24, kNalFuA = 28;
constexpr std::uint32_t kNalIdr = 5, kNalSps = 7;
constexpr std::uint32_t kH265Aggregation = 48, kH265Fragment = 49, kH265Paci = 50;
constexpr std::uint8_t kSvacShortUnit = 0x5C;
constexpr std::size_t kSvacShortLimit = 20;
constexpr std::size_t kPaddingDateTime = 9;
constexpr std::uint32_t kYearFirst = 2000, kYearLast = 2050;
constexpr std::size_t kJpegMainHeader = 8;
constexpr std::uint32_t kJpegQTables = 255;
constexpr std::uint32_t kPrivateKey = 0x1003, kPrivateP = 0x1004, kPrivateB = 0x1005;

}  // namespace

bool RtpDemuxer::AppendStartCode() {
    return AppendBytes({kStartCode, sizeof(kStartCode)});
}

bool RtpDemuxer::AppendBytes(Bytes b) {
    return m_frame.Append(b);
}

// True when the packet can open a frame: it does not continue a fragmented unit.
bool RtpDemuxer::StartsNewUnit(const Packet& p) const {
    // Needs a payload of at least one byte. In a fragmented unit the top bit of the fragment
    // header marks the first piece: 0x7C 0x85 is type 28 with that bit set.
    Bytes pl = p.payload;
    switch (m_videoCodec) {
    case kVideoH264:
    case kVideoSvac:
        if ((pl[0] & 31) == kNalFuA) return pl.size() >= 2 && (pl[1] & 0x80);
        return true;
    case kVideoH265:
        if (((pl[0] >> 1) & 63) == kH265Fragment) return pl.size() >= 3 && (pl[2] & 0x80);
        return true;
    case kVideoMjpeg:
        // The shift pushes out the type-specific byte and leaves the 24-bit fragment offset, which
        // is 0 in a picture's first packet.
        return pl.size() >= 4 && Be32(pl, 0) << 8 == 0;
    default:
        return true;
    }
}

std::uint32_t RtpDemuxer::ReadVideo(const Packet& p, std::uint32_t ms) {
    // Between calls this holds the last number received, so it is raised first and then compared;
    // the 16-bit cast lets 0 follow 65535.
    m_expectedSequence = std::uint16_t(m_expectedSequence + 1);
    bool gap = m_expectedSequence != p.sequence;
    if (gap) {
        m_expectedSequence = std::uint16_t(p.sequence);
        DropFrame();
        // The rest of a broken frame is dropped up to its end; a packet of a new time stamp
        // that opens a unit starts clean.
        bool sameFrame = m_havePreviousTime && ms == m_previousTime;
        m_discarding = sameFrame || !StartsNewUnit(p);
        m_discardTime = ms;
    }
    if (m_discarding) {
        // Dropping goes on through the broken frame and through pieces of units whose start was
        // lost. It ends after a packet with the marker, or at a different time stamp that opens a
        // unit.
        if (ms == m_discardTime || !StartsNewUnit(p)) {
            if (p.marker) m_discarding = false;
            m_previousTime = ms;
            m_havePreviousTime = true;
            m_discardTime = ms;
            return kOk;
        }
        m_discarding = false;
    }
    // A new time stamp also ends a frame, in case no marker closed it. The old frame is completed
    // with its own time before this packet is appended.
    if (m_havePreviousTime && ms != m_previousTime && !m_frame.Empty()) {
        std::uint32_t code = CompleteFrame(m_previousTime);
        // Unsupported frames of these codecs stay in the buffer, and this packet is added behind
        // them.
        bool keep = code == kErrUnsupported &&
                    (m_videoCodec == kVideoH264 || m_videoCodec == kVideoH265 || m_videoCodec == kVideoSvac);
        if (!keep) DropFrame();
    }
    m_previousTime = ms;
    m_havePreviousTime = true;
    // Set after the previous frame is completed, so that frame is still described with its own
    // value.
    if (m_encryption != 0) m_frameEncryption = m_encryption;
    std::uint32_t code;
    switch (m_videoCodec) {
    case kVideoH264:
        code = ReadH264(p, ms);
        break;
    case kVideoPrivate:
        code = ReadPrivateVideo(p, ms);
        break;
    case kVideoMpeg2:
        code = ReadMpeg2(p, ms);
        break;
    case kVideoMpeg4Visual:
        code = ReadMpeg4Visual(p, ms);
        break;
    case kVideoMjpeg:
        code = ReadJpeg(p, ms);
        break;
    case kVideoH265:
        code = ReadH265(p, ms);
        break;
    case kVideoSvac:
        code = ReadSvac(p, ms);
        break;
    default:
        return kErrUnsupported;
    }
    if (code == kErrOverflow) {
        // A frame larger than the buffer: drop it and what is left of it.
        DropFrame();
        m_discarding = !p.marker;
        m_discardTime = ms;
    }
    return code;
}

void RtpDemuxer::ReadPaddingDateTime(const Packet& p) {
    // The RTP padding count includes its own final byte, so nine bytes of date and time need a
    // count of at least ten.
    if (p.paddingLength <= kPaddingDateTime) return;
    Bytes d = p.padding;
    RemuxerDateTime dt{Be16(d, 0), U8(d, 2), U8(d, 3), U8(d, 4), U8(d, 5), U8(d, 6), Be16(d, 7)};
    // Padding may hold anything, so a date is taken only if its fields pass these limits; the
    // bytes 07 E8 read as the year 2024.
    if (dt.nYear < kYearFirst || dt.nYear > kYearLast || dt.nMonth > 12 || dt.nDay > 31 || dt.nHour > 23 ||
        dt.nMinute > 59 || dt.nSecond > 59)
        return;
    m_desc.time.dateTime = dt;
    m_dateTimeFlag = true;
}

// Within a frame a key mark sticks: 0x67 (type 7) sets it and a following 0x68 (type 8) leaves it.
// ReadH264 goes back to P after the marker.
void RtpDemuxer::NoteNalKind(std::uint8_t header) {
    std::uint32_t type = header & 31;
    if (type == kNalIdr || type == kNalSps)
        m_encryptedKind = kKindKey;
    else if (m_encryptedKind != kKindKey)
        m_encryptedKind = kKindP;
}

// Empties the buffer after success and after failure, except on kErrUnsupported, when the bytes
// stay for the packets that follow.
std::uint32_t RtpDemuxer::CompleteAtMarker(std::uint32_t ms) {
    if (m_frame.Empty()) return kOk;
    std::uint32_t code = CompleteFrame(ms);
    if (code != kErrUnsupported) DropFrame();
    return code;
}

std::uint32_t RtpDemuxer::ReadH264(const Packet& p, std::uint32_t ms) {
    ReadPaddingDateTime(p);
    Bytes pl = p.payload;
    std::uint32_t type = pl[0] & 31;
    bool encrypted = m_encryption != 0;
    bool ok = true;
    if (type == kNalStapA) {
        DropFrame();
        return kOk;
    }
    if (type == kNalFuA) {
        if (pl.size() < 2) {
            DropFrame();
            return kOk;
        }
        bool start = pl[1] & 0x80, end = pl[1] & 0x40;
        if (start && !end) {
            // Rebuilds the NAL header that fragmenting replaced: the top three bits come from the
            // first byte, the type from the second. 0x7C 0x85 gives 0x60 | 5 = 0x65, an IDR slice.
            std::uint8_t header = std::uint8_t((pl[0] & 0xE0) | (pl[1] & 31));
            ok = AppendStartCode();
            if (encrypted)
                NoteNalKind(header);
            else
                ok = ok && AppendBytes({&header, 1});
        }
        ok = ok && AppendBytes(pl.subspan(2));
    } else if (type != kNalSei && type != kNalDelimiter) {
        // SEI and delimiter units skip this branch, but a marker on them still completes the
        // frame. An encrypted unit's header byte is noted for its kind and not stored.
        ok = AppendStartCode();
        if (encrypted) {
            NoteNalKind(pl[0]);
            ok = ok && AppendBytes(pl.subspan(1));
        } else {
            ok = ok && AppendBytes(pl);
        }
    }
    if (!ok) return kErrOverflow;
    if (!p.marker) return kOk;
    std::uint32_t code = CompleteAtMarker(ms);
    m_encryptedKind = kKindP;
    return code;
}

std::uint32_t RtpDemuxer::ReadSvac(const Packet& p, std::uint32_t ms) {
    ReadPaddingDateTime(p);
    Bytes pl = p.payload;
    std::uint32_t type = pl[0] & 31;
    bool ok;
    // This test must come before the fragment test: 0x5C & 31 is 28, the same type, and such a
    // short unit would lose its first two bytes there.
    if (pl[0] == kSvacShortUnit && pl.size() < kSvacShortLimit && !p.marker && m_frame.Empty()) {
        ok = AppendStartCode() && AppendBytes(pl);
    } else if (type == kNalStapA) {
        DropFrame();
        return kOk;
    } else if (type == kNalFuA) {
        if (pl.size() < 2) {
            DropFrame();
            return kOk;
        }
        ok = true;
        if ((pl[1] & 0x80) && !(pl[1] & 0x40)) {
            std::uint8_t header = std::uint8_t((pl[0] & 0xE0) | (pl[1] & 31));
            ok = AppendStartCode() && AppendBytes({&header, 1});
        }
        ok = ok && AppendBytes(pl.subspan(2));
    } else {
        ok = AppendStartCode() && AppendBytes(pl);
    }
    if (!ok) return kErrOverflow;
    return p.marker ? CompleteAtMarker(ms) : kOk;
}

std::uint32_t RtpDemuxer::ReadH265(const Packet& p, std::uint32_t ms) {
    Bytes pl = p.payload;
    std::uint32_t type = (pl[0] >> 1) & 63;
    bool ok;
    if (type == kH265Aggregation || type == kH265Paci) {
        DropFrame();
        return kOk;
    }
    if (type == kH265Fragment) {
        if (pl.size() < 3) {
            DropFrame();
            return kOk;
        }
        ok = true;
        if (pl[2] & 0x80) {
            // The fragment's own type replaces 49 in the first header byte: 0x62 0x01 0x93 gives
            // 19 << 1 = 0x26, followed by the unchanged 0x01.
            std::uint8_t header[2] = {std::uint8_t(((pl[2] & 63) << 1) | (pl[0] & 0x81)), pl[1]};
            ok = AppendStartCode() && AppendBytes({header, 2});
        }
        ok = ok && AppendBytes(pl.subspan(3));
    } else {
        ok = AppendStartCode() && AppendBytes(pl);
    }
    if (!ok) return kErrOverflow;
    return p.marker ? CompleteAtMarker(ms) : kOk;
}

std::uint32_t RtpDemuxer::ReadMpeg4Visual(const Packet& p, std::uint32_t ms) {
    Bytes pl = p.payload;
    // An empty buffer marks the frame's first packet. FrameKind later reads the two kept bytes,
    // since the encrypted frame itself does not show its kind.
    if (m_encryption != 0 && m_frame.Empty()) {
        if (pl.size() < 2) return kErrState;
        // The frame's start-code value and the byte after it travel ahead of the frame.
        m_mpeg4VisualKept[0] = pl[0];
        m_mpeg4VisualKept[1] = pl[1];
        pl = pl.subspan(2);
    }
    if (!AppendBytes(pl)) return kErrOverflow;
    if (!p.marker || m_frame.Empty()) return kOk;
    std::uint32_t code = CompleteFrame(ms);
    DropFrame();
    return code;
}

std::uint32_t RtpDemuxer::ReadMpeg2(const Packet& p, std::uint32_t ms) {
    Bytes pl = p.payload;
    if (pl.size() < 4) return kErrState;
    std::uint32_t pictureType = pl[2] & 7;
    if (!AppendBytes(pl.subspan(4))) return kErrOverflow;
    if (!p.marker || m_frame.Empty()) return kOk;
    if (pictureType == 1) {
        m_record.kind = kKindKey;
        m_keySeen = true;
    } else if (pictureType == 2) {
        m_record.kind = kKindP;
    }
    m_record.timeStamp = ms;
    m_record.frameNumber = ++m_frameCounter;
    std::uint32_t code = kOk;
    // FillVideoDescription runs first, so its B-frame window and times also follow the frames that
    // are not sent. Until a time, a video descriptor and a key frame have been seen, frames are
    // dropped and kOk is returned.
    if (FillVideoDescription() && m_desc.timeSeen && m_desc.videoSeen && m_keySeen) code = EmitVideo(false);
    DropFrame();
    return code;
}

std::uint32_t RtpDemuxer::ReadPrivateVideo(const Packet& p, std::uint32_t ms) {
    Bytes pl = p.payload;
    if (pl.size() < 4) return kErrState;
    if (!AppendBytes(pl)) return kErrOverflow;
    if (!p.marker || m_frame.Empty()) return kOk;
    // The first two bytes of the joined frame give its kind, low byte first: 03 10 is 0x1003, a
    // key frame.
    switch (Le16(m_frame.View(), 0)) {
    case kPrivateKey:
        m_record.kind = kKindKey;
        m_keySeen = true;
        break;
    case kPrivateP:
        m_record.kind = kKindP;
        break;
    case kPrivateB:
        m_record.kind = kKindB;
        break;
    default:
        break;
    }
    m_record.timeStamp = ms;
    m_record.frameNumber = ++m_frameCounter;
    std::uint32_t code = kOk;
    if (FillVideoDescription() && m_desc.timeSeen && m_desc.videoSeen && m_keySeen) code = EmitVideo(false);
    DropFrame();
    return code;
}

std::uint32_t RtpDemuxer::ReadJpeg(const Packet& p, std::uint32_t ms) {
    Bytes pl = p.payload;
    if (pl.size() < kJpegMainHeader) return kErrState;
    // Sizes travel in units of 8 pixels, so 80 means 640 and a byte reaches 2040 at most. A 0
    // means the size has to come from the video descriptor.
    std::uint32_t width = std::uint32_t(pl[6]) * 8, height = std::uint32_t(pl[7]) * 8;
    if (width == 0 || height == 0) {
        if (!m_desc.videoSeen) return kErrState;
        width = m_desc.video.width;
        height = m_desc.video.height;
    }
    std::uint32_t offset = (std::uint32_t(pl[1]) << 16) | (std::uint32_t(pl[2]) << 8) | pl[3];
    // The RTP payload format leaves out the JPEG headers, so the first fragment (offset 0) empties
    // the buffer and writes one built from the quality value and the size.
    if (offset == 0 && pl[5] < kJpegQTables) {
        m_frame.Clear();
        JpegHeaderBytes header;
        BuildJpegHeader(pl[5], width, height, header);
        AppendBytes(header);
    }
    if (!AppendBytes(pl.subspan(kJpegMainHeader))) return kErrOverflow;
    if (!p.marker) return kOk;
    // Each JPEG picture stands alone, so it counts as a key frame.
    m_record.kind = kKindKey;
    m_keySeen = true;
    m_record.frameNumber = ++m_frameCounter;
    m_record.timeStamp = ms;
    m_record.width = width;
    m_record.height = height;
    std::uint32_t code = FillVideoDescription() ? EmitVideo(false) : kErrState;
    DropFrame();
    return code;
}

}  // namespace streamconv
