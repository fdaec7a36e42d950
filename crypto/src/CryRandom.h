// The library's one source of random bytes: the operating system's secure generator.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cry {

// 0 when length bytes were filled; -1 when the system generator failed or gave fewer. There
// is no fallback: the operation that asked fails.
int CryRandom(void* context, std::uint8_t* buffer, std::size_t length);

}  // namespace cry
