#include "VodStartRequest.h"

#include <TimeWords.h>

#include <cstring>

namespace {

void PutTime(zrt::CZrtByteWriter& w, const DateTime6& t) {
    std::uint8_t words[kTimeWordsSize] = {};
    MapToWire(kTimeWordsMapping<DateTime6>, t, words);
    w.Bytes(words);
}

std::size_t NameLength(const VODStartParam& block) {
    return strnlen(block.sFileName, sizeof(block.sFileName));
}

}  // namespace

std::uint32_t BuildVodStartRequest(const VODStartParam& block, VodRequest& out) {
    out.fill(0);
    zrt::CZrtByteWriter w(out.data(), out.size());
    const bool download = IsDownload(block.dwStartType);
    switch (block.dwStartType) {
    case kVodPlayByName:
    case kVodDownloadByName: {
        const auto name =
            zrt::ByteSpan(reinterpret_cast<const std::uint8_t*>(block.sFileName), NameLength(block));
        if (block.dwStartCommand == kCmdPlayArchiveFile) {
            // The whole path field, then the caller's word. This form has not been tried against
            // a device.
            w.Bytes(zrt::ByteSpan(reinterpret_cast<const std::uint8_t*>(block.sFileName),
                                  sizeof(block.sFileName)));
            w.U32Be(block.dwExtraParam1);
        } else if (block.dwStartCommand == kCmdPlayByNameIndexed) {
            w.U32Be(static_cast<std::uint32_t>(name.size()));
            w.Bytes(name);
            w.U8(download ? 1 : 0);
        } else {
            w.Bytes(name);
        }
        return static_cast<std::uint32_t>(w.Offset());
    }
    case kVodPlayByTime:
    case kVodDownloadByTime:
        w.U32Be(block.dwChannel);
        PutTime(w, block.struBeginTime);
        PutTime(w, block.struEndTime);
        w.U8(block.byRequestOption1);
        w.U8(download ? 1 : 0);
        w.Bytes(block.byRequestRes1);
        w.U32Be(block.dwRequestRes2);
        w.U8(block.byRequestOption2);
        w.U8(block.byRequestRes3);
        w.U8(0);
        w.U8(block.byRequestFlag ? 1 : 0);
        return static_cast<std::uint32_t>(w.Offset());
    case kVodPlayByTimeExtended:
        w.U32Be(block.dwChannel);
        PutTime(w, block.struBeginTime);
        PutTime(w, block.struEndTime);
        w.U32Be(block.dwExtraParam1);
        w.U32Be(block.dwExtraParam2);
        return static_cast<std::uint32_t>(w.Offset());
    case kVodPlayByStreamId:
        // The stream block as the caller gave it, then both times; the rest stays zero. This form
        // has not been tried against a device.
        w.Bytes(block.struStreamInfo);
        PutTime(w, block.struStreamBegin);
        PutTime(w, block.struStreamEnd);
        return kVodRequestDefaultLength;
    default:
        return kVodRequestDefaultLength;
    }
}

bool ParseVodStartReply(std::uint32_t startType, zrt::ByteSpan reply, VodStartReply& out) {
    out = VodStartReply{};
    zrt::CZrtByteReader r(reply);
    if (IsByName(startType)) {
        r.U32Be(out.totalLen);
        r.U32Be(out.totalTime);
        r.U32Be(out.totalFrames);
        r.U32Be(out.headerLen);
        if (!r.Ok() || out.headerLen > kMaxMediaHeader) return false;
        return r.Bytes(std::span<std::uint8_t>(out.header.data(), out.headerLen));
    }
    std::uint32_t unused = 0;
    r.U32Be(out.totalLen);
    r.U32Be(out.totalLenHigh);
    out.totalLenHigh &= 0x7FFFFFFFu;
    r.U32Be(unused);
    r.U32Be(unused);
    r.Skip(8);
    r.U32Be(out.headerLen);
    return r.Ok() && out.headerLen <= kMaxMediaHeader;
}
