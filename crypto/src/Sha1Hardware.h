// The SHA-1 compression on the processor's SHA instructions. Callers check CrySha1Hardware()
// first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cry {

// Runs blocks 64-byte blocks into the five state words a to e.
void Sha1HardwareCompress(std::uint32_t* state, const std::uint8_t* data, std::size_t blocks);

}  // namespace cry
