// The protocol utilities' self-contained RSA key-pair generator with fixed-size key records.
#pragma once

#include <cstdint>

struct RsaKeyRequest {
    std::uint32_t bits;       // modulus bits, 508 to 1024
    std::int32_t useFermat4;  // above 0: public exponent 65537, otherwise 3
};

// Every number is big-endian and right-aligned in its field, with leading zero bytes.
struct RsaPublicKeyRecord {
    std::uint16_t bits;
    std::uint8_t modulus[128];
    std::uint8_t exponent[128];
};
static_assert(sizeof(RsaPublicKeyRecord) == 258);

struct RsaPrivateKeyRecord {
    std::uint16_t bits;
    std::uint8_t modulus[128];
    std::uint8_t publicExponent[128];
    std::uint8_t exponent[128];
    std::uint8_t prime[2][64];          // p > q
    std::uint8_t primeExponent[2][64];  // d mod (p - 1), d mod (q - 1)
    std::uint8_t coefficient[64];       // q^-1 mod p
};
static_assert(sizeof(RsaPrivateKeyRecord) == 706);

// 0, or -1 when the request is out of range, the system random source fails or no prime is found.
// The random pool is seeded from the system generator for each call and wiped afterwards.
int ENCRYPT_GenerateRsaKeyPair(RsaPublicKeyRecord* publicKey, RsaPrivateKeyRecord* privateKey,
                               const RsaKeyRequest* request);
