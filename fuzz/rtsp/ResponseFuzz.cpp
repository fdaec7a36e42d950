/*
 * Parses any bytes as an RTSP reply and, if that succeeds, runs the content, location, header and
 * parameter lookups on whatever headers came.
 */
#include "RtspLog.h"
#include "RtspResponseParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
void Quiet(int, const char*) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rtsp::SetRtspLogFunction(Quiet);
    std::string text(reinterpret_cast<const char*>(data), size);
    // Kept across inputs, so that Parse also runs on a parser still holding an earlier reply.
    static rtsp::CRtspResponseParser parser;
    if (!parser.Parse(text)) return 0;
    std::string_view view;
    parser.Content(view);
    parser.Location(view);
    parser.HeaderValue("Session", view);
    parser.GetParameterValueString("Transport", "ssrc", view);
    std::uint32_t low = 0, high = 0;
    parser.GetParameterValueMinMax("Transport", "server_port", low, high);
    long cseq = 0;
    parser.HeaderInteger("CSeq", cseq);
    return 0;
}
