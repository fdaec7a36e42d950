#include "common/RemuxerCodes.h"
#include "mux_asf/AsfMuxer.h"
#include "mux_avi/AviMuxer.h"
#include "mux_ps/PsMuxer.h"
#include "mux_rtp/RtpPacketizer.h"
#include "mux_ts/TsMuxer.h"
#include "session/RemuxerFactories.h"

#include <new>

namespace streamconv {

namespace {

template <class Muxer>
std::unique_ptr<RemuxerMuxer> Make(std::uint32_t target, std::uint32_t& code) {
    std::unique_ptr<RemuxerMuxer> muxer(new (std::nothrow) Muxer(target));
    code = muxer ? kOk : kErrNoMemory;
    return muxer;
}

struct MuxerRow {
    std::uint32_t target;
    MuxerFactory make;
};

constexpr MuxerRow kMuxers[] = {
    {REMUXER_CONTAINER_PS, Make<PsMuxer>},        {REMUXER_CONTAINER_PS_SYSTEM_HEADERS, Make<PsMuxer>},
    {REMUXER_CONTAINER_TS, Make<TsMuxer>},        {REMUXER_CONTAINER_TS_LARGE, Make<TsMuxer>},
    {REMUXER_CONTAINER_RTP, Make<RtpPacketizer>}, {REMUXER_CONTAINER_AVI, Make<AviMuxer>},
    {REMUXER_CONTAINER_ASF, Make<AsfMuxer>},
};

}  // namespace

std::unique_ptr<RemuxerMuxer> CreateMuxer(std::uint32_t target, std::uint32_t& code) {
    for (const MuxerRow& row : kMuxers)
        if (row.target == target) return row.make(target, code);
    code = kErrUnsupported;
    return nullptr;
}

}  // namespace streamconv
