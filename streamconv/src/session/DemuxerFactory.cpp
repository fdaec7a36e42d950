/*
 * Maps a container type, and for elementary streams also the video codec, to a newly allocated
 * demuxer that the caller owns. A null result comes with a reason in code: kErrUnsupported when no
 * demuxer matches, kErrNoMemory when the allocation fails. On success code is not written, so the
 * caller should test the pointer or set code beforehand.
 */
#include "common/RemuxerCodes.h"
#include "demux_asf/AsfDemuxer.h"
#include "demux_avi/AviDemuxer.h"
#include "demux_block/BlockStreamDemuxer.h"
#include "demux_es/FramedEsDemuxer.h"
#include "demux_es/H264EsDemuxer.h"
#include "demux_es/Mpeg2VideoEsDemuxer.h"
#include "demux_es/Mpeg4VisualEsDemuxer.h"
#include "demux_ps/PsDemuxer.h"
#include "demux_rtp/RtpDemuxer.h"
#include "demux_ts/TsDemuxer.h"
#include "session/RemuxerFactories.h"

#include <new>

namespace streamconv {

std::unique_ptr<RemuxerDemuxer> CreateDemuxer(std::uint32_t sourceType, std::uint32_t videoCodec,
                                              std::uint32_t& code) {
    std::unique_ptr<RemuxerDemuxer> demuxer;
    switch (sourceType) {
    case REMUXER_CONTAINER_ES:
        // An elementary stream has no container to select a parser by, so the codec decides. For
        // the other container types videoCodec is ignored.
        if (videoCodec == kVideoH264)
            demuxer.reset(new (std::nothrow) H264EsDemuxer);
        else if (videoCodec == kVideoMpeg4Visual)
            demuxer.reset(new (std::nothrow) Mpeg4VisualEsDemuxer);
        else if (videoCodec == kVideoMpeg2)
            demuxer.reset(new (std::nothrow) Mpeg2VideoEsDemuxer);
        else {
            code = kErrUnsupported;
            return nullptr;
        }
        break;
    case REMUXER_CONTAINER_ASF:
        demuxer.reset(new (std::nothrow) AsfDemuxer);
        break;
    case REMUXER_CONTAINER_AVI:
        demuxer.reset(new (std::nothrow) AviDemuxer);
        break;
    case REMUXER_CONTAINER_FRAMED:
        demuxer.reset(new (std::nothrow) FramedEsDemuxer);
        break;
    case REMUXER_CONTAINER_BLOCK:
        demuxer.reset(new (std::nothrow) BlockStreamDemuxer);
        break;
    case REMUXER_CONTAINER_PS:
        demuxer.reset(new (std::nothrow) PsDemuxer);
        break;
    case REMUXER_CONTAINER_RTP:
        demuxer.reset(new (std::nothrow) RtpDemuxer);
        break;
    case REMUXER_CONTAINER_TS:
        demuxer.reset(new (std::nothrow) TsDemuxer);
        break;
    default:
        code = kErrUnsupported;
        return nullptr;
    }
    // The allocations use nothrow, so each case can leave a null pointer behind and this one test
    // covers them all.
    if (!demuxer) code = kErrNoMemory;
    return demuxer;
}

}  // namespace streamconv
