/*
 * Decrypts H.264 and H.265 frames in place by walking from one long start code to the next and
 * passing parts of each NAL unit to DecryptRange. The round count also selects the coverage: the
 * reduced count reaches the first block and, for some H.264 types, the rest, while other counts
 * take the whole unit up to the range limit. SetKey has to come first, since without a key the
 * ranges are left as they are.
 */
#include "aes/PayloadCipher.h"

#include <qorcrypt/CryWipe.h>
#include <qorcrypt/ProtocolCiphers.h>

#include <algorithm>
#include <cstring>

namespace streamconv {

namespace {

constexpr std::size_t kBlock = 16;
constexpr std::size_t kStartCode = 4;
constexpr std::size_t kH265NalHeader = 2;
constexpr std::size_t kH265MinFullUnit = 6;
constexpr std::uint32_t kNalSlice = 1, kNalIdr = 5;

}  // namespace

std::size_t NextLongStartCode(std::span<const std::uint8_t> b, std::size_t from) {
    for (std::size_t i = from; i + 4 <= b.size(); ++i)
        if (b[i] == 0 && b[i + 1] == 0 && b[i + 2] == 0 && b[i + 3] == 1) return i;
    return b.size();
}

// The old key is wiped first, so a null key or zero bits leaves the cipher without one. 256 bits
// would give 32 bytes and is cut to 16.
void PayloadCipher::SetKey(const std::uint8_t* key, std::uint32_t bits) {
    Clear();
    if (!key || bits == 0) return;
    std::size_t n = std::min<std::size_t>(bits / 8, kCipherKeyBytes);
    std::memcpy(m_key, key, n);
    m_hasKey = true;
}

void PayloadCipher::Clear() {
    CryWipe(m_key, sizeof(m_key));
    m_hasKey = false;
}

void PayloadCipher::DecryptRange(std::span<std::uint8_t> range, std::uint32_t rounds) const {
    if (!m_hasKey || range.data() == nullptr) return;
    // Rounds down to whole blocks: 100 bytes give 96, 5000 give 4096, and under 16 give none.
    std::size_t whole = std::min(range.size(), kDecryptLimit) / kBlock * kBlock;
    if (whole == 0) return;
    std::uint32_t written = 0;
    ENCRYPT_AesEcbDecryptRounds(range.data(), std::int32_t(whole), range.data(), std::int32_t(whole),
                                &written, m_key, std::int32_t(rounds));
}

void PayloadCipher::DecryptH264Frame(std::span<std::uint8_t> frame, std::uint32_t rounds) const {
    std::size_t at = NextLongStartCode(frame, 0);
    while (at < frame.size()) {
        std::size_t begin = at + kStartCode;
        // Found before anything is decrypted, so the walk does not depend on bytes that the
        // decryption changes.
        std::size_t end = NextLongStartCode(frame, begin);
        std::span<std::uint8_t> nal = frame.subspan(begin, end - begin);
        if (rounds != kRoundsReduced) {
            DecryptRange(nal, rounds);
        } else {
            // The reduced form covers 16 bytes from the NAL start even where the NAL is shorter.
            DecryptRange(frame.subspan(begin, std::min(frame.size() - begin, kBlock)), rounds);
            // Read after the first block is decrypted, because the NAL header byte lies inside
            // that block.
            std::uint32_t type = nal.empty() ? 0 : nal[0] & 31;
            if (nal.size() > kBlock && type != kNalSlice && type != kNalIdr)
                DecryptRange(nal.subspan(kBlock), rounds);
        }
        at = end;
    }
}

void PayloadCipher::DecryptH265Frame(std::span<std::uint8_t> frame, std::uint32_t rounds) const {
    std::size_t at = NextLongStartCode(frame, 0);
    while (at < frame.size()) {
        std::size_t begin = at + kStartCode;
        std::size_t end = NextLongStartCode(frame, begin);
        std::span<std::uint8_t> nal = frame.subspan(begin, end - begin);
        if (nal.size() > kH265NalHeader) {
            // The two header bytes stay as they are, and blocks are counted from the byte after
            // them.
            std::span<std::uint8_t> body = nal.subspan(kH265NalHeader);
            if (rounds == kRoundsReduced)
                DecryptRange(body.first(std::min(body.size(), kBlock)), rounds);
            else if (nal.size() >= kH265MinFullUnit)
                DecryptRange(body, rounds);
        }
        at = end;
    }
}

}  // namespace streamconv
