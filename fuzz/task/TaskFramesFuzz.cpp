// Random frames of the download and backup links through the readers their sessions use. Each
// frame is read as it came, and cut or padded to exactly the length it announces, one byte short
// and one byte long, every copy in a buffer of exactly its size, so that a read past it is caught;
// what a reader hands back must lie in the piece.
#include <Backup.h>
#include <Download.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void ReadDownload(const std::vector<std::uint8_t>& piece) {
    for (const std::uint32_t type : {1u, 99u}) {
        DownloadFrame frame;
        if (!ReadDownloadFrame(piece.data(), static_cast<std::uint32_t>(piece.size()), type, frame)) continue;
        if (frame.data.data() < piece.data() ||
            frame.data.data() + frame.data.size() > piece.data() + piece.size())
            std::abort();
        volatile std::uint8_t sum = static_cast<std::uint8_t>(frame.word);
        for (const std::uint8_t b : frame.data) sum = static_cast<std::uint8_t>(sum + b);
    }
}

void ReadBackup(const std::vector<std::uint8_t>& piece) {
    TaskFrame frame;
    if (!SplitTaskFrame(piece.data(), static_cast<std::uint32_t>(piece.size()), frame)) return;
    for (const TaskMember* member : {&kBackupByNameMember, &kBackupByTimeMember, &kBackupPictureMember}) {
        TaskWords words;
        const TaskTurn turn = member->onFrame(0, frame, words);
        if (turn.kind == TaskTurn::kEnds && turn.state != static_cast<std::int32_t>(frame.code)) std::abort();
    }
}

void ReadAll(const std::vector<std::uint8_t>& piece) {
    ReadDownload(piece);
    ReadBackup(piece);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> input(data, data + size);
    ReadAll(input);
    if (size < 4) return 0;
    // The announced length, bounded so that a run stays small.
    const std::size_t announced = std::min<std::size_t>(
        (std::size_t{data[0]} << 24) | (std::size_t{data[1]} << 16) | (std::size_t{data[2]} << 8) | data[3],
        std::size_t{1} << 12);
    for (const std::size_t n : {announced, announced ? announced - 1 : 0, announced + 1}) {
        std::vector<std::uint8_t> piece(input.begin(),
                                        input.begin() + static_cast<std::ptrdiff_t>(std::min(n, size)));
        piece.resize(n, 0);
        ReadAll(piece);
    }
    return 0;
}
