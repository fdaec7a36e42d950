// The digest operations of the crypto library on its shared hash context.
#pragma once

#include <qorcrypt/HashDescriptor.h>
#include <qorcrypt/QorCrypto.h>

namespace cry {

// Whether the instance's flags allow a digest id; CRY_ERR_PARAM_VALUE above the last id.
std::uint32_t CryCheckHashId(std::uint32_t flags, std::uint32_t id);
// Fills the hash context for an id (an unknown id leaves it as it was).
void CryHashSelect(HashDescriptor* hash, std::uint32_t id);

std::uint32_t CryHashInit(std::uint32_t flags, HashDescriptor* hash, const QORCRY_PROC_IN& in);
std::uint32_t CryHashUpdate(HashDescriptor* hash, const QORCRY_PROC_IN& in);
std::uint32_t CryHashFinal(HashDescriptor* hash, QORCRY_PROC_OUT& out);

}  // namespace cry
