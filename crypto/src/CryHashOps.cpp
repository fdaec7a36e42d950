/*
 * Runs one digest at a time through the function pointers of a shared descriptor: init selects the
 * digest and starts its context, update feeds it, and final writes the result. Selecting another
 * digest reuses the same descriptor and context, so an unfinished one is lost.
 */
#include "CryHashOps.h"

namespace cry {

std::uint32_t CryCheckHashId(std::uint32_t flags, std::uint32_t id) {
    if (id > kCryHashIdLast) return CRY_ERR_PARAM_VALUE;
    // Every id in range other than MD5 and SM3 depends on the SHA flag.
    std::uint32_t needed = id == CRY_HASH_MD5 ? CRY_ALG_MD5 : id == CRY_HASH_SM3 ? CRY_ALG_SM3 : CRY_ALG_SHA;
    return (flags & needed) ? CRY_OK : CRY_ERR_ALG_DISABLED;
}

void CryHashSelect(HashDescriptor* hash, std::uint32_t id) {
    HashDescribe(id, hash);
}

std::uint32_t CryHashInit(std::uint32_t flags, HashDescriptor* hash, const QORCRY_PROC_IN& in) {
    std::uint32_t id = in.hashIdOrBits;
    // Checked before the selection, so a refused id leaves the current digest untouched.
    std::uint32_t allowed = CryCheckHashId(flags, id);
    if (allowed != CRY_OK) return allowed;
    CryHashSelect(hash, id);
    hash->init(hash->context);
    return CRY_OK;
}

// Update and final before any selection would run on a context no digest has started.
std::uint32_t CryHashUpdate(HashDescriptor* hash, const QORCRY_PROC_IN& in) {
    if (!hash->init) return CRY_ERR_FAIL;
    if (in.dataLength < 0) return CRY_ERR_DATA_LENGTH;
    // An empty update may pass null data.
    if (in.dataLength > 0 && !in.data) return CRY_ERR_NULL_POINTER;
    hash->update(hash->context, in.data, static_cast<std::size_t>(in.dataLength));
    return CRY_OK;
}

std::uint32_t CryHashFinal(HashDescriptor* hash, QORCRY_PROC_OUT& out) {
    if (!hash->init) return CRY_ERR_FAIL;
    // Capacity is tested before the pointer, so a null buffer with too little capacity reports
    // CRY_ERR_OUT_BUFFER. outLength is set only on success.
    if (out.outCapacity < static_cast<std::int32_t>(hash->digestLength)) return CRY_ERR_OUT_BUFFER;
    if (!out.out) return CRY_ERR_NULL_POINTER;
    hash->final(hash->context, out.out);
    out.outLength = hash->digestLength;
    return CRY_OK;
}

}  // namespace cry
