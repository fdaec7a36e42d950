// FFmpeg reads what our multiplexers write: a stream that FFmpeg wrote goes through our
// demultiplexer and multiplexer, and ffprobe must find the same frames, sizes and times.
#if STREAMCONV_HAVE_FFMPEG
#include "FfmpegPeer.h"
#include "MuxFixture.h"
#include "PsFixture.h"

#include "common/RemuxerCodes.h"
#include "demux_ts/TsDemuxer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace streamconv;
using namespace sctest;

namespace {

struct Source {
    std::string dir;
    std::string ts;
    std::vector<ProbedPacket> video, audio;
};

// H.264 at 25 frames a second with AAC, three seconds, written once for all tests.
const Source& FfmpegSource() {
    static Source s = [] {
        Source src;
        src.dir = MakeTempDir("mux");
        src.ts = src.dir + "/source.ts";
        bool ok = RunCommand(
            "ffmpeg -hide_banner -loglevel error -f lavfi -i testsrc=size=320x240:rate=25 "
            "-f lavfi -i sine=frequency=440:sample_rate=48000 -t 3 -c:v libx264 -pix_fmt yuv420p "
            "-bf 0 -g 25 -c:a aac -b:a 64k -pes_payload_size 0 -f mpegts '" +
            src.ts + "'");
        if (ok) {
            src.video = ProbePackets(src.ts, "v");
            src.audio = ProbePackets(src.ts, "a");
        }
        return src;
    }();
    return s;
}

// Runs bytes through a conversion handle in pieces; the records it gives back.
OutCollector Convert(const ByteVec& header, std::uint32_t target, const ByteVec& input,
                     std::size_t piece = 4096) {
    OutCollector out;
    RemuxerCreateParam param{header.data(), std::uint32_t(header.size()), target, 0};
    REMUXER_HANDLE h = nullptr;
    EXPECT_EQ(REMUXER_Create(&h, &param), kOk);
    if (!h) return out;
    EXPECT_EQ(REMUXER_RegisterOutputDataCallBack(h, &OutCollector::OnRecord, &out), kOk);
    EXPECT_EQ(REMUXER_Start(h, nullptr, nullptr), kOk);
    for (std::size_t at = 0; at < input.size(); at += piece) {
        std::size_t n = std::min(piece, input.size() - at);
        REMUXER_InputData(h, 0, input.data() + at, std::uint32_t(n));
    }
    EXPECT_EQ(REMUXER_Stop(h), kOk);
    EXPECT_EQ(REMUXER_Release(h), kOk);
    return out;
}

void WriteBytes(const std::string& path, const ByteVec& b) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Our packets are the source's from `skipped` on, less `lost` at the end.
void ExpectSamePackets(const std::vector<ProbedPacket>& ours, const std::vector<ProbedPacket>& source,
                       std::size_t skipped, std::size_t lost, const char* what) {
    ASSERT_EQ(skipped + ours.size() + lost, source.size()) << what;
    // 33-bit time stamps: a frame timed before the first one wraps.
    auto step = [](long long to, long long from) {
        long long d = (to - from) & ((1LL << 33) - 1);
        return d >= (1LL << 32) ? d - (1LL << 33) : d;
    };
    const bool audio = std::string(what) == "audio";
    for (std::size_t i = 0; i < ours.size(); ++i) {
        const ProbedPacket& s = source[skipped + i];
        EXPECT_EQ(ShortStartCodes(ours[i].data), ShortStartCodes(s.data)) << what << " " << i;
        // Frames carry millisecond times; the transport-stream clock counts from the first frame.
        // FFmpeg puts several audio frames in one PES and times the later ones from its PTS.
        long long ourStep = step(ours[i].pts, ours[0].pts);
        if (audio)
            EXPECT_NEAR(double(ourStep), double(s.pts - source[skipped].pts), 90.0) << what << " " << i;
        else
            EXPECT_EQ(ourStep, 90 * (s.pts / 90 - source[skipped].pts / 90)) << what << " " << i;
    }
}

// FFmpeg's audio starts before the first key frame, and audio before it is not carried.
std::size_t SkippedAudio(const std::vector<ProbedPacket>& ours, const std::vector<ProbedPacket>& source) {
    for (std::size_t k = 0; !ours.empty() && k < source.size(); ++k)
        if (source[k].data == ours[0].data) return k;
    return source.size();
}

}  // namespace

TEST(MuxFfmpeg, TransportStreamToProgramStreamReadsBackInFfprobe) {
    const Source& src = FfmpegSource();
    ASSERT_GT(src.video.size(), 70u);
    OutCollector out =
        Convert(ImrqHeader(3, kVideoH264, kAudioAac), REMUXER_CONTAINER_PS, ReadFileBytes(src.ts));
    ASSERT_FALSE(out.records.empty());
    EXPECT_EQ(out.records[0].type, REMUXER_OUTPUT_HEADER);
    std::string ps = src.dir + "/ours.ps";
    WriteBytes(ps, BlankFrameNumbers(out.Joined(false)));
    std::vector<ProbedPacket> video = ProbePackets(ps, "v");
    for (auto& p : video) EXPECT_FALSE(p.data.empty());
    // The end of the input ends each stream's last frame.
    ExpectSamePackets(video, src.video, 0, 0, "video");
    std::vector<ProbedPacket> audio = ProbePackets(ps, "a");
    std::size_t skipped = SkippedAudio(audio, src.audio);
    EXPECT_LT(skipped, 20u) << "audio from the first key frame on";
    ExpectSamePackets(audio, src.audio, skipped, 0, "audio");
}

TEST(MuxFfmpegTs, TransportStreamToTransportStreamReadsBackInFfprobe) {
    const Source& src = FfmpegSource();
    ASSERT_GT(src.video.size(), 70u);
    for (std::uint32_t target : {REMUXER_CONTAINER_TS, REMUXER_CONTAINER_TS_LARGE}) {
        OutCollector out = Convert(ImrqHeader(3, kVideoH264, kAudioAac), target, ReadFileBytes(src.ts), 1000);
        std::string ts = src.dir + "/ours" + std::to_string(target) + ".ts";
        WriteBytes(ts, out.Joined(false));
        std::vector<ProbedPacket> video = ProbePackets(ts, "v");
        std::vector<ProbedPacket> audio = ProbePackets(ts, "a");
        // Target 9 puts a delimiter in front of each frame that had none; FFmpeg's frames have one.
        ExpectSamePackets(video, src.video, 0, 0, "video");
        std::size_t skipped = SkippedAudio(audio, src.audio);
        EXPECT_LT(skipped, 20u);
        ExpectSamePackets(audio, src.audio, skipped, 0, "audio");
    }
}

// Converts a file through a handle that writes the output file itself.
void ConvertToFile(const ByteVec& header, std::uint32_t target, const ByteVec& input,
                   const std::string& out) {
    RemuxerCreateParam param{header.data(), std::uint32_t(header.size()), target, 0};
    REMUXER_HANDLE h = nullptr;
    ASSERT_EQ(REMUXER_Create(&h, &param), kOk);
    ASSERT_EQ(REMUXER_Start(h, nullptr, out.c_str()), kOk);
    for (std::size_t at = 0; at < input.size(); at += 4096)
        REMUXER_InputData(h, 0, input.data() + at,
                          std::uint32_t(std::min<std::size_t>(4096, input.size() - at)));
    EXPECT_EQ(REMUXER_Stop(h), kOk);
    EXPECT_EQ(REMUXER_Release(h), kOk);
}

TEST(MuxFfmpeg, TransportStreamToAviReadsBackInFfprobe) {
    const Source& src = FfmpegSource();
    ASSERT_GT(src.video.size(), 70u);
    ByteVec header = ImrqHeader(3, kVideoH264, kAudioAac);
    header[14] = 1;
    header[16] = 0x80, header[17] = 0xBB;  // 48000 Hz
    std::string avi = src.dir + "/ours.avi";
    ConvertToFile(header, REMUXER_CONTAINER_AVI, ReadFileBytes(src.ts), avi);
    std::vector<ProbedPacket> video = ProbePackets(avi, "v");
    ASSERT_EQ(video.size(), src.video.size());
    for (std::size_t i = 0; i < video.size(); ++i) {
        EXPECT_EQ(ShortStartCodes(video[i].data), ShortStartCodes(src.video[i].data)) << i;
        EXPECT_EQ(video[i].key, src.video[i].key) << i;
    }
    // AAC goes in raw, without its ADTS header.
    std::vector<ProbedPacket> audio = ProbePackets(avi, "a");
    ASSERT_FALSE(audio.empty());
    std::size_t skipped = 0;
    while (skipped < src.audio.size() &&
           ByteVec(src.audio[skipped].data.begin() + 7, src.audio[skipped].data.end()) != audio[0].data)
        ++skipped;
    ASSERT_LT(skipped, 20u);
    ASSERT_EQ(skipped + audio.size(), src.audio.size());
    for (std::size_t i = 0; i < audio.size(); ++i)
        EXPECT_EQ(audio[i].data,
                  ByteVec(src.audio[skipped + i].data.begin() + 7, src.audio[skipped + i].data.end()))
            << i;
}

// Transport stream to program stream and back, through our own demultiplexers only.
TEST(MuxFfmpeg, RoundTripTsPsTsKeepsFrames) {
    const Source& src = FfmpegSource();
    ByteVec source = ReadFileBytes(src.ts);
    auto demux = [](const ByteVec& ts) {
        TsDemuxer demuxer;
        RecordingMuxer sink;
        EXPECT_EQ(demuxer.Init(), kOk);
        ByteVec h = ImrqHeader(3, kVideoH264, kAudioAac);
        MediaHeaderBytes header{};
        std::copy(h.begin(), h.end(), header.begin());
        demuxer.SetHeader(header, REMUXER_CONTAINER_PS);
        demuxer.SetSink(&sink);
        demuxer.SetState(kStateRunning);
        for (std::size_t at = 0; at < ts.size(); at += 1316)
            demuxer.InputData(
                0, ByteVec(ts.begin() + long(at), ts.begin() + long(std::min(ts.size(), at + 1316))));
        demuxer.Stop();
        return sink.frames;
    };
    std::vector<RecordedFrame> first = demux(source);
    ByteVec ps =
        Convert(ImrqHeader(3, kVideoH264, kAudioAac), REMUXER_CONTAINER_PS, source, 777).Joined(false);
    ByteVec ts = Convert(ImrqHeader(2, kVideoH264, kAudioAac), REMUXER_CONTAINER_TS, ps, 5000).Joined(false);
    std::vector<RecordedFrame> back = demux(ts);
    ASSERT_GT(first.size(), 75u);
    // A transport-stream reading gives a stream's frame only when that stream's next one begins
    // (or the input ends), so the streams are compared one by one.
    // Audio ahead of the first key frame has a time below the clock's start, which wraps.
    constexpr std::uint32_t kWrapMs = 95443717;  // 2^32 ticks of 45 kHz
    for (bool audio : {false, true}) {
        std::vector<const RecordedFrame*> a, b;
        for (const auto& f : first)
            if ((f.info.frameType == kFrameAudio) == audio) a.push_back(&f);
        for (const auto& f : back)
            if ((f.info.frameType == kFrameAudio) == audio) b.push_back(&f);
        // Audio ahead of the first key frame is not carried: the program stream refuses it, and
        // the last reading gives the key frame only when the next video frame begins.
        std::size_t skip = 0;
        while (audio && !b.empty() && skip < a.size() && a[skip]->data != b[0]->data) ++skip;
        EXPECT_LT(skip, 4u);
        ASSERT_EQ(skip + b.size(), a.size()) << audio;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const RecordedFrame& x = *a[skip + i];
            EXPECT_EQ(b[i]->data, x.data) << i;
            EXPECT_EQ(b[i]->info.frameType, x.info.frameType) << i;
            std::uint32_t ourStep = (b[i]->info.timeStamp + kWrapMs - back[0].info.timeStamp) % kWrapMs;
            std::uint32_t sourceStep = (x.info.timeStamp + kWrapMs - first[0].info.timeStamp) % kWrapMs;
            EXPECT_EQ(ourStep, sourceStep) << i;
        }
    }
}
#endif
