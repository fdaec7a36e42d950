// Steps of the self-contained key-pair generator, for its tests.
#pragma once

#include <qorcrypt/RsaKeyPair.h>

#include "Mpi.h"
#include "RandomPool.h"

constexpr int kRsaPrimeSearchExhausted = 1025;
constexpr int kRsaModulusSizeRefused = 1031;

// 0, kRsaModulusSizeRefused, or an error of the prime search or the pool.
int RsaGenerateKeys(RsaPublicKeyRecord* publicKey, RsaPrivateKeyRecord* privateKey,
                    const RsaKeyRequest& request, RandomPool* pool);
// Trial division by the odd primes up to 8191, then Fermat's test to base 2.
bool RsaProbablePrime(const CRY_MPI* a, const CryScratch& s);
