// The one AES core (FIPS-197) of the tree, with any round count from 1 to 14: table-driven,
// or on the processor's AES instructions where it has them (the same bytes either way). The
// crypto library's block cipher, the command-link cipher and the stream decryption all run on
// it; callers with shortened ciphers pass their own round count.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cry {

constexpr int kAesBlockBytes = 16;
constexpr int kAesMaxRounds = 14;
constexpr int kAesMaxRoundKeyWords = 4 * (kAesMaxRounds + 1);

// S-box, the four combined SubBytes-MixColumns tables, and their inverses. Forward table 0
// entry i holds 2s, s, s, 3s from the lowest byte up for s = S[i]; inverse table 0 holds
// 0x0E, 0x09, 0x0D, 0x0B times the inverse S-box value; tables 1 to 3 are table 0 rotated
// left by 8, 16 and 24 bits.
struct AesTables {
    std::uint8_t sbox[256];
    std::uint32_t forward[4][256];
    std::uint8_t inverseSbox[256];
    std::uint32_t inverse[4][256];
};

// The addresses of the ten tables, wherever they live.
struct AesTableView {
    const std::uint8_t* sbox;
    const std::uint32_t* forward[4];
    const std::uint8_t* inverseSbox;
    const std::uint32_t* inverse[4];
};

// Computes the tables from powers and logarithms in GF(2^8) with generator 3.
void AesGenTables(AesTables* tables);
AesTableView AesViewOf(const AesTables& tables);

// The tables computed once at compile time, shared read-only by every caller.
const AesTableView& AesConstantTables();

// Key expansion for a key of keyWords 32-bit words (4, 6 or 8) into 4 * (rounds + 1) words.
// The caller keeps rounds within the table of round constants: up to 10 for 4 key words,
// 12 for 6 and 14 for 8.
void AesExpandEncryptKey(const std::uint8_t* key, int keyWords, int rounds, std::uint32_t* roundKeys);

// The decryption schedule of the equivalent inverse cipher from an encryption schedule.
void AesExpandDecryptKey(const AesTableView& t, const std::uint32_t* encryptKeys, int rounds,
                         std::uint32_t* decryptKeys);

// One block, or a run of whole blocks (in and out the same buffer or apart). Where the
// processor has AES instructions these run on them and the tables go unread.
void AesEncryptBlock(const AesTableView& t, const std::uint32_t* roundKeys, int rounds,
                     const std::uint8_t* in, std::uint8_t* out);
void AesDecryptBlock(const AesTableView& t, const std::uint32_t* roundKeys, int rounds,
                     const std::uint8_t* in, std::uint8_t* out);
void AesEncryptBlocks(const AesTableView& t, const std::uint32_t* roundKeys, int rounds,
                      const std::uint8_t* in, std::uint8_t* out, std::size_t blocks);
void AesDecryptBlocks(const AesTableView& t, const std::uint32_t* roundKeys, int rounds,
                      const std::uint8_t* in, std::uint8_t* out, std::size_t blocks);

}  // namespace cry
