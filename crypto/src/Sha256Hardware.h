// The SHA-256 compression on the processor's SHA instructions. Callers check
// CrySha256Hardware() first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cry {

// Runs blocks 64-byte blocks into the eight state words a to h.
void Sha256HardwareCompress(std::uint32_t* state, const std::uint8_t* data, std::size_t blocks);

}  // namespace cry
