/*
 * Walks buffered transport stream packets, learns the streams from the PAT and then the PMT,
 * gathers the PES data of one video, one audio and one private stream, and hands whole frames to
 * the sink. Parse drives ReadPacket, which feeds ReadStreamPacket; a frame ends when a later PES
 * header of its stream arrives, or in FlushAtStop. Nothing reaches the sink before the first key
 * frame. The streams share m_info, so fields set for one frame stay there until another overwrites
 * them. AllocateBuffers has to run before parsing.
 */
#include "demux_ts/TsDemuxer.h"

#include "codec_headers/CodecHeaders.h"
#include "common/PesTimeStamp.h"
#include "common/StartCodeScan.h"
#include "session/RemuxerMuxer.h"

namespace streamconv {

namespace {

constexpr std::uint8_t kSync = 0x47;
constexpr std::size_t kVideoPesLimit = 2048000;
constexpr std::size_t kOtherPesLimit = 0x40000;
constexpr std::uint32_t kPatPid = 0;
constexpr std::uint32_t kMaxIntervalTicks = 1440000;
constexpr std::uint32_t kDefaultIntervalTicks = 3600;
constexpr std::uint32_t kUnknownIntervalTicks = 0x7FFFFF;
constexpr std::uint32_t kAacAdtsStreamType = 15;
constexpr DescriptorRules kTsRules{true, false, false, false};

bool IsVideoType(std::uint32_t t) {
    return t == 2 || t == 16 || t == 27 || t == 176 || t == 177;
}
bool IsAudioType(std::uint32_t t) {
    switch (t) {
    case 3:
    case 4:
    case 15:
    case 144:
    case 145:
    case 146:
    case 150:
    case 153:
    case 156:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool TsDemuxer::AllocateBuffers() {
    return m_video.pes.Allocate(kVideoPesLimit) && m_audio.pes.Allocate(kOtherPesLimit) &&
           m_private.pes.Allocate(kOtherPesLimit);
}

void TsDemuxer::Parse() {
    // Consumes just what was parsed; a partial packet at the end waits for more input.
    m_input.Consume(ParsePackets(m_input.View()));
}

std::size_t TsDemuxer::ParsePackets(Bytes all) {
    std::size_t pos = 0;
    while (!Stopped() && all.size() - pos >= kPacketSize) {
        if (ReadPacket(all.subspan(pos, kPacketSize))) {
            pos += kPacketSize;
            continue;
        }
        // The packet was damaged, so bytes may be missing: the video frame so far is given up and
        // the search goes on one byte further. With no other sync byte the rest of the input is
        // consumed.
        m_video.pes.Clear();
        m_video.overflow = false;
        std::size_t next = pos + 1;
        while (next < all.size() && all[next] != kSync) ++next;
        pos = next;
    }
    return pos;
}

// Returns false just for damage, which makes ParsePackets search for sync again; a packet that is
// merely not needed returns true.
bool TsDemuxer::ReadPacket(Bytes p) {
    if (p[0] != kSync) return false;
    std::uint32_t pid = ((p[1] & 0x1Fu) << 8) | p[2];
    bool unitStart = (p[1] & 0x40) != 0;
    std::uint32_t control = (p[3] >> 4) & 3;
    std::size_t start = 4;
    if (control == 3) {
        std::size_t length = p[4];
        if (5 + length > kPacketSize) return false;
        ReadAdaptation(p.subspan(5, length));
        start = 5 + length;
    } else if (control != 1) {
        return true;
    }
    Bytes payload = p.subspan(start);
    if (pid == kPatPid || (m_patComplete && pid == m_pmtPid)) {
        if (unitStart) {
            // The first byte tells how many bytes come before the section; with 0 the section
            // starts right after it. A section has to fit in one packet, as no parts are joined.
            if (payload.empty() || std::size_t(payload[0]) + 1 > payload.size()) return false;
            payload = payload.subspan(std::size_t(payload[0]) + 1);
        }
        return pid == kPatPid ? ReadPat(payload) : ReadPmt(payload);
    }
    if (!m_pmtComplete) return true;
    if (m_video.present && pid == m_video.pid)
        return ReadStreamPacket(m_video, StreamKind::kVideo, unitStart, payload);
    if (m_audio.present && pid == m_audio.pid)
        return ReadStreamPacket(m_audio, StreamKind::kAudio, unitStart, payload);
    if (m_private.present && pid == m_private.pid)
        return ReadStreamPacket(m_private, StreamKind::kPrivate, unitStart, payload);
    return true;
}

void TsDemuxer::ReadAdaptation(Bytes f) {
    ByteReader r(f);
    std::uint32_t flags = r.U8();
    // The optional PCR, OPCR and splice fields must be skipped in this order to reach the private
    // data, whose first four bytes are taken as a video frame number. Flags of 0x12 skip 6 bytes
    // and then read the length.
    if (flags & 0x10) r.Skip(6);
    if (flags & 0x08) r.Skip(6);
    if (flags & 0x04) r.Skip(1);
    if (!(flags & 0x02) || !r.Ok()) return;
    std::uint32_t length = r.U8();
    if (length < 4 || length > r.Remaining()) return;
    m_adaptationNumber = r.Be32();
    m_adaptationNumberSeen = true;
}

bool TsDemuxer::ReadPat(Bytes s) {
    if (s.size() < 3) return false;
    if (s[0] != 0) return true;
    if (s[1] & 0x40) return false;
    std::size_t length = ((s[1] & 0x0Fu) << 8) | s[2];
    if (length + 3 > s.size()) return false;
    if (length < 9 || length > 1021) return true;
    // The last four section bytes are the CRC: length 13 ends the entries at 3 + 13 - 4 = 12,
    // which leaves one at 8. Program 0 names the network table and is skipped; of several programs
    // the last one is used.
    for (std::size_t at = 8; at + 4 <= 3 + length - 4; at += 4) {
        std::uint32_t program = Be16(s, at);
        if (program == 0) continue;
        m_programNumber = program;
        m_pmtPid = Be16(s, at + 2) & 0x1FFF;
    }
    if (s[6] == s[7]) m_patComplete = true;
    return true;
}

bool TsDemuxer::ReadPmt(Bytes s) {
    if (s.size() < 3) return false;
    if (s[0] != 2) return true;
    if (s[1] & 0x40) return false;
    std::size_t length = ((s[1] & 0x0Fu) << 8) | s[2];
    if (length + 3 > s.size()) return false;
    if (length < 13 || length > 1021) return true;
    if (Be16(s, 3) != m_programNumber || s[6] != 0 || s[7] != 0) return true;
    std::size_t info = Be16(s, 10) & 0x0FFF;
    // Leaves out the CRC. With length 23 and no program descriptors this is 22, so the 5-byte
    // entries at 12 and 17 just fit.
    std::size_t end = 3 + length - 4;
    if (12 + info > end) return false;
    ReadDescriptorList(s.subspan(12, info), kTsRules, m_descriptors);
    for (std::size_t at = 12 + info; at + 5 <= end;) {
        std::uint32_t type = s[at];
        std::uint32_t pid = Be16(s, at + 1) & 0x1FFF;
        std::size_t esInfo = Be16(s, at + 3) & 0x0FFF;
        if (at + 5 + esInfo > end) return false;
        if (m_descriptors.markSeen &&
            !ReadDescriptorList(s.subspan(at + 5, esInfo), kTsRules, m_descriptors).ok)
            return false;
        // There is one slot per kind, so a later entry of the same kind replaces an earlier one.
        Stream* target = IsVideoType(type)   ? &m_video
                         : IsAudioType(type) ? &m_audio
                         : type == 189       ? &m_private
                                             : nullptr;
        if (target) {
            target->present = true;
            target->type = type;
            target->pid = pid;
        }
        at += 5 + esInfo;
    }
    m_pmtComplete = true;
    return true;
}

bool TsDemuxer::ReadStreamPacket(Stream& s, StreamKind kind, bool unitStart, Bytes payload) {
    if (unitStart) {
        if (payload.size() < 9 || payload[0] != 0 || payload[1] != 0 || payload[2] != 1) return false;
        if (!(payload[6] & 0x80)) return false;
        // The header is 9 bytes plus its optional fields: 5 stated bytes for a time stamp put the
        // data at 14.
        std::size_t headerEnd = 9 + std::size_t(payload[8]);
        if (headerEnd > payload.size()) return false;
        bool hasPts = (payload[7] & 0x80) != 0;
        std::uint32_t pts = hasPts ? ReadPts45k(payload, 9) : s.lastPts;
        // An overflowed frame counts as held although its buffer is empty, so its end is still
        // noticed and CompleteFrame can clear the flag.
        bool holds = !s.pes.Empty() || s.overflow;
        // A video or audio frame may span several PES packets and ends at one with a different
        // time stamp; private data ends at each new PES packet.
        bool complete = kind == StreamKind::kPrivate ? holds : holds && hasPts && pts != s.lastPts;
        // Must run before lastPts changes, because the finished frame is stamped with the old
        // value.
        if (complete) CompleteFrame(s, kind);
        if (hasPts) s.lastPts = pts;
        if (kind == StreamKind::kVideo && s.pes.Empty() && m_adaptationNumberSeen) {
            m_frameNumber = m_adaptationNumber;
            m_frameNumberGiven = true;
        }
        payload = payload.subspan(headerEnd);
    }
    // Cleared after each video packet, so a number read in the middle of a frame is not given to a
    // later one.
    if (kind == StreamKind::kVideo) m_adaptationNumberSeen = false;
    if (s.overflow) return true;
    if (!s.pes.Append(payload)) {
        s.pes.Clear();
        s.overflow = true;
        ReportOverflow();
    }
    return true;
}

void TsDemuxer::DescribeAudioWords() {
    m_info.audioValid = 1;
    if (m_descriptors.markSeen) {
        m_info.audioChannels = m_descriptors.audio.channels;
        m_info.audioSampleRate = m_descriptors.audio.sampleRate;
        m_info.audioBitRate = m_descriptors.audio.bitRate;
        m_info.audioCodec = m_descriptors.audio.codec;
        return;
    }
    MediaHeaderFields h = ReadMediaHeader(m_header);
    m_info.audioChannels = h.channels;
    m_info.audioSampleRate = h.sampleRate;
    m_info.audioBitRate = h.bitRate;
}

// Gives parameter sets, SEI units, delimiters and the first slice a 4-byte start code and lists
// where 4-byte codes begin. Other units with a short code stay unchanged and unlisted. On false
// the caller passes no list, though some zeros may already be inserted.
bool TsDemuxer::FixH264StartCodes(FixedBuffer& pes) {
    static constexpr std::uint8_t kZero[1] = {0};
    m_nalStarts.Clear();
    bool sliceSeen = false;
    for (std::size_t i = 0; i + 3 < pes.Size();) {
        const std::uint8_t* b = pes.Data();
        std::size_t at = FindStartCodePrefix(b, pes.Size(), i);
        if (at == pes.Size()) break;
        bool fourByte = at > 0 && b[at - 1] == 0;
        if (at + 3 >= pes.Size()) {
            if (fourByte) m_nalStarts.Add(at - 1);
            break;
        }
        std::uint32_t type = b[at + 3] & 31;
        bool slice = type == 1 || type == 5;
        bool wanted = (type >= 6 && type <= 9) || (slice && !sliceSeen);
        if (slice) sliceSeen = true;
        if (wanted && !fourByte) {
            // The zero moves the unit by one: 00 00 01 67 at 0 becomes 00 00 00 01 67, offset 0 is
            // listed and the scan goes on at 4, past the prefix.
            if (!pes.Insert(at, kZero)) return false;
            m_nalStarts.Add(at);
            i = at + 4;
            continue;
        }
        if (fourByte) m_nalStarts.Add(at - 1);
        i = at + 3;
    }
    return m_nalStarts.complete;
}

std::uint32_t TsDemuxer::DescribeVideo(Stream& s) {
    const DescriptorState& d = m_descriptors;
    if (!d.markSeen && !m_frameNumberGiven) ++m_frameNumber;
    m_frameNumberGiven = false;
    std::uint32_t codec;
    m_info.nalStarts = nullptr;
    switch (s.type) {
    case 16:
        codec = kVideoMpeg4Visual;
        break;
    case 27:
        codec = kVideoH264;
        if (FixH264StartCodes(s.pes)) m_info.nalStarts = &m_nalStarts;
        break;
    case 176:
        codec = kVideoPrivate;
        break;
    case 177:
        codec = kVideoMjpeg;
        break;
    default:
        return kErrUnsupported;
    }
    if (d.videoSeen) {
        std::uint32_t ticks = d.video.intervalTicks;
        m_intervalTicks = ticks == 0 || ticks > kMaxIntervalTicks ? kDefaultIntervalTicks : ticks;
    }
    VideoFramePara para;
    std::uint32_t code = GetVideoFramePara(codec, s.pes.View(), para);
    if (codec == kVideoMpeg4Visual || codec == kVideoH264) {
        // A rate found in the stream beats the descriptor: 25 gives 3600 ticks. With neither rate
        // nor mark the interval is 0, which becomes the unknown value further down.
        if (para.frameRate != 0.0f)
            m_intervalTicks = std::uint32_t(90000.0f / para.frameRate);
        else if (!d.markSeen)
            m_intervalTicks = 0;
        if (!d.markSeen) m_info.groupKind = 0;
    }
    if (code != kOk) return code;
    if (para.width != 0 && para.height != 0) {
        m_info.width = para.width;
        m_info.height = para.height;
        m_info.interlace = para.interlace;
    }
    if (para.frameType == kParaI) {
        m_keyFrameSeen = true;
        DescribeAudioWords();
    }
    m_info.frameType = para.frameType == kParaI ? kFrameI : para.frameType == kParaP ? kFrameP : kFrameB;
    m_info.videoCodec = codec;
    m_info.frameNumber = m_frameNumber;
    m_info.timeStamp = s.lastPts / kPts45kPerMs;
    if (d.markSeen) m_info.groupKind = d.video.bits65;
    m_info.descriptorVersion = d.time.version;
    m_info.companyMark = d.time.mark;
    m_info.timeByte12 = d.time.byte12;
    m_info.videoFlag4 = d.time.version >= 2 ? d.video.flag4 : 1;
    m_info.videoFlag3 = d.video.flag3;
    m_info.videoBits11 = d.video.bits11;
    std::uint32_t ticks = m_intervalTicks == 0 ? kUnknownIntervalTicks : m_intervalTicks;
    // Whole-number division drops the fraction: 3003 ticks give 33 ms, not 33.37.
    m_info.frameInterval = float(ticks / 90);
    if (d.markSeen)
        CopyDateTime(d.time.dateTime, m_info);
    else if (m_info.frameType != kFrameB)
        m_stamper.Stamp(m_info, m_info.timeStamp);
    return kOk;
}

void TsDemuxer::CompleteFrame(Stream& s, StreamKind kind) {
    bool dropped = s.overflow;
    s.overflow = false;
    if (dropped || !m_sink) {
        s.pes.Clear();
        return;
    }
    std::uint32_t code = kOk;
    if (kind == StreamKind::kVideo) {
        code = DescribeVideo(s);
    } else {
        m_info.nalStarts = nullptr;
        m_info.frameNumber = m_info.width = m_info.height = m_info.interlace = kNoValue;
        m_info.groupKind = 0;
        if (kind == StreamKind::kAudio) {
            m_info.frameType = kFrameAudio;
            m_info.timeStamp = s.lastPts / kPts45kPerMs;
            m_info.frameInterval = -1.0f;
            if (m_audio.present) m_info.audioStreamType = m_audio.type;
            DescribeAudioWords();
            m_info.aacAdts =
                ReadMediaHeader(m_header).audioCodec == kAudioAac || m_audio.type == kAacAdtsStreamType;
        } else {
            m_info.frameType = kFramePrivate;
            // Private data is given the latest audio time, not one from its own PES header.
            m_info.timeStamp = m_audio.lastPts / kPts45kPerMs;
            m_info.frameInterval = 40.0f;
        }
    }
    if (code == kOk && m_keyFrameSeen) m_sink->InputFrame(s.pes.View(), m_info);
    s.pes.Clear();
}

void TsDemuxer::FlushAtStop() {
    // Nothing follows the last frame of each stream to end it: the end of the input does, the
    // earlier of video and audio first.
    auto pending = [](const Stream& s) { return !s.pes.Empty() || s.overflow; };
    // The signed difference keeps the order right when the counter wraps: audio 0xFFFFFFF0 and
    // video 0x10 give -32, so audio goes first.
    bool audioFirst = pending(m_audio) && std::int32_t(m_audio.lastPts - m_video.lastPts) < 0;
    if (audioFirst) CompleteFrame(m_audio, StreamKind::kAudio);
    if (pending(m_video)) CompleteFrame(m_video, StreamKind::kVideo);
    if (pending(m_audio)) CompleteFrame(m_audio, StreamKind::kAudio);
    if (pending(m_private)) CompleteFrame(m_private, StreamKind::kPrivate);
}

// Keeps the PIDs, the table flags, lastPts and the frame number, so gathering can go on without
// new tables, but delivery waits for a key frame again.
void TsDemuxer::ResetParser() {
    for (Stream* s : {&m_video, &m_audio, &m_private}) {
        s->pes.Clear();
        s->overflow = false;
    }
    m_keyFrameSeen = false;
    m_adaptationNumberSeen = false;
    m_info = {};
}

}  // namespace streamconv
