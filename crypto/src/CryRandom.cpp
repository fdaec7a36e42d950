/*
 * Maps the system generator's status to 0 or -1; the context goes unused.
 */
#include "CryRandom.h"

#include <zrt/ZrtRandom.h>

namespace cry {

int CryRandom(void*, std::uint8_t* buffer, std::size_t length) {
    return ZRT_RandomBytes(buffer, length) == ZRT_OK ? 0 : -1;
}

}  // namespace cry
