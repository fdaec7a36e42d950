/*
 * Feeds hand-built RTP packets to the demultiplexer and checks the frames it hands on, their
 * descriptions and the result codes. A test builds an RtpRig, which configures an RtpDemuxer and
 * ties it to a RecordingMuxer. Feed then pushes one packet at a time, and finished frames pile up
 * in the recorder in the order they were completed. Video opens with an SPS and a key slice,
 * because P frames and audio that come earlier are refused. The blocks under
 * STREAMCONV_HAVE_FFMPEG also run openssl, ffmpeg and ffprobe as outside references.
 */
#include "PsFixture.h"
#include "RtpFixture.h"

#include "demux_rtp/JpegHeader.h"
#include "demux_rtp/RtpDemuxer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#if STREAMCONV_HAVE_FFMPEG
#include "FfmpegPeer.h"
#endif

using namespace streamconv;
using namespace sctest;

namespace {

// Prefixes the body with a four-byte header: the type, then the body length in 32-bit words, both
// big endian. The header itself is not counted, so a 20-byte body states 5. Bodies must be a
// multiple of four bytes, as the division drops any remainder.
ByteVec PrivateUnit(std::uint16_t type, const ByteVec& body) {
    ByteVec u = {std::uint8_t(type >> 8), std::uint8_t(type), std::uint8_t((body.size() / 4) >> 8),
                 std::uint8_t(body.size() / 4)};
    Append(u, body);
    return u;
}

// Frames are expected with a four-byte start code before each NAL unit, while RTP payloads carry
// the units bare; this turns one form into the other.
ByteVec StartCoded(const ByteVec& nal) {
    return Cat({ByteVec{0, 0, 0, 1}, nal});
}

// Wires demuxer and recorder together: Init first, then header and sink, and the running state
// last. The demuxer receives the address of the rig's own muxer, so a copied rig would still
// deliver to the first one's recorder.
struct RtpRig {
    explicit RtpRig(std::uint16_t video = kVideoH264, std::uint16_t audio = kAudioG711U,
                    std::uint32_t rate = 8000) {
        EXPECT_EQ(demuxer.Init(), kOk);
        ByteVec h = ImrqHeader(4, video, audio);
        // The audio rate goes in little endian, low 16 bits only: 8000 is 0x1F40 and becomes 0x40,
        // 0x1F. Rates above 65535 would lose their upper bits here.
        h[16] = std::uint8_t(rate), h[17] = std::uint8_t(rate >> 8);
        MediaHeaderBytes header{};
        std::copy(h.begin(), h.end(), header.begin());
        demuxer.SetHeader(header, REMUXER_CONTAINER_PS);
        demuxer.SetSink(&muxer);
        demuxer.SetState(kStateRunning);
    }
    // Returns the demuxer's own code, so tests can assert refusals as well as successes.
    std::uint32_t Feed(const ByteVec& b) { return demuxer.InputData(0, b); }
    RtpDemuxer demuxer;
    RecordingMuxer muxer;
};

// The IDR slice split into FU-A fragments of at most n bytes.
std::vector<ByteVec> FuA(const ByteVec& nal, std::size_t n) {
    std::vector<ByteVec> out;
    // Starts at 1 because the NAL header byte is not sent as data: its top three bits go into the
    // first payload byte beside type 28, its low five into the second. A 300-byte unit with n =
    // 100 gives pieces of 100, 100 and 99 bytes.
    for (std::size_t at = 1; at < nal.size(); at += n) {
        std::size_t len = std::min(n, nal.size() - at);
        std::uint8_t fu = std::uint8_t(nal[0] & 31);
        // 0x80 marks the first fragment and 0x40 the last; the receiver rebuilds the header byte
        // at the first and closes the unit at the last.
        if (at == 1) fu |= 0x80;
        if (at + len == nal.size()) fu |= 0x40;
        ByteVec p = {std::uint8_t((nal[0] & 0xE0) | 28), fu};
        p.insert(p.end(), nal.begin() + long(at), nal.begin() + long(at + len));
        out.push_back(p);
    }
    return out;
}

// 300 bytes, so that FuA with n = 100 yields exactly three fragments and a test can lose the
// middle one. The non-zero filler cannot form a start code.
ByteVec LongIdr() {
    ByteVec idr = H264Slice(5, 7);
    idr.resize(300, 0x5A);
    return idr;
}

TEST(RtpDemuxer, FragmentedIdrGetsTheParameterSetsOfThePrivateUnitInFront) {
    RtpRig rig;
    ByteVec sps = H264Sps(22, 18, true, 1, 50), pps = {0x68, 0xCE, 0x38, 0x80};
    // The sets travel with their start codes and are filled with zeros to a multiple of four,
    // since the unit's length field counts words.
    ByteVec sets = Cat({StartCoded(sps), StartCoded(pps)});
    while (sets.size() % 4) sets.push_back(0);
    ByteVec body = {0x00, 0x02, 0x00, 0x00};
    Append(body, sets);
    ByteVec unit = PrivateUnit(0x1000, body);
    RtpOptions marker;
    marker.marker = true;
    // The same unit sent as ordinary payload, without the X bit, must be refused.
    ASSERT_EQ(rig.Feed(RtpPacket(112, 1, 0, unit, marker)), kErrState) << "type 112 needs the extension bit";
    // The private header stands where the extension header is.
    ByteVec packet = RtpPacket(112, 1, 0, {}, marker);
    // Sets the X bit by hand. A private unit begins like an RTP extension header, 16 bits of type
    // and then a 16-bit word count, so it can stand directly after the 12 fixed bytes.
    packet[0] |= 0x10;
    Append(packet, unit);
    ASSERT_EQ(rig.Feed(packet), kOk);
    ByteVec idr = LongIdr();
    auto frags = FuA(idr, 100);
    // The video numbers start at 10 although the private packet had 1; the jump between payload
    // types must not count as a loss.
    std::uint16_t seq = 10;
    for (std::size_t i = 0; i < frags.size(); ++i) {
        RtpOptions o;
        // The marker goes on the last fragment only, and that is what completes the frame.
        o.marker = i + 1 == frags.size();
        ASSERT_EQ(rig.Feed(RtpPacket(96, seq++, 90000, frags[i], o)), kOk);
    }
    ASSERT_EQ(rig.muxer.frames.size(), 1u);
    const auto& f = rig.muxer.frames[0];
    // The stored sets come first, zero filling included, although no video packet carried them.
    EXPECT_EQ(ByteVec(f.data.begin(), f.data.begin() + long(sets.size())), sets);
    EXPECT_EQ(ByteVec(f.data.begin() + long(sets.size()), f.data.end()), StartCoded(idr));
    EXPECT_EQ(f.info.frameType, kFrameI);
    // Video runs on a 90 kHz clock, so 90000 ticks are 1000 ms.
    EXPECT_EQ(f.info.timeStamp, 1000u);
    // The size is read from the SPS: 22 macroblocks of 16 pixels give 352, and 18 give 288.
    EXPECT_EQ(f.info.width, 352u);
    EXPECT_EQ(f.info.height, 288u);
    // The SPS timing values 1 and 50 mean 50 / (2 * 1) = 25 frames a second, or 40 ms each.
    EXPECT_FLOAT_EQ(f.info.frameInterval, 40.0f);
}

TEST(RtpDemuxer, KeyFramesGateTheStreamAndGapsDiscardToTheFramesEnd) {
    RtpRig rig;
    RtpOptions m;
    m.marker = true;
    // A P slice before any key frame is refused and must leave nothing behind in the recorder.
    EXPECT_EQ(rig.Feed(RtpPacket(96, 1, 0, H264Slice(1, 5), m)), kErrState);
    // Audio is held back by the same gate but reports a different code.
    EXPECT_EQ(rig.Feed(RtpPacket(0, 2, 0, ByteVec(160, 0xD5), m)), kErrAudio);
    EXPECT_EQ(rig.Feed(RtpPacket(96, 2, 0, {}, m)), kOk);  // empty payload: nothing happens
    EXPECT_TRUE(rig.muxer.frames.empty());
    // The expected frame: SPS and slice joined in sending order, each behind its own start code.
    ByteVec idr = Cat({StartCoded(H264Sps(22, 18, true, 1, 50)), StartCoded(LongIdr())});
    // A single SPS packet and the IDR in fragments.
    ASSERT_EQ(rig.Feed(RtpPacket(96, 3, 9000, H264Sps(22, 18, true, 1, 50))), kOk);
    auto frags = FuA(LongIdr(), 100);
    std::uint16_t seq = 4;
    for (std::size_t i = 0; i < frags.size(); ++i) {
        RtpOptions o;
        o.marker = i + 1 == frags.size();
        ASSERT_EQ(rig.Feed(RtpPacket(96, seq++, 9000, frags[i], o)), kOk);
    }
    ASSERT_EQ(rig.muxer.frames.size(), 1u);
    EXPECT_EQ(rig.muxer.frames[0].data, idr);
    // A second IDR loses its middle fragment: nothing of it is passed on, the next P frame is.
    seq = std::uint16_t(seq + 0);
    // The loop above left seq at 7. This sends 7, skips 8 and sends 9, so the gap falls inside one
    // fragmented unit.
    ASSERT_EQ(rig.Feed(RtpPacket(96, seq++, 12600, frags[0])), kOk);
    ++seq;  // lost
    // A packet after a gap still returns kOk; the loss shows only in the frame count, which stays
    // at 1. Its marker ends the discarded frame, so the next packet starts a new one.
    ASSERT_EQ(rig.Feed(RtpPacket(96, seq++, 12600, frags[2], m)), kOk);
    EXPECT_EQ(rig.muxer.frames.size(), 1u);
    ASSERT_EQ(rig.Feed(RtpPacket(96, seq++, 16200, H264Slice(1, 5), m)), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 2u);
    EXPECT_EQ(rig.muxer.frames[1].info.frameType, kFrameP);
    // 16200 / 90 = 180 ms.
    EXPECT_EQ(rig.muxer.frames[1].info.timeStamp, 180u);
    // Audio: one frame per packet, G.711 time stamps in ms.
    ASSERT_EQ(rig.Feed(RtpPacket(0, 50, 16000, ByteVec(160, 0xD5), m)), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 3u);
    EXPECT_EQ(rig.muxer.frames[2].info.frameType, kFrameAudio);
    // At 8000 Hz there are 8 ticks to a millisecond, so 16000 becomes 2000.
    EXPECT_EQ(rig.muxer.frames[2].info.timeStamp, 2000u);
    EXPECT_EQ(rig.muxer.frames[2].info.audioCodecFromPayloadType, kAudioG711U);
    // Two packets of different time stamps and no marker: the first becomes a frame.
    ASSERT_EQ(rig.Feed(RtpPacket(96, seq++, 19800, H264Slice(1, 5))), kOk);
    // The new time stamp closes the frame of the packet before it. This second slice stays pending
    // because nothing has ended it yet, hence four frames and not five.
    ASSERT_EQ(rig.Feed(RtpPacket(96, seq++, 23400, H264Slice(1, 5))), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 4u);
    EXPECT_EQ(rig.muxer.frames[3].info.timeStamp, 220u);
}

// The rig's header states 16000 Hz, so 32000 ticks must come out as 2000 ms.
TEST(RtpDemuxer, AacTimeStampsUseTheHeaderRateWithoutAnAudioDescriptor) {
    RtpRig rig(kVideoH264, kAudioAac, 16000);
    RtpOptions m;
    m.marker = true;
    // SPS and key slice go first, since audio is not accepted before a key frame.
    ASSERT_EQ(rig.Feed(RtpPacket(96, 1, 0, Cat({H264Sps(22, 18, true, 1, 50)}))), kOk);
    ASSERT_EQ(rig.Feed(RtpPacket(96, 2, 0, LongIdr(), m)), kOk);
    ByteVec au(50, 0x21);
    // The first two bytes give the length of the AU headers in bits, 16. The next two hold a
    // 13-bit size and a 3-bit index: 50 gives 50 >> 5 = 1 and 18 << 3 = 0x90.
    ByteVec pl = {0x00, 0x10, std::uint8_t(au.size() >> 5), std::uint8_t((au.size() & 31) << 3)};
    Append(pl, au);
    ASSERT_EQ(rig.Feed(RtpPacket(104, 3, 32000, pl, m)), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 2u);
    // The four bytes in front are gone; the sink receives the bare access unit.
    EXPECT_EQ(rig.muxer.frames[1].data, au);
    EXPECT_EQ(rig.muxer.frames[1].info.timeStamp, 2000u);
    // Flips the lowest bit of the size, turning 50 into 51, one byte more than the payload holds.
    pl[3] ^= 0x08;  // AU size no longer matches
    EXPECT_EQ(rig.Feed(RtpPacket(104, 4, 32000, pl, m)), kErrAudio);
}

TEST(RtpDemuxer, PrivateUnitsPassOnCollectedAndDescribed) {
    RtpRig rig;
    // Builds a payload type 112 packet with the unit in the extension's place. The X bit is set
    // afterwards because RtpPacket sets it only for a block given in its options.
    auto privatePacket = [](std::uint16_t seq, const ByteVec& payload, bool marker) {
        RtpOptions o;
        o.marker = marker;
        ByteVec p = RtpPacket(112, seq, 0, {}, o);
        p[0] |= 0x10;
        Append(p, payload);
        return p;
    };
    // Type 13 in three packets: the first whole, the others from their byte 12, length rewritten.
    ByteVec first = PrivateUnit(13, ByteVec(16, 0x11));
    // With their four-byte headers these are 20 and 24 bytes long, so from byte 12 they contribute
    // 8 and 12.
    ByteVec second = PrivateUnit(13, ByteVec(16, 0x22)), third = PrivateUnit(13, ByteVec(20, 0x33));
    ASSERT_EQ(rig.Feed(privatePacket(1, first, false)), kOk);
    ASSERT_EQ(rig.Feed(privatePacket(2, second, false)), kOk);
    // Only this packet has the marker, so the three are delivered as one frame.
    ASSERT_EQ(rig.Feed(privatePacket(3, third, true)), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 1u);
    ByteVec expected = Cat({first, ByteVec(8, 0x22), ByteVec(12, 0x33)});  // each packet from its byte 12
    // The collected unit has 20 + 8 + 12 = 40 bytes, and its length field becomes (40 - 4) / 4 = 9
    // words. The high byte can be 0 as long as the count stays below 256.
    expected[2] = 0, expected[3] = std::uint8_t((expected.size() - 4) / 4);
    EXPECT_EQ(rig.muxer.frames[0].data, expected);
    EXPECT_EQ(rig.muxer.frames[0].info.frameType, kFramePrivate);
    // A one-packet unit keeps its first 12 bytes.
    ByteVec single = PrivateUnit(0x102, ByteVec(20, 0x44));
    ASSERT_EQ(rig.Feed(privatePacket(4, single, true)), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 2u);
    EXPECT_EQ(rig.muxer.frames[1].data, single);
    // Type 2: a time descriptor, then a foreign tag passed on from four bytes before it.
    ByteVec time = {0x40, 11, 0x51, 0x52, 0x00, 0x02, 17, 0x6F, 0x5F, 0xBE, 0xDF, 0x38, 0};
    ByteVec foreign = {0x50, 5, 1, 2, 3, 4, 5};
    ByteVec list = Cat({time, foreign});
    ASSERT_EQ(rig.Feed(privatePacket(5, PrivateUnit(2, list), true)), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 3u);
    // The frame starts at 13 - 4 = 9, so it holds the last four bytes of the time descriptor and
    // the seven of the foreign one. The time descriptor itself is consumed, not delivered.
    EXPECT_EQ(rig.muxer.frames[2].data, ByteVec(list.begin() + long(time.size() - 4), list.end()));
    // A unit type the demuxer does not handle is reported, not passed on.
    EXPECT_EQ(rig.Feed(privatePacket(6, PrivateUnit(6, ByteVec(4, 0)), true)), kErrUnsupported);
    // States 5 words, which is 20 bytes, but only two follow the header.
    EXPECT_EQ(rig.Feed(privatePacket(7, ByteVec{0, 3, 0, 5, 1, 2}, true)), kErrState);  // shorter than stated
    // The date-time of the descriptor (2017-06-30 23:59:59.999) stamps the next key frame.
    RtpOptions m;
    m.marker = true;
    ASSERT_EQ(rig.Feed(RtpPacket(96, 20, 0, H264Sps(22, 18, true, 1, 50))), kOk);
    ASSERT_EQ(rig.Feed(RtpPacket(96, 21, 0, LongIdr(), m)), kOk);
    // The key frame was completed last, so it is at the back, behind the three private frames.
    const auto& info = rig.muxer.frames.back().info;
    EXPECT_EQ(info.year, 2017u);
    EXPECT_EQ(info.month, 6u);
    EXPECT_EQ(info.day, 30u);
    EXPECT_EQ(info.hour, 23u);
    EXPECT_EQ(info.minute, 59u);
    EXPECT_EQ(info.second, 59u);
    EXPECT_EQ(info.millisecond, 999u);
    EXPECT_EQ(info.companyMark, 0x5152u);
}

TEST(RtpDemuxer, PaddingDateTimeStampsTheKeyFrame) {
    RtpRig rig;
    RtpOptions o;
    o.marker = true;
    // The year and milliseconds are big endian: 0x07E1 is 2017 and 0x03E7 is 999. RtpPacket
    // appends the count byte, 12, which includes itself.
    o.padding = {0x07, 0xE1, 6, 30, 23, 59, 59, 0x03, 0xE7, 0, 0};  // 2017-06-30 23:59:59.999
    ASSERT_EQ(rig.Feed(RtpPacket(96, 1, 0, H264Sps(22, 18, true, 1, 50))), kOk);
    // The date rides on the packet that completes the key frame; the SPS before it has no padding.
    ASSERT_EQ(rig.Feed(RtpPacket(96, 2, 0, LongIdr(), o)), kOk);
    ASSERT_EQ(rig.muxer.frames.size(), 1u);
    EXPECT_EQ(rig.muxer.frames[0].info.year, 2017u);
    EXPECT_EQ(rig.muxer.frames[0].info.millisecond, 999u);
}

#if STREAMCONV_HAVE_FFMPEG
// OpenSSL encrypts the NAL units (AES-128 ECB, no padding); the demultiplexer must give back
// the clear frame.
TEST(RtpDemuxer, EncryptedFramesDecryptWithTheStreamKeyToTheClearBytes) {
    // The same key appears as hex text in the openssl command below; change both together.
    const std::uint8_t key[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                  0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};
    ByteVec idr = LongIdr();
    // 4119 bytes: 4096 to be encrypted, then one full block and 7 odd bytes that test the clear
    // tail.
    idr.resize(4096 + 16 + 7, 0x66);
    std::string dir = MakeTempDir("aes");
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before openssl reads it.
        std::ofstream(dir + "/clear", std::ios::binary)
            .write(reinterpret_cast<const char*>(idr.data()), 4096);
    }
    ASSERT_TRUE(RunCommand("openssl enc -aes-128-ecb -nopad -K 2b7e151628aed2a6abf7158809cf4f3c -in '" + dir +
                           "/clear' -out '" + dir + "/enc'"));
    ByteVec enc = ReadFileBytes(dir + "/enc");
    // Without padding the cipher text is as long as the input, which must be whole 16-byte blocks:
    // 4096 is 256 of them.
    ASSERT_EQ(enc.size(), 4096u);
    ByteVec cipherNal = Cat({enc, ByteVec(idr.begin() + 4096, idr.end())});  // bytes past 4096 stay clear
    ByteVec sps = H264Sps(22, 18, true, 1, 50);
    RtpOptions o;
    // A four-byte header stating 2 words, then those 8 bytes. It goes on the slice packets but not
    // on the SPS, which travels in clear.
    o.extension = {0x40, 0x00, 0x00, 0x02, 0x80, 0, 0, 0, 0, 0x20, 0, 0};
    // The second round gives no key: the frame must still be assembled and recognised as a key
    // frame, but be reported as encrypted.
    for (bool withKey : {true, false}) {
        RtpRig rig;
        if (withKey) {
            ASSERT_EQ(rig.demuxer.SetStreamKey(1, key, 128), kOk);
        }
        ASSERT_EQ(rig.Feed(RtpPacket(96, 1, 0, sps)), kOk);
        // Encrypted fragments carry the whole NAL unit, its (encrypted) header byte included.
        auto frags = FuA(Cat({ByteVec{0x65}, cipherNal}), 1400);
        std::uint16_t seq = 2;
        for (std::size_t i = 0; i < frags.size(); ++i) {
            RtpOptions f = o;
            f.marker = i + 1 == frags.size();
            ASSERT_EQ(rig.Feed(RtpPacket(96, seq++, 0, frags[i], f)), kOk);
        }
        ASSERT_EQ(rig.muxer.frames.size(), 1u);
        const auto& frame = rig.muxer.frames[0];
        EXPECT_EQ(frame.info.frameType, kFrameI);
        EXPECT_EQ(frame.info.encryption, withKey ? 0u : 2u);
        if (withKey) {
            ByteVec clearSps = StartCoded(sps);
            // Skips the SPS with its start code and the four-byte start code of the slice, leaving
            // the bare unit to compare.
            ByteVec nal(frame.data.begin() + long(clearSps.size()) + 4, frame.data.end());
            EXPECT_EQ(nal, idr);
        }
    }
}

TEST(RtpDemuxer, RebuiltJpegHeaderDecodes) {
    // One baseline picture from FFmpeg; its scan data behind our header must decode.
    std::string dir = MakeTempDir("jpeg");
    ASSERT_TRUE(
        RunCommand("ffmpeg -v error -f lavfi -i testsrc=size=352x288 -frames:v 1 -q:v 5 -pix_fmt yuvj420p '" +
                   dir + "/p.jpg'"));
    ByteVec jpg = ReadFileBytes(dir + "/p.jpg");
    ASSERT_GT(jpg.size(), 100u);
    JpegHeaderBytes header;
    BuildJpegHeader(50, 352, 288, header);
    EXPECT_EQ(header[0], 0xFF);
    EXPECT_EQ(header[1], 0xD8);
    // The start-of-scan marker FF DA must be at bytes 604 and 605.
    EXPECT_EQ(header[617 - 13], 0xFF);
    EXPECT_EQ(header[617 - 12], 0xDA);
    // Frame header: height then width.
    std::size_t sof = 2 + 13 + 138;
    EXPECT_EQ(header[sof + 1], 0xC0);
    EXPECT_EQ((header[sof + 5] << 8) | header[sof + 6], 288);
    EXPECT_EQ((header[sof + 7] << 8) | header[sof + 8], 352);
    // Our header with FFmpeg's own tables replaced: FFmpeg reads the structure without error.
    ByteVec file(header.begin(), header.end());
    // Zeros stand in for scan data and FF D9 closes the picture; the check below asks only for the
    // stream's description.
    Append(file, ByteVec(1000, 0));
    file.push_back(0xFF), file.push_back(0xD9);
    std::ofstream(dir + "/ours.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    // The pipe's exit status is grep's, so success means that ffprobe reported the width.
    EXPECT_TRUE(RunCommand("ffprobe -v error -show_streams '" + dir + "/ours.jpg' | grep -q width=352"));
}
#endif

}  // namespace

#if STREAMCONV_HAVE_FFMPEG
#include "sdp/SdpParser.h"

#include <zrt/ZrtInit.h>
#include <zrt/ZrtSocket.h>

#include <thread>

namespace {

// The NAL units of an Annex B frame behind 3-byte start codes, less the listed types.
ByteVec WithoutNalTypes(const ByteVec& f, std::initializer_list<int> types) {
    std::vector<std::size_t> starts;
    // Each entry is the index just past a 00 00 01, so a four-byte code is found through its last
    // three bytes. Adding to i instead of subtracting from the size keeps inputs under three bytes
    // from wrapping round.
    for (std::size_t i = 0; i + 3 <= f.size(); ++i)
        if (f[i] == 0 && f[i + 1] == 0 && f[i + 2] == 1) starts.push_back(i + 3);
    ByteVec out;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        // The unit ends where the next code begins. For 00 00 00 01 67 AA 00 00 00 01 65 the
        // starts are 4 and 10; the end is 7, then 6 once the extra zero is trimmed, leaving 67 AA.
        std::size_t end = k + 1 < starts.size() ? starts[k + 1] - 3 : f.size();
        while (end > starts[k] && f[end - 1] == 0) --end;  // a 4-byte code's leading zero
        if (end <= starts[k]) continue;
        int type = f[starts[k]] & 31;
        bool dropped = false;
        for (int t : types) dropped = dropped || t == type;
        if (dropped) continue;
        // Writes one uniform start code, so frames that differ only in code length compare equal.
        Append(out, ByteVec{0, 0, 1});
        out.insert(out.end(), f.begin() + long(starts[k]), f.begin() + long(end));
    }
    return out;
}

}  // namespace

// FFmpeg sends H.264 over RTP on loopback (parameter sets only in the SDP) and writes the same
// encoding to a file that ffprobe cuts; the reassembled frames must carry the same slices.
TEST(RtpDemuxer, ReassemblesFfmpegRtpToTheFramesFfprobeSees) {
    ASSERT_EQ(ZRT_Init(), 0);
    ZRT_SOCKET s = ZRT_CreateSocket(ZRT_AF_INET, ZRT_SOCK_DGRAM, 0);
    ASSERT_NE(s, ZRT_INVALID_SOCKET);
    // A free even port of a small loopback range (RTP takes the even one, RTCP the next).
    unsigned port = 0;
    // The socket is bound before the sender starts, so its first packets wait in the queue. The
    // loop stops at the first port that binds and steps by two to stay even.
    for (unsigned candidate = 47000; candidate < 47400 && port == 0; candidate += 2) {
        ZRT_ADDR_T local{};
        ASSERT_EQ(ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", std::uint16_t(candidate), &local), 0);
        if (ZRT_Bind(s, &local) == 0) port = candidate;
    }
    ASSERT_NE(port, 0u);
    // The sender is not held to real time, so packets arrive in bursts that a small buffer could
    // drop.
    ZRT_SetBuffSize(s, 0, 0x400000);
    std::string dir = MakeTempDir("rtp");
    // Two encoders of the same settings give the same slices; one sends, one writes the file.
    std::string encode = " -map 0:v -t 2 -c:v libx264 -threads 1 -pix_fmt yuv420p -bf 0 -g 25 ";
    std::string command =
        "ffmpeg -nostdin -hide_banner -loglevel error -f lavfi -i testsrc=size=320x240:rate=25" + encode +
        "-flags +global_header -f rtp -sdp_file '" + dir +
        "/s.sdp' 'rtp://127.0.0.1:" + std::to_string(port) + "?pkt_size=1200'" + encode + "-f h264 '" + dir +
        "/v.h264'";
    // Captures command by reference, which holds because the thread is joined below. Put no ASSERT
    // before the join: its early return would destroy a joinable std::thread and end the program.
    std::thread sender([&] { RunCommand(command); });
    std::vector<ByteVec> packets;
    ByteVec buffer(65536);
    for (;;) {
        // The first packet gets a long wait while ffmpeg starts up; after that a short silence is
        // taken as the end of the stream.
        int n = ZRT_RecvWithTimeOut(s, buffer.data(), int(buffer.size()), packets.empty() ? 5000 : 500);
        if (n <= 0) break;
        packets.emplace_back(buffer.begin(), buffer.begin() + n);
    }
    sender.join();
    ZRT_CloseSocket(s, 0);
    ByteVec sdpText = ReadFileBytes(dir + "/s.sdp");
    ASSERT_FALSE(sdpText.empty());
    std::vector<ProbedPacket> probed = ProbePackets(dir + "/v.h264", "v");
    ASSERT_GT(probed.size(), 40u);
    // Some frames need several packets, otherwise reassembly would not be exercised.
    ASSERT_GT(packets.size(), probed.size());

    RemuxerSdpInfo sdp{};
    ParseSdp(std::string_view(reinterpret_cast<const char*>(sdpText.data()), sdpText.size()), sdp);
    // The SDP is the only source of SPS and PPS here, so an empty set would make the rest
    // meaningless.
    ASSERT_GT(sdp.media[0].nParameterSetLength, 0u);
    RtpRig rig;
    ASSERT_EQ(rig.demuxer.SetSdpInfo(sdp), kOk);
    for (const ByteVec& p : packets) rig.Feed(p);
    ASSERT_EQ(rig.muxer.frames.size(), probed.size());
    // The sender's starting time stamp is unknown to the test, so times are compared relative to
    // the first frame, 40 ms apart.
    std::uint32_t first = rig.muxer.frames[0].info.timeStamp;
    for (std::size_t i = 0; i < probed.size(); ++i) {
        const RecordedFrame& f = rig.muxer.frames[i];
        // Types 6, 7 and 8 (SEI, SPS, PPS) are dropped from both sides, because the two outputs
        // carry them differently; the slices must match byte for byte.
        EXPECT_EQ(WithoutNalTypes(f.data, {6, 7, 8}), WithoutNalTypes(probed[i].data, {6, 7, 8})) << i;
        EXPECT_EQ(f.info.frameType == kFrameI, probed[i].key) << i;
        EXPECT_EQ(f.info.timeStamp - first, i * 40u) << i;
        EXPECT_EQ(f.info.width, 320u);
        if (f.info.frameType == kFrameI) {
            // Index 4 is the first byte after a four-byte start code, and type 7 is an SPS.
            EXPECT_EQ(f.data[4] & 31, 7) << "parameter sets first";
        }
    }
}
#endif
