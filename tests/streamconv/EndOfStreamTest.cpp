// The end of the input ends the conversion without loss: for every source container and every
// target, each frame that went in comes out. FFmpeg writes the sources, ffprobe counts the
// packets on both sides (RTP output is counted from the packets' own headers).
#if STREAMCONV_HAVE_FFMPEG
#include "BlockFixture.h"
#include "FfmpegPeer.h"
#include "MuxFixture.h"
#include "PsFixture.h"
#include "RtpFixture.h"

#include "common/RemuxerCodes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

using namespace streamconv;
using namespace sctest;

namespace {

enum class Audio { kMp2, kAac, kMulaw };

struct Counts {
    std::size_t video = 0;
    std::size_t audio = 0;
    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Counts& c) {
    return o << "{video " << c.video << ", audio " << c.audio << "}";
}

bool HaveFfmpeg() {
    static const bool have = RunCommand("ffmpeg -hide_banner -loglevel error -version > /dev/null 2>&1") &&
                             RunCommand("ffprobe -loglevel error -version > /dev/null 2>&1");
    return have;
}

const std::string& WorkDir() {
    static const std::string dir = MakeTempDir("end");
    return dir;
}

// Packets of each stream of a file as ffprobe reads them.
Counts CountPackets(const std::string& file) {
    std::string out = file + ".count";
    Counts c;
    if (!RunCommand("ffprobe -v error -count_packets -show_entries stream=codec_type,nb_read_packets "
                    "-of csv=p=0 '" +
                    file + "' > '" + out + "' 2> /dev/null"))
        return c;
    std::ifstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t comma = line.find(',');
        if (comma == std::string::npos) continue;
        std::size_t n = std::strtoul(line.c_str() + comma + 1, nullptr, 10);
        // A transport stream lists its streams twice, under the program and alone.
        if (line.compare(0, comma, "video") == 0) c.video = std::max(c.video, n);
        if (line.compare(0, comma, "audio") == 0) c.audio = std::max(c.audio, n);
    }
    return c;
}

const char* AudioEncoder(Audio a) {
    switch (a) {
    case Audio::kMp2:
        return "-c:a mp2 -b:a 64k -ar 48000";
    case Audio::kAac:
        return "-c:a aac -b:a 64k -ar 48000";
    case Audio::kMulaw:
        return "-c:a pcm_mulaw -ar 8000";
    }
    return "";
}

std::uint16_t AudioCodecId(Audio a) {
    return a == Audio::kMp2 ? kAudioMpeg : a == Audio::kAac ? kAudioAac : kAudioG711U;
}

// Two seconds of H.264 (or H.265) at 25 frames a second in the given container; the audio starts
// a little later, as a device's does, so that none of it comes before the first key frame.
std::string MakeSource(const std::string& format, Audio audio, const std::string& extension,
                       bool h265 = false) {
    std::string file = WorkDir() + "/source-" + format + "-" + std::to_string(int(audio)) +
                       (h265 ? "-h265." : ".") + extension;
    std::string video =
        h265 ? "-c:v libx265 -x265-params log-level=error:bframes=0:keyint=25" : "-c:v libx264 -bf 0 -g 25";
    std::string audioInput = audio == Audio::kMulaw ? "sine=frequency=440:sample_rate=8000"
                                                    : "sine=frequency=440:sample_rate=48000";
    std::string extra = format == "mpegts" ? " -pes_payload_size 0" : "";
    bool ok = RunCommand(
        "ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=size=320x240:rate=25 "
        "-itsoffset 0.1 -f lavfi -i " +
        audioInput + " -t 2 " + video + " -pix_fmt yuv420p " + AudioEncoder(audio) + extra + " -f " + format +
        " '" + file + "'");
    return ok ? file : std::string();
}

ByteVec SourceHeader(std::uint16_t container, Audio audio, std::uint16_t video = kVideoH264) {
    ByteVec h = ImrqHeader(container, video, AudioCodecId(audio));
    std::uint32_t rate = audio == Audio::kMulaw ? 8000 : 48000;
    h[14] = 1;
    h[16] = std::uint8_t(rate);
    h[17] = std::uint8_t(rate >> 8);
    h[18] = std::uint8_t(rate >> 16);
    return h;
}

// FFmpeg's copy of a program stream file, with the frame numbers blanked.
void BlankFrameNumbersOf(const std::string& file) {
    ByteVec ps = BlankFrameNumbers(ReadFileBytes(file));
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(ps.data()), std::streamsize(ps.size()));
}

// RTP output: one packet per record; video frames end at the marker, audio frames are one
// packet each. The private packets (payload type 112) in front of key frames are not counted.
struct RtpCounter {
    Counts counts;
    std::atomic<std::size_t> records{0};
    static void OnRecord(const RemuxerOutputRecord* r, void* user) {
        auto* self = static_cast<RtpCounter*>(user);
        ++self->records;
        if (r->nLength < 12) return;
        bool marker = (r->pData[1] & 0x80) != 0;
        bool privatePayload = (r->pData[1] & 0x7F) == 112;
        if (r->nType == REMUXER_OUTPUT_VIDEO && marker && !privatePayload) ++self->counts.video;
        if (r->nType == REMUXER_OUTPUT_AUDIO) ++self->counts.audio;
    }
};

std::string TargetExtension(std::uint32_t target) {
    switch (target) {
    case REMUXER_CONTAINER_PS:
        return "ps";
    case REMUXER_CONTAINER_TS:
        return "ts";
    case REMUXER_CONTAINER_ASF:
        return "asf";
    case REMUXER_CONTAINER_AVI:
        return "avi";
    default:
        return "rtp";
    }
}

// One piece of stream input: data type and bytes.
struct Piece {
    std::uint32_t type = 0;
    ByteVec bytes;
};

struct Input {
    ByteVec header;
    std::string file;           // a file source, read by the library
    std::vector<Piece> pieces;  // else stream input, in order
};

// Runs one conversion to its end; the frames of the output.
Counts Convert(const Input& in, std::uint32_t target, const std::string& tag) {
    RemuxerCreateParam param{in.header.data(), std::uint32_t(in.header.size()), target, 0};
    REMUXER_HANDLE h = nullptr;
    EXPECT_EQ(REMUXER_Create(&h, &param), kOk) << tag;
    if (!h) return {};
    RtpCounter rtp;
    std::string out = WorkDir() + "/" + tag + "." + TargetExtension(target);
    bool toFile = target != REMUXER_CONTAINER_RTP;
    if (!toFile) {
        EXPECT_EQ(REMUXER_RegisterOutputDataCallBack(h, &RtpCounter::OnRecord, &rtp), kOk);
    }
    EXPECT_EQ(REMUXER_Start(h, in.file.empty() ? nullptr : in.file.c_str(), toFile ? out.c_str() : nullptr),
              kOk)
        << tag;
    if (!in.file.empty()) {
        // The reader thread is done when the output stops growing (not every file source
        // reports its progress).
        auto produced = [&] {
            return toFile ? std::uintmax_t(ReadFileBytes(out).size()) : std::uintmax_t(rtp.records.load());
        };
        std::uintmax_t last = 0;
        int quiet = 0;
        for (int i = 0; i < 1000 && quiet < 50; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::uintmax_t now = produced();
            quiet = now == last && now != 0 ? quiet + 1 : 0;
            last = now;
        }
    }
    for (const Piece& p : in.pieces)
        REMUXER_InputData(h, p.type, p.bytes.data(), std::uint32_t(p.bytes.size()));
    EXPECT_EQ(REMUXER_Stop(h), kOk) << tag;
    EXPECT_EQ(REMUXER_Release(h), kOk) << tag;
    if (!toFile) return rtp.counts;
    if (target == REMUXER_CONTAINER_PS) BlankFrameNumbersOf(out);
    return CountPackets(out);
}

std::vector<Piece> Chunked(const ByteVec& bytes, std::size_t size, std::uint32_t type = 0) {
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < bytes.size(); at += size)
        pieces.push_back({type, ByteVec(bytes.begin() + long(at),
                                        bytes.begin() + long(std::min(bytes.size(), at + size)))});
    return pieces;
}

RtpOptions Marked(bool marker) {
    RtpOptions o;
    o.marker = marker;
    return o;
}

// The NAL units of an Annex B frame, without their start codes.
std::vector<ByteVec> NalUnits(const ByteVec& frame) {
    std::vector<ByteVec> units;
    std::size_t at = 0, begin = std::string::npos;
    while (at + 3 <= frame.size()) {
        if (frame[at] == 0 && frame[at + 1] == 0 && frame[at + 2] == 1) {
            if (begin != std::string::npos) {
                std::size_t end = at;
                while (end > begin && frame[end - 1] == 0) --end;
                units.emplace_back(frame.begin() + long(begin), frame.begin() + long(end));
            }
            at += 3;
            begin = at;
        } else {
            ++at;
        }
    }
    if (begin != std::string::npos) units.emplace_back(frame.begin() + long(begin), frame.end());
    return units;
}

// H.264 or H.265 frames as RTP packets: single units and fragmentation units of at most 1400
// bytes, marker on the last packet of a frame; MPEG audio frames behind their 4-byte header, each
// in one packet.
std::vector<Piece> RtpInput(const std::vector<ProbedPacket>& video, const std::vector<ProbedPacket>& audio,
                            bool h265 = false) {
    struct Timed {
        long long pts;
        bool isVideo;
        const ByteVec* data;
    };
    std::vector<Timed> order;
    for (const auto& v : video) order.push_back({v.pts, true, &v.data});
    for (const auto& a : audio) order.push_back({a.pts, false, &a.data});
    std::stable_sort(order.begin(), order.end(),
                     [](const Timed& x, const Timed& y) { return x.pts < y.pts; });
    std::vector<Piece> pieces;
    std::uint16_t videoSeq = 100, audioSeq = 5000;
    constexpr std::size_t kMax = 1400;
    for (const Timed& t : order) {
        auto time = std::uint32_t(t.pts);
        if (!t.isVideo) {
            Piece p{0, RtpPacket(14, audioSeq++, time, Cat({{0, 0, 0, 0}, *t.data}), Marked(true))};
            pieces.push_back(std::move(p));
            continue;
        }
        std::vector<ByteVec> units = NalUnits(*t.data);
        for (std::size_t u = 0; u < units.size(); ++u) {
            const ByteVec& nal = units[u];
            bool last = u + 1 == units.size();
            if (nal.size() <= kMax) {
                pieces.push_back({0, RtpPacket(96, videoSeq++, time, nal, Marked(last))});
                continue;
            }
            const std::size_t header = h265 ? 2 : 1;
            for (std::size_t at = header; at < nal.size(); at += kMax) {
                std::size_t n = std::min(kMax, nal.size() - at);
                bool start = at == header, end = at + n == nal.size();
                std::uint8_t edges = std::uint8_t((start ? 0x80 : 0) | (end ? 0x40 : 0));
                ByteVec fu =
                    h265 ? ByteVec{std::uint8_t((nal[0] & 0x81) | (49 << 1)), nal[1],
                                   std::uint8_t(edges | ((nal[0] >> 1) & 0x3F))}
                         : ByteVec{std::uint8_t((nal[0] & 0xE0) | 28), std::uint8_t(edges | (nal[0] & 0x1F))};
                fu.insert(fu.end(), nal.begin() + long(at), nal.begin() + long(at + n));
                pieces.push_back({0, RtpPacket(96, videoSeq++, time, fu, Marked(last && end))});
            }
        }
    }
    return pieces;
}

// A frame with every NAL unit behind a 4-byte start code, as the maker's devices write them.
ByteVec LongStartCodes(const ByteVec& frame) {
    ByteVec out;
    for (const ByteVec& nal : NalUnits(frame)) Append(out, Cat({{0, 0, 0, 1}, nal}));
    return out;
}

// The same frames as the maker's block stream: a short group for each key frame, a long one for
// each other frame, the audio frames in the group of the video frame before them (spilling into
// groups of their own where a group is full).
ByteVec BlockInput(const std::vector<ProbedPacket>& video, const std::vector<ProbedPacket>& audio) {
    ByteVec stream;
    std::size_t next = 0;
    for (std::size_t v = 0; v < video.size(); ++v) {
        Group g;
        g.type = video[v].key ? 0x1000 : 0x1001;
        g.kind = video[v].key ? 0x1001 : 0x1005;
        g.time = std::uint32_t(video[v].pts * 64 / 90000);
        g.frameBase = 0x1000 + std::uint32_t(v);
        g.blocks.push_back({std::uint16_t(video[v].key ? 0x1003 : 0x1004), LongStartCodes(video[v].data)});
        std::size_t limit = video[v].key ? 3 : 6;
        long long until = v + 1 < video.size() ? video[v + 1].pts : (1LL << 62);
        while (next < audio.size() && audio[next].pts < until) {
            if (g.blocks.size() == limit) {
                Append(stream, GroupBytes(g));
                g.type = 0x1001;
                g.kind = 0x1005;
                g.blocks.clear();
                limit = 6;
            }
            g.blocks.push_back({0x1001, audio[next++].data});
        }
        Append(stream, GroupBytes(g));
    }
    return stream;
}

ByteVec WithoutMediaHeader(ByteVec file) {
    if (file.size() >= 40 && file[0] == 'I' && file[1] == 'M' && file[2] == 'R' && file[3] == 'Q')
        file.erase(file.begin(), file.begin() + 40);
    return file;
}

struct Source {
    std::string name;
    Input input;
    Counts counts;  // what went in
    Audio audio;
    bool h265 = false;
};

// Every source container once, with the codecs its tests need.
const std::vector<Source>& Sources() {
    static const std::vector<Source> sources = [] {
        std::vector<Source> all;
        if (!HaveFfmpeg()) return all;
        for (Audio a : {Audio::kMp2, Audio::kAac}) {
            std::string ts = MakeSource("mpegts", a, "ts");
            Source s{"ts",
                     {SourceHeader(REMUXER_CONTAINER_TS, a), {}, Chunked(ReadFileBytes(ts), 1316)},
                     CountPackets(ts),
                     a};
            all.push_back(s);
            if (a != Audio::kMp2) continue;
            // The same frames as RTP packets, and the video alone as elementary stream bytes.
            std::vector<ProbedPacket> video = ProbePackets(ts, "v"), audio = ProbePackets(ts, "a");
            all.push_back({"rtp",
                           {SourceHeader(REMUXER_CONTAINER_RTP, a), {}, RtpInput(video, audio)},
                           {video.size(), audio.size()},
                           a});
            std::string es = WorkDir() + "/source.h264";
            RunCommand("ffmpeg -hide_banner -loglevel error -y -i '" + ts + "' -map 0:v -c copy -f h264 '" +
                       es + "'");
            ByteVec esHeader = ImrqHeader(REMUXER_CONTAINER_ES, kVideoH264);
            all.push_back(
                {"es", {esHeader, {}, Chunked(ReadFileBytes(es), 4000)}, {CountPackets(es).video, 0}, a});
            all.push_back(
                {"block",
                 {SourceHeader(REMUXER_CONTAINER_BLOCK, a), {}, Chunked(BlockInput(video, audio), 3000)},
                 {video.size(), audio.size()},
                 a});
            // A program stream as the library writes it, with its frames counted by ffprobe.
            std::string ps = WorkDir() + "/source.ps";
            Convert(all.front().input, REMUXER_CONTAINER_PS, "source");
            ByteVec psBytes = WithoutMediaHeader(ReadFileBytes(WorkDir() + "/source.ps"));
            BlankFrameNumbersOf(ps);
            all.push_back({"ps",
                           {SourceHeader(REMUXER_CONTAINER_PS, a), {}, Chunked(psBytes, 2000)},
                           CountPackets(ps),
                           a});
        }
        // H.265: as RTP packets, and as the program stream the library makes of them.
        std::string ts265 = MakeSource("mpegts", Audio::kMp2, "ts", true);
        std::vector<ProbedPacket> video = ProbePackets(ts265, "v"), audio = ProbePackets(ts265, "a");
        all.push_back(
            {"rtp-h265",
             {SourceHeader(REMUXER_CONTAINER_RTP, Audio::kMp2, kVideoH265), {}, RtpInput(video, audio, true)},
             {video.size(), audio.size()},
             Audio::kMp2,
             true});
        Convert(all.back().input, REMUXER_CONTAINER_PS, "source-h265");
        std::string ps265 = WorkDir() + "/source-h265.ps";
        ByteVec ps265Bytes = WithoutMediaHeader(ReadFileBytes(ps265));
        BlankFrameNumbersOf(ps265);
        all.push_back(
            {"ps-h265",
             {SourceHeader(REMUXER_CONTAINER_PS, Audio::kMp2, kVideoH265), {}, Chunked(ps265Bytes, 2000)},
             CountPackets(ps265),
             Audio::kMp2,
             true});
        for (Audio a : {Audio::kMp2, Audio::kMulaw}) {
            std::string avi = MakeSource("avi", a, "avi");
            all.push_back({"avi", {SourceHeader(REMUXER_CONTAINER_AVI, a), avi, {}}, CountPackets(avi), a});
        }
        // An ASF file as the library writes it, from the AVI with G.711 audio.
        Convert(all.back().input, REMUXER_CONTAINER_ASF, "source");
        std::string asf = WorkDir() + "/source.asf";
        all.push_back({"asf",
                       {SourceHeader(REMUXER_CONTAINER_ASF, Audio::kMulaw), asf, {}},
                       CountPackets(asf),
                       Audio::kMulaw});
        // FFmpeg's ASF: 3-byte start codes, and the parameter sets only in the stream's header.
        std::string ffmpegAsf = MakeSource("asf", Audio::kMulaw, "asf");
        all.push_back({"asf-ffmpeg",
                       {SourceHeader(REMUXER_CONTAINER_ASF, Audio::kMulaw), ffmpegAsf, {}},
                       CountPackets(ffmpegAsf),
                       Audio::kMulaw});
        return all;
    }();
    return sources;
}

// Whether a target carries the audio codec so that ffprobe can count it.
bool CountsAudio(std::uint32_t target, Audio a) {
    switch (target) {
    case REMUXER_CONTAINER_ASF:
        return a == Audio::kMulaw;
    case REMUXER_CONTAINER_PS:
    case REMUXER_CONTAINER_TS:
        return a != Audio::kMulaw;
    default:
        return true;
    }
}

}  // namespace

TEST(EndOfStream, EveryFrameOfEverySourceReachesEveryTarget) {
    if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    ASSERT_GE(Sources().size(), 11u);
    const std::uint32_t targets[] = {REMUXER_CONTAINER_PS, REMUXER_CONTAINER_TS, REMUXER_CONTAINER_RTP,
                                     REMUXER_CONTAINER_ASF, REMUXER_CONTAINER_AVI};
    for (const Source& s : Sources()) {
        ASSERT_GT(s.counts.video, 40u) << s.name;
        for (std::uint32_t target : targets) {
            // ASF and AVI do not carry H.265.
            if (s.h265 && (target == REMUXER_CONTAINER_ASF || target == REMUXER_CONTAINER_AVI)) continue;
            std::string tag = s.name + "-" + std::to_string(int(s.audio)) + "-to-" + TargetExtension(target);
            Counts want = s.counts;
            Counts got = Convert(s.input, target, tag);
            if (!CountsAudio(target, s.audio)) want.audio = got.audio = 0;
            EXPECT_EQ(got, want) << tag;
        }
    }
}

#endif
