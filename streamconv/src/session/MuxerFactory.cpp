#include "common/RemuxerCodes.h"
#include "session/RemuxerFactories.h"

namespace streamconv {

std::unique_ptr<RemuxerMuxer> CreateMuxer(std::uint32_t /*target*/, std::uint32_t& code) {
    // Each multiplexer adds its row here as it is built.
    code = kErrUnsupported;
    return nullptr;
}

}  // namespace streamconv
