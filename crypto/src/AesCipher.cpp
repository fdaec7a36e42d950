/*
 * Holds the round keys for one AES direction and passes blocks on to the shared core. ExpandKey
 * has to succeed before a block call, and its forDecryption flag must match the calls that follow,
 * since both kinds of schedule go into the same array. A later ExpandKey replaces the earlier
 * schedule.
 */
#include "AesCipher.h"

#include "CryBytes.h"

namespace cry {

AesCipher::~AesCipher() {
    Wipe(m_roundKeys, sizeof(m_roundKeys));
}

bool AesCipher::ExpandKey(const std::uint8_t* key16, int rounds, bool forDecryption) {
    if (rounds < 1 || rounds > kAesCipherMaxRounds) return false;
    m_rounds = rounds;
    if (!forDecryption) {
        AesExpandEncryptKey(key16, 4, rounds, m_roundKeys);
        return true;
    }
    // The encryption schedule needs an array of its own because the derivation reads it back to
    // front while writing the result.
    std::uint32_t work[4 * (kAesCipherMaxRounds + 1)];
    AesExpandEncryptKey(key16, 4, rounds, work);
    AesExpandDecryptKey(AesConstantTables(), work, rounds, m_roundKeys);
    Wipe(work, sizeof(work));
    return true;
}

void AesCipher::EncryptBlock(std::uint8_t* block) const {
    AesEncryptBlock(AesConstantTables(), m_roundKeys, m_rounds, block, block);
}

void AesCipher::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    AesDecryptBlock(AesConstantTables(), m_roundKeys, m_rounds, in, out);
}

void AesCipher::EncryptBlocks(const std::uint8_t* in, std::uint8_t* out, std::size_t blocks) const {
    AesEncryptBlocks(AesConstantTables(), m_roundKeys, m_rounds, in, out, blocks);
}

void AesCipher::DecryptBlocks(const std::uint8_t* in, std::uint8_t* out, std::size_t blocks) const {
    AesDecryptBlocks(AesConstantTables(), m_roundKeys, m_rounds, in, out, blocks);
}

}  // namespace cry
