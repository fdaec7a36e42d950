#include "ConfigFile.h"

#include "ReplyFile.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtFile.h>

#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace control {

namespace {

constexpr std::uint32_t kCmdGetConfigFile = 0x20A00;
constexpr std::uint32_t kCmdSetConfigFile = 0x20A01;
constexpr std::uint32_t kCmdRestoreConfig = 0x30700;
constexpr std::uint32_t kCmdRestoreConfigOther = 0x30701;
constexpr std::uint32_t kCmdSaveConfig = 0x30800;

bool FetchConfig(const UserView& user, DeviceReply& reply) {
    return RunCommand(kGetConfigFile, user, CommandCall<NoRecord>{.wholeReply = &reply});
}

bool CopyInto(const DeviceReply& reply, char* buffer, std::uint32_t size) {
    if (reply.body.size() > size) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    if (!reply.body.empty()) std::memcpy(buffer, reply.body.data(), reply.body.size());
    return true;
}

// The whole file: 35 when it cannot be opened or read whole, 39 when it is empty or too long
// to announce in a u32, 41 without memory.
bool ReadWholeFile(const char* fileName, std::vector<std::uint8_t>& out) {
    const ZRT_FILE_T file = ZRT_OpenReadFile(fileName);
    if (file == ZRT_INVALID_FILE) return Fail(DUZ_AZU_ERR_FILE_OPEN);
    struct Closer {
        ZRT_FILE_T file;
        ~Closer() { ZRT_CloseFile(file); }
    } closer{file};
    ZRT_FILE_INFO_T info{};
    if (ZRT_GetFileInfo(file, &info) != 0) return Fail(DUZ_AZU_ERR_FILE_OPEN);
    if (info.qwSize == 0 || info.qwSize > std::numeric_limits<std::uint32_t>::max())
        return Fail(DUZ_AZU_ERR_FILE_FORMAT);
    try {
        out.resize(static_cast<std::size_t>(info.qwSize));
    } catch (const std::bad_alloc&) {
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    std::uint32_t done = 0;
    if (ZRT_ReadFile(file, out.data(), static_cast<std::uint32_t>(out.size()), &done) != 0 ||
        done != out.size())
        return Fail(DUZ_AZU_ERR_FILE_OPEN);
    return true;
}

}  // namespace

const CommandRow<> kGetConfigFile{.command = kCmdGetConfigFile};
const CommandRow<> kRestoreConfig{.command = kCmdRestoreConfig};
const CommandRow<> kRestoreConfigOther{.command = kCmdRestoreConfigOther};
const CommandRow<> kSaveConfig{.command = kCmdSaveConfig};

bool GetConfigFile(const UserView& user, const char* fileName) {
    if (!fileName) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!FetchConfig(user, reply)) return false;
    return WriteReplyToFile(reply, fileName);
}

bool GetConfigFileV30(const UserView& user, char* buffer, std::uint32_t size, DWORD* returned) {
    if (!returned || (buffer == nullptr) != (size == 0)) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!FetchConfig(user, reply)) return false;
    if (buffer && !CopyInto(reply, buffer, size)) return false;
    *returned = static_cast<DWORD>(reply.body.size());
    return true;
}

bool GetConfigFileEx(const UserView& user, char* buffer, std::uint32_t size) {
    if (!buffer) return Fail(DUZ_AZU_ERR_PARAMETER);
    DeviceReply reply;
    if (!FetchConfig(user, reply)) return false;
    return CopyInto(reply, buffer, size);
}

bool SetConfigFile(const UserView& user, const char* fileName) {
    if (!fileName) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::vector<std::uint8_t> data;
    if (!ReadWholeFile(fileName, data)) return false;
    return ConfigFileCommandToDvr(user.id, kCmdSetConfigFile, data.data(),
                                  static_cast<std::uint32_t>(data.size())) == 0;
}

bool SetConfigFileEx(const UserView& user, const char* buffer, std::uint32_t size) {
    if (!buffer || size == 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    return ConfigFileCommandToDvr(user.id, kCmdSetConfigFile, buffer, size) == 0;
}

bool RestoreConfigMode(const UserView& user, std::uint32_t mode) {
    if (mode > 1) return Fail(DUZ_AZU_ERR_PARAMETER);
    return RunCommand(mode == 0 ? kRestoreConfig : kRestoreConfigOther, user, 0,
                      static_cast<NoRecord*>(nullptr));
}

}  // namespace control
