#include "RemoteControl.h"

#include <GlobalCtrl.h>
#include <OneShot.h>
#include <PackHeader.h>
#include <RemoteControlMaps.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtByteOrder.h>
#include <zrt/ZrtFile.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace control {

namespace {

constexpr std::uint32_t kCmdTargetFile = 0x113028;
constexpr std::size_t kTargetKeyAt = 4;
constexpr std::size_t kTargetKeySize = 110;
constexpr std::size_t kKeyOffsetAt = 114;
constexpr std::size_t kKeyLengthAt = 115;
constexpr std::size_t kMaxDirectory = 260;
constexpr std::size_t kMaxKey = 18;
// Where the key lies in the header when the device gives no place (mode 0).
constexpr std::size_t kFixedKeyAt = 44;

enum KeyMode : std::uint8_t { kFixedKey = 0, kPlacedKey = 1 };

void MapTargetReply(FieldMap& w, TargetReply& h) {
    w.Bytes(0, h.bytes);
}

}  // namespace

constexpr FieldMapping<TargetReply> kTargetReplyMap{"target-reply", kTargetReplySize, kNoLengthWord,
                                                    MapTargetReply};
const CommandRow<TargetReply> kFindTarget{.command = kCmdTargetFile,
                                          .lead = OneShotLead::ChannelWord,
                                          .reply = &kTargetReplyMap,
                                          .exactReply = true};

bool ReadTargetReply(std::span<const std::uint8_t> b, TargetKey& target) {
    if (b.size() != kTargetReplySize || zrt::LoadU16Be(b.data()) != kTargetReplySize)
        return Fail(DUZ_AZU_ERR_VERSION);
    const auto* key = b.data() + kTargetKeyAt;
    const auto* end = std::find(key, key + kTargetKeySize, std::uint8_t{0});
    if (end == key + kTargetKeySize) return Fail(DUZ_AZU_ERR_VERSION);
    target.key.assign(key, end);
    target.mode = b[2];
    if (target.mode == kFixedKey) {
        target.at = kFixedKeyAt;
        target.length = kMaxKey;
    } else if (target.mode == kPlacedKey) {
        target.at = b[kKeyOffsetAt];
        target.length = b[kKeyLengthAt];
        if (target.length > kMaxKey || target.at + target.length > kPackHeaderBytes)
            return Fail(DUZ_AZU_ERR_VERSION);
    }
    return true;
}

std::string KeyInHeader(const std::array<std::uint8_t, kPackHeaderBytes>& header, const TargetKey& target) {
    std::array<std::uint8_t, kPackHeaderBytes> plain{};
    PackHeaderDescramble(header.data(), plain.data(), static_cast<std::int32_t>(plain.size()));
    const auto* field = plain.data() + target.at;
    return std::string(field, std::find(field, field + target.length, std::uint8_t{0}));
}

namespace {

// The key the file's header carries, or nothing when it cannot be read whole.
bool HeaderKey(const std::string& path, const TargetKey& target, std::string& key) {
    const ZRT_FILE_T file = ZRT_OpenReadFile(path.c_str());
    if (file == ZRT_INVALID_FILE) return false;
    std::array<std::uint8_t, kPackHeaderBytes> header{};
    std::uint32_t done = 0;
    const bool read =
        ZRT_ReadFile(file, header.data(), kPackHeaderBytes, &done) == ZRT_OK && done == kPackHeaderBytes;
    ZRT_CloseFile(file);
    if (!read) return false;
    key = KeyInHeader(header, target);
    return true;
}

struct DirCloser {
    void operator()(ZRT_DIR_T* dir) const { ZRT_CloseDir(dir); }
};

}  // namespace

bool RemoteControl(const UserView& user, std::uint32_t command, void* input, std::uint32_t size) {
    RemoteControlBlock block{.sdkCommand = command, .sdkSize = size};
    const std::int32_t found = RemoteControlLookup(block);
    if (found == -1) return false;
    if (found != 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    // The table names the device command; the converted record, if any, goes as it stands.
    const CommandRow<> row{.command = block.deviceCommand, .sendsCallBytes = true};
    if (size == 0 || block.deviceSize == 0) {
        SDK_LOG_DBG("Remote control dwCommToDVR[%#x] dwDVRReturn[%d]  dwoutBufSize[%d]", block.deviceCommand,
                    0, block.sdkSize);
        return RunCommand(row, user, CommandCall<NoRecord>{});
    }
    if (input == nullptr || size < block.sdkSize) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::unique_ptr<std::uint8_t[]> device(new (std::nothrow) std::uint8_t[block.deviceSize]());
    if (!device) {
        SDK_LOG_ERR("RemoteControl alloc memory failed");
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    ConfigCall call;
    call.user = &user;
    call.sdkCommand = command;
    call.direction = kDirectionSet;
    call.device = std::span(device.get(), block.deviceSize);
    call.sdk = std::span(static_cast<std::uint8_t*>(input), block.sdkSize);
    if (!RemoteControlConvert(call)) return false;
    SDK_LOG_DBG("Remote control dwCommToDVR[%#x] dwDVRReturn[%d]  dwoutBufSize[%d]", block.deviceCommand, 0,
                block.sdkSize);
    return RunCommand(row, user, CommandCall<NoRecord>{.bytes = call.device});
}

bool FindTargetFile(const UserView& user, std::uint32_t channel, const char* directory, char* output,
                    std::uint32_t size) {
    if (!directory || !output || std::strlen(directory) > kMaxDirectory) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::memset(output, 0, size);
    const std::unique_ptr<ZRT_DIR_T, DirCloser> listing(ZRT_OpenDir(directory));
    if (!listing) return Fail(DUZ_AZU_ERR_PATH);
    TargetReply reply;
    if (!RunCommand(kFindTarget, user, channel, &reply)) return false;
    TargetKey target;
    if (!ReadTargetReply(reply.bytes, target)) return false;
    const std::string base = directory;
    ZRT_DIR_ENTRY_T entry;
    while (ZRT_ReadDir(listing.get(), &entry) == ZRT_OK) {
        if (std::strcmp(entry.szName, ".") == 0 || std::strcmp(entry.szName, "..") == 0) continue;
        const std::string path = ZRT_JoinPath(base, entry.szName);
        std::string key;
        if (!HeaderKey(path, target, key) || key != target.key) continue;
        if (size <= path.size()) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
        std::memcpy(output, path.c_str(), path.size() + 1);
        return true;
    }
    return Fail(DUZ_AZU_ERR_NO_MATCHING_FILE);
}

}  // namespace control
