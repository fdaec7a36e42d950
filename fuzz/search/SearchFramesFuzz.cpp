// Result frames of every search kind: the input is cut into frames (a u16 length ahead of each)
// and delivered as the receive thread does, then every stored record is fetched.
#include <SearchAlarmMsg.h>
#include <SearchFile.h>
#include <SearchLog.h>
#include <SearchMeta.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<CSearchSession> Make(std::uint8_t selector) {
    static constexpr std::uint32_t kFileCommands[] = {
        kCmdFindFile,        kCmdFindFileV30, kCmdFindFileByText, kCmdSmartFileSearch,
        kCmdInquestFindFile, kCmdFindEvent,   kCmdSmartSearch,    kCmdFindDirectory,
        kCmdFindPicture,     kCmdFindLabel,   kCmdFindArchive};
    static constexpr std::uint32_t kLogCommands[] = {kCmdFindLog, kCmdFindLogV30, kCmdFindSmartLog,
                                                     kCmdFindLogMatrix};
    SearchStart start;
    std::unique_ptr<CSearchSession> s;
    const std::uint32_t files = sizeof kFileCommands / sizeof kFileCommands[0];
    const std::uint32_t pick = selector % (files + 6);
    if (pick < files) {
        start.command = kFileCommands[pick];
        s = std::make_unique<CSearchFile>();
    } else if (pick < files + 4) {
        start.command = kLogCommands[pick - files];
        s = std::make_unique<CSearchLog>();
    } else if (pick == files + 4) {
        start.command = kCmdFindMeta;
        start.request.assign(kMetaRequestSize, 0);
        s = std::make_unique<CSearchMeta>();
    } else {
        start.command = kCmdFindAlarmMessage;
        s = std::make_unique<CSearchAlarmMsg>();
    }
    if (s->Start(start) != 0 || s->Init() != 0) return nullptr;
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // A fetch with nothing pending polls rather than waits: the input is all there is.
    static const bool polled = (SetSearchSignalWait(0), true);
    (void)polled;
    std::unique_ptr<CSearchSession> s = Make(data[0]);
    if (!s) return 0;
    std::size_t at = 1;
    while (at + 2 <= size) {
        const std::size_t length = std::size_t{data[at]} << 8 | data[at + 1];
        at += 2;
        const std::size_t n = std::min(length, size - at);
        // A copy, so that the sanitizer sees any read past the frame.
        std::vector<std::uint8_t> frame(data + at, data + at + n);
        s->OnLinkData(frame, 0);
        at += n;
    }
    std::vector<std::uint8_t> record(kLogFetchV30);
    std::vector<std::uint8_t> header(kMetaHeaderSize), body(kMetaSlotSize);
    for (int i = 0; i < 20000; ++i) {
        std::int32_t status = 0;
        std::uint32_t length = 0;
        const int r = data[0] % 17 == 15
                          ? s->FindNextMeta(header.data(), body.data(), kMetaSlotSize, &length)
                          : (s->FindNext(record.data(), kLogFetchV30, &status) == 0 ? status : -1);
        if (r != kFindSuccess) break;
    }
    s->Stop();
    s->FiniSession();
    return 0;
}
