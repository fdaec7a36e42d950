// SM2 and the curve arithmetic against OpenSSL: parameters, scalar multiples, ciphertexts and
// signatures crossing both ways.
#include "Sm2TestSupport.h"
#include "TestHex.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/obj_mac.h>
#include <openssl/param_build.h>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

// Turns a C free function into a deleter type. The function is a template argument, not a stored
// pointer, so the deleter has no state. unique_ptr does not call it for a null pointer, which lets
// the helpers below return empty handles on failure.
template <auto Free>
struct Deleter {
    template <class T>
    void operator()(T* p) const {
        Free(p);
    }
};
using Bn = std::unique_ptr<BIGNUM, Deleter<BN_free>>;
using BnCtx = std::unique_ptr<BN_CTX, Deleter<BN_CTX_free>>;
using Group = std::unique_ptr<EC_GROUP, Deleter<EC_GROUP_free>>;
using Point = std::unique_ptr<EC_POINT, Deleter<EC_POINT_free>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using KeyCtx = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX_free>>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX_free>>;

// The standard's customary 16-byte identity. It has to equal the one our side takes when a key is
// loaded without an identity, or the signatures would not cross.
const Bytes kDefaultId = {'1', '2', '3', '4', '5', '6', '7', '8', '1', '2', '3', '4', '5', '6', '7', '8'};

// Takes the low byte of each draw, so a fixed seed gives the same bytes on every run. The
// generator advances with each call; a call added earlier in a test changes all data after it.
Bytes RandomBytes(std::mt19937& rng, std::size_t n) {
    Bytes out(n);
    for (auto& b : out) b = static_cast<std::uint8_t>(rng());
    return out;
}

// Pads with zeros on the left to a fixed width, so values with leading zero bytes still compare
// equal to MpiBytes. The number must fit in width bytes.
Bytes BnBytes(const BIGNUM* b, int width) {
    Bytes out(static_cast<std::size_t>(width));
    BN_bn2binpad(b, out.data(), width);
    return out;
}

// 32 bytes is the width of the 256-bit field and order, matching the width given to BnBytes.
Bytes MpiBytes(const CRY_MPI& x) {
    Bytes out(32);
    MpiWriteBinary(&x, out.data(), out.size());
    return out;
}

// The peer's key as our two forms: a DER integer for d and 03 41 04 X Y for the point.
struct RawKey {
    Bytes privateDer;
    // 67 bytes in all: two header bytes and the 65 bytes of an uncompressed point.
    Bytes publicForm;
};

RawKey PeerRaw(EVP_PKEY* key) {
    BIGNUM* d = nullptr;
    EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_PRIV_KEY, &d);
    // OpenSSL allocates the BIGNUM because d was null on entry, so it belongs to this function;
    // the handle frees it on return.
    Bn owned(d);
    Bytes scalar(static_cast<std::size_t>(BN_num_bytes(d)));
    BN_bn2bin(d, scalar.data());
    RawKey raw;
    raw.privateDer = {0x02};
    // A set top bit would make the DER integer negative. A 32-byte scalar starting with 0x9A is
    // therefore written 02 21 00 9A and so on, 35 bytes in all, while one starting with 0x5A takes
    // 34.
    const bool top = !scalar.empty() && (scalar[0] & 0x80);
    raw.privateDer.push_back(static_cast<std::uint8_t>(scalar.size() + (top ? 1 : 0)));
    if (top) raw.privateDer.push_back(0);
    raw.privateDer.insert(raw.privateDer.end(), scalar.begin(), scalar.end());
    std::uint8_t point[65];
    std::size_t n = 0;
    EVP_PKEY_get_octet_string_param(key, OSSL_PKEY_PARAM_PUB_KEY, point, sizeof point, &n);
    // The length 0x41 covers just the point, and 04 follows at once, without the count of unused
    // bits that a standard BIT STRING puts first. PeerKey relies on this when it skips exactly two
    // bytes.
    raw.publicForm = {0x03, 0x41};
    raw.publicForm.insert(raw.publicForm.end(), point, point + n);
    return raw;
}

// A peer key from our forms; the private half is left out when privateScalar is empty.
Key PeerKey(const Bytes& privateScalar, const Bytes& publicForm) {
    OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
    // The builder keeps references to the number and the strings until OSSL_PARAM_BLD_to_param, so
    // d and publicForm have to live at least that long.
    Bn d(BN_bin2bn(privateScalar.data(), static_cast<int>(privateScalar.size()), nullptr));
    OSSL_PARAM_BLD_push_utf8_string(bld, OSSL_PKEY_PARAM_GROUP_NAME, "SM2", 0);
    OSSL_PARAM_BLD_push_octet_string(bld, OSSL_PKEY_PARAM_PUB_KEY, publicForm.data() + 2,
                                     publicForm.size() - 2);
    if (!privateScalar.empty()) OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_PRIV_KEY, d.get());
    OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(bld);
    KeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "SM2", nullptr));
    EVP_PKEY* key = nullptr;
    EVP_PKEY_fromdata_init(ctx.get());
    // The selection must agree with what was pushed: a key pair when there is a scalar, else the
    // public key alone. On failure key stays null and the caller gets an empty handle, which it
    // should test before use.
    EVP_PKEY_fromdata(ctx.get(), &key, privateScalar.empty() ? EVP_PKEY_PUBLIC_KEY : EVP_PKEY_KEYPAIR,
                      params);
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(bld);
    return Key(key);
}

// Skips tag and length, then the sign byte and any leading zeros: 02 21 00 9A gives a scalar
// starting at 9A. A zero integer would come out empty, which PeerKey takes to mean that there is
// no private half.
Bytes ScalarOfDer(const Bytes& der) {
    std::size_t skip = 2;
    while (skip < der.size() && der[skip] == 0) ++skip;
    return Bytes(der.begin() + static_cast<long>(skip), der.end());
}

// The first call only asks for a size, which is an upper limit: the DER integers in an SM2
// ciphertext vary in length. The second call sets n to the bytes written. An empty result means
// failure.
Bytes PeerEncrypt(EVP_PKEY* key, const Bytes& message) {
    KeyCtx ctx(EVP_PKEY_CTX_new(key, nullptr));
    std::size_t n = 0;
    if (EVP_PKEY_encrypt_init(ctx.get()) <= 0 ||
        EVP_PKEY_encrypt(ctx.get(), nullptr, &n, message.data(), message.size()) <= 0)
        return {};
    Bytes out(n);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &n, message.data(), message.size()) <= 0) return {};
    out.resize(n);
    return out;
}

bool PeerDecrypt(EVP_PKEY* key, const Bytes& cipher, Bytes* message) {
    KeyCtx ctx(EVP_PKEY_CTX_new(key, nullptr));
    std::size_t n = 0;
    if (EVP_PKEY_decrypt_init(ctx.get()) <= 0 ||
        EVP_PKEY_decrypt(ctx.get(), nullptr, &n, cipher.data(), cipher.size()) <= 0)
        return false;
    // From here the old content of message is gone, even when the decryption below fails.
    message->assign(n, 0);
    if (EVP_PKEY_decrypt(ctx.get(), message->data(), &n, cipher.data(), cipher.size()) <= 0) return false;
    message->resize(n);
    return true;
}

// Sign or verify with SM3 and an explicit distinguishing identity.
MdCtx PeerDigestContext(EVP_PKEY* key, const Bytes& id, bool sign) {
    MdCtx md(EVP_MD_CTX_new());
    // The identity goes into Z, which is hashed ahead of the message, so it has to be set on the
    // key context before the init call. That is why the context is made by hand here and not by
    // EVP_DigestSignInit.
    EVP_PKEY_CTX* pctx = EVP_PKEY_CTX_new(key, nullptr);
    EVP_PKEY_CTX_set1_id(pctx, id.data(), static_cast<int>(id.size()));
    // A context attached this way stays the property of the caller: freeing the digest context
    // does not free it. Users of the returned handle fetch it back and free it themselves.
    EVP_MD_CTX_set_pkey_ctx(md.get(), pctx);
    int rc = sign ? EVP_DigestSignInit(md.get(), nullptr, EVP_sm3(), nullptr, key)
                  : EVP_DigestVerifyInit(md.get(), nullptr, EVP_sm3(), nullptr, key);
    return rc == 1 ? std::move(md) : nullptr;
}

Bytes PeerSign(EVP_PKEY* key, const Bytes& id, const Bytes& message) {
    MdCtx md = PeerDigestContext(key, id, true);
    std::size_t n = 0;
    if (!md || EVP_DigestSign(md.get(), nullptr, &n, message.data(), message.size()) != 1) return {};
    Bytes out(n);
    if (EVP_DigestSign(md.get(), out.data(), &n, message.data(), message.size()) != 1) return {};
    // Done while md is still alive, since the pointer is reached through it.
    EVP_PKEY_CTX_free(EVP_MD_CTX_get_pkey_ctx(md.get()));
    // The size asked for first is the maximum, 72 bytes for two 33-byte integers with their
    // headers; a signature with shorter r or s uses less.
    out.resize(n);
    return out;
}

bool PeerVerify(EVP_PKEY* key, const Bytes& id, const Bytes& message, const Bytes& signature) {
    MdCtx md = PeerDigestContext(key, id, false);
    // An empty md stops the evaluation here, so a failed setup counts as a failed verification.
    bool ok = md && EVP_DigestVerify(md.get(), signature.data(), signature.size(), message.data(),
                                     message.size()) == 1;
    if (md) EVP_PKEY_CTX_free(EVP_MD_CTX_get_pkey_ctx(md.get()));
    return ok;
}

TEST(OracleSm2, CurveParametersEqualThePeers) {
    Sm2Fixture f;
    ASSERT_EQ(cry::Sm2LoadCurve(&f.ctx), 0);
    Group group(EC_GROUP_new_by_curve_name(NID_sm2));
    ASSERT_TRUE(group);
    Bn p(BN_new()), a(BN_new()), b(BN_new()), x(BN_new()), y(BN_new());
    ASSERT_EQ(EC_GROUP_get_curve(group.get(), p.get(), a.get(), b.get(), nullptr), 1);
    ASSERT_EQ(EC_POINT_get_affine_coordinates(group.get(), EC_GROUP_get0_generator(group.get()), x.get(),
                                              y.get(), nullptr),
              1);
    const cry::EcpGroup& c = f.ctx.curve;
    // The bytes are compared directly, so our curve has to hold its constants as plain integers,
    // not in Montgomery form.
    EXPECT_EQ(MpiBytes(c.p), BnBytes(p.get(), 32));
    EXPECT_EQ(MpiBytes(c.a), BnBytes(a.get(), 32));
    EXPECT_EQ(MpiBytes(c.b), BnBytes(b.get(), 32));
    EXPECT_EQ(MpiBytes(c.g.x), BnBytes(x.get(), 32));
    EXPECT_EQ(MpiBytes(c.g.y), BnBytes(y.get(), 32));
    EXPECT_EQ(MpiBytes(c.n), BnBytes(EC_GROUP_get0_order(group.get()), 32));
}

// Scalars at the edges of the comb (odd and even, top bits, next to N) and random ones, on the
// generator's table and on the stack table of another point.
TEST(OracleSm2, ScalarMultiplesEqualThePeers) {
    Sm2Fixture f;
    ASSERT_EQ(cry::Sm2LoadCurve(&f.ctx), 0);
    cry::EcpGroup& c = f.ctx.curve;
    Group group(EC_GROUP_new_by_curve_name(NID_sm2));
    const BIGNUM* order = EC_GROUP_get0_order(group.get());
    BnCtx bnctx(BN_CTX_new());
    // The fixed seed makes a failing scalar repeatable; the messages below also print it in hex.
    std::mt19937 rng(2104);
    std::vector<Bytes> scalars;
    // The curve's order N ends in 4123, so the last two values are N - 2... written in reverse: N
    // - 1, which gives the negative of G, and then N - 2, which is odd. The value starting with 80
    // is 2^255, a single top bit.
    for (const char* hex :
         {"01", "02", "03", "10", "8000000000000000000000000000000000000000000000000000000000000000",
          "FFFFFFFEFFFFFFFFFFFFFFFFFFFFFFFF7203DF6B21C6052B53BBF40939D54122",
          "FFFFFFFEFFFFFFFFFFFFFFFFFFFFFFFF7203DF6B21C6052B53BBF40939D54121"})
        scalars.push_back(FromHex(hex));
    for (int i = 0; i < 12; ++i) scalars.push_back(RandomBytes(rng, 32));

    // Another point: j G for a random j, affine.
    Bn j(BN_bin2bn(RandomBytes(rng, 32).data(), 32, nullptr));
    BN_mod(j.get(), j.get(), order, bnctx.get());
    Point base(EC_POINT_new(group.get()));
    // The function computes n G + m Q; with the last point and factor null only j G is left.
    EC_POINT_mul(group.get(), base.get(), j.get(), nullptr, nullptr, nullptr);
    Bn bx(BN_new()), by(BN_new());
    EC_POINT_get_affine_coordinates(group.get(), base.get(), bx.get(), by.get(), nullptr);
    cry::EcpPoint other;
    cry::EcpPointInit(&other);
    Bytes bxBytes = BnBytes(bx.get(), 32), byBytes = BnBytes(by.get(), 32);
    MpiReadBinary(&other.x, bxBytes.data(), 32);
    MpiReadBinary(&other.y, byBytes.data(), 32);
    // With z = 1 the Jacobian coordinates are the affine ones just read.
    MpiSetInt(&other.z, 1);

    // One work area from the context serves all the multiplications, so the loop also shows that
    // nothing left over from one call disturbs the next.
    const cry::EcpWork w = cry::Sm2Work(&f.ctx);
    for (const Bytes& s : scalars) {
        Bn k(BN_bin2bn(s.data(), static_cast<int>(s.size()), nullptr));
        // Random 32-byte strings can exceed N. Reducing them keeps the scalar in the range for our
        // multiplication and does not change the point, as N G is the point at infinity.
        if (BN_cmp(k.get(), order) >= 0) BN_mod(k.get(), k.get(), order, bnctx.get());
        Bytes kb = BnBytes(k.get(), 32);
        CRY_MPI m;
        MpiReadBinary(&m, kb.data(), kb.size());
        for (bool generator : {true, false}) {
            Point expected(EC_POINT_new(group.get()));
            if (generator)
                EC_POINT_mul(group.get(), expected.get(), k.get(), nullptr, nullptr, nullptr);
            else
                EC_POINT_mul(group.get(), expected.get(), nullptr, base.get(), k.get(), nullptr);
            Bn ex(BN_new()), ey(BN_new());
            // The point at infinity has no affine coordinates and fails here, so a scalar that is
            // 0 modulo N cannot be used in this list.
            ASSERT_EQ(
                EC_POINT_get_affine_coordinates(group.get(), expected.get(), ex.get(), ey.get(), nullptr), 1);
            cry::EcpPoint r;
            cry::EcpPointInit(&r);
            ASSERT_EQ(cry::EcpMul(&c, &r, &m, generator ? &c.g : &other, w), 0) << ToHex(kb);
            EXPECT_EQ(MpiBytes(r.x), BnBytes(ex.get(), 32)) << ToHex(kb) << (generator ? " G" : " P");
            EXPECT_EQ(MpiBytes(r.y), BnBytes(ey.get(), 32)) << ToHex(kb) << (generator ? " G" : " P");
            // The result must come back normalised; without z = 1 the x and y compared above would
            // not be the affine values.
            EXPECT_EQ(MpiCmpInt(&r.z, 1), 0);
        }
    }
}

// The parameter is the message length in bytes; it also seeds the generator, so each length has
// its own repeatable messages.
class OracleSm2Exchange : public ::testing::TestWithParam<std::size_t> {};

TEST_P(OracleSm2Exchange, CiphertextsCrossBothWays) {
    const std::size_t length = GetParam();
    std::mt19937 rng(static_cast<unsigned>(length));
    // The peer draws this key from its own random source, so it differs from run to run although
    // the messages do not. The printed ciphertext helps when a failure is rare.
    Key peer(EVP_PKEY_Q_keygen(nullptr, nullptr, "SM2"));
    ASSERT_TRUE(peer);
    RawKey raw = PeerRaw(peer.get());
    Sm2Fixture ours;
    ASSERT_TRUE(ours.Load(raw.privateDer, raw.publicForm));
    // Encryption takes a new random point each time, so repeated rounds meet different
    // coordinates, now and then with leading zeros that shorten the DER integers.
    for (int round = 0; round < 3; ++round) {
        const Bytes message = RandomBytes(rng, length);
        Bytes cipher, plain;
        ASSERT_EQ(ours.Encrypt(message, &cipher), CRY_OK);
        ASSERT_TRUE(PeerDecrypt(peer.get(), cipher, &plain)) << ToHex(cipher);
        EXPECT_EQ(plain, message);

        Bytes theirs = PeerEncrypt(peer.get(), message);
        ASSERT_FALSE(theirs.empty());
        ASSERT_EQ(ours.Decrypt(theirs, &plain), CRY_OK) << ToHex(theirs);
        EXPECT_EQ(plain, message);
    }
}

// Here the key travels the other way: ours generates it and the peer is built from our two forms.
TEST_P(OracleSm2Exchange, SignaturesCrossBothWaysWithTheDefaultIdentity) {
    const std::size_t length = GetParam();
    std::mt19937 rng(static_cast<unsigned>(length) + 7);
    Sm2Fixture ours;
    Bytes priv, pub;
    ASSERT_EQ(ours.Generate(&priv, &pub), CRY_OK);
    ASSERT_TRUE(ours.Load(priv, pub));  // identity length 0: the default identity
    Key peer = PeerKey(ScalarOfDer(priv), pub);
    ASSERT_TRUE(peer);
    for (int round = 0; round < 3; ++round) {
        const Bytes message = RandomBytes(rng, length);
        Bytes signature;
        ASSERT_EQ(ours.Sign(message, &signature), CRY_OK);
        EXPECT_TRUE(PeerVerify(peer.get(), kDefaultId, message, signature)) << ToHex(signature);
        Bytes theirs = PeerSign(peer.get(), kDefaultId, message);
        ASSERT_FALSE(theirs.empty());
        EXPECT_EQ(ours.Verify(theirs, message), 0u) << ToHex(theirs);
        Bytes altered = message;
        // Needs a message of at least one byte, which the smallest parameter supplies. One flipped
        // bit must turn the result from 0, a match, to 1.
        altered[0] ^= 1;
        EXPECT_EQ(ours.Verify(theirs, altered), 1u);
    }
}

// SM3 yields 32 bytes at a time for the key stream of the encryption: 1 uses part of a block, 32
// exactly one and 256 eight.
INSTANTIATE_TEST_SUITE_P(MessageLengths, OracleSm2Exchange, ::testing::Values(1, 32, 256));

// The identity is bound into Z: a 31-byte one crosses, and the default one no longer verifies.
TEST(OracleSm2, LongestIdentityCrosses) {
    Bytes id(31);
    for (std::size_t i = 0; i < id.size(); ++i) id[i] = static_cast<std::uint8_t>('A' + i);
    Sm2Fixture ours;
    Bytes priv, pub;
    ASSERT_EQ(ours.Generate(&priv, &pub), CRY_OK);
    ASSERT_TRUE(ours.Load(priv, pub, id));
    Key peer = PeerKey(ScalarOfDer(priv), pub);
    const Bytes message = {'a', 'b', 'c'};
    Bytes signature;
    ASSERT_EQ(ours.Sign(message, &signature), CRY_OK);
    EXPECT_TRUE(PeerVerify(peer.get(), id, message, signature));
    // Key, message and signature are the same as in the line before; only the identity differs, so
    // the refusal can come from nothing else.
    EXPECT_FALSE(PeerVerify(peer.get(), kDefaultId, message, signature));
    EXPECT_EQ(ours.Verify(PeerSign(peer.get(), id, message), message), 0u);
}

// Generated pairs: the peer accepts the point and finds it to be d G.
TEST(OracleSm2, GeneratedKeysPassThePeersCheck) {
    for (int i = 0; i < 4; ++i) {
        Sm2Fixture ours;
        Bytes priv, pub;
        ASSERT_EQ(ours.Generate(&priv, &pub), CRY_OK);
        ASSERT_EQ(pub.size(), 67u);
        // At most 2 header bytes, a sign byte and 32 bytes of scalar; leading zeros in the scalar
        // make it shorter.
        ASSERT_LE(priv.size(), 35u);
        EXPECT_EQ(priv[0], 0x02);
        EXPECT_EQ(priv[1], priv.size() - 2);
        Key pair = PeerKey(ScalarOfDer(priv), pub);
        ASSERT_TRUE(pair);
        KeyCtx check(EVP_PKEY_CTX_new(pair.get(), nullptr));
        EXPECT_EQ(EVP_PKEY_public_check(check.get()), 1);
        // The public check looks at the point alone; this one multiplies the generator by d and
        // compares, so it catches a valid point that belongs to another scalar.
        EXPECT_EQ(EVP_PKEY_pairwise_check(check.get()), 1);
    }
}

}  // namespace
