#include "demux_block/BlockFormat.h"

#include "descriptors/DateTime.h"

namespace streamconv {

namespace {

constexpr std::uint32_t kStartWord = 1;
constexpr std::uint32_t kMaxShortBlocks = 3;
constexpr std::uint32_t kMaxLongBlocks = 6;
constexpr std::uint64_t kMaxAudioPayload = 1024;
constexpr std::uint64_t kMaxOtherPayload = 5120;

struct ResolutionRow {
    std::uint32_t code, width, heightPal, heightNtsc;  // height 0: refused
};
constexpr ResolutionRow kResolutions[] = {
    {0x1001, 352, 288, 240}, {0x1002, 176, 144, 128}, {0x1003, 704, 576, 480}, {0x1004, 704, 288, 240},
    {0x1005, 96, 80, 64},    {0x1006, 320, 0, 240},   {0x1007, 160, 0, 128},   {0x1008, 528, 384, 320},
};

bool IsGroupKind(std::uint32_t kind) {
    return (kind >= 0x1001 && kind <= 0x1007) || (kind >= 0x2001 && kind <= 0x3001);
}

bool IsOtherBlock(std::uint32_t type) {
    return type == 0x2001 || type == 0x2002 || type == 0x3001 || type == 0x3002 || type == 0x3003;
}

}  // namespace

BlockGroupHeader ReadBlockGroupHeader(Bytes b) {
    BlockGroupHeader g;
    g.startWord = Le32(b, 0);
    g.frameNumberBase = Le32(b, 4);
    g.groupTime = Le32(b, 8);
    g.groupType = Le32(b, 12);
    g.countField = Le32(b, 16);
    g.resolution = Le32(b, 20);
    g.groupKind = Le32(b, 24);
    g.rateField = Le32(b, 28);
    g.millisecond = Le16(b, 34);
    g.packedDateTime = Le32(b, 44);
    return g;
}

BlockHeader ReadBlockHeader(Bytes b) {
    return {Le16(b, 0), Le32(b, 8), Le32(b, 16)};
}

PackedDateTime UnpackDateTime(std::uint32_t p) {
    return {(p >> 26) + 2000, (p >> 22) & 0xF, (p >> 17) & 0x1F, (p >> 12) & 0x1F, (p >> 6) & 0x3F, p & 0x3F};
}

bool IsValidPackedDateTime(const PackedDateTime& dt) {
    if (dt.month < 1 || dt.month > 12) return false;
    if (dt.day > DaysInMonth(dt.year, dt.month)) return false;
    return dt.hour <= 23 && dt.minute <= 59 && dt.second <= 59;
}

bool ResolvePictureSize(std::uint32_t resolution, std::uint32_t standard, PictureSize& out) {
    for (const ResolutionRow& row : kResolutions) {
        if (row.code != resolution) continue;
        std::uint32_t height;
        if (standard == 0 || standard == kStandardPal)
            height = row.heightPal;
        else if (standard == kStandardNtsc)
            height = row.heightNtsc;
        else
            return false;
        if (height == 0) return false;
        out = {row.width, height};
        return true;
    }
    out = {resolution & 0xFFFF, resolution >> 16};
    return true;
}

bool IsValidGroupHeader(const BlockGroupHeader& g, std::uint32_t standard, PictureSize& size) {
    if (g.startWord != kStartWord) return false;
    if (g.groupType != kGroupTypeShort && g.groupType != kGroupTypeLong) return false;
    if (g.countField < kCountBase) return false;
    std::uint32_t limit = g.groupType == kGroupTypeShort ? kMaxShortBlocks : kMaxLongBlocks;
    if (g.BlockCount() > limit) return false;
    if (!IsGroupKind(g.groupKind)) return false;
    if (g.groupType == kGroupTypeShort) return ResolvePictureSize(g.resolution, standard, size);
    return true;
}

bool BlockPayloadLimit(std::uint32_t type, const PictureSize& size, std::uint64_t& limit) {
    switch (type) {
    case kBlockAudio1:
    case kBlockAudio2:
        limit = kMaxAudioPayload;
        return true;
    case kBlockVideoI:
    case kBlockVideoP:
    case kBlockVideoB:
        limit = std::uint64_t(size.width) * size.height * 3 / 2;
        return true;
    default:
        if (!IsOtherBlock(type)) return false;
        limit = kMaxOtherPayload;
        return true;
    }
}

}  // namespace streamconv
