#include "FirmArchive.h"

#include <GlobalCtrl.h>
#include <NetVODEngine.h>
#include <SearchEngine.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <cstring>
#include <vector>

namespace firm {

namespace {

constexpr std::size_t kPathField = 260;
constexpr std::size_t kArchiveRequest = 4 + kPathField;
constexpr std::size_t kMaxPlayPath = kPathField - 1;
// The smart file search's condition as the engine sends it: the first 100 bytes are built
// here, the rest is zero.
constexpr std::size_t kSmartRequest = 6208;
constexpr std::size_t kSmartStart = 32;
constexpr std::size_t kSmartStop = 56;
constexpr std::size_t kSmartArea = 80;
constexpr std::size_t kSmartLast = 96;

// Appends words big-endian at the writer's place.
class WordWriter {
public:
    WordWriter(std::vector<std::uint8_t>& out, std::size_t at) : m_out(out), m_at(at) {}
    WordWriter& Put(std::uint32_t word) {
        zrt::StoreU32Be(m_out.data() + m_at, word);
        m_at += 4;
        return *this;
    }
    WordWriter& Put(const DUZ_AZU_TIME& t) {
        return Put(t.dwYear).Put(t.dwMonth).Put(t.dwDay).Put(t.dwHour).Put(t.dwMinute).Put(t.dwSecond);
    }

private:
    std::vector<std::uint8_t>& m_out;
    std::size_t m_at;
};

}  // namespace

int FindArchiveFiles(const UserView& user, LONG archiveDevice, const char* path, std::int32_t* handle) {
    if (!path) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::size_t length = strnlen(path, kPathField + 1);
    if (length > kPathField) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    std::vector<std::uint8_t> request(kArchiveRequest, 0);
    WordWriter(request, 0).Put(static_cast<std::uint32_t>(archiveDevice));
    std::memcpy(request.data() + 4, path, length);
    return CNetSearchEngine::StartSearch(user, kSearchFile, kCmdFindArchive, std::move(request), handle);
}

int FindMetadata(const UserView& user, const DUZ_AZU_TIME* start, const DUZ_AZU_TIME* stop, DWORD channel,
                 std::int32_t* handle) {
    if (!start || !stop) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    std::vector<std::uint8_t> request(kMetaRequestSize, 0);
    WordWriter(request, 0).Put(channel).Put(*start).Put(*stop);
    return CNetSearchEngine::StartSearch(user, kSearchMeta, kCmdFindMeta, std::move(request), handle);
}

int FindSmartFiles(const UserView& user, DWORD first, DWORD second, const DUZ_AZU_TIME* start,
                   const DUZ_AZU_TIME* stop, const DUZ_AZU_SMART_AREA* area, DWORD last,
                   std::int32_t* handle) {
    if (!start || !stop || !area) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    std::vector<std::uint8_t> request(kSmartRequest, 0);
    WordWriter(request, 0).Put(first).Put(second);
    WordWriter(request, kSmartStart).Put(*start);
    WordWriter(request, kSmartStop).Put(*stop);
    // The area's words in the order the device reads them: first, second, third, fourth.
    WordWriter(request, kSmartArea)
        .Put(area->dwWord[0])
        .Put(area->dwWord[1])
        .Put(area->dwWord[2])
        .Put(area->dwWord[3]);
    WordWriter(request, kSmartLast).Put(last);
    return CNetSearchEngine::StartSearch(user, kSearchFile, kCmdSmartFileSearch, std::move(request), handle);
}

int PlayArchiveFile(const UserView& user, const char* path, DUZ_AZU_WND window, DWORD value,
                    std::int32_t* handle) {
    if (!path) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    const std::size_t length = strnlen(path, kMaxPlayPath + 1);
    if (length > kMaxPlayPath) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    VODStartParam block;
    block.dwStartType = kVodPlayByName;
    block.dwStartCommand = kCmdPlayArchiveFile;
    block.lUserID = user.id;
    std::memcpy(block.sFileName, path, length);
    block.dwExtraParam1 = value;
    block.hPlayWnd = reinterpret_cast<std::uintptr_t>(window);
    return CNetVODEngine::StartVOD(user, block, nullptr, handle);
}

}  // namespace firm
