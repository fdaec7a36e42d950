// Our wideband frames through an independent decoder of the same transform coder (it takes
// each 16-bit word most significant byte first). Tones in one or in separate regions must come
// back at their level and waveform, every frame accepted.
extern "C" {
#include <libavcodec/avcodec.h>
}

#include <audiocodec/WbAudioCoder.h>

#include "TestSignals.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace audiocodec;

constexpr int kFrames = 50;
// At the bit rate of 16000 used below, a frame of 40 bytes is 320 bits and lasts 20 ms, so 50
// frames make one second of sound.
constexpr int kFrameBytes = 40;

// The coder allocates nothing for its state here: the query fills in stateSize, the caller
// provides that many bytes, and only then can the state be created in them. The vector must
// outlive the state, so both stay inside this function.
std::vector<std::uint8_t> EncodeOurs(const std::vector<std::int16_t>& pcm) {
    WbCoderParam param{16000, 0, 0, nullptr};
    WbEncoderQueryMemory(&param);
    std::vector<std::uint8_t> memory(static_cast<std::size_t>(param.stateSize));
    param.stateMemory = memory.data();
    void* state = WbEncoderCreate(&param);
    // The division comes first and rounds down, so a trailing part of a frame gets no room in the
    // output.
    std::vector<std::uint8_t> coded(pcm.size() / kWbFrameSamples * kFrameBytes);
    int written = 0;
    // The input length is given in bytes, two for each sample.
    EXPECT_EQ(WbEncode(state, pcm.data(), static_cast<int>(pcm.size() * 2), coded.data(), &written), 1);
    return coded;
}

// Decodes with the peer; returns samples scaled to 16 bits and counts refused frames.
std::vector<double> DecodePeer(const std::vector<std::uint8_t>& coded, int& refused) {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_SIREN);
    EXPECT_NE(codec, nullptr);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->sample_rate = 16000;
    // Rate, layout and block size describe the raw stream, which has no header to read them from,
    // so they must be set before the decoder is opened.
    context->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    context->bit_rate = 16000;
    context->block_align = kFrameBytes;
    EXPECT_EQ(avcodec_open2(context, codec, nullptr), 0);
    // The loop below reads the first plane as floats, which is right only for this format.
    EXPECT_EQ(context->sample_fmt, AV_SAMPLE_FMT_FLT);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::vector<double> out;
    refused = 0;
    for (std::size_t off = 0; off + kFrameBytes <= coded.size(); off += kFrameBytes) {
        av_new_packet(packet, kFrameBytes);
        // Our coder's 16-bit words lie low byte first, so the bytes of each pair change places: 12
        // 34 goes out as 34 12.
        for (int i = 0; i < kFrameBytes; i += 2) {
            packet->data[i] = coded[off + static_cast<std::size_t>(i) + 1];
            packet->data[i + 1] = coded[off + static_cast<std::size_t>(i)];
        }
        if (avcodec_send_packet(context, packet) < 0) ++refused;
        av_packet_unref(packet);
        while (avcodec_receive_frame(context, frame) == 0) {
            const auto* samples = reinterpret_cast<const float*>(frame->data[0]);
            // The peer's full scale is 1.0, so 0.5 becomes 16384.
            for (int i = 0; i < frame->nb_samples; ++i) out.push_back(samples[i] * 32768.0);
        }
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return out;
}

// Best SNR over the delays a decoder may add, at unit gain.
double BestSnr(const std::vector<std::int16_t>& want, const std::vector<double>& got) {
    double best = -100;
    // The first two frames are left out, as the overlapping transform has no full history there. A
    // wrong level counts as error: a tone 10 percent too loud has an error of 0.01 of the signal
    // and cannot pass 20 dB.
    for (std::size_t delay = 0; delay <= 2 * kWbFrameSamples; ++delay) {
        double signal = 0;
        double error = 0;
        for (std::size_t i = 2 * kWbFrameSamples; i + delay < got.size() && i < want.size(); ++i) {
            signal += double(want[i]) * want[i];
            error += (want[i] - got[i + delay]) * (want[i] - got[i + delay]);
        }
        best = std::max(best, 10 * std::log10(signal / std::max(error, 1e-9)));
    }
    return best;
}

TEST(WbOracle, PeerDecodesOurTonesAtLevel) {
    struct Case {
        double first;
        double second;  // 0: a single tone
        double minimumSnr;
    };
    // Measured: 30.9, 22.5, 35.3 and 25.2 dB.
    constexpr Case kCases[] = {{1000, 0, 27}, {440, 0, 20}, {3000, 0, 30}, {440, 3000, 22}};
    for (const auto& c : kCases) {
        // Two tones get half the amplitude each, so their sum peaks at 10000 at most and fits 16
        // bits.
        auto pcm = audiotest::Tone(kFrames * kWbFrameSamples, c.first, 16000, c.second > 0 ? 5000 : 10000);
        if (c.second > 0) {
            const auto other = audiotest::Tone(kFrames * kWbFrameSamples, c.second, 16000, 5000);
            for (std::size_t i = 0; i < pcm.size(); ++i)
                pcm[i] = static_cast<std::int16_t>(pcm[i] + other[i]);
        }
        int refused = 0;
        const auto peer = DecodePeer(EncodeOurs(pcm), refused);
        EXPECT_EQ(refused, 0) << c.first;
        EXPECT_EQ(peer.size(), pcm.size()) << c.first;
        EXPECT_GT(BestSnr(pcm, peer), c.minimumSnr) << c.first << " + " << c.second;
    }
}

}  // namespace
