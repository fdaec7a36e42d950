// Random pieces of an upload link through the frame readers of the audio and file uploads: a
// frame is read only within the piece, and gives a state the upload knows.
#include <FileUpload.h>
#include <LinkSession.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly the piece's size, so that a read past it is caught.
    const std::vector<std::uint8_t> piece(data, data + size);
    const auto length = static_cast<std::uint32_t>(piece.size());
    TaskFrame frame;
    const bool split = SplitTaskFrame(piece.data(), length, frame);
    if (split != (length >= kTaskFrameHead)) std::abort();
    if (split && (frame.payload.data() != piece.data() + kTaskFrameHead ||
                  frame.payload.size() != length - kTaskFrameHead))
        std::abort();
    std::int32_t state = -100;
    if (ReadFileUploadFrame(piece.data(), length, state) != split) std::abort();
    if (!split) return 0;
    switch (state) {
    case DUZ_AZU_UPLOAD_FINISHED:
    case DUZ_AZU_UPLOAD_RUNNING:
    case DUZ_AZU_UPLOAD_FAILED:
    case DUZ_AZU_UPLOAD_INQUEST_ERROR:
    case DUZ_AZU_UPLOAD_NO_SPACE:
    case DUZ_AZU_UPLOAD_INQUEST_ERROR_TOO:
        return 0;
    default:
        std::abort();
    }
}
