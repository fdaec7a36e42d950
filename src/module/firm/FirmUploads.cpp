#include "FirmUploads.h"

#include <ContentUpload.h>
#include <GlobalCtrl.h>
#include <PacedSender.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtFile.h>

#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace firm {
namespace {

constexpr std::uint32_t kCmdSetOemConfig = 0x121005;
constexpr std::uint32_t kCmdUploadTriggerAudio = 0x121015;
constexpr std::size_t kMaxAudioPath = 260;
constexpr std::size_t kAudioNameField = 32;
constexpr std::size_t kAudioRequest = 4 + kAudioNameField;
constexpr std::size_t kLengthWord = 4;

// A zeroed buffer of size bytes; false with 41 when there is no memory for it.
bool Allocate(std::vector<std::uint8_t>& buffer, std::size_t size) {
    try {
        buffer.assign(size, 0);
    } catch (const std::bad_alloc&) {
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    return true;
}

}  // namespace

bool SetOemConfig(const UserView& user, const void* data, std::uint32_t length) {
    if (!data) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (length > kMaxOemConfig) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    std::vector<std::uint8_t> content;
    if (!Allocate(content, kLengthWord + length)) return false;
    // The length word counts the data only.
    zrt::StoreU32Be(content.data(), length);
    if (length != 0) std::memcpy(content.data() + kLengthWord, data, length);
    ContentUpload upload;
    upload.command = kCmdSetOemConfig;
    upload.content = content;
    return RunContentUpload(user, upload);
}

bool UploadTriggerAudio(const UserView& user, std::uint32_t index, const char* path) {
    if (!path) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::string_view text(path, strnlen(path, kMaxAudioPath + 1));
    if (text.size() > kMaxAudioPath) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::size_t cut = ZRT_LastPathSeparator(text);
    if (cut == std::string_view::npos) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::string_view name = text.substr(cut + 1).substr(0, kAudioNameField);

    std::vector<std::uint8_t> content;
    {
        CPacedFile file;
        if (!file.Open(path)) return Fail(DUZ_AZU_ERR_FILE_OPEN);
        const std::uint64_t size = file.Length();
        if (size == 0) return Fail(DUZ_AZU_ERR_FILE_FORMAT);
        if (size > kMaxTriggerAudio) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
        const auto length = static_cast<std::uint32_t>(size);
        if (!Allocate(content, kLengthWord + length)) return false;
        std::uint32_t got = 0;
        if (!file.Read(content.data() + kLengthWord, length, got) || got != length)
            return Fail(DUZ_AZU_ERR_FILE_OPEN);
        // The length word counts itself.
        zrt::StoreU32Be(content.data(), length + kLengthWord);
    }
    std::uint8_t request[kAudioRequest] = {};
    zrt::StoreU32Be(request, index);
    std::memcpy(request + 4, name.data(), name.size());
    ContentUpload upload;
    upload.command = kCmdUploadTriggerAudio;
    upload.request = request;
    upload.content = content;
    upload.openError = DUZ_AZU_ERR_CONNECT;
    return RunContentUpload(user, upload);
}

}  // namespace firm
