#include "VodFrames.h"

namespace {
constexpr std::uint32_t kFrameHead = 8;
}  // namespace

bool ReadVodFrame(zrt::ByteSpan piece, VodFrame& out) {
    out = VodFrame{};
    if (piece.size() < kFrameHead || piece.size() > kMaxVodFrame) return false;
    if (zrt::LoadU32Be(piece.data()) != piece.size()) return false;
    out.status = zrt::LoadU32Be(piece.data() + 4);
    out.payload = piece.subspan(kFrameHead);
    return true;
}

bool ReadVodHeaderFrame(zrt::ByteSpan payload, VodHeaderFrame& out) {
    out = VodHeaderFrame{};
    zrt::CZrtByteReader r(payload);
    std::uint32_t unused = 0;
    std::uint32_t headerLen = 0;
    r.U32Be(unused);
    r.U32Be(out.totalTime);
    r.U32Be(out.totalFrames);
    r.U32Be(headerLen);
    return r.Ok() && headerLen <= kMaxMediaHeader && r.Take(headerLen, out.header);
}

bool ReadVodWords(zrt::ByteSpan payload, std::uint32_t& low, std::uint32_t* high) {
    zrt::CZrtByteReader r(payload);
    r.U32Be(low);
    if (high) r.U32Be(*high);
    return r.Ok();
}
