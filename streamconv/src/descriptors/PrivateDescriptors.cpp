/*
 * Decodes a run of tag-length-value descriptors into a DescriptorState that the caller keeps.
 * ReadDescriptorList walks the list, checks its bounds and passes descriptors of sufficient size
 * to ReadOne, which applies the mark rule and picks the field reader. The state accumulates: a
 * later descriptor overwrites an earlier one of the same tag, and a mark once seen also holds for
 * later lists read into the same state.
 */
#include "descriptors/PrivateDescriptors.h"

#include "common/ByteReader.h"
#include "common/RemuxerCodes.h"

namespace streamconv {

namespace {

// These sizes count the tag and length bytes and end just past the last byte that is read: 13
// covers byte 12 of a time descriptor.
constexpr std::size_t kTimeSize = 13;
constexpr std::size_t kIdentitySize = 20;
constexpr std::size_t kVideoSize = 16;
constexpr std::size_t kAudioSize = 11;
constexpr std::size_t kDisplaySize = 10;
constexpr std::size_t kAudioTypeSize = 4;
constexpr std::uint32_t kYearBase = 2000;

std::size_t MinimumSize(std::uint8_t tag) {
    switch (tag) {
    case kTagTime:
        return kTimeSize;
    case kTagIdentity:
        return kIdentitySize;
    case kTagVideo:
        return kVideoSize;
    case kTagAudio:
        return kAudioSize;
    case kTagDisplay:
        return kDisplaySize;
    case kTagAudioType:
        return kAudioTypeSize;
    default:
        // Zero means no minimum, so an unknown tag passes the size test and ReadOne ignores it.
        return 0;
    }
}

bool IsPrivateTag(std::uint8_t tag) {
    return tag >= kTagTime && tag <= kTagAudioType;
}

void ReadVideo(Bytes d, VideoDescriptor& v) {
    v.width = Be16(d, 6);
    v.height = Be16(d, 8);
    std::uint32_t b10 = U8(d, 10);
    v.interlace = b10 >> 7;
    v.bits65 = (b10 >> 5) & 3;
    v.flag4 = (b10 >> 4) & 1;
    v.flag3 = (b10 >> 3) & 1;
    v.bits11 = U8(d, 11) & 3;
    // A 23-bit value whose low 7 bits sit above the lowest bit of byte 15: 0x001C and 0x20 give 28
    // * 128 + 16 = 3600 ticks, or 40 ms.
    v.intervalTicks = (Be16(d, 13) << 7) + (U8(d, 15) >> 1);
}

void ReadAudio(Bytes d, AudioDescriptor& a) {
    a.codec = Be16(d, 2);
    a.channels = (U8(d, 4) & 1) + 1;
    // A 22-bit value, with its low 6 bits at the top of byte 7: 689 and 0x10 give 689 * 64 + 4 =
    // 44100.
    a.sampleRate = (Be16(d, 5) << 6) + (U8(d, 7) >> 2);
    a.bitRate = (Be16(d, 8) << 6) + (U8(d, 10) >> 2);
}

void ReadDisplay(Bytes d, DisplayDescriptor& p) {
    p.word = Be16(d, 2);
    // Two 7-bit halves; the top bit of byte 4 and the low bit of byte 5 are left out.
    p.value = ((U8(d, 4) & 0x7Fu) << 7) + (U8(d, 5) >> 1);
    p.width = Be16(d, 6);
    p.height = Be16(d, 8);
}

// Reads one descriptor whose whole body lies inside d.
void ReadOne(Bytes d, const DescriptorRules& rules, DescriptorState& s) {
    std::uint8_t tag = d[0];
    if (tag == kTagTime || tag == kTagIdentity) {
        std::uint32_t mark = Be16(d, 2);
        bool ours = mark == kCompanyMark;
        if (rules.requireMark && !ours) return;
        if (ours) s.markSeen = true;
        if (tag == kTagTime) {
            s.timeSeen = true;
            s.time.mark = mark;
            s.time.version = Be16(d, 4);
            s.time.byte12 = U8(d, 12);
            s.time.dateTime = ReadTimeDescriptorDate(d);
        } else {
            s.identitySeen = true;
            for (std::size_t i = 0; i < sizeof(s.identity); ++i) s.identity[i] = U8(d, 4 + i);
        }
        return;
    }
    // Order matters here: under requireMark, a descriptor that precedes the first marked time or
    // identity descriptor is dropped.
    if (rules.requireMark && !s.markSeen) return;
    switch (tag) {
    case kTagVideo:
        ReadVideo(d, s.video);
        s.videoSeen = true;
        break;
    case kTagAudio:
        ReadAudio(d, s.audio);
        s.audioSeen = true;
        break;
    case kTagDisplay:
        ReadDisplay(d, s.display);
        s.displaySeen = true;
        break;
    case kTagAudioType:
        if (rules.readAudioType) s.audioStreamType = U8(d, 3);
        break;
    default:
        break;
    }
}

}  // namespace

// The fields are packed without regard to byte borders, with bit 5 of byte 10 skipped. Bytes 18 58
// B6 D7 AF A0 (hex) read as 2024-05-17 13:45:30.500. Values are returned as read, without a range
// check.
RemuxerDateTime ReadTimeDescriptorDate(Bytes d) {
    RemuxerDateTime dt{};
    std::uint32_t b7 = U8(d, 7), b8 = U8(d, 8), b9 = U8(d, 9), b10 = U8(d, 10), b11 = U8(d, 11);
    dt.nYear = kYearBase + U8(d, 6);
    dt.nMonth = b7 >> 4;
    dt.nDay = ((b7 & 0x0F) << 1) | (b8 >> 7);
    dt.nHour = (b8 >> 2) & 0x1F;
    dt.nMinute = ((b8 & 3) << 4) | (b9 >> 4);
    dt.nSecond = ((b9 & 0x0F) << 2) | (b10 >> 6);
    dt.nMillisecond = ((b10 & 0x1F) << 5) | (b11 >> 3);
    return dt;
}

DescriptorListResult ReadDescriptorList(Bytes list, const DescriptorRules& rules, DescriptorState& s) {
    DescriptorListResult result;
    result.foreignTagAt = list.size();
    std::size_t pos = 0;
    while (pos < list.size()) {
        std::uint8_t tag = list[pos];
        // Tested before the length byte is needed, so a lone foreign byte at the end is reported
        // by its offset and not as a failure.
        if (rules.stopAtForeignTag && !IsPrivateTag(tag)) {
            result.foreignTagAt = pos;
            return result;
        }
        if (pos + 2 > list.size()) {
            result.ok = false;
            return result;
        }
        std::size_t total = 2 + std::size_t(list[pos + 1]);
        if (pos + total > list.size()) {
            result.ok = false;
            return result;
        }
        Bytes d = list.subspan(pos, total);
        std::size_t minimum = MinimumSize(tag);
        // A short known descriptor ends the list with ok still true under minimumSizes; otherwise
        // it is stepped over unread.
        if (minimum != 0 && total < minimum) {
            if (rules.minimumSizes) return result;
        } else {
            ReadOne(d, rules, s);
        }
        // total is at least 2, so the loop advances even over an empty descriptor.
        pos += total;
    }
    return result;
}

}  // namespace streamconv
