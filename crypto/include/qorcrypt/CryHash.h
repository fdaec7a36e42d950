// The seven message digests: MD5, SHA-1, SHA-224, SHA-256, SHA-384, SHA-512 and SM3.
//
// Every digest runs init, update any number of times, then final; final leaves the context
// finished and init must run again before it is reused. The operations touch only the context
// they are given.
#pragma once

#include <cstddef>
#include <cstdint>

// Working context of one digest: total byte count (low word first), chaining state and the
// bytes of an unfinished block.
template <typename Word, std::size_t StateWords, std::size_t BlockBytes>
struct BlockHashContext {
    Word count[2];
    Word state[StateWords];
    std::uint8_t buffer[BlockBytes];
};

using Md5Context = BlockHashContext<std::uint32_t, 4, 64>;
using Sha1Context = BlockHashContext<std::uint32_t, 5, 64>;
using Sha256Context = BlockHashContext<std::uint32_t, 8, 64>;   // also SHA-224
using Sha512Context = BlockHashContext<std::uint64_t, 8, 128>;  // also SHA-384
using Sm3Context = BlockHashContext<std::uint32_t, 8, 64>;

void Md5Init(Md5Context* ctx);
void Md5Update(Md5Context* ctx, const void* data, std::size_t length);
void Md5Final(Md5Context* ctx, std::uint8_t* out);  // 16 bytes

void Sha1Init(Sha1Context* ctx);
void Sha1Update(Sha1Context* ctx, const void* data, std::size_t length);
void Sha1Final(Sha1Context* ctx, std::uint8_t* out);  // 20 bytes

// The SHA-256 core; short selects the SHA-224 initial values and a 28-byte result.
void Sha256Start(Sha256Context* ctx, bool isShort);
void Sha256Update(Sha256Context* ctx, const void* data, std::size_t length);
void Sha256Finish(Sha256Context* ctx, std::uint8_t* out, bool isShort);

// The SHA-512 core; short selects the SHA-384 initial values and a 48-byte result.
void Sha512Start(Sha512Context* ctx, bool isShort);
void Sha512Update(Sha512Context* ctx, const void* data, std::size_t length);
void Sha512Finish(Sha512Context* ctx, std::uint8_t* out, bool isShort);

void Sm3Init(Sm3Context* ctx);
void Sm3Update(Sm3Context* ctx, const void* data, std::size_t length);
void Sm3Final(Sm3Context* ctx, std::uint8_t* out);  // 32 bytes

// Digest traits for code that is generic over the hash (HMAC).
struct Md5Digest {
    using Context = Md5Context;
    static constexpr std::size_t kBlockBytes = 64;
    static constexpr std::size_t kDigestBytes = 16;
    static void Init(Context* c) { Md5Init(c); }
    static void Update(Context* c, const void* d, std::size_t n) { Md5Update(c, d, n); }
    static void Final(Context* c, std::uint8_t* out) { Md5Final(c, out); }
};

struct Sha256Digest {
    using Context = Sha256Context;
    static constexpr std::size_t kBlockBytes = 64;
    static constexpr std::size_t kDigestBytes = 32;
    static void Init(Context* c) { Sha256Start(c, false); }
    static void Update(Context* c, const void* d, std::size_t n) { Sha256Update(c, d, n); }
    static void Final(Context* c, std::uint8_t* out) { Sha256Finish(c, out, false); }
};

// One-shot SHA-256 written as 64 lower-case hexadecimal characters and a terminating zero.
void Sha256ToHex(const void* data, std::size_t length, char* out65);

// Lower-case hexadecimal text of bytes; out holds 2 * length + 1 characters.
void CryBytesToHex(const std::uint8_t* bytes, std::size_t length, char* out);
