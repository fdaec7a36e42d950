// SM4 of the crypto library: its context, parameter kinds and operations.
#pragma once

#include <qorcrypt/QorCrypto.h>

#include "Sm4Core.h"

namespace cry {

struct Sm4Context {
    std::uint32_t mode;   // CRY_SET_CFG_SM4_ECB, _CBC or _OFB; 0 until one is set
    std::uint32_t keyed;  // 1 once round keys are set
    std::uint32_t roundKeys[kSm4RoundKeys];
};

// Takes the context: cleared, so that mode and key read as unset.
void Sm4TakeContext(Sm4Context* ctx);
std::uint32_t Sm4SetMode(Sm4Context* ctx, std::uint32_t kind);
std::uint32_t Sm4SetEncKey(Sm4Context* ctx, const std::uint8_t* key, std::int32_t length);
std::uint32_t Sm4SetDecKey(Sm4Context* ctx, const std::uint8_t* key, std::int32_t length);
std::uint32_t Sm4Process(Sm4Context* ctx, bool decrypt, const QORCRY_PROC_IN& in, QORCRY_PROC_OUT& out);

}  // namespace cry
