/*
 * Packs frame and stream values into fixed-size descriptor arrays, most significant byte first.
 * Each writer starts from a zeroed array, puts its tag in byte 0 and the count of the bytes that
 * follow in byte 1, then shifts the values into place. The writers keep no state and report no
 * error: bits too wide for a field are dropped. VideoDescriptorFromFrame fills the values that
 * WriteVideoDescriptor packs, and a caller may change them in between.
 */
#include "mux/PrivateDescriptorWriter.h"

#include "descriptors/PrivateDescriptors.h"
#include "mux/MpegMuxCommon.h"

namespace streamconv {

namespace {

constexpr std::uint32_t kYearBase = 2000;
constexpr std::uint8_t kTimeDateBit = 0x20;  // byte 10 bit 5, always set

template <std::size_t N>
void PutBe16(std::array<std::uint8_t, N>& d, std::size_t at, std::uint32_t v) {
    d[at] = std::uint8_t(v >> 8);
    d[at + 1] = std::uint8_t(v);
}

// 22-bit value in three bytes with two marker bits at the end.
template <std::size_t N>
void PutRate(std::array<std::uint8_t, N>& d, std::size_t at, std::uint32_t r) {
    // A rate of 48000 becomes 02 EE 03: bits 21..14, bits 13..6, then bits 5..0 above the two
    // markers.
    d[at] = std::uint8_t(r >> 14);
    d[at + 1] = std::uint8_t(r >> 6);
    d[at + 2] = std::uint8_t((r << 2) | 3);
}

}  // namespace

TimeDescriptorBytes WriteTimeDescriptor(const TimeDescriptorValues& v, const RemuxerFrameInfo& f) {
    TimeDescriptorBytes d{};
    d[0] = kTagTime;
    d[1] = std::uint8_t(d.size() - 2);
    PutBe16(d, 2, v.mark);
    PutBe16(d, 4, v.version);
    d[6] = std::uint8_t(f.year - kYearBase);
    // From here to byte 11 the fields run on across byte borders. Day 19 (10011) puts 1001 here
    // and its last 1 at the top of byte 8; minutes split into two bits and four, seconds into four
    // and two, milliseconds into five and five.
    d[7] = std::uint8_t((f.month << 4) | ((f.day >> 1) & 0x0F));
    d[8] = std::uint8_t(((f.day & 1) << 7) | ((f.hour & 0x1F) << 2) | ((f.minute >> 4) & 3));
    d[9] = std::uint8_t(((f.minute & 0x0F) << 4) | ((f.second >> 2) & 0x0F));
    d[10] = std::uint8_t(((f.second & 3) << 6) | kTimeDateBit | ((f.millisecond >> 5) & 0x1F));
    d[11] = std::uint8_t(((f.millisecond & 0x1F) << 3) | (v.lowBits & 7));
    d[12] = std::uint8_t(v.byte12);
    d[13] = d[14] = d[15] = 0xFF;
    return d;
}

IdentityDescriptorBytes WriteIdentityDescriptor(std::uint32_t mark) {
    IdentityDescriptorBytes d{};
    d[0] = kTagIdentity;
    d[1] = std::uint8_t(d.size() - 2);
    PutBe16(d, 2, mark);
    return d;
}

VideoDescriptorValues VideoDescriptorFromFrame(const RemuxerFrameInfo& info) {
    VideoDescriptorValues v;
    v.fixed = kVideoDescriptorFixedPs;
    v.width = info.width;
    v.height = info.height;
    v.interlace = info.interlace;
    v.groupKind = info.groupKind;
    v.flag4 = info.videoFlag4;
    v.flag3 = info.videoFlag3;
    v.bits11 = info.videoBits11;
    v.intervalTicks = IntervalTicks90k(info.frameInterval);
    v.marker = 1;
    return v;
}

VideoDescriptorBytes WriteVideoDescriptor(const VideoDescriptorValues& v) {
    VideoDescriptorBytes d{};
    d[0] = kTagVideo;
    d[1] = std::uint8_t(d.size() - 2);
    PutBe16(d, 2, v.fixed >> 16);
    PutBe16(d, 4, v.fixed);
    PutBe16(d, 6, v.width);
    PutBe16(d, 8, v.height);
    d[10] = std::uint8_t(((v.interlace & 1) << 7) | ((v.groupKind & 3) << 5) | ((v.flag4 & 1) << 4) |
                         ((v.flag3 & 1) << 3) | (v.byte10Low & 7));
    d[11] = std::uint8_t((v.byte11High & 0xFC) | (v.bits11 & 3));
    d[12] = 0xFF;
    if (v.capInterval && v.intervalTicks >= kIntervalCap) {
        d[13] = d[14] = d[15] = 0xFF;
    } else {
        // Ticks take the upper 23 bits and the marker the lowest: 40 ms is 3600 ticks, and with
        // marker 1 the field is 7201, written 00 1C 21.
        std::uint32_t field = (v.intervalTicks << 1) | (v.marker & 1);
        d[13] = std::uint8_t(field >> 16);
        d[14] = std::uint8_t(field >> 8);
        d[15] = std::uint8_t(field);
    }
    return d;
}

AudioDescriptorBytes WriteAudioDescriptor(std::uint32_t channelsLessOne, std::uint32_t sampleRate,
                                          std::uint32_t bitRate, std::uint32_t codec) {
    AudioDescriptorBytes d{};
    d[0] = kTagAudio;
    d[1] = std::uint8_t(d.size() - 2);
    PutBe16(d, 2, codec);
    // Bit 0 alone carries the channel value, the rest being ones: 0xFE for mono, 0xFF for stereo.
    d[4] = std::uint8_t(channelsLessOne | 0xFE);
    PutRate(d, 5, sampleRate);
    PutRate(d, 8, bitRate);
    d[11] = 0xFF;
    return d;
}

DisplayDescriptorBytes WriteDisplayDescriptor(const RemuxerFrameInfo& f) {
    DisplayDescriptorBytes d{};
    d[0] = kTagDisplay;
    d[1] = std::uint8_t(d.size() - 2);
    PutBe16(d, 2, f.display[0]);
    // The top bit is forced on, which leaves 15 bits for this value.
    d[4] = std::uint8_t((f.display[1] >> 8) | 0x80);
    d[5] = std::uint8_t(f.display[1]);
    PutBe16(d, 6, f.display[2]);
    PutBe16(d, 8, f.display[3]);
    d[10] = d[11] = 0xFF;
    return d;
}

}  // namespace streamconv
