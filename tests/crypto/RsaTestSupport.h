// An RSA context with its own digest state and scratch areas, outside any library instance.
#pragma once

#include "MpiTestSupport.h"
#include "Rsa.h"

#include <qorcrypt/CryHash.h>

#include <memory>
#include <vector>

// Must stay where it was built: hash.context points at the state member of the same object, and a
// copied or moved fixture would still point into the old one.
struct RsaFixture {
    cry::RsaContext ctx;
    HashDescriptor hash{};
    // Declared with the SHA-512 type but used through hash.context for whichever digest an
    // operation names, so it has to be large enough for each of them.
    alignas(16) Sha512Context state;
    TestScratch scratch;

    explicit RsaFixture(MpiRandomFn random = SystemRandom) {
        hash.context = &state;
        cry::RsaTakeContext(&ctx, &hash, scratch.View(), random, nullptr);
    }

    std::uint32_t Process(std::uint32_t op, QORCRY_PROC_IN in, QORCRY_PROC_OUT& out) {
        return cry::RsaProcess(&ctx, op, in, out);
    }

    // Generates a key through the key-pair operation and keeps both DER forms.
    std::uint32_t Generate(std::uint32_t bits, std::vector<std::uint8_t>* pub,
                           std::vector<std::uint8_t>* priv) {
        // Well above the 150 and 620 bytes that a 1024-bit pair asks for, so the room check does
        // not get in the way of callers.
        pub->assign(1024, 0);
        priv->assign(2048, 0);
        QORCRY_PROC_IN in{};
        in.hashIdOrBits = bits;
        QORCRY_PROC_OUT out{};
        out.publicKey = pub->data();
        out.publicKeyCapacity = static_cast<std::int32_t>(pub->size());
        out.privateKey = priv->data();
        out.privateKeyCapacity = static_cast<std::int32_t>(priv->size());
        std::uint32_t rc = Process(CRY_PROC_RSA_KEY_PAIR, in, out);
        // out starts zeroed, so a call that fails before it reports lengths leaves both vectors
        // empty.
        pub->resize(out.publicKeyLength);
        priv->resize(out.privateKeyLength);
        return rc;
    }

    std::uint32_t Encrypt(std::uint32_t op, std::uint32_t hashId, const std::vector<std::uint8_t>& message,
                          std::vector<std::uint8_t>* cipher) {
        // The output is exactly one modulus long. Without a key the number has no value to
        // measure, so the capacity becomes 0 and the operation itself must refuse.
        cipher->assign(ctx.n.hasValue ? MpiByteLength(&ctx.n) : 0, 0);
        QORCRY_PROC_IN in{};
        // For an empty message data() may be null, so the operation can see a null pointer
        // together with length 0.
        in.data = message.data();
        in.dataLength = static_cast<std::int32_t>(message.size());
        in.hashIdOrBits = hashId;
        QORCRY_PROC_OUT out{};
        out.out = cipher->data();
        out.outCapacity = static_cast<std::int32_t>(cipher->size());
        return Process(op, in, out);
    }

    std::uint32_t Decrypt(std::uint32_t op, std::uint32_t hashId, const std::vector<std::uint8_t>& cipher,
                          std::vector<std::uint8_t>* message, std::int32_t capacity = 1024) {
        message->assign(static_cast<std::size_t>(capacity), 0);
        QORCRY_PROC_IN in{};
        in.data = cipher.data();
        in.dataLength = static_cast<std::int32_t>(cipher.size());
        in.hashIdOrBits = hashId;
        QORCRY_PROC_OUT out{};
        out.out = message->data();
        out.outCapacity = capacity;
        std::uint32_t rc = Process(op, in, out);
        // After a failure the caller gets an empty message, whatever the operation left in the
        // buffer.
        message->resize(rc == CRY_OK ? out.outLength : 0);
        return rc;
    }

    std::uint32_t Sign(std::uint32_t op, std::uint32_t hashId, const std::vector<std::uint8_t>& message,
                       std::vector<std::uint8_t>* signature) {
        // Signing has the same shape as encryption: the message goes in as data and one modulus
        // length comes out. Verify differs, with the signature in data and the message in its own
        // field.
        return Encrypt(op, hashId, message, signature);
    }

    // Result code and field 9 (0 valid, 1 not valid).
    std::pair<std::uint32_t, std::uint32_t> Verify(std::uint32_t op, std::uint32_t hashId,
                                                   const std::vector<std::uint8_t>& message,
                                                   const std::vector<std::uint8_t>& signature) {
        QORCRY_PROC_IN in{};
        in.data = signature.data();
        in.dataLength = static_cast<std::int32_t>(signature.size());
        in.message = message.data();
        in.messageLength = static_cast<std::int32_t>(message.size());
        in.hashIdOrBits = hashId;
        QORCRY_PROC_OUT out{};
        // 7 is neither of the two results, so a call that returns without setting the field can be
        // told from a verdict.
        out.verifyResult = 7;
        std::uint32_t rc = Process(op, in, out);
        return {rc, out.verifyResult};
    }
};
