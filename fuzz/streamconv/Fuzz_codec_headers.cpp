/*
 * Tries one input as a video frame in several codecs: the first byte picks the codec for
 * GetVideoFramePara, and both unit classifiers get the same frame whatever that codec is.
 */
#include "codec_headers/CodecHeaders.h"
#include "common/RemuxerCodes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static constexpr std::uint32_t kCodecs[] = {streamconv::kVideoPrivate, streamconv::kVideoMpeg4Visual,
                                                streamconv::kVideoMjpeg,   streamconv::kVideoH265,
                                                streamconv::kVideoSvac,    streamconv::kVideoH264};
    // Empty when the input is a single byte.
    std::span<const std::uint8_t> frame(data + 1, size - 1);
    streamconv::VideoFramePara para;
    streamconv::GetVideoFramePara(kCodecs[data[0] % 6], frame, para);
    streamconv::ClassifyH264Nal(frame);
    streamconv::ClassifyMpeg4VisualUnit(frame);
    return 0;
}
