// SM2 decryption with a fixed key pair. The first byte picks the output room and the mode: raw
// bytes as the ciphertext, or the rest encrypted first and then, on request, one byte altered,
// which takes the fuzzer past the curve check into the key stream and the integrity check.
// Nothing may be written past the room, a refused ciphertext leaves no plaintext behind, and an
// unaltered ciphertext must give its message back.
#include "Sm2.h"

#include <qorcrypt/CryHash.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t kGuard = 64;
constexpr std::uint8_t kGuardByte = 0xA5;
constexpr std::uint8_t kEncryptFirst = 0x80;
constexpr std::uint8_t kAlterOneByte = 0x40;
constexpr std::uint8_t kRoomMask = 0x3F;
// A DER integer in [1, n - 2].
constexpr std::uint8_t kPrivateKey[] = {
    0x02, 0x20, 0x39, 0x45, 0x20, 0x8F, 0x7B, 0x21, 0x44, 0xB1, 0x3F, 0x36, 0xE3, 0x8A, 0xC6, 0xD3, 0x9F,
    0x95, 0x88, 0x93, 0x93, 0x69, 0x28, 0x60, 0xB5, 0x1A, 0x42, 0xFB, 0x81, 0xEF, 0x4D, 0xF7, 0xC5, 0xB8};

// Reproducible runs: the per-message scalars come from a counter.
int CountingRandom(void* context, std::uint8_t* buffer, std::size_t length) {
    auto* counter = static_cast<std::uint32_t*>(context);
    for (std::size_t i = 0; i < length; ++i) buffer[i] = static_cast<std::uint8_t>((*counter)++ * 167u + i);
    return 0;
}

struct Fixture {
    cry::Sm2Context ctx;
    HashDescriptor hash{};
    alignas(16) Sm3Context state;
    CRY_MPI a[kScratchARecords], b[kScratchBRecords], c[kScratchCRecords];
    CRY_MPI products[cry::kEcpProductRecords];
    std::uint32_t counter = 0;

    Fixture() {
        hash.context = &state;
        cry::Sm2TakeContext(&ctx, &hash, CryScratch{a, b, c}, products, CountingRandom, &counter);
        cry::Sm2SetParam(&ctx, CRY_SET_CFG_SM2_PRIVATE_KEY, kPrivateKey, sizeof kPrivateKey);
        cry::EcpMul(&ctx.curve, &ctx.publicKey, &ctx.privateKey, &ctx.curve.g, cry::Sm2Work(&ctx));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 4096) return 0;
    static Fixture* f = new Fixture;
    f->counter = 0;
    const std::uint8_t mode = data[0];
    std::vector<std::uint8_t> cipher(data + 1, data + size);
    if (mode & kEncryptFirst) {
        cipher.assign(size + 160, 0);
        std::size_t written = 0;
        if (cry::Sm2Encrypt(&f->ctx, data + 1, size - 1, cipher.data(), cipher.size(), &written) != 0)
            __builtin_trap();
        cipher.resize(written);
        if (mode & kAlterOneByte)
            cipher[(std::size_t{data[1]} * 131u) % cipher.size()] ^=
                static_cast<std::uint8_t>(1u << (data[1] & 7));
    }
    const std::size_t capacity = (mode & kRoomMask) * std::size_t{64};
    auto room = std::make_unique<std::uint8_t[]>(capacity + kGuard);
    std::memset(room.get(), kGuardByte, capacity + kGuard);
    QORCRY_PROC_IN in{};
    in.data = cipher.data();
    in.dataLength = static_cast<std::int32_t>(cipher.size());
    QORCRY_PROC_OUT out{};
    out.out = room.get();
    out.outCapacity = static_cast<std::int32_t>(capacity);
    const std::uint32_t rc = cry::Sm2Process(&f->ctx, CRY_PROC_SM2_DECRYPT, in, out);
    for (std::size_t i = 0; i < kGuard; ++i) {
        if (room[capacity + i] != kGuardByte) __builtin_trap();
    }
    if (rc == CRY_OK) {
        if (out.outLength > capacity) __builtin_trap();
        if ((mode & kEncryptFirst) && !(mode & kAlterOneByte) &&
            std::memcmp(room.get(), data + 1, size - 1) != 0)
            __builtin_trap();
        return 0;
    }
    for (std::size_t i = 0; i < capacity; ++i) {
        if (room[i] != kGuardByte && room[i] != 0) __builtin_trap();
    }
    if ((mode & kEncryptFirst) && !(mode & kAlterOneByte) && rc != CRY_ERR_OUT_BUFFER) __builtin_trap();
    return 0;
}
