// An SM2 context with its own digest state and scratch, outside any library instance, and the
// record plumbing of its kinds and operations.
#pragma once

#include "MpiTestSupport.h"
#include "Sm2.h"

#include <qorcrypt/CryHash.h>

#include <cstring>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Drives Sm2SetParam and Sm2Process directly on a context whose working memory sits in the same
// object. Parameters go in through Set or Load, then the operations run, each call building zeroed
// in and out records that point at the caller's vectors. The digest descriptor holds the address
// of a sibling member, so a fixture must not be copied: the copy's descriptor would still point at
// the source's state.
struct Sm2Fixture {
    cry::Sm2Context ctx;
    HashDescriptor hash{};
    alignas(16) Sm3Context state;
    TestScratch scratch;
    CRY_MPI products[cry::kEcpProductRecords];

    explicit Sm2Fixture(MpiRandomFn random = SystemRandom) {
        hash.context = &state;
        cry::Sm2TakeContext(&ctx, &hash, scratch.View(), products, random, nullptr);
    }

    std::uint32_t Set(std::uint32_t kind, const Bytes& data) {
        return cry::Sm2SetParam(&ctx, kind, data.data(), static_cast<std::int32_t>(data.size()));
    }

    // Private key DER and the 67-byte public form from the key-pair operation.
    std::uint32_t Generate(Bytes* priv, Bytes* pub) {
        priv->assign(64, 0);
        pub->assign(96, 0);
        QORCRY_PROC_IN in{};
        QORCRY_PROC_OUT out{};
        out.privateKey = priv->data();
        out.privateKeyCapacity = static_cast<std::int32_t>(priv->size());
        out.publicKey = pub->data();
        out.publicKeyCapacity = static_cast<std::int32_t>(pub->size());
        std::uint32_t rc = cry::Sm2Process(&ctx, CRY_PROC_SM2_KEY_PAIR, in, out);
        // Both vectors shrink from capacity to the reported length, so pub goes from 96 bytes to
        // 67. A failure that writes no lengths leaves them empty, because out starts zeroed.
        priv->resize(out.privateKeyLength);
        pub->resize(out.publicKeyLength);
        return rc;
    }

    // Kinds 12, 13 and 14 in the order the user digest needs.
    bool Load(const Bytes& priv, const Bytes& pub, const Bytes& id = {}) {
        // An empty vector may have a null data pointer; this byte gives an empty ID a real address
        // with length 0.
        std::uint8_t none = 0;
        // An empty priv skips the private key, for a context with the public half alone. The chain
        // stops at the first kind refused.
        return (priv.empty() || Set(CRY_SET_CFG_SM2_PRIVATE_KEY, priv) == CRY_OK) &&
               Set(CRY_SET_CFG_SM2_PUBLIC_KEY, pub) == CRY_OK &&
               cry::Sm2SetParam(&ctx, CRY_SET_CFG_SM2_USER_ID, id.empty() ? &none : id.data(),
                                static_cast<std::int32_t>(id.size())) == CRY_OK;
    }

    // Runs an operation that writes output field 0; result gets outLength bytes.
    std::uint32_t Run(std::uint32_t op, const Bytes& data, Bytes* result, std::int32_t capacity) {
        // A negative capacity gives an empty buffer here but still reaches the operation
        // unchanged, so a test can try it.
        result->assign(static_cast<std::size_t>(capacity > 0 ? capacity : 0), 0);
        QORCRY_PROC_IN in{};
        in.data = data.data();
        in.dataLength = static_cast<std::int32_t>(data.size());
        QORCRY_PROC_OUT out{};
        out.out = result->data();
        out.outCapacity = capacity;
        // A success that left the length unwritten would show as a huge size, not as a believable
        // 0.
        out.outLength = 0xFFFFFFFFu;
        std::uint32_t rc = cry::Sm2Process(&ctx, op, in, out);
        if (rc == CRY_OK) result->resize(out.outLength);
        return rc;
    }
    std::uint32_t Encrypt(const Bytes& message, Bytes* cipher) {
        return Run(CRY_PROC_SM2_ENCRYPT, message, cipher, static_cast<std::int32_t>(message.size()) + 160);
    }
    std::uint32_t Decrypt(const Bytes& cipher, Bytes* message) {
        return Run(CRY_PROC_SM2_DECRYPT, cipher, message, static_cast<std::int32_t>(cipher.size()));
    }
    std::uint32_t Sign(const Bytes& message, Bytes* signature) {
        return Run(CRY_PROC_SM2_SIGN, message, signature, 72);
    }
    // 0 valid, 1 not valid; anything else is the operation's error.
    std::uint32_t Verify(const Bytes& signature, const Bytes& message) {
        // Verification takes two inputs and answers in verifyResult, so it cannot go through Run.
        QORCRY_PROC_IN in{};
        in.data = signature.data();
        in.dataLength = static_cast<std::int32_t>(signature.size());
        in.message = message.data();
        in.messageLength = static_cast<std::int32_t>(message.size());
        QORCRY_PROC_OUT out{};
        // 7 is neither verdict, so a result never written cannot pass for valid.
        out.verifyResult = 7;
        std::uint32_t rc = cry::Sm2Process(&ctx, CRY_PROC_SM2_VERIFY, in, out);
        return rc == CRY_OK ? out.verifyResult : rc;
    }
};
