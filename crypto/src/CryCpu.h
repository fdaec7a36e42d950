// The processor paths of the ciphers and digests: AES, SHA-1 and SHA-256 run on the processor's own
// instructions where it has them, on the portable code otherwise. The choice is made once, from
// the processor's feature bits; ZENT_CRYPTO_PORTABLE set to anything but "0" in the environment
// keeps the portable code throughout. Both paths give the same bytes.
#pragma once

namespace cry {

bool CryAesHardware();     // AES-NI with SSE2
bool CrySha256Hardware();  // the SHA extensions with SSSE3 and SSE4.1
bool CrySha1Hardware();    // the same extensions, which hold SHA-1's instructions too

// Tests compare the two paths in one process: true keeps the portable code from now on, false
// returns to what the processor and the environment allow.
void CryForcePortable(bool portable);

}  // namespace cry
