// Key loading of both DER forms, then one private and one public operation on what loaded.
#include "Rsa.h"

#include <qorcrypt/CryHash.h>

#include <cstring>
#include <memory>

namespace {

int FixedRandom(void*, std::uint8_t* buffer, std::size_t length) {
    std::memset(buffer, 0x5B, length);
    return 0;
}

struct Fixture {
    cry::RsaContext ctx;
    HashDescriptor hash{};
    alignas(16) Sha512Context state;
    CRY_MPI a[kScratchARecords], b[kScratchBRecords], c[kScratchCRecords];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    auto f = std::make_unique<Fixture>();
    f->hash.context = &f->state;
    cry::RsaTakeContext(&f->ctx, &f->hash, CryScratch{f->a, f->b, f->c}, FixedRandom, nullptr);
    const auto length = static_cast<std::int32_t>(size);
    std::uint8_t block[1024] = {};
    std::uint8_t out[1024];
    QORCRY_PROC_IN in{};
    in.data = block;
    QORCRY_PROC_OUT result{};
    result.out = out;
    result.outCapacity = sizeof out;
    if (cry::RsaSetParam(&f->ctx, CRY_SET_CFG_RSA_PRIVATE_KEY, data, length) == CRY_OK &&
        cry::RsaCheckPrivateKey(&f->ctx) == 0 && MpiBitLength(&f->ctx.n) <= 2048) {
        in.dataLength = static_cast<std::int32_t>(MpiByteLength(&f->ctx.n));
        cry::RsaProcess(&f->ctx, CRY_PROC_RSA_V15_DECRYPT, in, result);
    }
    if (cry::RsaSetParam(&f->ctx, CRY_SET_CFG_RSA_PUBLIC_KEY, data, length) == CRY_OK) {
        in.dataLength = 3;
        cry::RsaProcess(&f->ctx, CRY_PROC_RSA_V15_ENCRYPT, in, result);
    }
    return 0;
}
