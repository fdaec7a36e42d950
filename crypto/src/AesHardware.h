// AES on the processor's AES instructions. The round keys are the words of the portable
// schedules (AesCore.h) as they lie in memory, so both paths share one key expansion; nothing
// here looks up a table. Callers check CryAesHardware() first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cry {

// Any round count from 1 to 14; in and out may be the same buffer.
void AesHardwareEncrypt(const std::uint32_t* roundKeys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                        std::size_t blocks);
void AesHardwareDecrypt(const std::uint32_t* roundKeys, int rounds, const std::uint8_t* in, std::uint8_t* out,
                        std::size_t blocks);

// SubWord of the key expansion.
std::uint32_t AesHardwareSubWord(std::uint32_t word);
// InverseMixColumns of one round key of four words.
void AesHardwareInverseMix(const std::uint32_t* in, std::uint32_t* out);

}  // namespace cry
