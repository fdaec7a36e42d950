// What the library's two block ciphers share: the checks of an encrypt or decrypt request and
// the run of the chosen mode over the request's data.
#pragma once

#include <qorcrypt/QorCrypto.h>

#include "BlockModes.h"

namespace cry {

enum class BlockMode { kEcb, kCbc, kOfb, kUnset };

// Length (a multiple of 16, not negative), then capacity, then the buffers.
inline std::uint32_t CheckBlockRequest(const QORCRY_PROC_IN& in, const QORCRY_PROC_OUT& out) {
    if (in.dataLength < 0 || (in.dataLength & 0x0F) != 0) return CRY_ERR_DATA_LENGTH;
    if (out.outCapacity < in.dataLength) return CRY_ERR_OUT_BUFFER;
    if (in.dataLength > 0 && (!in.data || !out.out)) return CRY_ERR_NULL_POINTER;
    return CRY_OK;
}

// Runs a checked request; encrypt and decrypt each transform one block (in, out).
template <class EncryptFn, class DecryptFn>
void RunBlockMode(BlockMode mode, bool decrypt, EncryptFn&& encrypt, DecryptFn&& decrypt_block,
                  const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out) {
    std::size_t blocks = static_cast<std::size_t>(in.dataLength) / kBlockBytes;
    if (blocks == 0) return;
    switch (mode) {
    case BlockMode::kEcb:
        if (decrypt) {
            CryptEcb(decrypt_block, in.data, out.out, blocks);
        } else {
            CryptEcb(encrypt, in.data, out.out, blocks);
        }
        break;
    case BlockMode::kCbc:
        if (decrypt) {
            DecryptCbc(decrypt_block, in.iv, in.data, out.out, blocks);
        } else {
            EncryptCbc(encrypt, in.iv, in.data, out.out, blocks);
        }
        break;
    case BlockMode::kOfb:
        CryptOfb(encrypt, in.iv, in.data, out.out, blocks);
        break;
    case BlockMode::kUnset:
        break;
    }
}

}  // namespace cry
