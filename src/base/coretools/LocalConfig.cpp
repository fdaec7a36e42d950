/*
 * Gets the stored time out of a scrambled configuration file. The file is read whole into memory,
 * unscrambled in place with a key recovered from its own first word, checked against its length
 * and checksum words, and only then read for the time. The order matters: OpenLocalConfigImage
 * changes the buffer, and LocalConfigTime expects the plain bytes it leaves.
 */
#include "LocalConfig.h"

#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtFile.h>

#include <memory>
#include <new>

namespace {

constexpr std::uint32_t kMagic = 'X' | 'V' << 8 | 'R' << 16 | 'Q' << 24;  // "XVRQ" as a word
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kChecksumOffset = 4;
constexpr std::size_t kLengthOffset = 8;
constexpr std::size_t kWord = 4;
// The body's length word is 32 bits, so no valid file is larger.
constexpr std::uint64_t kMaxFileSize = std::uint64_t{0xFFFFFFFFu} + kHeaderSize;

// Owns the open handle, so each early return of the reader closes it; copying is barred because
// two owners would close it twice.
class CFile {
public:
    explicit CFile(ZRT_FILE_T file) : m_file(file) {}
    ~CFile() {
        if (m_file != ZRT_INVALID_FILE) ZRT_CloseFile(m_file);
    }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ZRT_FILE_T Get() const { return m_file; }

private:
    ZRT_FILE_T m_file;
};

std::uint32_t BodySum(std::span<const std::uint8_t> body) {
    std::uint32_t sum = 0;
    std::size_t i = 0;
    // Bytes 01 02 03 give 0x0201 + 0x03 = 0x0204; the sum wraps at 32 bits.
    for (; i + 1 < body.size(); i += 2) sum += zrt::LoadU16Le(&body[i]);
    if (i < body.size()) sum += body[i];
    return sum;
}

bool ReadAll(ZRT_FILE_T file, std::uint8_t* into, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        std::uint32_t got = 0;
        const std::size_t left = size - done;
        const auto piece = static_cast<std::uint32_t>(left < 0x40000000u ? left : 0x40000000u);
        // Zero bytes before size is reached means the file ended early; without this test the loop
        // would not end.
        if (ZRT_ReadFile(file, into + done, piece, &got) != 0 || got == 0) return false;
        done += got;
    }
    return true;
}

}  // namespace

std::uint32_t OpenLocalConfigImage(std::span<std::uint8_t> image) {
    if (image.size() < kHeaderSize) return DUZ_AZU_ERR_FILE_FORMAT;
    // The first word is the magic xored with the key, so xoring it with the magic gives the key
    // back. This must precede the loop, which overwrites that word and leaves a tail of 1 to 3
    // bytes as it is.
    const std::uint32_t key = zrt::LoadU32Le(image.data()) ^ kMagic;
    for (std::size_t i = 0; i + kWord <= image.size(); i += kWord)
        zrt::StoreU32Le(&image[i], zrt::LoadU32Le(&image[i]) ^ key);
    const std::uint32_t checksum = zrt::LoadU32Le(&image[kChecksumOffset]);
    const std::uint32_t length = zrt::LoadU32Le(&image[kLengthOffset]);
    // The sum is taken in 64 bits so that a length near 2^32 cannot wrap and match; a 112-byte
    // image needs a length of 100.
    if (zrt::LoadU32Le(image.data()) != kMagic || std::uint64_t{length} + kHeaderSize != image.size() ||
        BodySum(image.subspan(kHeaderSize)) != checksum)
        return DUZ_AZU_ERR_FILE_FORMAT;
    return 0;
}

std::uint32_t LocalConfigTime(std::span<const std::uint8_t> image, DateTime* out) {
    zrt::CZrtByteReader reader(image);
    std::uint32_t stored = 0;
    if (!reader.Seek(kLocalConfigTimeOffset) || !reader.U32Le(stored)) return DUZ_AZU_ERR_FILE_FORMAT;
    // The word is signed: 0xFFFFFFFF is -1, one second before 1970.
    if (TimeTToDateTime(static_cast<std::int32_t>(stored), out) != 0) return DUZ_AZU_ERR_FILE_FORMAT;
    return 0;
}

std::uint32_t ReadLocalConfigTime(const char* fileName, DateTime* out) {
    CFile file(ZRT_OpenReadFile(fileName));
    if (file.Get() == ZRT_INVALID_FILE) return DUZ_AZU_ERR_FILE_OPEN;
    ZRT_FILE_INFO_T info{};
    if (ZRT_GetFileInfo(file.Get(), &info) != 0) return DUZ_AZU_ERR_FILE_FORMAT;
    // Too short for the stored time, or too long for any length word: not such a file.
    if (info.qwSize < std::uint64_t{kLocalConfigTimeOffset} + kWord || info.qwSize > kMaxFileSize)
        return DUZ_AZU_ERR_FILE_FORMAT;
    const auto size = static_cast<std::size_t>(info.qwSize);
    // These differ only where size_t is too narrow for the file size and the cast has cut it.
    if (size != info.qwSize) return DUZ_AZU_ERR_RESOURCES;
    std::unique_ptr<std::uint8_t[]> image(new (std::nothrow) std::uint8_t[size]);
    if (!image) {
        SDK_LOG_ERR("GetLocalConfig alloc memory[%llu] failed", static_cast<unsigned long long>(size));
        return DUZ_AZU_ERR_RESOURCES;
    }
    if (!ReadAll(file.Get(), image.get(), size)) return DUZ_AZU_ERR_FILE_FORMAT;
    const std::span<std::uint8_t> bytes(image.get(), size);
    if (const std::uint32_t error = OpenLocalConfigImage(bytes)) return error;
    return LocalConfigTime(bytes, out);
}
