// AES of the crypto library: its context, parameter kinds and operations.
#pragma once

#include <qorcrypt/QorCrypto.h>

#include "AesCore.h"

namespace cry {

struct AesContext;
using AesBlockFn = void (*)(const AesContext* ctx, bool decrypt, const std::uint8_t* in, std::uint8_t* out);

struct AesContext {
    std::uint32_t mode;        // CRY_SET_CFG_AES_ECB, _CBC or _OFB
    AesBlockFn block;          // AesCryptBlock; the modes call it through here
    std::uint32_t rounds;      // 10, 12 or 14; 0 until a key is set
    std::uint32_t* roundKeys;  // roundKeyWords below
    std::uint32_t roundKeyWords[68];
    AesTableView tables;  // into the table area that follows the context
};

// Takes the context and its table area from the persistent block: clears the context,
// generates the tables, installs the block function and sets ECB.
void AesTakeContext(AesContext* ctx, AesTables* tables);
std::uint32_t AesSetMode(AesContext* ctx, std::uint32_t kind);
std::uint32_t AesSetEncKey(AesContext* ctx, const std::uint8_t* key, std::int32_t length);
std::uint32_t AesSetDecKey(AesContext* ctx, const std::uint8_t* key, std::int32_t length);
std::uint32_t AesProcess(AesContext* ctx, bool decrypt, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out);

}  // namespace cry
