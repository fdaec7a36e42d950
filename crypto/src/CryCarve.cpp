// Creation order of the pieces of an instance and what creation initialises in each.
#include <cstring>

#include "CryAes.h"
#include "CryInstance.h"
#include "CryRandom.h"
#include "CrySm4.h"
#include "Rsa.h"
#include "Sm2.h"

namespace cry {
namespace {

// Any one of these flags makes CryCarve take the shared hash descriptor and its state.
constexpr std::uint32_t kHashFlags = CRY_ALG_SHA | CRY_ALG_MD5 | CRY_ALG_SM3;

// The room of the largest enabled digest state.
std::size_t HashStateBytes(std::uint32_t flags) {
    // One state area serves every enabled digest, so the order of these tests matters: the first
    // match must be large enough for the digests below it.
    if (flags & CRY_ALG_SHA) return sizeof(Sha512Context);
    if (flags & CRY_ALG_SM3) return sizeof(Sm3Context);
    return sizeof(Md5Context);
}

}  // namespace

// Dependencies are added before the mask test, so SM2 alone becomes SM2 and SM3. The output is
// written only on success.
std::uint32_t CryCheckFlags(std::uint32_t requested, std::uint32_t* normalised) {
    std::uint32_t flags = requested;
    if (flags & CRY_ALG_RSA) flags |= CRY_ALG_SHA;
    if (flags & CRY_ALG_SM2) flags |= CRY_ALG_SM3;
    if (flags & ~kCryBuiltInMask) return CRY_ERR_ALG_DISABLED;
    *normalised = flags;
    return CRY_OK;
}

// Measuring and creating walk the same Take calls, which keeps the reported sizes equal to what
// creation uses; a new piece must therefore be taken whether or not create is set. With create
// set, both blocks must already have the measured sizes, because the first pieces are written as
// soon as they are taken.
bool CryCarve(std::uint32_t flags, CryCarver& persistent, CryCarver& scratch, bool create,
              CryInstance** instance) {
    // Taken first, so that the instance lies at the start of the block. Clearing it leaves a null
    // pointer for each algorithm that is not enabled.
    auto* self = persistent.Take<CryInstance>();
    if (create) {
        std::memset(self, 0, sizeof(*self));
        self->flags = flags;
    }
    CryScratch areas{};
    // RSA and SM2 share these three areas, so they are taken once even when both are enabled.
    if (flags & (CRY_ALG_RSA | CRY_ALG_SM2)) {
        areas.a = scratch.Take<CRY_MPI>(kScratchARecords);
        areas.b = scratch.Take<CRY_MPI>(kScratchBRecords);
        areas.c = scratch.Take<CRY_MPI>(kScratchCRecords);
        if (create) {
            self->scratchA = areas.a;
            self->scratchB = areas.b;
            self->scratchC = areas.c;
        }
    }
    if (flags & CRY_ALG_AES) {
        auto* aes = persistent.Take<AesContext>();
        auto* tables = persistent.Take<AesTables>();
        if (create) {
            AesTakeContext(aes, tables);
            self->aes = aes;
        }
    }
    // Must come before RSA and SM2, which are handed self->hash. The cleared descriptor has a null
    // init, which CryHashUpdate and CryHashFinal read as no digest selected.
    if (flags & kHashFlags) {
        auto* hash = persistent.Take<HashDescriptor>();
        void* state = persistent.Take(HashStateBytes(flags), alignof(Sha512Context));
        if (create) {
            std::memset(hash, 0, sizeof(*hash));
            hash->context = state;
            self->hash = hash;
        }
    }
    if (flags & CRY_ALG_RSA) {
        auto* rsa = persistent.Take<RsaContext>();
        if (create && !persistent.Failed()) {
            RsaTakeContext(rsa, self->hash, areas, CryRandom, nullptr);
            self->rsa = rsa;
        }
    }
    if (flags & CRY_ALG_SM2) {
        auto* sm2 = persistent.Take<Sm2Context>();
        // Only SM2 needs this extra scratch piece, on top of the shared areas.
        auto* products = scratch.Take<CRY_MPI>(kEcpProductRecords);
        if (create && !persistent.Failed() && !scratch.Failed()) {
            Sm2TakeContext(sm2, self->hash, areas, products, CryRandom, nullptr);
            self->sm2 = sm2;
        }
    }
    if (flags & CRY_ALG_SM4) {
        auto* sm4 = persistent.Take<Sm4Context>();
        if (create) {
            Sm4TakeContext(sm4);
            self->sm4 = sm4;
        }
    }
    if (instance) *instance = self;
    return !persistent.Failed() && !scratch.Failed();
}

}  // namespace cry
