#include "demux_avi/AviDemuxer.h"

#include "codec_headers/CodecHeaders.h"
#include "common/H264StartCodes.h"
#include "session/RemuxerMuxer.h"

namespace streamconv {

namespace {

constexpr std::uint32_t Fourcc(const char (&s)[5]) {
    return std::uint32_t(std::uint8_t(s[0])) | std::uint32_t(std::uint8_t(s[1])) << 8 |
           std::uint32_t(std::uint8_t(s[2])) << 16 | std::uint32_t(std::uint8_t(s[3])) << 24;
}

constexpr std::uint32_t kRiff = Fourcc("RIFF"), kAvi = Fourcc("AVI "), kList = Fourcc("LIST");
constexpr std::uint32_t kHdrl = Fourcc("hdrl"), kAvih = Fourcc("avih"), kStrl = Fourcc("strl");
constexpr std::uint32_t kStrh = Fourcc("strh"), kStrf = Fourcc("strf"), kMovi = Fourcc("movi");
constexpr std::uint32_t kIdx1 = Fourcc("idx1"), kJunk = Fourcc("JUNK"), kIx00 = Fourcc("ix00"),
                        kIx01 = Fourcc("ix01");
constexpr std::uint32_t kVids = Fourcc("vids"), kAuds = Fourcc("auds"), kTxts = Fourcc("txts");
constexpr std::uint32_t kMpeg4VisualFourccs[] = {Fourcc("XVID"), Fourcc("MP4V"), Fourcc("DIVX"),
                                                 Fourcc("FMP4"), Fourcc("DX50")};
constexpr std::uint32_t kH264Fourccs[] = {Fourcc("H264"), Fourcc("h264"), Fourcc("avc1")};
constexpr std::uint32_t kMjpg = Fourcc("MJPG");
constexpr std::uint32_t kWaveAlaw = 6, kWaveMulaw = 7;
constexpr std::size_t kMainHeaderChunk = 64, kStreamHeaderChunk = 64, kFormatCopy = 40;
constexpr std::uint32_t kHeaderBodySize = 56;
constexpr std::size_t kListHeader = 12, kChunkHeader = 8;
constexpr std::size_t kSmallVideoChunk = 32;
constexpr std::size_t kKeepForSearch = 11;

bool IsDataChunk(std::uint32_t id) {
    std::uint32_t tail = id >> 16;
    return tail == (Fourcc("00dc") >> 16) || tail == (Fourcc("00db") >> 16) || tail == (Fourcc("00wb") >> 16);
}
bool IsAudioChunk(std::uint32_t id) {
    return (id >> 16) == (Fourcc("00wb") >> 16);
}

// Offset of the next word w at or after from, or -1.
long FindWord(Bytes b, std::size_t from, std::uint32_t w) {
    for (std::size_t i = from; i + 4 <= b.size(); ++i)
        if (Le32(b, i) == w) return long(i);
    return -1;
}

std::uint32_t Millis(std::uint32_t scale, std::uint32_t rate, std::uint64_t unit) {
    return rate == 0 ? 40 : std::uint32_t(std::uint64_t(scale) * unit / rate);
}

}  // namespace

void AviDemuxer::Parse() {
    std::size_t pos = 0;
    if (m_skip > 0) {
        std::size_t n = std::size_t(std::min<std::uint64_t>(m_skip, m_input.Size()));
        m_skip -= n;
        pos = n;
    }
    while (!Stopped() && !m_ended) {
        Bytes rest = m_input.View().subspan(pos);
        long n = !m_riffRead       ? ReadRiffHeader(rest)
                 : !m_headerRead   ? ReadHeaderList(rest)
                 : !m_movieEntered ? ReadMovieStart(rest)
                                   : ReadChunk(rest);
        if (n == kNeedMore) break;
        pos += std::size_t(n);
    }
    m_input.Consume(pos);
}

void AviDemuxer::DropStuckUnit() {
    // The unit at the front does not fit the buffer: a chunk is passed over whole, anything else
    // byte by byte.
    Bytes b = m_input.View();
    if (m_movieEntered && b.size() >= kChunkHeader) {
        m_skip = kChunkHeader + std::uint64_t(Le32(b, 4)) - b.size();
        m_input.Clear();
        ReportOverflow();
        return;
    }
    m_input.Consume(1);
}

long AviDemuxer::ReadRiffHeader(Bytes b) {
    if (b.size() < kListHeader) return kNeedMore;
    if (Le32(b, 0) == kRiff && Le32(b, 8) == kAvi) {
        m_riffRead = true;
        return long(kListHeader);
    }
    long next = FindWord(b, 1, kRiff);
    return next > 0 ? next : long(b.size() - kKeepForSearch);
}

bool AviDemuxer::ReadStreamList(Bytes list) {
    if (Le32(list, 0) != kList || Le32(list, 8) != kStrl) return false;
    Bytes h = list.subspan(kListHeader);
    if (Le32(h, 0) != kStrh || Le32(h, 4) != kHeaderBodySize || h.size() < kStreamHeaderChunk) return false;
    StreamRecord s;
    s.type = Le32(h, 8);
    s.handler = Le32(h, 12);
    s.scale = Le32(h, 28);
    s.rate = Le32(h, 32);
    s.length = Le32(h, 40);
    Bytes f = h.subspan(kStreamHeaderChunk);
    if (s.type == kVids || s.type == kAuds) {
        if (Le32(f, 0) != kStrf || f.size() < kChunkHeader + kFormatCopy) return false;
        if (s.type == kVids) {
            m_videoFourcc = s.handler;
            s.width = Le32(f, 12);
            s.height = Le32(f, 16);
            m_videoWidth = s.width;
            m_videoHeight = s.height;
            m_videoInterval = Millis(s.scale, s.rate, 1000);
        } else {
            bool g711 = s.handler == kWaveAlaw || s.handler == kWaveMulaw;
            m_audioDuration = Millis(s.scale, s.rate, g711 ? 320000 : 1000);
        }
    } else if (s.type != kTxts) {
        return false;
    }
    m_streams[m_streamsRead++] = s;
    return true;
}

long AviDemuxer::ReadHeaderList(Bytes b) {
    if (b.size() < kListHeader) return kNeedMore;
    if (Le32(b, 0) != kList || Le32(b, 8) != kHdrl) {
        long next = FindWord(b, 1, kList);
        return next > 0 ? next : long(b.size() - kKeepForSearch);
    }
    std::uint64_t total = std::uint64_t(Le32(b, 4)) + kChunkHeader;
    if (total > b.size()) return kNeedMore;
    Bytes list = b.first(std::size_t(total));
    Bytes main = list.subspan(kListHeader);
    if (Le32(main, 0) != kAvih || Le32(main, 4) != kHeaderBodySize || main.size() < kMainHeaderChunk)
        return 4;
    m_totalFrames = Le32(main, 8 + 16);
    m_declaredStreams = Le32(main, 8 + 24);
    std::size_t at = kListHeader + kMainHeaderChunk;
    std::uint64_t lengths = 0;
    while (m_streamsRead < m_declaredStreams && m_streamsRead < kMaxStreams) {
        if (at + kListHeader > list.size()) return 4;
        std::uint64_t step = std::uint64_t(Le32(list, at + 4)) + kChunkHeader;
        if (step > list.size() - at || !ReadStreamList(list.subspan(at, std::size_t(step)))) return 4;
        const StreamRecord& s = m_streams[m_streamsRead - 1];
        if (s.type == kVids || s.type == kAuds) lengths += s.length;
        at += std::size_t(step);
    }
    if (lengths > m_totalFrames) m_totalFrames = std::uint32_t(lengths);
    m_headerRead = true;
    return long(total);
}

long AviDemuxer::ReadMovieStart(Bytes b) {
    if (b.size() < kListHeader) return kNeedMore;
    if (Le32(b, 0) == kList && Le32(b, 8) == kMovi) {
        m_movieEntered = true;
        return long(kListHeader);
    }
    long next = FindWord(b, 4, kList);
    return next > 0 ? next : long(b.size() - kKeepForSearch);
}

long AviDemuxer::ReadChunk(Bytes b) {
    if (b.size() < kChunkHeader) return kNeedMore;
    std::uint32_t id = Le32(b, 0);
    std::uint64_t total = kChunkHeader + std::uint64_t(Le32(b, 4));
    if (id == kIdx1) {
        m_totalFrames = m_chunks;
        m_ended = true;
        return 0;
    }
    bool passOver = id == kJunk || id == kList || id == kIx00 || id == kIx01;
    if (!passOver && !IsDataChunk(id)) return 1;
    if (total > b.size()) return kNeedMore;
    if (IsDataChunk(id)) {
        Bytes data = b.subspan(kChunkHeader, std::size_t(total) - kChunkHeader);
        if (IsAudioChunk(id))
            HandAudio(data);
        else
            HandVideo(data);
        ++m_chunks;
    }
    return long(total);
}

std::uint32_t AviDemuxer::VideoCodec() const {
    for (std::uint32_t f : kMpeg4VisualFourccs)
        if (f == m_videoFourcc) return kVideoMpeg4Visual;
    for (std::uint32_t f : kH264Fourccs)
        if (f == m_videoFourcc) return kVideoH264;
    return m_videoFourcc == kMjpg ? kVideoMjpeg : kVideoNone;
}

bool AviDemuxer::NormaliseH264(Bytes d) {
    m_frame.Clear();
    return AppendWidenedH264(d, m_frame);
}

void AviDemuxer::HandVideo(Bytes data) {
    if (!m_sink) return;
    std::uint32_t codec = VideoCodec();
    if (codec == kVideoNone) return;  // unsupported fourcc: the chunk fails, reading goes on
    bool ok = codec == kVideoH264 ? NormaliseH264(data) : (m_frame.Clear(), m_frame.Append(data));
    if (!ok) {
        m_frame.Clear();
        ReportOverflow();
        return;
    }
    VideoFramePara para;
    if (codec == kVideoMjpeg) {
        para.width = std::uint16_t(m_videoWidth);
        para.height = std::uint16_t(m_videoHeight);
    }
    bool parsed = GetVideoFramePara(codec, m_frame.View(), para) == kOk;
    m_info.videoCodec = codec;
    m_info.frameInterval = float(m_videoInterval);
    if (!parsed && data.size() < kSmallVideoChunk) {
        // A small chunk that is no picture is an empty frame one interval on.
        m_videoTime += m_videoInterval;
        m_info.frameType = kFrameP;
        m_info.timeStamp = m_videoTime;
        m_sink->InputFrame({}, m_info);
        return;
    }
    m_info.frameType = para.frameType == kParaI ? kFrameI : para.frameType == kParaB ? kFrameB : kFrameP;
    m_info.frameNumber = ++m_frameNumber;
    m_info.width = para.width != 0 ? para.width : m_videoWidth;
    m_info.height = para.height != 0 ? para.height : m_videoHeight;
    m_info.interlace = para.interlace;
    m_info.timeStamp = m_videoTime;
    m_videoTime += m_videoInterval;
    if (m_info.frameType != kFrameB) m_stamper.Stamp(m_info, m_info.timeStamp);
    m_sink->InputFrame(parsed ? m_frame.View() : Bytes{}, m_info);
}

void AviDemuxer::HandAudio(Bytes data) {
    if (!m_sink) return;
    RemuxerFrameInfo audio = m_info;
    audio.frameType = kFrameAudio;
    m_audioTime += m_audioDuration;
    audio.timeStamp = m_audioTime;
    m_sink->InputFrame(data, audio);
}

void AviDemuxer::ResetParser() {
    // A later start reads its file from the beginning.
    m_frame.Clear();
    m_skip = 0;
    m_riffRead = m_headerRead = m_movieEntered = m_ended = false;
    m_declaredStreams = m_totalFrames = m_streamsRead = 0;
    m_streams = {};
    m_videoFourcc = m_videoWidth = m_videoHeight = 0;
    m_videoInterval = m_audioDuration = 40;
    m_videoTime = m_audioTime = m_frameNumber = m_chunks = 0;
}

}  // namespace streamconv
