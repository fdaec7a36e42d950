/*
 * Expands AES keys and runs blocks through them, either by table lookups or by handing the run to
 * the processor's AES instructions. State and key words are little-endian, so the byte of row k
 * sits at bit 8k and both paths read the same schedule. Encryption uses the output of
 * AesExpandEncryptKey directly, whereas decryption needs that schedule passed through
 * AesExpandDecryptKey first.
 */
#include "AesCore.h"

#include "AesHardware.h"
#include "CryBytes.h"
#include "CryCpu.h"

namespace cry {
namespace {

// Round constants of the key expansion; entry 0 is unused.
constexpr std::uint8_t kRoundConstant[11] = {0x00, 0x01, 0x02, 0x04, 0x08, 0x10,
                                             0x20, 0x40, 0x80, 0x1B, 0x36};

constexpr std::uint8_t Rotl8(std::uint8_t v, unsigned n) {
    return static_cast<std::uint8_t>((v << n) | (v >> (8 - n)));
}

constexpr void GenerateTables(AesTables& t) {
    std::uint8_t power[256] = {};
    std::uint8_t logarithm[256] = {};
    std::uint8_t x = 1;
    // The powers of 3 return to 1 after 255 steps, so the last pass sets power[255] to 1 and
    // changes logarithm[1] from 0 to 255. Either value works, as exponents count modulo 255.
    for (int i = 0; i < 256; ++i) {
        power[i] = x;
        logarithm[x] = static_cast<std::uint8_t>(i);
        x = static_cast<std::uint8_t>(x ^ (x << 1) ^ ((x & 0x80) ? 0x1B : 0x00));  // x * 3
    }
    auto multiply = [&](std::uint8_t a, std::uint8_t b) -> std::uint8_t {
        if (!a || !b) return 0;
        // Adding logarithms multiplies: for 2 times 3 they are 25 and 1, and power[26] is 6. Zero
        // has no logarithm, hence the test before.
        return power[(logarithm[a] + logarithm[b]) % 255];
    };
    for (int i = 0; i < 256; ++i) {
        // The inverse of a is 3 to the power 255 - log a; zero has none and stays 0, so S[0] is
        // 0x63. For i = 1 the rotations combine to 0x1F, and XOR with 0x63 gives 0x7C.
        std::uint8_t inv = i ? power[255 - logarithm[i]] : 0;
        std::uint8_t s = static_cast<std::uint8_t>(inv ^ Rotl8(inv, 1) ^ Rotl8(inv, 2) ^ Rotl8(inv, 3) ^
                                                   Rotl8(inv, 4) ^ 0x63);
        t.sbox[i] = s;
        t.inverseSbox[s] = static_cast<std::uint8_t>(i);
    }
    for (int i = 0; i < 256; ++i) {
        std::uint8_t s = t.sbox[i];
        // For i = 0, s is 0x63, its double 0xC6 and its triple 0xA5, so f is 0xA56363C6.
        std::uint32_t f = std::uint32_t{multiply(s, 2)} | (std::uint32_t{s} << 8) | (std::uint32_t{s} << 16) |
                          (std::uint32_t{multiply(s, 3)} << 24);
        std::uint8_t v = t.inverseSbox[i];
        std::uint32_t d = std::uint32_t{multiply(v, 0x0E)} | (std::uint32_t{multiply(v, 0x09)} << 8) |
                          (std::uint32_t{multiply(v, 0x0D)} << 16) | (std::uint32_t{multiply(v, 0x0B)} << 24);
        for (int k = 0; k < 4; ++k) {
            t.forward[k][i] = Rotl32(f, 8 * k);
            t.inverse[k][i] = Rotl32(d, 8 * k);
        }
    }
}

constexpr AesTables MakeTables() {
    AesTables t{};
    GenerateTables(t);
    return t;
}

constexpr AesTables kTables = MakeTables();
static_assert(kTables.sbox[0] == 0x63 && kTables.sbox[0x53] == 0xED && kTables.inverseSbox[0x63] == 0);

inline std::uint32_t SubWord(const std::uint8_t* sbox, std::uint32_t w) {
    return std::uint32_t{sbox[w & 0xFF]} | (std::uint32_t{sbox[(w >> 8) & 0xFF]} << 8) |
           (std::uint32_t{sbox[(w >> 16) & 0xFF]} << 16) | (std::uint32_t{sbox[w >> 24]} << 24);
}

inline std::uint8_t Byte(std::uint32_t w, int n) {
    return static_cast<std::uint8_t>(w >> (8 * n));
}

}  // namespace

void AesGenTables(AesTables* tables) {
    GenerateTables(*tables);
}

AesTableView AesViewOf(const AesTables& t) {
    return AesTableView{t.sbox,
                        {t.forward[0], t.forward[1], t.forward[2], t.forward[3]},
                        t.inverseSbox,
                        {t.inverse[0], t.inverse[1], t.inverse[2], t.inverse[3]}};
}

const AesTableView& AesConstantTables() {
    // Built on first use; it holds addresses into kTables, which lives as long as the program.
    static const AesTableView view = AesViewOf(kTables);
    return view;
}

void AesExpandEncryptKey(const std::uint8_t* key, int keyWords, int rounds, std::uint32_t* w) {
    const int total = 4 * (rounds + 1);
    const bool hardware = CryAesHardware();
    auto subWord = [hardware](std::uint32_t v) {
        return hardware ? AesHardwareSubWord(v) : SubWord(kTables.sbox, v);
    };
    for (int i = 0; i < keyWords && i < total; ++i) w[i] = Load32Le(key + 4 * i);
    for (int i = keyWords; i < total; ++i) {
        std::uint32_t temp = w[i - 1];
        if (i % keyWords == 0) {
            // In a little-endian word, rotating right by 8 brings the second byte to the front,
            // and the constant lands on the first byte. With four key words, i = 4 takes constant
            // 0x01 and i = 40 takes 0x36.
            temp = subWord(Rotr32(temp, 8)) ^ kRoundConstant[i / keyWords];
        } else if (keyWords > 6 && i % keyWords == 4) {
            // Eight-word keys get an additional substitution halfway between the rotated ones, at
            // i = 12, 20 and so on.
            temp = subWord(temp);
        }
        w[i] = w[i - keyWords] ^ temp;
    }
}

// Reverses the order of the round keys and applies InverseMixColumns to the inner ones; the first
// and last stay as they are because no column mixing happens next to them. With 10 rounds, dec
// round 1 comes from enc round 9. The arrays must not overlap, since enc is still read after dec
// has been written.
void AesExpandDecryptKey(const AesTableView& t, const std::uint32_t* enc, int rounds, std::uint32_t* dec) {
    for (int j = 0; j < 4; ++j) {
        dec[j] = enc[4 * rounds + j];
        dec[4 * rounds + j] = enc[j];
    }
    if (CryAesHardware()) {
        for (int r = 1; r < rounds; ++r) AesHardwareInverseMix(enc + 4 * (rounds - r), dec + 4 * r);
        return;
    }
    for (int r = 1; r < rounds; ++r) {
        for (int j = 0; j < 4; ++j) {
            std::uint32_t w = enc[4 * (rounds - r) + j];
            // InverseMixColumns: the inverse tables undo the S-box that is applied first.
            dec[4 * r + j] = t.inverse[0][t.sbox[Byte(w, 0)]] ^ t.inverse[1][t.sbox[Byte(w, 1)]] ^
                             t.inverse[2][t.sbox[Byte(w, 2)]] ^ t.inverse[3][t.sbox[Byte(w, 3)]];
        }
    }
}

namespace {

// One column of a full round: four table lookups, one byte from each of four state words.
inline std::uint32_t Mix(const std::uint32_t* const* T, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                         std::uint32_t d) {
    return T[0][Byte(a, 0)] ^ T[1][Byte(b, 1)] ^ T[2][Byte(c, 2)] ^ T[3][Byte(d, 3)];
}

// One column of the last round: the S-box alone.
inline std::uint32_t Substitute(const std::uint8_t* S, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                                std::uint32_t d) {
    return std::uint32_t{S[Byte(a, 0)]} | (std::uint32_t{S[Byte(b, 1)]} << 8) |
           (std::uint32_t{S[Byte(c, 2)]} << 16) | (std::uint32_t{S[Byte(d, 3)]} << 24);
}

// ShiftRows takes row k of column j from column j + k; its inverse from column j - k.
template <bool kInverse>
void CryptBlock(const std::uint32_t* const* T, const std::uint8_t* S, const std::uint32_t* rk, int rounds,
                const std::uint8_t* in, std::uint8_t* out) {
    // The whole block is in s0 to s3 before anything is stored, which lets out be the same buffer
    // as in.
    std::uint32_t s0 = Load32Le(in) ^ rk[0];
    std::uint32_t s1 = Load32Le(in + 4) ^ rk[1];
    std::uint32_t s2 = Load32Le(in + 8) ^ rk[2];
    std::uint32_t s3 = Load32Le(in + 12) ^ rk[3];
    // Results go to t because each column needs words of the old state. Column 1, for example,
    // takes its row 3 byte from s0 when encrypting and from s2 when decrypting.
    auto step = [&](auto column, std::uint32_t* t) {
        if constexpr (kInverse) {
            t[0] = column(s0, s3, s2, s1);
            t[1] = column(s1, s0, s3, s2);
            t[2] = column(s2, s1, s0, s3);
            t[3] = column(s3, s2, s1, s0);
        } else {
            t[0] = column(s0, s1, s2, s3);
            t[1] = column(s1, s2, s3, s0);
            t[2] = column(s2, s3, s0, s1);
            t[3] = column(s3, s0, s1, s2);
        }
    };
    auto mix = [T](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        return Mix(T, a, b, c, d);
    };
    auto substitute = [S](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        return Substitute(S, a, b, c, d);
    };
    std::uint32_t t[4];
    // Runs rounds - 1 mixing rounds, so a count of 1 skips the loop and goes straight to the last
    // round.
    for (int r = 1; r < rounds; ++r) {
        rk += 4;
        step(mix, t);
        s0 = t[0] ^ rk[0];
        s1 = t[1] ^ rk[1];
        s2 = t[2] ^ rk[2];
        s3 = t[3] ^ rk[3];
    }
    rk += 4;
    step(substitute, t);
    for (int j = 0; j < 4; ++j) Store32Le(out + 4 * j, t[j] ^ rk[j]);
}

}  // namespace

void AesEncryptBlock(const AesTableView& t, const std::uint32_t* rk, int rounds, const std::uint8_t* in,
                     std::uint8_t* out) {
    // Goes through the run version so that the choice of path is made in one place.
    AesEncryptBlocks(t, rk, rounds, in, out, 1);
}

void AesDecryptBlock(const AesTableView& t, const std::uint32_t* rk, int rounds, const std::uint8_t* in,
                     std::uint8_t* out) {
    AesDecryptBlocks(t, rk, rounds, in, out, 1);
}

void AesEncryptBlocks(const AesTableView& t, const std::uint32_t* rk, int rounds, const std::uint8_t* in,
                      std::uint8_t* out, std::size_t blocks) {
    if (CryAesHardware()) {
        AesHardwareEncrypt(rk, rounds, in, out, blocks);
        return;
    }
    for (std::size_t i = 0; i < blocks; ++i)
        CryptBlock<false>(t.forward, t.sbox, rk, rounds, in + kAesBlockBytes * i, out + kAesBlockBytes * i);
}

void AesDecryptBlocks(const AesTableView& t, const std::uint32_t* rk, int rounds, const std::uint8_t* in,
                      std::uint8_t* out, std::size_t blocks) {
    // Either path expects rk from AesExpandDecryptKey, with its inner keys already mixed.
    if (CryAesHardware()) {
        AesHardwareDecrypt(rk, rounds, in, out, blocks);
        return;
    }
    for (std::size_t i = 0; i < blocks; ++i)
        CryptBlock<true>(t.inverse, t.inverseSbox, rk, rounds, in + kAesBlockBytes * i,
                         out + kAesBlockBytes * i);
}

}  // namespace cry
