// One record that lets the crypto library drive any of its digests by id.
#pragma once

#include <qorcrypt/CryHash.h>
#include <qorcrypt/QorCrypto.h>  // the digest ids CRY_HASH_*

constexpr std::uint32_t kCryHashIdLast = CRY_HASH_SM3;

using HashInitFn = void (*)(void* context);
using HashUpdateFn = void (*)(void* context, const void* data, std::size_t length);
using HashFinalFn = void (*)(void* context, std::uint8_t* out);

// The context belongs to the user of the record; a describe operation leaves it alone.
struct HashDescriptor {
    void* context;
    std::uint32_t digestLength;
    HashInitFn init;
    HashUpdateFn update;
    HashFinalFn final;
};

void Md5Describe(HashDescriptor* desc);
void Sha1Describe(HashDescriptor* desc);
void Sha224Describe(HashDescriptor* desc);
void Sha256Describe(HashDescriptor* desc);
void Sha384Describe(HashDescriptor* desc);
void Sha512Describe(HashDescriptor* desc);
void Sm3Describe(HashDescriptor* desc);

// Fills desc for a digest id; an unknown id leaves it unchanged and returns false.
bool HashDescribe(std::uint32_t id, HashDescriptor* desc);

// Bytes of the largest working context among the digests, for callers that reserve room.
constexpr std::size_t kHashContextMaxBytes = sizeof(Sha512Context);
