// Every start that sends a caller's file to the device, given a name that leads to something
// other than a regular file (a directory, a FIFO, the null device): it returns at once with the
// missing file's error, and the device never sees a link.
#include "TaskFixture.h"

#include <NotRegularFile.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>

namespace tasktest {
namespace {

constexpr std::uint32_t kCmdUpgradeDevice = 0x30B00;
constexpr std::uint32_t kCmdUpgradeAdapter = 0x30B01;
constexpr std::uint32_t kCmdInquest = 0x30D09;
constexpr std::uint32_t kCmdType13 = 0x11631B;
constexpr std::uint32_t kCmdAudioUpload = 0x12103D;
constexpr std::uint32_t kCmdSetConfigFile = 0x20A01;
// Far beyond a refused open, far short of a start that waits for a writer.
constexpr auto kBound = 2s;

using Outcome = std::pair<LONG, DWORD>;  // the start's result and the last error of its thread

struct StartRow {
    const char* name;
    std::uint32_t command;
    std::function<LONG(LONG user, char* path)> start;
    std::function<BOOL(LONG handle)> stop;  // null: the call leaves nothing open
};

DUZ_AZU_AUDIO_UPLOAD_PARAM AudioFromFile(const char* path) {
    DUZ_AZU_AUDIO_UPLOAD_PARAM p{};
    p.dwSize = sizeof p;
    p.byUploadSource = DUZ_AZU_AUDIO_UPLOAD_FROM_FILE;
    p.byUploadType = DUZ_AZU_AUDIO_UPLOAD_KIND;
    std::strncpy(p.sFileName, path, sizeof p.sFileName - 1);
    return p;
}

const StartRow kStarts[] = {
    {"upgrade", kCmdUpgradeDevice, [](LONG u, char* p) { return DUZ_AZU_Upgrade(u, p); },
     DUZ_AZU_CloseUpgradeHandle},
    {"adapter upgrade", kCmdUpgradeAdapter, [](LONG u, char* p) { return DUZ_AZU_AdapterUpgrade(u, p); },
     DUZ_AZU_CloseUpgradeHandle},
    {"upload type 13", kCmdType13, [](LONG u, char* p) { return DUZ_AZU_UploadFile(u, 13, nullptr, 0, p); },
     DUZ_AZU_UploadClose},
    {"inquest upload", kCmdInquest, [](LONG u, char* p) { return DUZ_AZU_InquestUploadFile(u, p); },
     DUZ_AZU_InquestUploadClose},
    {"audio upload", kCmdAudioUpload,
     [](LONG u, char* p) {
         DUZ_AZU_AUDIO_UPLOAD_PARAM param = AudioFromFile(p);
         return DUZ_AZU_StartUploadFile(u, &param);
     },
     DUZ_AZU_StopUploadFile},
    {"configuration file", kCmdSetConfigFile,
     [](LONG u, char* p) { return DUZ_AZU_SetConfigFile(u, p) ? LONG{0} : LONG{-1}; }, nullptr},
};

class NotRegularFileApiTest : public TaskTest {};

TEST_F(NotRegularFileApiTest, StartsRefuseAtOnceAndOpenNoLink) {
    Login();
    const simdev::NotRegularFiles files;
    ASSERT_FALSE(files.empty());
    // The device would take every start, so that only the file can refuse it.
    for (const StartRow& row : kStarts)
        if (row.stop) HoldLink(row.command);
    for (const StartRow& row : kStarts) {
        for (const simdev::NotRegularFile& file : files) {
            SCOPED_TRACE(std::string(row.name) + " on a " + file.kind);
            device.ClearRequests();
            std::string path = file.path;
            const LONG u = user;
            const auto call = simdev::CallWithin(std::chrono::milliseconds(kBound), file, [&] {
                const LONG result = row.start(u, path.data());
                return Outcome{result, DUZ_AZU_GetLastError()};
            });
            EXPECT_TRUE(call.inTime) << call.took.count() << " ms";
            EXPECT_EQ(call.result.first, -1);
            EXPECT_EQ(call.result.second, static_cast<DWORD>(DUZ_AZU_ERR_FILE_OPEN));
            EXPECT_TRUE(device.Requests().empty());
            if (call.result.first >= 0 && row.stop) row.stop(call.result.first);
        }
    }
}

}  // namespace
}  // namespace tasktest
